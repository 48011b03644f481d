/*
 * Locates the printing module beside the library that holds this code, loads it and calls its
 * entry for the function table. The outcome, null included, is kept for the rest of the process.
 */
#include "platform/print/system_printing.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>

namespace platform::print {

namespace {

// The module beside the core library this function is part of.
std::filesystem::path ModulePath()
{
    Dl_info info{};
    // Without a known location the bare name leaves the search to the dynamic loader.
    if (dladdr(reinterpret_cast<void*>(&LoadSystemPrinting), &info) == 0 || info.dli_fname == nullptr)
        return "libplatform_printers.so";
    return std::filesystem::path(info.dli_fname).parent_path() / "libplatform_printers.so";
}

const SystemPrinting* Load()
{
    const std::filesystem::path path = ModulePath();
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call. The module is not
    // closed again, because the table points into it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = const SystemPrinting* (*)();
    const auto entry =
        module != nullptr ? reinterpret_cast<Entry>(dlsym(module, kSystemPrintingEntry)) : nullptr;
    if (entry == nullptr) {
        const char* problem = dlerror();
        std::fprintf(stderr, "The system's printers are not available: %s.\n",
                     problem != nullptr ? problem : path.c_str());
        return nullptr;
    }
    return entry();
}

}  // namespace

const SystemPrinting* LoadSystemPrinting()
{
    // Initialised once even when threads race; a failed load is not tried again.
    static const SystemPrinting* const table = Load();
    return table;
}

}  // namespace platform::print

#include "platform/kernel/library.h"

#include <mutex>
#include <string_view>
#include <vector>

#include "platform/rtl/string_case.h"

namespace {

struct Module {
    std::string fileName;
    std::map<std::string, FARPROC> procs;
    int uses = 0;
};

// Modules by instance value - kFirstInstanceValue; a module keeps its slot once registered.
struct ModuleTable {
    std::mutex mutex;
    std::vector<Module> modules;

    Module* Find(HINSTANCE instance)
    {
        if (instance.value < kFirstInstanceValue || std::size_t(instance.value - kFirstInstanceValue) >= modules.size())
            return nullptr;
        Module& module = modules[instance.value - kFirstInstanceValue];
        return module.uses > 0 ? &module : nullptr;
    }
};

ModuleTable& Table()
{
    static ModuleTable table;
    return table;
}

// The file name without any folder or drive before it.
std::string_view BaseName(std::string_view path)
{
    const std::size_t split = path.find_last_of("\\/:");
    return split == std::string_view::npos ? path : path.substr(split + 1);
}

}  // namespace

HINSTANCE LoadLibrary(const char* fileName)
{
    if (fileName == nullptr)
        return HINSTANCE(WORD(ERROR_FILE_NOT_FOUND));
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (std::size_t slot = 0; slot < table.modules.size(); ++slot) {
        if (rtl::EqualNoCase(table.modules[slot].fileName, BaseName(fileName))) {
            ++table.modules[slot].uses;
            return HINSTANCE(WORD(kFirstInstanceValue + slot));
        }
    }
    return HINSTANCE(WORD(ERROR_FILE_NOT_FOUND));
}

FARPROC GetProcAddress(HINSTANCE instance, const char* procName)
{
    if (procName == nullptr)
        return nullptr;
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const Module* module = table.Find(instance);
    if (module == nullptr)
        return nullptr;
    for (const auto& [name, proc] : module->procs)
        if (rtl::EqualNoCase(name, procName))
            return proc;
    return nullptr;
}

void FreeLibrary(HINSTANCE instance)
{
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (Module* module = table.Find(instance))
        --module->uses;
}

namespace kernel {

void RegisterBuiltInModule(const std::string& fileName, std::map<std::string, FARPROC> procs)
{
    ModuleTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (Module& module : table.modules) {
        if (rtl::EqualNoCase(module.fileName, fileName)) {
            module.procs = std::move(procs);
            return;
        }
    }
    table.modules.push_back(Module{fileName, std::move(procs), 0});
}

}  // namespace kernel

// The import stubs of bwcc.dll: linking them declares the import, so the program's start-up
// loads the library (or refuses to start), and the program's calls reach the library's entries.
#include "platform/bwcc/bwcc.h"
#include "platform/kernel/library.h"

namespace {

constexpr const char* library = "bwcc.dll";

const bool declared = (kernel::DeclareImport(library), true);

template <typename Entry>
Entry EntryNamed(const char* name)
{
    return reinterpret_cast<Entry>(kernel::LibraryProcedure(library, name));
}

}  // namespace

extern "C" int BWCCMessageBox(HWND owner, const char* text, const char* caption, UINT style)
{
    static const auto entry = EntryNamed<int (*)(HWND, const char*, const char*, UINT)>("BWCCMessageBox");
    return entry != nullptr ? entry(owner, text, caption, style) : 0;
}

extern "C" UINT BWCCStartup()
{
    static const auto entry = EntryNamed<UINT (*)()>("BWCCStartup");
    return entry != nullptr ? entry() : 0;
}

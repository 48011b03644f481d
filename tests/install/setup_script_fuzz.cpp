// Fuzz target: any bytes as the installation script. Reading it as INSTALL does never fails,
// and an entry it accepts never names a file outside the media, the destination or the
// system directory.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "install/installer/file_entry.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/string_case.h"
#include "tests/support/fuzz_prefix.h"

namespace {

std::filesystem::path prefix;

constexpr int kEntriesRead = 64;  // enough to reach every kind of entry; keeps a run fast

bool Inside(const std::string& path, const std::string& directory)
{
    const std::optional<std::string> full = rtl::FullDosPath(path);
    std::string root = rtl::FullDosPath(directory + "\\").value_or("?");
    if (root.back() != '\\')
        root += '\\';
    return full && full->size() > root.size() && rtl::EqualNoCase(full->substr(0, root.size()), root);
}

}  // namespace

// The script lives in a prefix of its own, removed when the fuzzer ends.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    prefix = tolvarin::test::MakeFuzzPrefix("tolvarin-setup-script-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* script = "C:\\SETUP.INI";
    {
        std::filesystem::create_directories(prefix / "drive_c");
        std::ofstream out(prefix / "drive_c" / "SETUP.INI", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const std::string media = "C:\\DISK1";
    const std::string system = "C:\\WINDOWS\\SYSTEM";
    const std::string destination = kernel::GetPrivateProfileString("Paths", "Default", "", script);
    kernel::GetPrivateProfileString("Name", "Application", "Setup Program", script);
    const int count = static_cast<std::int16_t>(GetPrivateProfileInt("Files", "Count", 0, script));
    std::string root = destination.empty() ? "C:\\TOLVARIN" : destination;
    if (root.back() == '\\')
        root.pop_back();  // as INSTALL strips it
    for (int i = 1; i <= count && i <= kEntriesRead; ++i) {
        const std::string key = "File" + std::to_string(i);
        const std::optional<FileEntry> entry =
            ParseFileEntry(kernel::GetPrivateProfileString("Files", key.c_str(), "", script));
        if (!entry)
            continue;
        const std::optional<EntryPaths> paths = ComposeEntryPaths(*entry, media, root, system);
        if (!paths)
            continue;
        if (!Inside(paths->source, media))
            std::abort();
        if (!Inside(paths->destination, root) && !Inside(paths->destination, system))
            std::abort();
    }
    return 0;
}

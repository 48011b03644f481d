// Fuzz target: any bytes as a profile file. Reading never fails, and a written key always reads
// back as written, whatever the file held around it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/profile.h"
#include "tests/support/fuzz_prefix.h"

namespace {
std::filesystem::path prefix;
}  // namespace

// The profile lives in a prefix of its own, removed when the fuzzer ends.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    prefix = tolvarin::test::MakeFuzzPrefix("tolvarin-profile-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* file = "C:\\FUZZ.INI";
    {
        std::ofstream out(prefix / "drive_c" / "FUZZ.INI",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    char buffer[80];
    GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, file);
    GetPrivateProfileInt("DEMO", "dx", 0, file);
    if (!WritePrivateProfileString("S", "k", "written", file))
        std::abort();
    if (kernel::GetPrivateProfileString("S", "k", "", file) != "written")
        std::abort();
    return 0;
}

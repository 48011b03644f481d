// Any bytes through the facade's reader. Each target keeps to one format: input that does not
// start with the format's signature gets it in front, so the time goes into that reader. The
// display holds bitmaps of at most 65,536 pixels: a file that declares a larger picture is
// refused as when memory runs out, instead of filling tens of millions of pixels per round.
// The file of each round lives in memory (/dev/shm) where the system has it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/graph_io.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/host/display.h"
#include "platform/rtl/dos_path.h"

#ifndef FUZZED_FORMAT
#error "FUZZED_FORMAT names the format: 1 BMP, 2 PCX, 3 GIF"
#endif

namespace {

std::filesystem::path prefixFolder;
std::filesystem::path picture;
std::string dosName;

std::vector<std::uint8_t> WithSignature(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    const std::string signature = FUZZED_FORMAT == kFormatBmp   ? "BM"
                                  : FUZZED_FORMAT == kFormatPcx ? "\x0a"
                                  : size > 0 && (data[0] & 1)   ? "GIF87a"
                                                                : "GIF89a";
    if (size < signature.size() || std::memcmp(data, signature.data(), signature.size()) != 0)
        bytes.insert(bytes.begin(), signature.begin(), signature.end());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::host::UseOffscreenDisplay();
    std::string prefix = std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") +
                         "/pictoran-fuzz-XXXXXX";
    if (mkdtemp(prefix.data()) == nullptr)
        std::abort();
    setenv("TOLVARIN_PREFIX", prefix.c_str(), 1);
    prefixFolder = prefix;
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(prefixFolder, error);
    });
    picture = prefixFolder / "picture";
    dosName = rtl::DosPath(picture);
    platform::gdi::LimitBitmapPixels(1 << 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes = WithSignature(data, size);
    std::ofstream(picture, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    TGraphIO facade(nullptr, nullptr);
    const HBITMAP bitmap = facade.Read_File(dosName.c_str());
    DeleteObject(bitmap);
    DeleteObject(facade.GetPalette());
    return 0;
}

// Any bytes through the facade's reader. Each target keeps to one format: input that does not
// start with the format's signature gets it in front, so the time goes into that reader.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/graph_io.h"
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
    char prefix[] = "/tmp/pictoran-fuzz-XXXXXX";
    if (mkdtemp(prefix) == nullptr)
        std::abort();
    setenv("TOLVARIN_PREFIX", prefix, 1);
    prefixFolder = prefix;
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(prefixFolder, error);
    });
    picture = prefixFolder / "picture";
    dosName = rtl::DosPath(picture);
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

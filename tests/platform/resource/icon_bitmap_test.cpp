// The layer's icon decoder against ImageMagick's reading of the same files: every icon of the
// suite, and damaged files that must give no image rather than a wrong one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/resource/icon_bitmap.h"
#include "tests/support/run_command.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using platform::resource::DecodeIconBitmap;

// The cast keeps each character's bit pattern whether char is signed or not, so 0x89 in the PNG
// signature below arrives as byte 0x89.
std::vector<std::byte> Bytes(const std::string& text)
{
    std::vector<std::byte> bytes;
    for (const char c : text)
        bytes.push_back(std::byte(c));
    return bytes;
}

TEST(IconBitmap, EveryIconOfTheSuiteDecodesAsThePeerReadsIt)
{
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(tolvarin::test::SourceDir() / "resources")) {
        if (entry.path().extension() != ".ico")
            continue;
        const auto icon = DecodeIconBitmap(Bytes(tolvarin::test::FileContent(entry.path())));
        ASSERT_EQ(icon.width, 32) << entry.path();
        ASSERT_EQ(icon.height, 32) << entry.path();
        // [0] picks the first image of the file, and rgba:- writes four bytes a pixel, red first,
        // to standard output.
        const auto peer = tolvarin::test::RunCommand("convert '" + entry.path().string() + "[0]' -depth 8 rgba:-");
        ASSERT_EQ(peer.exit_code, 0) << entry.path();
        ASSERT_EQ(peer.output.size(), icon.argb.size() * 4) << entry.path();
        for (std::size_t i = 0; i < icon.argb.size(); ++i) {
            const auto* rgba = reinterpret_cast<const unsigned char*>(peer.output.data() + i * 4);
            // Pixels are packed as 0xAARRGGBB: bytes 10 20 30 FF, in hex, give 0xFF102030. A fully
            // transparent pixel must be 0 whatever colour the peer reports under it.
            const std::uint32_t expected =
                rgba[3] == 0 ? 0u : std::uint32_t(rgba[3]) << 24 | std::uint32_t(rgba[0]) << 16 | rgba[1] << 8 | rgba[2];
            ASSERT_EQ(icon.argb[i], expected) << entry.path() << " pixel " << i;
        }
        ++checked;
    }
    // A search that finds no icons would otherwise pass without comparing anything.
    EXPECT_GE(checked, 6);
}

TEST(IconBitmap, DamagedOrOtherFilesGiveNoImage)
{
    const std::string good = tolvarin::test::FileContent(tolvarin::test::SourceDir() / "resources/tolvarin/program.ico");
    std::string wrong_type = good, far_offset = good, deep = good, png = good;
    wrong_type[2] = 2;  // a cursor file
    // Byte 18 is 6 + 12, the low byte of the first entry's image offset, so the image data no
    // longer starts where the entry says.
    far_offset[18] = '\x7f';
    deep[6 + 16 + 14] = 24;  // 24 bits a pixel
    png.replace(6 + 16, 8, "\x89PNG\r\n\x1a\n");
    // Five bytes cut the 6-byte header short and 21 cut the 16-byte entry after it; the fourth
    // case lacks just the last byte.
    const std::string cases[] = {"", good.substr(0, 5), good.substr(0, 21), good.substr(0, good.size() - 1),
                                 wrong_type, far_offset, deep, png};
    for (const std::string& file : cases)
        EXPECT_EQ(DecodeIconBitmap(Bytes(file)).width, 0) << file.size() << " bytes";
}

}  // namespace

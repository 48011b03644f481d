// The media's compressor against two expanders: Debian's msexpand and the layer's LZCopy, on
// data that exercises literals, long runs, references across the ring's wrap and at its far end.
#include "tools/szdd/szdd_compress.h"

#include <gtest/gtest.h>

#include "platform/lzexpand/lzexpand.h"
#include "platform/rtl/dos_path.h"
#include "tests/install/install_fixture.h"
#include "tests/support/test_paths.h"

namespace {

using tolvarin::test::Bytes;

// Text whose repeats lie just inside and just outside the ring's reach.
Bytes FarRepeats()
{
    // The second head starts 4070 bytes after the first, inside the 4096-byte ring. The third
    // starts at 4140, beyond the first's reach, so only the copy 70 bytes back can serve it.
    Bytes bytes = tolvarin::test::Noise(4070, 7);
    const Bytes head(bytes.begin(), bytes.begin() + 40);
    bytes.insert(bytes.end(), head.begin(), head.end());
    const Bytes more = tolvarin::test::Noise(30, 8);
    bytes.insert(bytes.end(), more.begin(), more.end());
    bytes.insert(bytes.end(), head.begin(), head.end());
    return bytes;
}

// Long matches here reach back one byte in the run of a's and five in the rest, so they copy bytes
// they have just produced themselves; an expander has to copy byte by byte.
Bytes Overlapping()
{
    Bytes bytes(1000, 'a');
    for (int i = 0; i < 3000; ++i)
        bytes.push_back(static_cast<std::uint8_t>("abcab"[i % 5]));
    return bytes;
}

Bytes ExpandWithLayer(const Bytes& compressed)
{
    tolvarin::test::TempDir dir("szdd-layer");
    tolvarin::test::WriteBytes(dir.path() / "file.dl$", compressed);
    const HFILE from = LZOpenFile(rtl::DosPath(dir.path() / "file.dl$").c_str(), nullptr, OF_READ);
    const HFILE to = LZOpenFile(rtl::DosPath(dir.path() / "file.dll").c_str(), nullptr, OF_CREATE);
    const LONG written = LZCopy(from, to);
    LZClose(from);
    LZClose(to);
    // LZCopy reports errors as negative numbers, and the empty case may rightly give 0. ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_GE(written, 0);
    return tolvarin::test::ReadBytes(dir.path() / "file.dll");
}

TEST(SzddCompress, BothExpandersRestoreEveryKindOfData)
{
    struct Case {
        const char* name;
        Bytes plain;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {'x'}},
        {"blanks, which the ring starts with", Bytes(5000, ' ')},
        {"overlapping runs", Overlapping()},
        {"repeats at the ring's reach", FarRepeats()},
        {"noise", tolvarin::test::Noise(70000)},
        {"text", tolvarin::test::TextBytes(std::string(200, '-') + "[Files]\nCount=3\nFile1=a.ex$ a.exe defdir 1\n")},
    };
    for (const Case& c : cases) {
        const Bytes packed = szdd::Compress(c.plain, 'l');
        Bytes by_peer;
        ASSERT_TRUE(tolvarin::test::ExpandWithPeer(packed, by_peer)) << c.name;
        EXPECT_EQ(by_peer, c.plain) << c.name;
        EXPECT_EQ(ExpandWithLayer(packed), c.plain) << c.name;
    }
}

TEST(SzddCompress, HeaderNamesTheLengthAndTheMissingCharacter)
{
    const Bytes packed = szdd::Compress(Bytes(300, 'q'), 'e');
    // The header takes 14 bytes; a shorter result must stop the test before the indexing below.
    ASSERT_GE(packed.size(), 14u);
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 8), (Bytes{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33}));
    EXPECT_EQ(packed[8], 'A');
    EXPECT_EQ(packed[9], 'e');
    // The length is stored low byte first: 300 is 44 + (1 << 8).
    EXPECT_EQ(packed[10] | packed[11] << 8 | packed[12] << 16 | packed[13] << 24, 300);
    // A match takes two bytes and covers at most 18, so one literal, 17 matches and 3 flag bytes
    // after the header come to 52.
    EXPECT_LT(packed.size(), 60u) << "a run compresses";
}

}  // namespace

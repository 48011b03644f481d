/*
 * Runs CopyExpanding from a source in memory to a sink in memory, so every compressed byte can be
 * chosen by hand. Szdd puts a header before raw compressed data, and the tests compare the result,
 * a length or an LZERROR code, and on success the bytes in the sink. Input without the full
 * signature has to come through unchanged.
 */
#include "platform/lzexpand/lz_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lzexpand/lzexpand.h"
#include "tests/platform/lzexpand/memory_streams.h"

namespace {

using lzexpand::CopyExpanding;
using lzexpand::test::MemorySink;
using lzexpand::test::MemorySource;

// The length goes into the header low byte first and is not checked against the data, so a test
// can promise more or less than it supplies.
std::vector<BYTE> Szdd(DWORD length, std::vector<BYTE> data, BYTE mode = 'A')
{
    std::vector<BYTE> file = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, mode, 0,
                              BYTE(length), BYTE(length >> 8), BYTE(length >> 16), BYTE(length >> 24)};
    for (BYTE b : data)
        file.push_back(b);
    return file;
}

std::vector<BYTE> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(LzCopy, ReferencesReadTheWindowAsTheFormatInitialisesIt)
{
    struct Case {
        const char* what;
        std::vector<BYTE> file;
        std::string expanded;
    };
    // Control bits are taken from the lowest up: 1 is a literal, 0 a two-byte reference. Bytes
    // 0x00 0x02 mean position 0 and length 2 + 3 = 5, which gives five spaces. In the second case
    // writing starts at 0xFF0, so sixteen literals fill the window to its end and "xy" lands at 0.
    // Bytes 0xFE 0xF1 mean position 0xFFE and length 4: "EF", then "xy" from the start.
    const Case cases[] = {
        {"a reference before anything was written there reads spaces",
         Szdd(7, {0x03, 'a', 'b', 0x00, 0x02}), "ab     "},
        {"a reference past the window's end wraps to its start",
         Szdd(22, {0xFF, '0', '1', '2', '3', '4', '5', '6', '7', 0xFF, '8', '9', 'A', 'B', 'C', 'D', 'E', 'F',
                   0x03, 'x', 'y', 0xFE, 0xF1}),
         "0123456789ABCDEFxyEFxy"},
    };
    for (const Case& c : cases) {
        MemorySource source(c.file);
        MemorySink sink;
        EXPECT_EQ(CopyExpanding(source, sink), LONG(c.expanded.size())) << c.what;
        EXPECT_EQ(sink.bytes(), Bytes(c.expanded)) << c.what;
    }
}

TEST(LzCopy, DataPastThePromisedLengthIsIgnored)
{
    const std::vector<BYTE> file = Szdd(2, {0xFF, 'x', 'y', 'z', 'w'});
    MemorySource source(file);
    MemorySink sink;
    ASSERT_EQ(CopyExpanding(source, sink), 2);
    EXPECT_EQ(sink.bytes(), Bytes("xy"));
}

TEST(LzCopy, BrokenCompressedDataIsAnError)
{
    struct Case {
        const char* what;
        std::vector<BYTE> file;
        LONG result;
    };
    std::vector<BYTE> header_cut = Szdd(3, {});
    // Eleven bytes keep the signature, the mode and one of the four length bytes.
    header_cut.resize(11);
    const Case cases[] = {
        {"header cut after the signature", header_cut, LZERROR_READ},
        {"no data at all", Szdd(3, {}), LZERROR_READ},
        {"control byte without its literal", Szdd(3, {0xFF}), LZERROR_READ},
        {"reference cut in half", Szdd(3, {0x00, 0x10}), LZERROR_READ},
        {"length promising more than the data gives", Szdd(100, {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}),
         LZERROR_READ},
        {"unknown mode", Szdd(1, {0xFF, 'a'}, 'B'), LZERROR_UNKNOWNALG},
        {"length beyond what a result can count", Szdd(0x80000000u, {0xFF, 'a'}), LZERROR_BADVALUE},
    };
    for (const Case& c : cases) {
        MemorySource source(c.file);
        MemorySink sink;
        EXPECT_EQ(CopyExpanding(source, sink), c.result) << c.what;
    }
}

TEST(LzCopy, OtherDataIsPassedOnUnchanged)
{
    // Bytes read while looking for the signature must still reach the sink, even when the input
    // ends partway through it. The 70000 bytes also show that the result is not held to 16 bits.
    const std::vector<std::vector<BYTE>> files = {
        {}, Bytes("SZDD"), Bytes("SZDD but not the rest of the signature"), std::vector<BYTE>(70000, 0x88)};
    for (const std::vector<BYTE>& file : files) {
        MemorySource source(file);
        MemorySink sink;
        EXPECT_EQ(CopyExpanding(source, sink), LONG(file.size()));
        EXPECT_EQ(sink.bytes(), file);
    }
}

TEST(LzCopy, ARefusedWriteIsAnError)
{
    const std::vector<BYTE> plain(100, 'p');
    MemorySource plain_source(plain);
    MemorySink plain_sink(10);
    EXPECT_EQ(CopyExpanding(plain_source, plain_sink), LZERROR_WRITE);

    // Expanding takes its own path to the sink, so a refusal is checked there as well as in the
    // plain copy.
    const std::vector<BYTE> file = Szdd(3, {0xFF, 'a', 'b', 'c'});
    MemorySource source(file);
    MemorySink sink(2);
    EXPECT_EQ(CopyExpanding(source, sink), LZERROR_WRITE);
}

}  // namespace

/*
 * Checks the GIF file records byte for byte: put writes a whole record, get fills one from a
 * stream, isvalid judges a header and list prints the fields to stdout. The put and get sides
 * differ on purpose: put writes the identifying bytes too, whereas get expects the caller to have
 * consumed and stored them already. Records run through in-memory streams, so the tests can
 * compare exact bytes and the position where reading stopped.
 */
#include "graphics/gif/gif_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/graphics/gif/byte_stream.h"

namespace {

using gif_test::Bytes;
using gif_test::ByteStream;

template <typename Record>
Bytes Put(Record record)
{
    ByteStream out;
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns one.
    EXPECT_EQ(record.put(out.get()), 0);
    return out.Bytes();
}

template <typename Record>
std::string Listing(Record record)
{
    testing::internal::CaptureStdout();
    record.list();
    // The capture works below the C library's buffer, so the printed text is pushed out before it
    // is fetched.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(GifRecords, PutWritesEveryFieldInFileOrderLittleEndian)
{
    GIFSCDESC screen;
    screen.scwidth = 0x0102;
    // A negative value shows the two's complement bytes: -2 is 0xFFFE, written as FE FF.
    screen.scheight = -2;
    screen.flags = 0xF7;
    screen.bgclr = 3;
    screen.pixasp = 49;
    EXPECT_EQ(Put(screen), (Bytes{0x02, 0x01, 0xFE, 0xFF, 0xF7, 3, 49}));

    // The values are picked so that the bytes come out as 1 to 8; a swapped field or byte order
    // shows at once.
    GIFIMDESC image;
    image.id = 0x2C;
    image.xleft = 0x0201;
    image.ytop = 0x0403;
    image.imwidth = 0x0605;
    image.imheight = 0x0807;
    image.flags = 0x40;
    EXPECT_EQ(Put(image), (Bytes{0x2C, 1, 2, 3, 4, 5, 6, 7, 8, 0x40}));

    GIFCTLEXT control{0x21, 0xF9, 4, 0x05, 0x0A0B, 7};
    EXPECT_EQ(Put(control), (Bytes{0x21, 0xF9, 4, 0x05, 0x0B, 0x0A, 7}));

    EXPECT_EQ(Put(GIFCOMEXT{0x21, 0xFE}), (Bytes{0x21, 0xFE}));

    GIFTXTEXT text{0x21, 0x01, 12, 0x0102, 0x0304, 0x0506, 0x0708, 8, 16, 1, 2};
    EXPECT_EQ(Put(text), (Bytes{0x21, 0x01, 12, 2, 1, 4, 3, 6, 5, 8, 7, 8, 16, 1, 2}));

    GIFAPPEXT application{0x21, 0xFF, 11, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, {1, 2, 200}};
    EXPECT_EQ(Put(application), (Bytes{0x21, 0xFF, 11, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 1, 2, 200}));
}

TEST(GifRecords, GetReadsOnlyWhatFollowsTheRecognisedBytes)
{
    const Bytes data{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0};

    ByteStream behindSeparator(data);
    GIFIMDESC image;
    // The separator is set by hand, as a caller would that had read it to recognise the record.
    // get then takes the other 9 bytes and leaves id alone.
    image.id = 0x2C;
    ASSERT_EQ(image.get(behindSeparator.get()), 0);
    EXPECT_EQ(behindSeparator.Position(), 9);
    EXPECT_EQ(image.id, 0x2C);
    EXPECT_EQ(int{image.xleft}, 0x2010);  // (packed fields are read by value)
    // Bytes 0x70 0x80 make 0x8070, which is negative in a 16-bit field; without the cast the
    // comparison would be against 32880.
    EXPECT_EQ(int{image.imheight}, static_cast<std::int16_t>(0x8070));
    EXPECT_EQ(image.flags, 0x90);
    EXPECT_EQ(Put(image), (Bytes{0x2C, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90}));

    ByteStream behindLabel(data);
    // Only two bytes are preset here, so the size byte comes from the stream: 1 + 8 + 3 = 12
    // bytes. It is stored as read, 0x10, and get still succeeds.
    GIFAPPEXT application{0x21, 0xFF};
    ASSERT_EQ(application.get(behindLabel.get()), 0);
    EXPECT_EQ(behindLabel.Position(), 12);
    EXPECT_EQ(Put(application), (Bytes{0x21, 0xFF, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0,
                                       0xB0, 0xC0}));

    // Captureless lambdas convert to plain function pointers, which lets different record types
    // share one table. The 15 data bytes exceed the longest read, 13, so none of them runs short.
    struct {
        const char* record;
        std::int16_t (*get)(std::FILE*);
        long consumed;
    } const reads[] = {
        {"GIFHEADER", [](std::FILE* fp) { GIFHEADER r; return r.get(fp); }, 6},
        {"GIFSCDESC", [](std::FILE* fp) { GIFSCDESC r; return r.get(fp); }, 7},
        {"GIFCTLEXT", [](std::FILE* fp) { GIFCTLEXT r; return r.get(fp); }, 5},
        {"GIFCOMEXT", [](std::FILE* fp) { GIFCOMEXT r; return r.get(fp); }, 0},
        {"GIFTXTEXT", [](std::FILE* fp) { GIFTXTEXT r; return r.get(fp); }, 13},
    };
    for (const auto& read : reads) {
        ByteStream in(data);
        EXPECT_EQ(read.get(in.get()), 0) << read.record;
        EXPECT_EQ(in.Position(), read.consumed) << read.record;
    }
}

TEST(GifRecords, ShortReadFailsAndKeepsTheBytesNotRead)
{
    ByteStream in(Bytes{'G', 'I', 'F', '8'});
    // Four bytes replace sig and the first byte of ver; "9a" stays from before. The header then
    // passes isvalid although get failed, so callers must check the result of get first.
    GIFHEADER header{{'x', 'x', 'x'}, {'8', '9', 'a'}};
    EXPECT_EQ(header.get(in.get()), -1);
    EXPECT_EQ(std::string(header.sig, 3), "GIF");
    EXPECT_EQ(std::string(header.ver, 3), "89a");
    EXPECT_EQ(header.isvalid(), 1);  // judged on what the record holds

    ByteStream empty(Bytes{});
    GIFSCDESC screen;
    EXPECT_EQ(screen.get(empty.get()), -1);
    EXPECT_EQ(Put(screen), Bytes(7, 0));  // records start zeroed
}

TEST(GifRecords, PutOnAFailingStreamFails)
{
    // A stream opened for reading refuses the write itself, so the failure does not wait in a
    // buffer until the stream is closed.
    std::FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(GIFHEADER{}.put(readOnly), -1);
    EXPECT_EQ(GIFCOMEXT{}.put(readOnly), -1);
    std::fclose(readOnly);
}

TEST(GifRecords, HeaderIsValidOnlyForExactSignatureAndKnownVersions)
{
    // The zeros are spelled out so that each literal has the six bytes the two copies below take.
    struct {
        const char* bytes;
        std::int16_t valid;
    } const cases[] = {
        {"GIF87a", 1}, {"GIF89a", 1}, {"GIF88a", 0}, {"gif89a", 0}, {"GIF89A", 0}, {"GIF\0\0\0", 0}, {"BM6\0\0\0", 0},
    };
    for (const auto& c : cases) {
        GIFHEADER header;
        std::memcpy(header.sig, c.bytes, 3);
        std::memcpy(header.ver, c.bytes + 3, 3);
        EXPECT_EQ(header.isvalid(), c.valid) << c.bytes;
    }
}

TEST(GifRecords, ListPrintsOneAlignedLinePerField)
{
    EXPECT_EQ(Listing(GIFHEADER{{'G', 'I', 'F'}, {'8', '7', 'a'}}),
              "GIFHEADER::sig = GIF\n"
              "GIFHEADER::ver = 87a\n");

    // 0x2A has 0x80 clear and 0x08 set; bits 4 to 6 hold 2, printed as depth 3, and the low bits 2
    // give 2^3 = 8 colours, even without a table.
    EXPECT_EQ(Listing(GIFSCDESC{640, -1, 0x2A, 9, 49}),
              "GIFSCDESC::scwidth  = 640\n"
              "GIFSCDESC::scheight = -1\n"
              "GIFSCDESC::flags    = 2Ah\n"
              "           gct?     = N\n"
              "           sorted?  = Y\n"
              "           depth    = 3\n"
              "           ncolors  = 8\n"
              "GIFSCDESC::pixasp   = 49\n");

    EXPECT_EQ(Listing(GIFIMDESC{0x2C, 1, 2, 300, 200, 0xE1}),
              "GIFIMDESC::id          = 2Ch\n"
              "GIFIMDESC::xleft       = 1\n"
              "GIFIMDESC::ytop        = 2\n"
              "GIFIMDESC::imwidth     = 300\n"
              "GIFIMDESC::imheight    = 200\n"
              "GIFIMDESC::flags       = E1h\n"
              "           lct?        = Y\n"
              "           sorted?     = Y\n"
              "           interlaced? = Y\n"
              "           ncolors     = 4\n");
    // In 0x47 the low bits are 7, but with 0x80 clear the image listing prints 0 colours instead
    // of 256.
    const std::string noLocalTable = Listing(GIFIMDESC{0x2C, 0, 0, 1, 1, 0x47});
    EXPECT_TRUE(noLocalTable.ends_with("           lct?        = N\n"
                                       "           sorted?     = N\n"
                                       "           interlaced? = Y\n"
                                       "           ncolors     = 0\n"))
        << noLocalTable;

    EXPECT_EQ(Listing(GIFCTLEXT{0x21, 0xF9, 4, 9, -3, 255}),
              "GIFCTLEXT::id    = 21h\n"
              "GIFCTLEXT::label = F9h\n"
              "GIFCTLEXT::size  = 4\n"
              "GIFCTLEXT::flags = 09h\n"
              "GIFCTLEXT::delay = -3\n"
              "GIFCTLEXT::trclr = 255\n");

    EXPECT_EQ(Listing(GIFCOMEXT{0x21, 0xFE}),
              "GIFCOMEXT::id    = 21h\n"
              "GIFCOMEXT::label = FEh\n");

    EXPECT_EQ(Listing(GIFTXTEXT{0x21, 0x01, 12, 1, 2, 3, 4, 5, 6, 7, 250}),
              "GIFTXTEXT::id       = 21h\n"
              "GIFTXTEXT::label    = 01h\n"
              "GIFTXTEXT::size     = 12\n"
              "GIFTXTEXT::xleft    = 1\n"
              "GIFTXTEXT::ytop     = 2\n"
              "GIFTXTEXT::txwidth  = 3\n"
              "GIFTXTEXT::txheight = 4\n"
              "GIFTXTEXT::cewidth  = 5\n"
              "GIFTXTEXT::ceheight = 6\n"
              "GIFTXTEXT::fgclr    = 7\n"
              "GIFTXTEXT::bgclr    = 250\n");

    // The name fills all 8 bytes with no terminator, so list has to stop by length. The code bytes
    // print as signed numbers: 200 becomes 200 - 256 = -56.
    EXPECT_EQ(Listing(GIFAPPEXT{0x21, 0xFF, 11, {'T', 'O', 'L', 'V', 'A', 'R', 'I', 'N'}, {50, 46, 200}}),
              "GIFAPPEXT::id       = 21h\n"
              "GIFAPPEXT::label    = FFh\n"
              "GIFAPPEXT::size     = 11\n"
              "GIFAPPEXT::apname   = TOLVARIN\n"
              "GIFAPPEXT::apcode   = 50.46.-56\n");
}

}  // namespace

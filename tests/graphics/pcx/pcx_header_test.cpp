/*
 * Checks that PCXHEADER has the same layout in memory as the 128 header bytes of a file, since
 * callers copy it to and from files as a block. Bytes are copied in and read as fields, then a
 * field is set and read as bytes. The remaining tests cover the constructor's defaults, the limits
 * that planeBits() and planeCount() apply to raw field values, and the text list() prints to
 * standard output.
 */
#include "graphics/pcx/pcx_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(PcxHeader, HoldsTheFileBytesInFileOrder)
{
    std::vector<unsigned char> bytes(128, 0);
    // Bytes 0 to 15, with words low byte first: 0x3F, 0x01 is 319 and 0x2C, 0x01 is 300. Different
    // values in neighbouring fields make a shifted or swapped field show.
    const unsigned char start[] = {10, 5, 1, 8, 0x01, 0x00, 0x02, 0x00, 0x3F, 0x01, 0xC7, 0x00, 100, 0, 0x2C, 0x01};
    std::memcpy(bytes.data(), start, sizeof start);
    bytes[65] = 3;                       // nplanes
    bytes[66] = 0x40, bytes[67] = 0x01;  // bplin 320
    bytes[70] = 0xFF, bytes[71] = 0xFF;  // scrnw -1
    PCXHEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.format, 10);
    EXPECT_EQ(header.bitpx, 8);
    EXPECT_EQ(header.x1, 1);
    EXPECT_EQ(header.y1, 2);
    EXPECT_EQ(header.x2, 319);
    EXPECT_EQ(header.y2, 199);
    EXPECT_EQ(header.hres, 100);
    EXPECT_EQ(header.vres, 300);
    EXPECT_EQ(header.nplanes, 3);
    EXPECT_EQ(header.bplin, 320);
    EXPECT_EQ(header.scrnw, -1);

    // The opposite direction: 480 is 0x01E0, so 0xE0 comes first, at offset 72.
    header.scrnh = 480;
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&header)[72], 0xE0);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&header)[73], 0x01);
}

TEST(PcxHeader, ConstructorDefaultsAndDepthRules)
{
    PCXHEADER header;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&header);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(header.paltype, 1);
    // Bytes 16 to 63 are the colour map and 74 to 127 the tail after scrnh. They must be cleared
    // because the whole structure is written to files, unused bytes included.
    for (int i = 16; i < 64; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    for (int i = 74; i < 128; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    // zero planes and depth count as 1; depths read from a file are held to 1..8
    EXPECT_EQ(header.planeBits(), 1);
    EXPECT_EQ(header.planeCount(), 1);
    header.bitpx = -1;  // the byte 255
    header.nplanes = -1;
    EXPECT_EQ(header.planeBits(), 1);
    EXPECT_EQ(header.planeCount(), 1);
    // Too large a depth is cut to 8, while the -1 above falls below the range and is raised to 1.
    header.bitpx = 24;
    EXPECT_EQ(header.planeBits(), 8);
}

TEST(PcxHeader, ListPrintsOneLinePerField)
{
    PCXHEADER header;
    header.version = 3;
    header.paltype = 7;
    header.bitpx = 1;
    header.nplanes = 4;
    header.bplin = 80;
    header.x2 = 639;
    // A negative value shows that the words are printed as signed numbers.
    header.y2 = -2;
    header.hres = header.vres = 100;
    header.scrnw = 640;
    header.scrnh = 480;
    testing::internal::CaptureStdout();
    header.list();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "PCXHEADER::format  = 10\n"
              "PCXHEADER::version = 3, version 2.8 without palette\n"
              "PCXHEADER::rleflag = 1\n"
              "PCXHEADER::paltype = 7, unknown image type\n"
              "PCXHEADER::vmode   = 0\n"
              "PCXHEADER::bitpx   = 1\n"
              "PCXHEADER::nplanes = 4\n"
              "PCXHEADER::bplin   = 80\n"
              "PCXHEADER::x1      = 0\n"
              "PCXHEADER::y1      = 0\n"
              "PCXHEADER::x2      = 639\n"
              "PCXHEADER::y2      = -2\n"
              "PCXHEADER::hres    = 100\n"
              "PCXHEADER::vres    = 100\n"
              "PCXHEADER::scrnw   = 640\n"
              "PCXHEADER::scrnh   = 480\n");
}

}  // namespace

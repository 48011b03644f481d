/*
 * Pins the text that the structure listing functions print for bitmap headers and colour entries.
 * Each test fills a structure, runs the function inside Captured and compares all of standard
 * output, so spacing, field order and line ends count too.
 */
#include "graphics/color/structure_dumps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs print with standard output redirected and returns what it wrote. Calls must not be nested,
// since googletest allows one capture of a stream at a time.
std::string Captured(const std::function<void()>& print)
{
    testing::internal::CaptureStdout();
    print();
    return testing::internal::GetCapturedStdout();
}

TEST(StructureDumps, PrintOneLinePerField)
{
    BITMAPFILEHEADER file;
    // The low byte 0x42 is B and the high byte 0x4D is M, so the text reads BM in file order.
    file.bfType = 0x4D42;
    file.bfSize = 1078 + 64;
    file.bfOffBits = 1078;
    EXPECT_EQ(Captured([&] { ListBitmapFileHeader(&file); }),
              "xBITMAPFILEHEADER::bfType      = 'BM'\n"
              "xBITMAPFILEHEADER::bfSize      = 1142\n"
              "xBITMAPFILEHEADER::bfReserved1 = 0\n"
              "xBITMAPFILEHEADER::bfReserved2 = 0\n"
              "xBITMAPFILEHEADER::bfOffBits   = 1078\n");

    BITMAPCOREHEADER core{12, 640, 480, 1, 8};
    EXPECT_EQ(Captured([&] { ListBitmapCoreHeader(&core); }),
              "xBITMAPCOREHEADER::bcSize     = 12\n"
              "xBITMAPCOREHEADER::bcWidth    = 640\n"
              "xBITMAPCOREHEADER::bcHeight   = 480\n"
              "xBITMAPCOREHEADER::bcPlanes   = 1\n"
              "xBITMAPCOREHEADER::bcBitCount = 8\n");

    // The negative height and vertical resolution must be printed as signed numbers.
    BITMAPINFOHEADER info{40, 127, -64, 1, 4, 2, 3000, 2835, -1, 16, 0};
    EXPECT_EQ(Captured([&] { ListBitmapInfoHeader(&info); }),
              "xBITMAPINFOHEADER::biSize          = 40\n"
              "xBITMAPINFOHEADER::biWidth         = 127\n"
              "xBITMAPINFOHEADER::biHeight        = -64\n"
              "xBITMAPINFOHEADER::biPlanes        = 1\n"
              "xBITMAPINFOHEADER::biBitCount      = 4\n"
              "xBITMAPINFOHEADER::biCompression   = 2\n"
              "xBITMAPINFOHEADER::biSizeImage     = 3000\n"
              "xBITMAPINFOHEADER::biXPelsPerMeter = 2835\n"
              "xBITMAPINFOHEADER::biYPelsPerMeter = -1\n"
              "xBITMAPINFOHEADER::biClrUsed       = 16\n"
              "xBITMAPINFOHEADER::biClrImportant  = 0\n");
}

TEST(StructureDumps, ColourEntriesPrintRedGreenBlue)
{
    // The first value is blue, so 1, 2, 3 prints as red 3, green 2, blue 1. Index and colours are
    // padded to three places.
    const RGBTRIPLE triple{1, 2, 3};  // stored blue, green, red
    EXPECT_EQ(Captured([&] { ListRgbTriple(&triple, 7); }), "xRGBTRIPLE[  7]::  rgbRed=  3  rgbGreen=  2  rgbBlue=  1\n");
    // The reserved byte is printed too, but without padding.
    const RGBQUAD quad{10, 20, 255, 9};
    EXPECT_EQ(Captured([&] { ListRgbQuad(&quad, 255); }),
              "xRGBQUAD[255]::  rgbRed=255  rgbGreen= 20  rgbBlue= 10  rgbReserved=9\n");
}

}  // namespace

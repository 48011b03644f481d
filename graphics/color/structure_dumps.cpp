/*
 * Prints bitmap headers and colour entries as labelled text with printf, reading the fields and
 * changing nothing. The routines are independent of one another and can be called in any order.
 * They read through the pointer without testing it, so the caller must pass a filled structure.
 */
#include "graphics/color/structure_dumps.h"

#include <cstdio>

void ListBitmapFileHeader(const BITMAPFILEHEADER* header)
{
    // The type is two characters with the first in the low byte, so 0x4D42 prints as 'BM'.
    std::printf("xBITMAPFILEHEADER::bfType      = '%c%c'\n", header->bfType & 0xFF, header->bfType >> 8);
    // The casts to unsigned long, and to long further down, make the arguments match %lu and %ld
    // whatever type the 32-bit fields are declared with.
    std::printf("xBITMAPFILEHEADER::bfSize      = %lu\n", static_cast<unsigned long>(header->bfSize));
    std::printf("xBITMAPFILEHEADER::bfReserved1 = %d\n", header->bfReserved1);
    std::printf("xBITMAPFILEHEADER::bfReserved2 = %d\n", header->bfReserved2);
    std::printf("xBITMAPFILEHEADER::bfOffBits   = %lu\n", static_cast<unsigned long>(header->bfOffBits));
}

void ListBitmapCoreHeader(const BITMAPCOREHEADER* header)
{
    std::printf("xBITMAPCOREHEADER::bcSize     = %lu\n", static_cast<unsigned long>(header->bcSize));
    std::printf("xBITMAPCOREHEADER::bcWidth    = %d\n", header->bcWidth);
    std::printf("xBITMAPCOREHEADER::bcHeight   = %d\n", header->bcHeight);
    std::printf("xBITMAPCOREHEADER::bcPlanes   = %u\n", header->bcPlanes);
    std::printf("xBITMAPCOREHEADER::bcBitCount = %u\n", header->bcBitCount);
}

void ListBitmapInfoHeader(const BITMAPINFOHEADER* header)
{
    std::printf("xBITMAPINFOHEADER::biSize          = %lu\n", static_cast<unsigned long>(header->biSize));
    std::printf("xBITMAPINFOHEADER::biWidth         = %ld\n", static_cast<long>(header->biWidth));
    // Height is printed signed, because a negative value marks a bitmap stored from the top row
    // down.
    std::printf("xBITMAPINFOHEADER::biHeight        = %ld\n", static_cast<long>(header->biHeight));
    std::printf("xBITMAPINFOHEADER::biPlanes        = %d\n", header->biPlanes);
    std::printf("xBITMAPINFOHEADER::biBitCount      = %d\n", header->biBitCount);
    // Compression appears as its number, so an uncompressed bitmap (BI_RGB) shows 0.
    std::printf("xBITMAPINFOHEADER::biCompression   = %lu\n", static_cast<unsigned long>(header->biCompression));
    std::printf("xBITMAPINFOHEADER::biSizeImage     = %lu\n", static_cast<unsigned long>(header->biSizeImage));
    std::printf("xBITMAPINFOHEADER::biXPelsPerMeter = %ld\n", static_cast<long>(header->biXPelsPerMeter));
    std::printf("xBITMAPINFOHEADER::biYPelsPerMeter = %ld\n", static_cast<long>(header->biYPelsPerMeter));
    std::printf("xBITMAPINFOHEADER::biClrUsed       = %lu\n", static_cast<unsigned long>(header->biClrUsed));
    std::printf("xBITMAPINFOHEADER::biClrImportant  = %lu\n", static_cast<unsigned long>(header->biClrImportant));
}

void ListRgbTriple(const RGBTRIPLE* entry, int index)
{
    // There is no line end here, as the colour parts follow on the same line; the index is padded
    // to three places so that entries up to 999 line up.
    std::printf("xRGBTRIPLE[%3d]::  ", index);
    // The labels are those used for RGBQUAD as well, although the fields of this structure are
    // spelled rgbt.
    std::printf("rgbRed=%3d  rgbGreen=%3d  rgbBlue=%3d\n", entry->rgbtRed, entry->rgbtGreen, entry->rgbtBlue);
}

void ListRgbQuad(const RGBQUAD* entry, int index)
{
    std::printf("xRGBQUAD[%3d]::  ", index);
    // The line stays open until the reserved byte has been added below.
    std::printf("rgbRed=%3d  rgbGreen=%3d  rgbBlue=%3d", entry->rgbRed, entry->rgbGreen, entry->rgbBlue);
    std::printf("  rgbReserved=%d\n", entry->rgbReserved);
}

// Text dumps of the BMP header structures and colour entries, one line per field, to the
// standard output.
#pragma once

#include "platform/base/wintypes.h"

void ListBitmapFileHeader(const BITMAPFILEHEADER* header);
void ListBitmapCoreHeader(const BITMAPCOREHEADER* header);
void ListBitmapInfoHeader(const BITMAPINFOHEADER* header);
void ListRgbTriple(const RGBTRIPLE* entry, int index);
void ListRgbQuad(const RGBQUAD* entry, int index);

// The picture type of a file by its first bytes: 1 BMP ("BM"), 2 PCX (first byte 10), 3 GIF
// ("GIF87a" or "GIF89a"), 0 any other file, -1 a file that cannot be opened.
//
// The PCX and GIF tests read into records that hold a PCX header's first byte 10 and "GIF89a"
// before the read, so a file too short for a test can still match it: an empty file counts as
// PCX, and a file holding only the start of "GIF89a" counts as GIF. The readers then refuse
// such files with their own message.
#pragma once

#include <cstdint>

std::int16_t GetGraphicFileType(const char* file_name);

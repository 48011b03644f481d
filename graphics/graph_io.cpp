/*
 * Picks a BMP, PCX or GIF front end for a file and hands it the work, with a new short-lived front
 * end per read or write. Read_File has GetGraphicFormat test the first bytes, and the code this
 * leaves in GraphicFormat also steers the next Write_File: a GIF read is followed by a GIF write
 * unless SetGraphicFormat is called in between. Front ends get the facade's two windows, and a
 * successful read passes their palette on to Palette. The only block the facade itself releases is
 * BitmapInfo.
 */
#include "graphics/graph_io.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "graphics/bmp/bmp_front_end.h"
#include "graphics/bmp/row_packing.h"
#include "graphics/front_end_resources.h"
#include "graphics/gif/gif_front_end.h"
#include "graphics/gif/gif_records.h"
#include "graphics/library_message_box.h"
#include "graphics/pcx/pcx_front_end.h"
#include "graphics/pcx/pcx_header.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/file.h"
#include "platform/user/message_box.h"

namespace {

constexpr char kVersion[] = "PICTORAN v1.1";

// A front end of the format for one read or write; null when it cannot be allocated.
template <typename FrontEnd>
std::unique_ptr<FrontEnd> NewFrontEnd(HWND status, HWND owner)
{
    return std::unique_ptr<FrontEnd>(new (std::nothrow) FrontEnd(status, owner));
}

// Reads with a front end and takes its palette; a failed read keeps no palette.
template <typename FrontEnd>
HBITMAP ReadWith(TGraphIO& facade, const char* fileName, HBITMAP (FrontEnd::*read)(const char*))
{
    auto front = NewFrontEnd<FrontEnd>(facade.StatusWnd, facade.Owner);
    if (!front)
        return nullptr;
    const HBITMAP bitmap = ((*front).*read)(fileName);
    // A read can fail after its palette was made. No caller would ever receive that handle, so it
    // is deleted here.
    if (!bitmap && front->Palette)
        DeleteObject(front->Palette);
    // The handle of an earlier read is overwritten, not deleted, because it belongs to the caller.
    facade.Palette = bitmap ? front->Palette : HPALETTE();
    return bitmap;
}

template <typename FrontEnd>
int WriteWith(TGraphIO& facade, int (FrontEnd::*write)(const char*, BITMAP&, HBITMAP, HPALETTE),
              const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette)
{
    auto front = NewFrontEnd<FrontEnd>(facade.StatusWnd, facade.Owner);
    // Without memory for a front end the answer is 0, the same as for a failed write.
    return front ? ((*front).*write)(fileName, bm, bitmap, palette) : 0;
}

}  // namespace

TGraphIO::TGraphIO(HWND status, HWND owner)
    : Owner(owner), StatusWnd(status), Palette(nullptr), GraphicFormat(kFormatUnknown), BitmapInfo(nullptr)
{
}

TGraphIO::~TGraphIO()
{
    // Palette stays alive because it is the caller's. BitmapInfo may still be null, which
    // std::free accepts.
    std::free(BitmapInfo);
}

char* TGraphIO::GetVersionString(char* buffer)
{
    // The size counts the closing zero: 13 characters and 1 make 14 bytes.
    std::memcpy(buffer, kVersion, sizeof kVersion);
    return buffer;
}

int TGraphIO::GetGraphicFormat(const char* fileName)
{
    OpenFile file(rtl::fopen(fileName, "rb"));
    int format = kFormatUnreadable;
    if (file) {
        unsigned char start[14] = {};
        PCXHEADER pcx;
        GIFHEADER gif;
        // Each later test goes back to offset 0, since the one before it moved the stream. The
        // seek also clears the end of file that a short read sets, so a file too short for a PCX
        // header can still be found to be a GIF.
        if (std::fread(start, 1, sizeof start, file.get()) == sizeof start && start[0] == 'B' && start[1] == 'M')
            format = kFormatBmp;
        else if (std::fseek(file.get(), 0, SEEK_SET) == 0 && std::fread(&pcx, 1, sizeof pcx, file.get()) == sizeof pcx &&
                 pcx.format == 10)
            format = kFormatPcx;
        else if (std::fseek(file.get(), 0, SEEK_SET) == 0 && gif.get(file.get()) == 0 && gif.isvalid())
            format = kFormatGif;
        else
            format = kFormatUnknown;
    }
    GraphicFormat = std::int16_t(format);
    return format;
}

// Call it after Read_File, not before, because the format test there overwrites GraphicFormat.
int TGraphIO::SetGraphicFormat(int format)
{
    const int previous = GraphicFormat;
    GraphicFormat = std::int16_t(format);
    return previous;
}

HPALETTE TGraphIO::GetPalette()
{
    return Palette;
}

HBITMAP TGraphIO::Read_File(const char* fileName)
{
    switch (GetGraphicFormat(fileName)) {
    case kFormatBmp: return ReadWith(*this, fileName, &TBmpIntf::ReadBmpFile);
    case kFormatPcx: return ReadWith(*this, fileName, &TPcxIntf::ReadPcxFile);
    case kFormatGif: return ReadWith(*this, fileName, &TGifIntf::ReadGifFile);
    case kFormatUnknown:
        LibraryMessageBox(Owner, "File Format is not supported.", "Error", MB_OK | MB_ICONHAND);
        return nullptr;
    default:
        LibraryMessageBox(Owner, "File Access Failed.", "Error", MB_OK | MB_ICONHAND);
        return nullptr;
    }
}

int TGraphIO::Write_File(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette)
{
    switch (GraphicFormat) {
    case kFormatPcx: return WriteWith(*this, &TPcxIntf::WritePcxFile, fileName, bm, bitmap, palette);
    case kFormatGif: return WriteWith(*this, &TGifIntf::WriteGifFile, fileName, bm, bitmap, palette);
    case kFormatJpeg:
        LibraryMessageBox(Owner, "Saving JPEG format files is not supported in this version", kVersion,
                          MB_OK | MB_ICONASTERISK);
        return 0;
    default: return WriteWith(*this, &TBmpIntf::WriteBmpFile, fileName, bm, bitmap, palette);
    }
}

BITMAPINFO* TGraphIO::GetBitmapInfo(HBITMAP bitmap)
{
    BITMAP bm{};  // stays empty for a handle that is no bitmap
    GetObject(bitmap, sizeof bm, &bm);
    // Planes and bits per pixel multiply: 4 planes of 1 bit give 4. The lower bounds of 1 make an
    // empty record count as 1 bit, not 0.
    const int bits = std::max<int>(bm.bmPlanes, 1) * std::max<int>(bm.bmBitsPixel, 1);
    // The block of the previous call is released, so a pointer kept from it is no longer valid.
    std::free(BitmapInfo);
    BitmapInfo = NewBitmapInfo(bm.bmWidth, bm.bmHeight, bits, 256).release();
    return BitmapInfo;
}

/*
 * Turns PCX files into bitmaps with palettes, and bitmaps into PCX files. Reading checks the
 * header, gathers the colours, then sends decoded rows through PutRowsInChunks; writing gathers
 * the colours, fills the header, then passes the rows of GetRowsOneByOne to the encoder and ends
 * with the trailer. Both directions work through the members Header, LogPal, Pal and OldPal, so
 * one object handles one picture at a time. Order matters: the encoder takes its sizes from Header
 * when it is constructed, and the chunk memory must be allocated before a row loop runs.
 */
#include "graphics/pcx/pcx_front_end.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bmp/row_packing.h"
#include "graphics/color_tables.h"
#include "graphics/front_end_resources.h"
#include "graphics/pcx/pcx_decoder.h"
#include "graphics/pcx/pcx_encoder.h"
#include "graphics/row_transfer.h"
#include "graphics/rows_per_chunk.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/file.h"

namespace {

// One marker byte and 256 colours of 3 bytes: 1 + 768.
constexpr long kTrailerBytes = 769;
constexpr int kTrailerMarker = 12;
constexpr const char* kNotValid = "Not a valid .PCX file";
constexpr const char* kWriteError = "Unable to write PCX file.";

using Rgb = std::array<std::uint8_t, 3>;

// The 256 colours of a version-5 file's trailer, when it has one.
bool ReadTrailer(std::FILE* file, std::vector<Rgb>& colours)
{
    if (std::fseek(file, -kTrailerBytes, SEEK_END) != 0 || std::fgetc(file) != kTrailerMarker)
        return false;
    std::vector<Rgb> trailer(256);
    if (std::fread(trailer.data(), 3, 256, file) != 256)
        return false;
    // Assigned only after a full read, so a failed attempt leaves the caller's colours untouched.
    colours = trailer;
    return true;
}

// The colours of a file without a trailer: 2^depth entries, the first (at most 16) from the
// header's colour map; an 8-bit file without a trailer gets a grey ramp.
std::vector<Rgb> HeaderColours(const PCXHEADER& header, int depth)
{
    std::vector<Rgb> colours(std::size_t(1) << depth, Rgb{});
    if (depth == 8) {
        for (int i = 0; i < 256; ++i)
            colours[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)};
        return colours;
    }
    // At depth 6 (three planes of 2 bits) there are 64 entries: 0 to 15 come from the map, 16 to
    // 63 stay black.
    for (std::size_t i = 0; i < colours.size() && i < 16; ++i)
        std::copy_n(header.colormap + 3 * i, 3, colours[i].begin());
    return colours;
}

// Planes of 1, 2 or 4 bits that add up to at most 8 bits, or one plane of 8 bits.
bool DepthSupported(int planeBits, int planes)
{
    return ((planeBits == 1 || planeBits == 2 || planeBits == 4) && planeBits * planes <= 8) ||
           (planeBits == 8 && planes == 1);
}

}  // namespace

TPcxIntf::TPcxIntf(HWND status, HWND owner)
    : TGIntf(status, owner), OwnerCopy(owner), LogPal(nullptr), Pal(nullptr), OldPal(nullptr)
{
    std::strcpy(TypeName, "PCX");
}

int TPcxIntf::ReadHeader(const char* fileName)
{
    OpenFile file(rtl::fopen(fileName, "rb"));
    if (!file)
        return -1;
    if (std::fread(&Header, 1, sizeof Header, file.get()) != sizeof Header)
        Header.format = 0;  // a short header is no header
    return 1;
}

HBITMAP TPcxIntf::ReadPcxFile(const char* fileName)
{
    WindowDC dc(OwnerCopy);
    if (!dc)
        return HBITMAP(ErrorMsg("Could not access device information."));
    // The result can be ignored: ReadImage opens the file again, reads the header itself and
    // reports a failure.
    ReadHeader(fileName);
    return ReadImage(dc.get(), fileName);
}

HBITMAP TPcxIntf::ReadImage(HDC dc, const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0')
        return nullptr;
    OpenFile file(rtl::fopen(fileName, "rb"));
    if (!file)
        return HBITMAP(ErrorMsg(("Unable to open " + std::string(fileName) + "!").c_str()));
    if (std::fread(&Header, 1, sizeof Header, file.get()) != sizeof Header || Header.format != 10)
        return HBITMAP(ErrorMsg(kNotValid));

    // Sizes and depth come from the header just read and checked, never from an earlier one.
    const int width = Header.x2 - Header.x1 + 1;
    const int height = Header.y2 - Header.y1 + 1;
    // Both bytes are taken as unsigned, so 0xFF counts as 255 and DepthSupported refuses it; as a
    // signed -1 it would be raised to 1 and accepted.
    const int planeBits = std::max(1, int(std::uint8_t(Header.bitpx)));
    const int planes = std::max(1, int(std::uint8_t(Header.nplanes)));
    if (width < 1 || height < 1)
        return HBITMAP(ErrorMsg(kNotValid));
    if (!ImageSizeAllowed(width, height))
        return HBITMAP(ErrorMsg(kImageTooLarge));
    // A plane line must hold the whole width: 10 pixels of 1 bit need (10 + 7) / 8 = 2 bytes. A
    // negative bplin fails here too.
    if (Header.bplin < (std::int64_t(width) * planeBits + 7) / 8)
        return HBITMAP(ErrorMsg(kNotValid));
    if (!DepthSupported(planeBits, planes))
        return HBITMAP(ErrorMsg("Number of bits is not supported."));
    const int depth = planeBits * planes;
    // Depths 2 and 3 use 4-bit rows, depths 5 to 7 use 8-bit rows.
    const int bits = DibDepthFor(depth);

    std::vector<Rgb> colours;
    if (Header.version != 5 || !ReadTrailer(file.get(), colours))
        colours = HeaderColours(Header, depth);
    const int count = int(colours.size());
    // The table has room for each value a row can hold, not just the file's colours: a 2-bit
    // picture has 4 colours but 4-bit rows, so 16 entries.
    auto info = NewBitmapInfo(width, height, bits, std::max(count, 1 << bits));
    auto logPal = NewLogPalette(count);
    if (!info || !logPal)
        return HBITMAP(ErrorMsg("Insufficient memory to read image"));
    for (int i = 0; i < count; ++i) {
        const Rgb& c = colours[std::size_t(i)];
        // The bitmap's table stores blue first, the logical palette red first. PC_NOCOLLAPSE asks
        // for an unused system palette entry instead of a match with an existing one.
        info->bmiColors[i] = {c[2], c[1], c[0], 0};
        logPal->palPalEntry[i] = {c[0], c[1], c[2], PC_NOCOLLAPSE};
    }
    // LogPal only borrows the block that the local logPal holds, so it must not be used after this
    // function ends.
    LogPal = logPal.get();
    ClearedAtEnd clearLogPal(LogPal);
    Pal = CreatePalette(LogPal);
    Palette = Pal;

    // ReadTrailer has moved the position to the end of the file or near it; image data starts
    // right after the 128 header bytes.
    std::fseek(file.get(), sizeof(PCXHEADER), SEEK_SET);
    PcxDecoder decoder(file.get(), Header);
    decoder.init();
    std::vector<unsigned char> decodeRow(std::size_t(width), 0);
    const std::int64_t stride = DibStride(width, bits);
    // A 640 x 480 picture with 8-bit rows has a stride of 640; 480 rows are halved to 240, 120, 60
    // and then 30, the first count within 32,000 bytes.
    const RowGeometry rows{width, height, bits, stride, RowsPerChunk(height, stride)};
    ImgMemRelease chunkRelease(*this);
    if (AllocImgMem(long(rows.rowsPerChunk * stride)) == nullptr)
        return HBITMAP(ErrorMsg("Insufficient memory to read image"));

    DoStatusMsg(0, 0, "Reading PCX Image");
    PaletteSelection selection(dc, Pal);
    OldPal = selection.previous;
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    if (!bitmap)
        return HBITMAP(ErrorMsg("Insufficient memory to read image"));
    // Rows the data does not reach stay 0.
    PutRowsInChunks(*this, dc, bitmap, info.get(), rows, RowOrder::TopDown, "Reading PCX Image", decodeRow.data(),
                    [&](unsigned char* row) {
                        // The same row buffer serves the whole picture, so without clearing,
                        // pixels the decoder does not set would repeat the row before.
                        std::memset(row, 0, std::size_t(width));
                        decoder.decode(row, std::int16_t(width));
                    });

    selection.Restore();
    decoder.term();
    // A failed release only brings a warning; the finished bitmap is still returned.
    if (FreeImgMem() != 0)
        ErrorMsg("Memory Problem - proceed with caution.");
    DoStatusMsg(100, 0, "Done");
    return bitmap;
}

// Sets the size, depth and line length in Header and leaves the colour map alone, so the map must
// be filled before this call.
int TPcxIntf::WriteHeader(std::FILE* stream, BITMAP& bm)
{
    const int depth = DibDepthFor(std::max<int>(bm.bmPlanes, 1) * std::max<int>(bm.bmBitsPixel, 1));
    // A 4-bit picture becomes four planes of 1 bit; 1-bit and 8-bit pictures use one plane.
    Header.bitpx = std::int8_t(depth == 8 ? 8 : 1);
    Header.nplanes = std::int8_t(depth == 4 ? 4 : 1);
    Header.x1 = 0;
    Header.y1 = 0;
    Header.x2 = std::int16_t(bm.bmWidth - 1);
    Header.y2 = std::int16_t(bm.bmHeight - 1);
    Header.hres = 100;
    Header.vres = 100;
    // Rounds a plane line up to an even byte count: 17 pixels of 1 bit give (17 + 15) / 16 * 2 =
    // 4. At 8 bits a width of 32767 would give 32768, one more than the field holds, hence the
    // limit of 32766 in WritePcxFile.
    Header.bplin = std::int16_t((std::int64_t(bm.bmWidth) * Header.bitpx + 15) / 16 * 2);
    Header.paltype = 1;
    Header.scrnw = 640;
    Header.scrnh = 480;
    return int(std::fwrite(&Header, sizeof Header, 1, stream));
}

int TPcxIntf::WritePcxFile(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette)
{
    if (!OverwriteOk(fileName))
        return 0;
    const int width = bm.bmWidth;
    const int height = bm.bmHeight;
    // Depths between those of device-independent rows are written at the next one up.
    const int depth = DibDepthFor(std::max<int>(bm.bmPlanes, 1) * std::max<int>(bm.bmBitsPixel, 1));
    if (depth == 0)
        return ErrorMsg("Number of bits is not supported.");
    // A plane line of an 8-bit picture holds the width in bytes, rounded up to an even count.
    if (!ImageSizeAllowed(width, height) || (depth == 8 && width > 32766))
        return ErrorMsg(kImageTooLarge);
    WindowDC dc(OwnerCopy);
    if (!dc)
        return ErrorMsg("Could not access Graphics Device.");
    // The number of values a pixel can have, which is not the size of the palette: a 4-bit bitmap
    // may come with 256 colours.
    const int colours = 1 << depth;

    int count = 0;
    PALETTEENTRY entries[256] = {};
    HPALETTE selected = palette;
    HeapBlock<LOGPALETTE> logPal;
    ClearedAtEnd clearLogPal(LogPal);
    // The table has 256 entries at each depth, since the trailer asks colour for indexes up to
    // 255.
    auto info = NewBitmapInfo(width, height, depth, 256);
    if (!info)
        return ErrorMsg("Insufficient memory to write File.");
    if (palette) {
        count = CopyPaletteColours(palette, entries, info->bmiColors);
    } else {
        ErrorMsg("Warning: Palette information unavailable.");
        if (IsPaletteDevice(dc.get())) {
            logPal = SystemPaletteCopy(dc.get());
        } else {
            // NUMCOLORS is -1 on devices with more than 8 bits per pixel; the clamp turns that
            // into 1 and keeps the count within the 256 entries of a palette.
            const int deviceColours = std::clamp(GetDeviceCaps(dc.get(), NUMCOLORS), 1, 256);
            logPal = NewLogPalette(deviceColours);
            HeapBlock<PALETTEENTRY> device(GetDevicePalette(dc.get(), deviceColours));
            // Without the device colours the loop is skipped and the new palette is used as it is;
            // without logPal the check below ends the call.
            for (int i = 0; logPal && device && i < deviceColours; ++i)
                logPal->palPalEntry[i] = {device.get()[i].peRed, device.get()[i].peGreen, device.get()[i].peBlue,
                                          PC_NOCOLLAPSE};
        }
        if (!logPal)
            return ErrorMsg("Insufficient memory to write File.");
        count = logPal->palNumEntries;
        CopyLogPaletteColours(*logPal, info->bmiColors);
        LogPal = logPal.get();
        Pal = CreatePalette(LogPal);
        selected = Pal;
    }
    WriterPaletteSelection selection(dc.get(), selected, LogPal ? Pal : HPALETTE());
    OldPal = selection.previous();

    std::vector<unsigned char> pixels(std::size_t(width), 0);
    const std::int64_t stride = DibStride(width, depth);
    ImgMemRelease chunkRelease(*this);
    if (AllocImgMem(long(stride)) == nullptr)
        return ErrorMsg("Insufficient Memory to write PCX image.");
    // Fetches one line for its side effect: with DIB_RGB_COLORS, GetDIBits also fills the colour
    // table in info with the colours the pixel values stand for. This has to come before colour is
    // first used.
    GetDIBits(dc.get(), bitmap, 0, 1, ImgMemPtr, info.get(), DIB_RGB_COLORS);

    // Colour i of the file: the pixels' colours first, then the rest of the palette.
    auto colour = [&](int i) -> std::array<std::uint8_t, 3> {
        const RGBQUAD& c = info->bmiColors[i];
        const PALETTEENTRY& e = entries[i];
        // With a palette and 4-bit pixels, 0 to 15 come from info and 16 to 255 from entries.
        // Without a palette entries is still all zero, so info serves the whole range.
        if (i < colours || !palette)
            return {c.rgbRed, c.rgbGreen, c.rgbBlue};
        return {e.peRed, e.peGreen, e.peBlue};
    };
    // The header's map holds the first 16 colours the pixels stand for, all 16 next to a palette
    // of 256 so that readers of the map alone see the picture's colours. An 8-bit picture, or any
    // picture with a palette of 256, gets the 256-colour trailer too.
    const int mapped = count == 256 ? 16 : std::min({count, colours, 16});
    for (int i = 0; i < mapped; ++i)
        std::ranges::copy(colour(i), Header.colormap + 3 * i);
    const bool withTrailer = count == 256 || depth == 8;
    std::vector<std::uint8_t> trailer;
    if (withTrailer) {
        // The marker goes first, which makes the block the 769 bytes that ReadTrailer looks for at
        // the end of a file.
        trailer.push_back(kTrailerMarker);
        for (int i = 0; i < 256; ++i) {
            const std::array<std::uint8_t, 3> triple = colour(i);
            trailer.insert(trailer.end(), triple.begin(), triple.end());
        }
    }

    rtl::AtomicFileWriter output(fileName);
    std::FILE* file = output.stream();
    if (file == nullptr)
        return ErrorMsg(kWriteError);
    DoStatusMsg(0, 0, "Writing PCX Image");
    // The encoder below copies depth, planes and line length out of Header, so WriteHeader must
    // have set them first. It also leaves the stream at offset 128, where the image data belongs.
    if (WriteHeader(file, bm) != 1)
        return ErrorMsg(kWriteError);
    PcxEncoder encoder(file, Header);
    if (encoder.init() != 0)
        return ErrorMsg(kWriteError);
    std::fill(pixels.begin(), pixels.end(), 255);
    const RowGeometry rows{width, height, depth, stride, 1};
    const bool rowsWritten =
        GetRowsOneByOne(*this, dc.get(), bitmap, info.get(), rows, RowOrder::TopDown, "Writing PCX Image",
                        pixels.data(), [&](unsigned char* row) { return encoder.encode(row, std::int16_t(width)) == 0; });
    // Stays false when the row loop stopped early on an encoder error; term then is not called.
    const bool encoded = rowsWritten && encoder.term() == 0;
    if (FreeImgMem() != 0)
        ErrorMsg("Memory Problem - proceed with caution.");
    const bool trailerWritten = trailer.empty() || std::fwrite(trailer.data(), 1, trailer.size(), file) == trailer.size();
    selection.Release();
    // Commit comes last in the condition, so it runs only after rows and trailer were written in
    // full. A return before it leaves the old file in place.
    if (!encoded || !trailerWritten || !output.Commit())
        return ErrorMsg(kWriteError);
    DoStatusMsg(100, 0, "Done");
    return 1;
}

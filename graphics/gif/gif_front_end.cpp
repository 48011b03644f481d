/*
 * Loads the first image of a GIF file into a bitmap, and writes a bitmap out as a one-image GIF
 * 87a file. On reading, ReadGifFile takes the header, screen descriptor and global colours, then
 * walks the blocks until an image separator and hands the stream to PaintImage. The two share
 * GlobalCount, LogPal and GifPalette; a GlobalCount of 0 tells PaintImage to take its colours from
 * the local table. WriteGifFile settles the colours first, then writes the records in file order
 * and feeds the encoder row by row. Both directions depend on the stream position: decoder and
 * encoder start just behind the minimum code size byte.
 */
#include "graphics/gif/gif_front_end.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "graphics/bmp/row_packing.h"
#include "graphics/color_tables.h"
#include "graphics/front_end_resources.h"
#include "graphics/gif/gif_decoder.h"
#include "graphics/gif/gif_encoder.h"
#include "graphics/gif/gif_records.h"
#include "graphics/row_transfer.h"
#include "graphics/rows_per_chunk.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/file.h"

namespace {

constexpr int kImageSeparator = 0x2C;
constexpr int kExtensionIntroducer = 0x21;
constexpr int kTrailer = 0x3B;
constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kInterlacedFlag = 0x40;
constexpr std::int16_t kDecoderWithoutTables = 8;

constexpr const char* kNotValid = "File is not a valid GIF file";
constexpr const char* kWriteError = "Error Writing to File.";

// The low three bits hold an exponent less one, so the result is a power of two from 2 to 256:
// flags 0x91 give 1 << 2, which is 4 entries.
int TableEntries(std::uint8_t flags)
{
    return 1 << ((flags & 7) + 1);
}

// Reads a colour table of `count` red, green, blue triples; false when the stream ends or
// fails on the way.
bool ReadColourTable(std::FILE* stream, int count, unsigned char* triples)
{
    for (int i = 0; i < count; ++i)
        if (std::fread(triples + 3 * i, 1, 3, stream) != 3 || std::feof(stream) || std::ferror(stream))
            return false;
    return true;
}

// A logical palette of `count` red, green, blue triples.
HeapBlock<LOGPALETTE> LogPaletteOf(const unsigned char* triples, int count)
{
    auto palette = NewLogPalette(count);
    // When NewLogPalette gives no block the loop does not run, and the empty palette goes back for
    // the caller to test.
    for (int i = 0; palette && i < count; ++i)
        palette->palPalEntry[i] = {triples[3 * i], triples[3 * i + 1], triples[3 * i + 2], PC_NOCOLLAPSE};
    return palette;
}

// Skips an extension behind its introducer: the label and the data sub-blocks up to the zero
// count; false when the file ends first.
bool SkipExtension(std::FILE* stream)
{
    if (std::fgetc(stream) == EOF)
        return false;
    // A count is a single byte, so 255 bytes hold the longest sub-block. Behind the label, the
    // bytes 02 68 69 00 are one sub-block of two bytes and then the end.
    unsigned char block[255];
    for (;;) {
        const int count = std::fgetc(stream);
        if (count == EOF)
            return false;
        if (count == 0)
            return true;
        if (std::fread(block, 1, std::size_t(count), stream) != std::size_t(count))
            return false;
    }
}

}  // namespace

TGifIntf::TGifIntf(HWND status, HWND owner)
    : TGIntf(status, owner), OwnerWnd(owner), GlobalTable(nullptr), LocalTable(nullptr), GlobalCount(0),
      LocalCount(0), LogPal(nullptr), GifPalette(nullptr), hOldPal(nullptr), Reserved(0)
{
    std::strcpy(TypeName, "GIF");
}

// Each failure before the block loop is reported and returns at once. Inside the loop a problem is
// reported too, but control still reaches the end, where Palette is set.
HBITMAP TGifIntf::ReadGifFile(const char* fileName)
{
    WindowDC dc(OwnerWnd);
    if (!dc)
        return HBITMAP(ErrorMsg("Unable to retrieve device information."));
    OpenFile file(rtl::fopen(fileName, "rb"));
    if (!file)
        return HBITMAP(ErrorMsg((std::string(fileName) + " not found").c_str()));

    GIFHEADER header;
    if (header.get(file.get()) != 0)
        return HBITMAP(ErrorMsg("Error reading GIF header"));
    if (!header.isvalid())
        return HBITMAP(ErrorMsg(kNotValid));
    GIFSCDESC screen;
    if (screen.get(file.get()) != 0)
        return HBITMAP(ErrorMsg("Error reading GIF screen descriptor"));

    // The count must go back to 0 for each load: PaintImage reads 0 as "no global table", and a
    // count left from an earlier file would make it skip the local colours.
    GlobalTable = nullptr;
    GlobalCount = 0;
    GifPalette = nullptr;
    HeapBlock<LOGPALETTE> logPal;
    // Declared after logPal and so destroyed before it, while the block that LogPal points to
    // still exists.
    ClearedAtEnd clearLogPal(LogPal);
    if (screen.flags & kColourTableFlag) {
        GlobalCount = std::int16_t(TableEntries(screen.flags));
        std::vector<unsigned char> triples(std::size_t(GlobalCount) * 3);
        if (!ReadColourTable(file.get(), GlobalCount, triples.data()))
            return HBITMAP(ErrorMsg("Error reading global color table"));
        logPal = LogPaletteOf(triples.data(), GlobalCount);
        if (!logPal)
            return HBITMAP(ErrorMsg("Insufficient memory to load image"));
        LogPal = logPal.get();
        GifPalette = CreatePalette(LogPal);
    }

    HBITMAP result;
    // A trailer met before any image is reported, but the loop reads on. The flag keeps the end of
    // file behind it from raising a second message.
    bool warnedOfTrailer = false;
    for (;;) {
        const int block = std::fgetc(file.get());
        if (block == EOF || block == 0) {
            if (!warnedOfTrailer)
                ErrorMsg(kNotValid);
            break;
        }
        if (block == kImageSeparator) {
            // The loop ends with the first image, whether or not it could be painted, so later
            // images are not read.
            result = PaintImage(dc.get(), file.get());
            break;
        }
        if (block == kExtensionIntroducer) {
            ErrorMsg("Could not read GIF Extension");
            if (!SkipExtension(file.get())) {
                ErrorMsg(kNotValid);
                break;
            }
        } else if (block == kTrailer) {
            ErrorMsg("Unexpected GIF trailer");
            warnedOfTrailer = true;
        } else {
            ErrorMsg("Unknown or invalid construct");
            break;
        }
    }

    // This waits until after the loop because PaintImage may have created GifPalette from a local
    // table.
    Palette = GifPalette;
    return result;
}

// Expects the stream just behind the image separator, which is why the id is filled in by hand
// before the rest of the descriptor is read.
HBITMAP TGifIntf::PaintImage(HDC dc, std::FILE* stream)
{
    GIFIMDESC image;
    image.id = kImageSeparator;
    if (image.get(stream) != 0)
        return HBITMAP(ErrorMsg("Error reading GIF image descriptor"));

    LocalTable = nullptr;
    std::vector<unsigned char> localTable;
    // The local table is read even when a global one supplies the colours, since its bytes lie
    // between the descriptor and the minimum code size byte.
    if (image.flags & kColourTableFlag) {
        LocalCount = std::int16_t(TableEntries(image.flags));
        localTable.resize(std::size_t(LocalCount) * 3);
        LocalTable = localTable.data();
        const bool tableRead = ReadColourTable(stream, LocalCount, LocalTable);
        LocalTable = nullptr;
        if (!tableRead)
            return HBITMAP(ErrorMsg("Error reading global color table"));
    }
    // Without a global table the local one gives the colours; without either there are none.
    HeapBlock<LOGPALETTE> localPal;
    if (GlobalCount == 0) {
        if (localTable.empty())
            return HBITMAP(ErrorMsg("GIF file has no color table."));
        // From here on the local table stands in for the global one: the depth and the bitmap
        // colours below are taken from GlobalCount and LogPal. The block belongs to localPal, so
        // LogPal may be read through only until this method returns.
        GlobalCount = LocalCount;
        localPal = LogPaletteOf(localTable.data(), GlobalCount);
        if (!localPal)
            return HBITMAP(ErrorMsg("Insufficient memory to load image"));
        LogPal = localPal.get();
        GifPalette = CreatePalette(LogPal);
    }

    // The descriptor fields are signed 16-bit values; the cast keeps large sizes positive, so a
    // stored -25536 is read as 40000.
    const int width = std::uint16_t(image.imwidth);
    const int height = std::uint16_t(image.imheight);
    if (width == 0 || height == 0)
        return HBITMAP(ErrorMsg(kNotValid));
    if (!ImageSizeAllowed(width, height))
        return HBITMAP(ErrorMsg(kImageTooLarge));
    // Table sizes are rounded up to a depth of 1, 4 or 8 bits: 2 entries give 1 bit, 4 to 16 give
    // 4, and 32 to 256 give 8.
    const int bits = GlobalCount <= 2 ? 1 : GlobalCount <= 16 ? 4 : 8;
    const int colours = 1 << bits;
    auto info = NewBitmapInfo(width, height, bits, colours);
    if (!info)
        return HBITMAP(ErrorMsg("Insufficient memory to load image"));
    for (int i = 0; i < GlobalCount; ++i) {
        const PALETTEENTRY& entry = LogPal->palPalEntry[i];
        info->bmiColors[i] = {entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
    std::vector<unsigned char> rowBuffer(std::size_t(width), 0);

    const std::int64_t stride = DibStride(width, bits);
    const RowGeometry rows{width, height, bits, stride, RowsPerChunk(height, stride)};
    ImgMemRelease chunkRelease(*this);
    if (AllocImgMem(long(rows.rowsPerChunk * stride)) == nullptr)
        return HBITMAP(ErrorMsg("Insufficient memory to read image"));

    // At the end of the file fgetc gives EOF, which is negative, so the range check refuses that
    // case as well.
    const int minCodeSize = std::fgetc(stream);
    if (minCodeSize < 1 || minCodeSize > 8)
        return HBITMAP(ErrorMsg(kNotValid));
    DoStatusMsg(0, 0, "Reading GIF Image");
    GifDecoder decoder(stream, std::int16_t(minCodeSize), std::int16_t(width));
    // The code size has already been checked, so this status can only mean that memory ran out.
    if (decoder.status() == kDecoderWithoutTables)
        return HBITMAP(ErrorMsg("Insufficient memory to read image"));
    decoder.init();

    // An interlaced image is decoded whole first, each row put where the interlace order says.
    std::unique_ptr<unsigned char[]> wholeImage;
    // The decoder delivers rows in file order only, while the bitmap is filled from the top down.
    // An interlaced image of 8 rows arrives as rows 0, 4, 2, 6, 1, 3, 5, 7, so it is sorted in
    // memory at one byte per pixel.
    if (image.flags & kInterlacedFlag) {
        wholeImage.reset(new (std::nothrow) unsigned char[std::size_t(width) * height]());
        if (!wholeImage)
            return HBITMAP(ErrorMsg("Insufficient memory to read image"));
        InterlaceState order;
        for (int k = 0; k < height; ++k) {
            decoder.decode(rowBuffer.data(), std::int16_t(width));
            const int row = NextRow(order, height);
            if (row >= 0 && row < height)
                std::copy(rowBuffer.begin(), rowBuffer.end(), wholeImage.get() + std::size_t(row) * width);
        }
    }

    PaletteSelection selection(dc, GifPalette);
    hOldPal = selection.previous;
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    if (!bitmap)
        return HBITMAP(ErrorMsg("Insufficient memory to read image"));
    int nextRow = 0;
    // Data that ends early does not stop the rows: the decoder leaves unfilled positions as they
    // were in the previous row, and the bitmap is still completed.
    PutRowsInChunks(*this, dc, bitmap, info.get(), rows, RowOrder::TopDown, "Reading GIF Image", rowBuffer.data(),
                    [&](unsigned char* row) {
                        if (wholeImage)
                            std::copy_n(wholeImage.get() + std::size_t(nextRow++) * width, width, row);
                        else
                            decoder.decode(row, std::int16_t(width));
                    });

    decoder.term();
    selection.Restore();
    if (FreeImgMem() != 0)
        ErrorMsg("Memory Problem - proceed with caution.");
    DoStatusMsg(100, 100, "Done");
    return bitmap;
}

// Returns 1 only after the output has been committed. The colours are settled before the file is
// opened, because the colour table precedes the pixels.
int TGifIntf::WriteGifFile(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette)
{
    if (!OverwriteOk(fileName))
        return 0;
    WindowDC dc(OwnerWnd);
    if (!dc)
        return ErrorMsg("Could not access Graphics Device.");
    // Depths between those of device-independent rows are written at the next one up.
    const int bits = DibDepthFor(std::max<int>(bm.bmPlanes, 1) * std::max<int>(bm.bmBitsPixel, 1));
    if (bits == 0)
        return ErrorMsg("Number of bits is not supported.");
    const int width = bm.bmWidth;
    const int height = bm.bmHeight;
    if (!ImageSizeAllowed(width, height))
        return ErrorMsg(kImageTooLarge);
    const int colours = 1 << bits;
    // Gives 2, 5 or 8 for depths of 1, 4 or 8 bits. The encoder masks pixels to this many bits, so
    // every pixel value of the depth passes unchanged.
    const int minCodeSize = bits < 8 ? bits + 1 : 8;

    HPALETTE selected = palette;
    HeapBlock<LOGPALETTE> logPal;
    ClearedAtEnd clearLogPal(LogPal);
    auto info = NewBitmapInfo(width, height, bits, 256);
    if (!info)
        return ErrorMsg("Insufficient memory to write GIF File.");
    if (palette) {
        PALETTEENTRY entries[256];
        CopyPaletteColours(palette, entries, info->bmiColors);
    } else {
        ErrorMsg("Warning: Palette information unavailable.");
        if (IsPaletteDevice(dc.get())) {
            logPal = SystemPaletteCopy(dc.get());
        } else {
            // The default colours, also for the counts GetDefRGB has no table for; the rest black.
            const int count = std::clamp(GetDeviceCaps(dc.get(), NUMCOLORS), 1, 256);
            // At least as many entries as the file's colour table will have: a count of 2 at 4
            // bits still makes 16.
            logPal = NewLogPalette(std::max(count, colours));
            // The default table is stored blue, green, red, hence the reversed indexes below.
            const unsigned char* table = GetDefRGB(count) ? GetDefRGB(count) : GetDefRGB(16);
            for (int i = 0; logPal && i < std::min(count, 16); ++i)
                logPal->palPalEntry[i] = {table[3 * i + 2], table[3 * i + 1], table[3 * i], PC_NOCOLLAPSE};
        }
        if (!logPal)
            return ErrorMsg("Insufficient memory to write GIF File.");
        CopyLogPaletteColours(*logPal, info->bmiColors);
        LogPal = logPal.get();
        GifPalette = CreatePalette(LogPal);
        selected = GifPalette;
    }
    // The last argument names a palette only when this method created one; a palette passed in by
    // the caller is never handed over there.
    WriterPaletteSelection selection(dc.get(), selected, LogPal ? GifPalette : HPALETTE());
    hOldPal = selection.previous();

    const std::int64_t stride = DibStride(width, bits);
    ImgMemRelease chunkRelease(*this);
    if (AllocImgMem(long(stride)) == nullptr)
        return ErrorMsg("Insufficient Memory to write GIF image.");
    // With DIB_RGB_COLORS this call also stores colours in info, so it has to come before the loop
    // that writes bmiColors to the file.
    GetDIBits(dc.get(), bitmap, 0, 1, ImgMemPtr, info.get(), DIB_RGB_COLORS);
    std::vector<unsigned char> pixels(std::size_t(width), 0);

    rtl::AtomicFileWriter output(fileName);
    std::FILE* file = output.stream();
    DoStatusMsg(0, 0, "Writing GIF Image");
    GIFHEADER header;
    std::memcpy(header.sig, "GIF", 3);
    std::memcpy(header.ver, "87a", 3);
    if (file == nullptr || header.put(file) != 0)
        return ErrorMsg(kWriteError);
    GIFSCDESC screen;
    screen.scwidth = std::int16_t(width);
    screen.scheight = std::int16_t(height);
    // The depth less one goes in twice, as colour resolution and as table size: 4 bits give 0xB3,
    // which TableEntries reads back as 16.
    screen.flags = std::uint8_t(kColourTableFlag | ((bits - 1) << 4) | (bits - 1));
    if (screen.put(file) != 0)
        return ErrorMsg(kWriteError);
    for (int i = 0; i < colours; ++i) {
        const RGBQUAD& colour = info->bmiColors[i];
        const unsigned char triple[3] = {colour.rgbRed, colour.rgbGreen, colour.rgbBlue};
        if (std::fwrite(triple, 1, 3, file) != 3)
            return ErrorMsg(kWriteError);
    }
    GIFIMDESC image;
    image.id = kImageSeparator;
    image.imwidth = std::int16_t(width);
    image.imheight = std::int16_t(height);
    if (image.put(file) != 0 || std::fputc(minCodeSize, file) == EOF)
        return ErrorMsg(kWriteError);

    GifEncoder encoder(file, std::int16_t(minCodeSize));
    encoder.init();
    const RowGeometry rows{width, height, bits, stride, 1};
    // The callback's false reports that the encoder's status is no longer 0, for instance after a
    // write error.
    const bool rowsWritten =
        GetRowsOneByOne(*this, dc.get(), bitmap, info.get(), rows, RowOrder::TopDown, "Writing GIF Image",
                        pixels.data(), [&](unsigned char* row) { return encoder.encode(row, std::int16_t(width)) == 0; });
    // Only a complete set of rows is finished with term, which writes the pending string, the end
    // code and the last sub-block.
    const bool encoded = rowsWritten && encoder.term() == 0;
    if (FreeImgMem() != 0)
        ErrorMsg("Memory Problem - proceed with caution.");
    selection.Release();
    // The order matters: the zero count ends the image data, the trailer ends the file, and Commit
    // is reached only when both were written. Every earlier return leaves without it.
    if (!encoded || std::fputc(0, file) == EOF || std::fputc(kTrailer, file) == EOF || !output.Commit())
        return ErrorMsg(kWriteError);
    DoStatusMsg(100, 0, "Done");
    return 1;
}

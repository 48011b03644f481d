/*
 * Converts between BMP files and device bitmaps, one row of pixels at a time. Reading checks the
 * headers, builds a colour table and a logical palette from the file, and puts the decoded rows
 * into a new bitmap through a chunk buffer. Writing lays down provisional headers, settles a
 * palette, writes colours and encoded rows, then goes back to store the final headers and commits
 * the file. In both directions the palette has to be selected into the device context before
 * pixels are transferred, and deselected before it is handed over or dropped.
 */
#include "graphics/bmp/bmp_front_end.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/bmp/bmp_decoder.h"
#include "graphics/bmp/bmp_encoder.h"
#include "graphics/bmp/row_packing.h"
#include "graphics/color_tables.h"
#include "graphics/front_end_resources.h"
#include "graphics/row_transfer.h"
#include "graphics/rows_per_chunk.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/file.h"

namespace {

constexpr WORD kBmpSignature = 0x4D42;  // "BM"
constexpr long kInfoHeaderOffset = sizeof(BITMAPFILEHEADER);
// The two headers take 14 and 40 bytes, so the colour table starts at byte 54.
constexpr long kColourTableOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

constexpr const char* kFormatError = "Format error or file is not a BMP file";

// Reads the record's memory image straight from the file; a record cut short by the end of the
// file counts as a failure.
template <typename T>
bool ReadRecord(std::FILE* file, T& record)
{
    return std::fread(&record, sizeof(T), 1, file) == 1;
}

template <typename T>
bool WriteRecord(std::FILE* file, const T& record)
{
    return std::fwrite(&record, sizeof(T), 1, file) == 1;
}

// The codings the reader takes: uncompressed rows at 1, 4 and 8 bits, 8-bit runs only in 8-bit
// files and 4-bit runs only in 4-bit files.
bool CompressionFits(DWORD compression, int bits)
{
    return compression == BI_RGB || (compression == BI_RLE8 && bits == 8) || (compression == BI_RLE4 && bits == 4);
}

// The colour entries the file holds behind the header: biClrUsed when it names a count the
// depth allows, else the full table, never more than fit before the first row.
int StoredColourEntries(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info, int colours)
{
    // biClrUsed is 0 when the table is full, and that case falls to the depth's own count.
    int count = info.biClrUsed >= 1 && info.biClrUsed <= DWORD(colours) ? int(info.biClrUsed) : colours;
    // With 8 bits and bfOffBits 118, (118 - 54) / 4 = 16 entries are read, not 256.
    if (file.bfOffBits >= kColourTableOffset + 4)
        count = std::min<std::int64_t>(count, (std::int64_t(file.bfOffBits) - kColourTableOffset) / 4);
    return count;
}

}  // namespace

TBmpIntf::TBmpIntf(HWND status, HWND owner) : TGIntf(status, owner), LogPal(nullptr), Pal(nullptr), OldPal(nullptr)
{
    std::strcpy(TypeName, "BMP");
}

HBITMAP TBmpIntf::ReadBmpFile(const char* fileName)
{
    // Each failure below returns ErrorMsg's 0 as a null bitmap handle.
    OpenFile file(rtl::fopen(fileName, "rb"));
    if (!file)
        return HBITMAP(ErrorMsg("BMP file not found"));

    BITMAPFILEHEADER fileHeader;
    if (!ReadRecord(file.get(), fileHeader))
        return HBITMAP(ErrorMsg("Error reading BMP file"));
    if (fileHeader.bfType != kBmpSignature)
        return HBITMAP(ErrorMsg("File is not a valid BMP file"));

    // The size field is read ahead and the position put back, because the header read below takes
    // the same four bytes again. If they cannot be read, both size tests are passed over and that
    // later read reports the error.
    DWORD headerSize = 0;
    const long position = std::ftell(file.get());
    const bool sizeRead = ReadRecord(file.get(), headerSize);
    std::fseek(file.get(), position, SEEK_SET);
    if (sizeRead && headerSize == sizeof(BITMAPCOREHEADER))
        return HBITMAP(ErrorMsg("Only Windows Compatible Bitmaps are supported."));
    if (sizeRead && headerSize != sizeof(BITMAPINFOHEADER))
        return HBITMAP(ErrorMsg(kFormatError));

    BITMAPINFOHEADER header;
    if (!ReadRecord(file.get(), header))
        return HBITMAP(ErrorMsg("Error reading Bitmap Info Header."));

    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8)
        return HBITMAP(ErrorMsg("Number of bits is not supported."));
    // A negative height marks rows stored from the top. It is negated in 64 bits, since the lowest
    // 32-bit value has no positive counterpart in 32 bits.
    const bool topDown = header.biHeight < 0;
    const std::int64_t width = header.biWidth;
    const std::int64_t height = topDown ? -std::int64_t(header.biHeight) : header.biHeight;
    // Run-length rows are accepted only bottom-up, and a plane count of 0 passes as well as 1.
    if (header.biPlanes > 1 || !CompressionFits(header.biCompression, bits) ||
        (topDown && header.biCompression != BI_RGB) || width < 1 || height < 1)
        return HBITMAP(ErrorMsg(kFormatError));
    // The size is tested before the dimensions are narrowed and before any buffer is sized from
    // them.
    if (!ImageSizeAllowed(width, height))
        return HBITMAP(ErrorMsg(kImageTooLarge));
    const int colours = 1 << bits;

    auto info = NewBitmapInfo(int(width), int(height), bits, colours);
    auto logPal = NewLogPalette(colours);
    if (!info || !logPal)
        return HBITMAP(ErrorMsg("Insufficient memory to write image"));
    // Flags are set on all entries first, because the file may hold fewer colours than the depth
    // allows and the loop below touches only those.
    for (int i = 0; i < colours; ++i)
        logPal->palPalEntry[i].peFlags = PC_NOCOLLAPSE;
    const int stored = StoredColourEntries(fileHeader, header, colours);
    for (int i = 0; i < stored; ++i) {
        RGBQUAD quad;
        if (!ReadRecord(file.get(), quad))
            return HBITMAP(ErrorMsg("Error reading RGB QUAD"));
        // Both tables get the same colour at the same index, but RGBQUAD starts with blue and
        // PALETTEENTRY with red.
        info->bmiColors[i] = {quad.rgbBlue, quad.rgbGreen, quad.rgbRed, 0};
        logPal->palPalEntry[i] = {quad.rgbRed, quad.rgbGreen, quad.rgbBlue, PC_NOCOLLAPSE};
        if (std::feof(file.get()) || std::ferror(file.get()))
            return HBITMAP(ErrorMsg("Error reading RGB color table"));
    }
    // LogPal only borrows the block that logPal owns, so it is valid no longer than this call.
    LogPal = logPal.get();
    ClearedAtEnd clearLogPal(LogPal);

    const std::int64_t stride = DibStride(width, bits);
    const RowGeometry rows{int(width), int(height), bits, stride, RowsPerChunk(height, stride)};
    // The rows are found by the header's offset, not by where the colour table ended, so a gap
    // between them is skipped.
    std::fseek(file.get(), long(fileHeader.bfOffBits), SEEK_SET);
    // One byte per pixel whatever the file's depth, as the decoder unpacks 1- and 4-bit rows.
    std::vector<unsigned char> pixelRow(std::size_t(width), 0);
    ImgMemRelease chunkRelease(*this);
    if (AllocImgMem(long(rows.rowsPerChunk * stride)) == nullptr)
        return HBITMAP(ErrorMsg("Insufficient memory to write image"));

    WindowDC dc(Owner);
    if (!dc)
        return HBITMAP(ErrorMsg("Could not access Graphics Device."));
    // The palette is in the context before the bitmap is made and filled, so that the colours are
    // matched against it.
    Pal = CreatePalette(LogPal);
    PaletteSelection selection(dc.get(), Pal);
    OldPal = selection.previous;
    const HBITMAP bitmap = CreateCompatibleBitmap(dc.get(), rows.width, rows.height);
    if (!bitmap) {
        selection.Restore();
        DeleteObject(Pal);
        return HBITMAP(ErrorMsg("Insufficient memory to write image"));
    }

    DoStatusMsg(0, 0, "Reading Bitmap");
    BmpDecoder decoder(file.get(), std::int16_t(header.biCompression), std::int16_t(bits));
    decoder.init();
    // The decoder's status is not consulted, so a file that ends early still yields a bitmap.
    PutRowsInChunks(*this, dc.get(), bitmap, info.get(), rows, topDown ? RowOrder::TopDown : RowOrder::BottomUp,
                    "Reading Bitmap", pixelRow.data(),
                    [&](unsigned char* row) { decoder.decode(row, std::int16_t(rows.width)); });

    // The palette leaves the context here because it passes to the caller, who could not delete it
    // while it is selected.
    selection.Restore();
    // A failed release only warns; the bitmap is complete and is still returned.
    if (FreeImgMem() != 0)
        ErrorMsg("Memory problem - Proceed with caution.");
    decoder.term();
    // Palette is set only on the successful path; an earlier return leaves its former value.
    Palette = Pal;
    DoStatusMsg(100, 100, "Done");
    return bitmap;
}

int TBmpIntf::WriteBmpFile(const char* fileName, BITMAP& bm, HBITMAP bitmap, HPALETTE palette)
{
    if (!OverwriteOk(fileName))
        return 0;
    WindowDC dc(Owner);
    if (!dc)
        return ErrorMsg("Could not access Graphics Device.");
    // Output goes through the atomic writer, so any return before Commit keeps the old file.
    rtl::AtomicFileWriter output(fileName);
    std::FILE* file = output.stream();
    if (file == nullptr)
        return ErrorMsg("Could not open file.");

    const int width = bm.bmWidth;
    const int height = bm.bmHeight;
    // The depth is planes times bits per pixel, with 0 counted as 1: four planes of 1 bit make 4
    // bits.
    const int bits = DibDepthFor(std::max<int>(bm.bmPlanes, 1) * std::max<int>(bm.bmBitsPixel, 1));
    if (bits == 0)
        return ErrorMsg("Number of bits is not supported.");
    if (!ImageSizeAllowed(width, height))
        return ErrorMsg(kImageTooLarge);
    const int colours = 1 << bits;
    const std::int64_t stride = DibStride(width, bits);
    const std::int64_t imageSize = std::int64_t(height) * stride;
    std::vector<unsigned char> pixelRow(std::size_t(width), 0);

    BITMAPFILEHEADER fileHeader;
    fileHeader.bfType = kBmpSignature;
    // Size and offset assume a full colour table for now: 640 x 480 at 8 bits gives 307200 + 54 +
    // 1024 = 308278. Both are replaced by real file positions later.
    fileHeader.bfSize = DWORD(imageSize + kColourTableOffset + 4 * colours);
    fileHeader.bfOffBits = DWORD(kColourTableOffset + 4 * colours);
    if (!WriteRecord(file, fileHeader))
        return ErrorMsg("Error Writing Bitmap Header");

    // Room for 256 colours at every depth, since the palette copies below may deliver more than
    // the depth can use.
    auto info = NewBitmapInfo(width, height, bits, 256);
    if (!info)
        return ErrorMsg("Insufficient memory to write BMP File.");
    // Copied before GetDIBits gets the structure, as that call may change header fields.
    BITMAPINFOHEADER finalHeader = info->bmiHeader;
    std::fseek(file, kInfoHeaderOffset, SEEK_SET);
    if (!WriteRecord(file, info->bmiHeader))
        return ErrorMsg("Error writing Bitmap Info Header.");

    // count is the number of colours available and selected the palette to use. They come from the
    // caller's palette, else from the system palette on a palette device, else from the device's
    // own colours.
    int count = 0;
    HPALETTE selected = palette;
    HeapBlock<LOGPALETTE> logPal;
    ClearedAtEnd clearLogPal(LogPal);
    if (palette) {
        PALETTEENTRY entries[256];
        count = CopyPaletteColours(palette, entries, info->bmiColors);
    } else {
        // Only a warning: writing goes on with a substitute palette.
        ErrorMsg("Warning: Palette information unavailable.");
        if (IsPaletteDevice(dc.get())) {
            logPal = SystemPaletteCopy(dc.get());
            count = logPal ? logPal->palNumEntries : 0;
        } else {
            count = colours;
            // NUMCOLORS is -1 on devices deeper than 8 bits; the clamp makes that 1, keeping the
            // allocation and the copy within 1..256.
            const int deviceColours = std::clamp(GetDeviceCaps(dc.get(), NUMCOLORS), 1, 256);
            logPal = NewLogPalette(deviceColours);
            HeapBlock<PALETTEENTRY> device(GetDevicePalette(dc.get(), deviceColours));
            if (logPal && device) {
                std::copy_n(device.get(), deviceColours, logPal->palPalEntry);
                CopyLogPaletteColours(*logPal, info->bmiColors);
            }
        }
        if (!logPal)
            return ErrorMsg("Insufficient memory to write BMP File.");
        LogPal = logPal.get();
        Pal = CreatePalette(LogPal);
        selected = Pal;
    }
    // LogPal is set only where Pal was created here, so the last argument is null when the
    // caller's palette is in use.
    WriterPaletteSelection selection(dc.get(), selected, LogPal ? Pal : HPALETTE());
    OldPal = selection.previous();

    std::fseek(file, kColourTableOffset, SEEK_SET);
    ImgMemRelease chunkRelease(*this);
    if (AllocImgMem(long(stride)) == nullptr)
        return ErrorMsg("Insufficient Memory to write Bitmap image.");
    // Besides fetching one row, GetDIBits with DIB_RGB_COLORS fills info's colour table, so it has
    // to run before the colours are written below and after the palette is selected.
    GetDIBits(dc.get(), bitmap, 0, 1, ImgMemPtr, info.get(), DIB_RGB_COLORS);

    // A palette of 20 colours is written whole at 8 bits but cut to 16 at 4 bits.
    const int written = std::min(count, colours);
    for (int i = 0; i < written; ++i) {
        const RGBQUAD& colour = info->bmiColors[i];
        if (!WriteRecord(file, RGBQUAD{colour.rgbBlue, colour.rgbGreen, colour.rgbRed, 0}))
            return ErrorMsg("Error writing Palette information.");
    }
    // The rows start right behind the colours actually written: 20 entries give 54 + 80 = 134.
    fileHeader.bfOffBits = DWORD(std::ftell(file));

    DoStatusMsg(0, 0, "Writing Bitmap");
    BmpEncoder encoder(file, std::int16_t(bits));
    // One row per chunk, matching the single stride allocated above.
    const RowGeometry rows{width, height, bits, stride, 1};
    const bool rowsWritten =
        GetRowsOneByOne(*this, dc.get(), bitmap, info.get(), rows, RowOrder::BottomUp, "Writing Bitmap",
                        pixelRow.data(), [&](unsigned char* pixels) {
                            // A write error turns into false here and ends up in rowsWritten.
                            return encoder.encode(pixels, std::int16_t(width)) == 0;
                        });
    const bool encoded = rowsWritten && encoder.term() == 0;
    if (FreeImgMem() != 0)
        ErrorMsg("Memory Problem - proceed with caution.");
    selection.Release();

    // Taken at the end of the rows, before the seek back to the headers moves the position.
    fileHeader.bfSize = DWORD(std::ftell(file));
    // 0 stands for a full table; a shorter one must give its count, or readers would take row
    // bytes for colours.
    finalHeader.biClrUsed = written < colours ? DWORD(written) : 0;
    const bool headersWritten = std::fseek(file, 0, SEEK_SET) == 0 && WriteRecord(file, fileHeader) &&
                                WriteRecord(file, finalHeader);
    // Commit is reached only when rows and headers all went out, so an incomplete file never
    // replaces the old one.
    if (!encoded || !headersWritten || !output.Commit())
        return ErrorMsg("Error writing Bitmap data.");
    DoStatusMsg(100, 100, "Done");
    return 1;
}

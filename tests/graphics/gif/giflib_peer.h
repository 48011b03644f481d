// Debian's giflib as the peer of our LZW codec: whole GIF files in memory or on a stream written
// with EGifPutLine and read with DGifGetLine, and the image data of a file cut out for our decoder
// or wrapped around our encoder's output.
#pragma once

#include <gif_lib.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "graphics/gif/gif_records.h"
#include "tests/graphics/gif/byte_stream.h"
#include "tests/graphics/gif/test_images.h"

namespace gif_test {

// A grey ramp of 2^bits entries, as RGB triples.
inline Bytes GreyTable(int bits)
{
    const int entries = 1 << bits;
    Bytes table;
    for (int i = 0; i < entries; ++i)
        table.insert(table.end(), 3, static_cast<std::uint8_t>(i * 255 / (entries - 1)));
    return table;
}

namespace giflib_detail {

inline void Write(GifFileType* gif, int error, const Image& image, int bits)
{
    if (!gif)
        throw std::runtime_error("EGifOpen failed");
    const Bytes table = GreyTable(bits);
    ColorMapObject* map = GifMakeMapObject(1 << bits, reinterpret_cast<const GifColorType*>(table.data()));
    bool ok = EGifPutScreenDesc(gif, image.width, image.height, bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
    for (int y = 0; ok && y < image.height; ++y) {
        std::memcpy(row.data(), image.row(y), row.size());
        ok = EGifPutLine(gif, row.data(), image.width) == GIF_OK;
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    if (!ok)
        throw std::runtime_error("giflib could not write the image");
}

inline Image Read(GifFileType* gif, int error)
{
    if (!gif)
        throw std::runtime_error("DGifOpen failed");
    Image image;
    GifRecordType record;
    bool ok = true;
    while (ok && DGifGetRecordType(gif, &record) == GIF_OK && record != IMAGE_DESC_RECORD_TYPE) {
        if (record != EXTENSION_RECORD_TYPE) {
            ok = false;
            break;
        }
        int code = 0;
        GifByteType* extension = nullptr;
        ok = DGifGetExtension(gif, &code, &extension) == GIF_OK;
        while (ok && extension)
            ok = DGifGetExtensionNext(gif, &extension) == GIF_OK;
    }
    if (ok && record == IMAGE_DESC_RECORD_TYPE && DGifGetImageDesc(gif) == GIF_OK) {
        image.width = gif->Image.Width;
        image.height = gif->Image.Height;
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        for (int y = 0; ok && y < image.height; ++y)
            ok = DGifGetLine(gif, image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width) == GIF_OK;
    } else {
        ok = false;
    }
    DGifCloseFile(gif, &error);
    if (!ok)
        throw std::runtime_error("giflib could not read the image");
    return image;
}

}  // namespace giflib_detail

// A whole GIF file written with EGifPutLine, in memory or onto a stream at its position.
inline Bytes GiflibWrite(const Image& image, int bits)
{
    struct Sink {
        static int Put(GifFileType* gif, const GifByteType* bytes, int count)
        {
            auto* out = static_cast<Bytes*>(gif->UserData);
            out->insert(out->end(), bytes, bytes + count);
            return count;
        }
    };
    Bytes file;
    int error = 0;
    giflib_detail::Write(EGifOpen(&file, Sink::Put, &error), error, image, bits);
    return file;
}

inline void GiflibWrite(const Image& image, int bits, std::FILE* out)
{
    struct Sink {
        static int Put(GifFileType* gif, const GifByteType* bytes, int count)
        {
            return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(count), static_cast<std::FILE*>(gif->UserData)));
        }
    };
    int error = 0;
    giflib_detail::Write(EGifOpen(out, Sink::Put, &error), error, image, bits);
}

// The pixels of a file's first image, read with DGifGetLine from memory or from a stream at its
// position.
inline Image GiflibRead(const Bytes& file)
{
    struct Source {
        const Bytes* bytes;
        std::size_t at;
        static int Get(GifFileType* gif, GifByteType* into, int count)
        {
            auto* source = static_cast<Source*>(gif->UserData);
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), source->bytes->size() - source->at);
            std::memcpy(into, source->bytes->data() + source->at, n);
            source->at += n;
            return static_cast<int>(n);
        }
    } source{&file, 0};
    int error = 0;
    return giflib_detail::Read(DGifOpen(&source, Source::Get, &error), error);
}

inline Image GiflibRead(std::FILE* in)
{
    struct Source {
        static int Get(GifFileType* gif, GifByteType* into, int count)
        {
            return static_cast<int>(std::fread(into, 1, static_cast<std::size_t>(count), static_cast<std::FILE*>(gif->UserData)));
        }
    };
    int error = 0;
    return giflib_detail::Read(DGifOpen(in, Source::Get, &error), error);
}

// The image data of a file's first image: the minimum code size, and the sub-blocks behind it
// up to the end of the file.
struct ImageData {
    std::int16_t minCodeSize = 0;
    Bytes subBlocks;
};

inline ImageData CutImageData(const Bytes& file)
{
    ByteStream in(file);
    GIFHEADER header;
    GIFSCDESC screen;
    if (header.get(in.get()) != 0 || !header.isvalid() || screen.get(in.get()) != 0)
        throw std::runtime_error("not a GIF file");
    if (screen.flags & 0x80)
        std::fseek(in.get(), 3L << ((screen.flags & 7) + 1), SEEK_CUR);
    for (int introducer = std::fgetc(in.get()); introducer == 0x21; introducer = std::fgetc(in.get())) {
        std::fgetc(in.get());  // label
        for (int count = std::fgetc(in.get()); count > 0; count = std::fgetc(in.get()))
            std::fseek(in.get(), count, SEEK_CUR);
    }
    GIFIMDESC descriptor;
    descriptor.id = 0x2C;
    if (descriptor.get(in.get()) != 0 || (descriptor.flags & 0x80))
        throw std::runtime_error("no image without a local table");
    ImageData data;
    data.minCodeSize = static_cast<std::int16_t>(std::fgetc(in.get()));
    data.subBlocks.assign(file.begin() + in.Position(), file.end());
    return data;
}

// A GIF file around image data: header, screen with a grey table of 2^bits entries, descriptor,
// minimum code size, the data (with its zero count byte) and the trailer.
inline Bytes WrapImageData(const Bytes& subBlocks, int bits, std::int16_t minCodeSize, int width, int height)
{
    ByteStream out;
    GIFHEADER header{{'G', 'I', 'F'}, {'8', '7', 'a'}};
    GIFSCDESC screen{static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                     static_cast<std::uint8_t>(0x80 | ((bits - 1) << 4) | (bits - 1)), 0, 0};
    GIFIMDESC descriptor{0x2C, 0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), 0};
    header.put(out.get());
    screen.put(out.get());
    const Bytes table = GreyTable(bits);
    std::fwrite(table.data(), 1, table.size(), out.get());
    descriptor.put(out.get());
    std::fputc(minCodeSize, out.get());
    std::fwrite(subBlocks.data(), 1, subBlocks.size(), out.get());
    std::fputc(';', out.get());
    return out.Bytes();
}

}  // namespace gif_test

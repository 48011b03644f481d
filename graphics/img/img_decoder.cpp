/*
 * Decodes run-length coded bit planes into rows of one byte per pixel. The constructor settles the
 * header's byte order and walks the data once to count the lines; init then allocates the buffers,
 * decode delivers one line per call, and term releases them. A line is expanded into linebuf once
 * and copied from there for each repetition. All reading goes through the one stream position, so
 * nothing else may move the file between calls. Failures collect in statusCode, and decode
 * delivers nothing more once it is set.
 */
#include "graphics/img/img_decoder.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kHeaderBytes = 16;
constexpr std::int16_t kHeaderWords = 8;

// Item bytes of a plane line.
constexpr int kPatternRun = 0;
// Must be tested before solid runs, as its top bit is set too. Solid runs are therefore 1..127 for
// clear bits and 129..255 for set bits.
constexpr int kBitString = 128;

bool NamesAPicture(const IMGHEADER& header)
{
    // Eight planes is the limit because each plane takes one bit of a pixel's byte. A pattern
    // length of 0 is accepted.
    return header.nplanes >= 1 && header.nplanes <= 8 && header.scanwidth >= 1 && header.patbytes >= 0;
}

}  // namespace

ImgDecoder::ImgDecoder(std::FILE* file, IMGHEADER* header) : fp(file)
{
    IMGHEADER swapped = *header;
    swapped.swap();
    // Swaps only when that turns the length into 8 words; a header that fits neither way is left
    // as it was.
    if (header->hdrsize != kHeaderWords && swapped.hdrsize == kHeaderWords)
        header->swap();
    nplanes = header->nplanes;
    scanwidth = header->scanwidth;
    scancount = header->scancount;
    patbytes = header->patbytes;
    // Rounds up to whole bytes: 10 pixels give 17 / 8 = 2.
    bplin = static_cast<std::int16_t>((std::max<int>(scanwidth, 0) + 7) / 8);
    if (!NamesAPicture(*header)) {
        statusCode = kBadHeader;
        return;
    }
    lines = countlines();
}

std::int16_t ImgDecoder::status()
{
    if (statusCode != 0)
        return statusCode;
    if (std::feof(fp))
        statusCode = kEndOfFile;
    if (std::ferror(fp))
        statusCode = kReadError;
    return statusCode;
}

std::int16_t ImgDecoder::init()
{
    // A bad header is final, while init clears the other codes for a new start.
    if (statusCode == kBadHeader)
        return statusCode;
    statusCode = 0;
    repeat = 0;
    linebuf.reset(new (std::nothrow) unsigned char[std::size_t(scanwidth)]());
    pattern.reset(new (std::nothrow) unsigned char[std::size_t(patbytes)]());
    if (!linebuf || !pattern)
        statusCode = kNoMemory;
    return status();
}

std::int16_t ImgDecoder::term()
{
    linebuf.reset();
    pattern.reset();
    return status();
}

std::int16_t ImgDecoder::decode(unsigned char* row, std::int16_t n)
{
    // Before init and after term there is no line buffer, so the row is left alone.
    if (status() != 0 || !linebuf)
        return statusCode;
    // A record with count 3 sets repeat to 3: this call reads the line, the next two only copy it,
    // and the fourth looks for a new record. At the end of the data repeat is -1 and the row is
    // not written.
    if (repeat < 1) {
        repeat = getrepeat();
        for (; repeat == 0; repeat = getrepeat())  // a line that stands for no lines
            skipline();
        if (repeat > 0)
            readline();
    }
    if (repeat > 0 && n > 0)
        std::memcpy(row, linebuf.get(), std::size_t(std::min(n, scanwidth)));
    --repeat;
    return status();
}

// A last scan line shorter than a replication record is still a scan line; only a cut
// replication record (or nothing at all) counts as the end.
std::int16_t ImgDecoder::getrepeat()
{
    static constexpr unsigned char kReplication[3] = {0, 0, 255};
    unsigned char record[4];
    const std::size_t got = std::fread(record, 1, 4, fp);
    const bool replication = std::memcmp(record, kReplication, std::min<std::size_t>(got, 3)) == 0;
    if (got == 4 && replication)
        return record[3];
    // Nothing left, or a record cut short, such as 0, 0, 255 without its count.
    if (got == 0 || (got < 4 && replication))
        return -1;
    // These bytes belong to the scan line itself, so they go back. The seek also clears an end of
    // file met by a short read.
    std::fseek(fp, -long(got), SEEK_CUR);
    return 1;
}

bool ImgDecoder::skipBytes(long count)
{
    // Reads byte by byte because a seek beyond the end would succeed and hide that the data ran
    // out.
    for (; count > 0; --count)
        if (std::getc(fp) == EOF)
            return false;
    return true;
}

void ImgDecoder::putbits(unsigned value, unsigned planeBit)
{
    // The first pixel is the top bit. Padding is dropped at scanwidth: with 10 pixels, the second
    // byte gives only its two top bits.
    for (unsigned bit = 0x80; bit != 0 && pixel < scanwidth; bit >>= 1, ++pixel)
        if ((value & bit) == 0)
            linebuf[std::size_t(pixel)] = static_cast<unsigned char>(linebuf[std::size_t(pixel)] | planeBit);
}

void ImgDecoder::readplane(unsigned planeBit)
{
    pixel = 0;
    for (long done = 0; done < bplin;) {
        const int item = std::getc(fp);
        if (item == EOF)
            return;
        if (item == kPatternRun) {
            const int times = std::getc(fp);
            if (times == EOF || std::fread(pattern.get(), 1, std::size_t(patbytes), fp) != std::size_t(patbytes))
                return;
            for (int t = 0; t < times && pixel < scanwidth; ++t)
                for (int b = 0; b < patbytes; ++b)
                    putbits(pattern[std::size_t(b)], planeBit);
            // The pattern is stored once but counts each time: 3 times 2 bytes fill 6 bytes of the
            // plane line.
            done += long(times) * patbytes;
        } else if (item == kBitString) {
            const int length = std::getc(fp);
            if (length == EOF)
                return;
            // Has no stop at scanwidth, unlike the other runs: every byte must be taken from the
            // file to reach the next item.
            for (int b = 0; b < length; ++b) {
                const int value = std::getc(fp);
                if (value == EOF)
                    return;
                putbits(unsigned(value), planeBit);
            }
            done += length;
        } else {
            // Item 0x83 stands for 3 bytes of set bits, 24 pixels without this plane's bit; 0x03
            // gives 24 pixels with it.
            const unsigned solid = (item & 0x80) ? 0xFF : 0x00;
            for (int b = 0; b < (item & 0x7F) && pixel < scanwidth; ++b)
                putbits(solid, planeBit);
            done += item & 0x7F;
        }
    }
}

void ImgDecoder::readline()
{
    // putbits only adds bits, so those of the previous line must go first.
    std::memset(linebuf.get(), 0, std::size_t(scanwidth));
    for (int k = 0; k < nplanes; ++k)
        readplane(1u << k);
}

// Must consume exactly the bytes readline would, or the next record is read from the wrong place.
// It needs no buffers, so the constructor can use it before init.
void ImgDecoder::skipline()
{
    for (int k = 0; k < nplanes; ++k) {
        for (long done = 0; done < bplin;) {
            const int item = std::getc(fp);
            if (item == EOF)
                return;
            if (item == kPatternRun || item == kBitString) {
                const int count = std::getc(fp);
                if (count == EOF)
                    return;
                const long skipped = item == kPatternRun ? patbytes : count;
                if (!skipBytes(skipped))
                    return;
                done += item == kPatternRun ? long(count) * patbytes : count;
            } else {
                done += item & 0x7F;
            }
        }
    }
}

// Files give the picture's height as scancount, and a replicated line stands for several of
// those lines: the walk ends when the lines reach that height or the data ends.
std::int16_t ImgDecoder::countlines()
{
    std::fseek(fp, kHeaderBytes, SEEK_SET);
    int sum = 0;
    while (sum < scancount) {
        const int replication = getrepeat();
        if (replication < 0)
            break;
        sum += replication;
        skipline();
    }
    // Returns to the first line for decode and clears the end of file the walk may have met, which
    // status would otherwise report.
    std::fseek(fp, kHeaderBytes, SEEK_SET);
    // The last record may overshoot: 98 lines and a count of 5 make 103, cut to a height of 100.
    return static_cast<std::int16_t>(std::min<int>(sum, scancount));
}

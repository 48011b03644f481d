// Reading and writing the GIF block records: each record is turned into its file bytes and back
// field by field, little-endian, and moved with one read or one write.
#include "graphics/gif/gif_records.h"

#include <array>
#include <cstring>

namespace {

using Byte = std::uint8_t;

constexpr Byte Low(std::int16_t v) { return static_cast<Byte>(static_cast<std::uint16_t>(v) & 0xFFu); }
// Shifting the unsigned form keeps the result within the byte: -200 is FF38h, so Low gives 38h and
// High gives FFh.
constexpr Byte High(std::int16_t v) { return static_cast<Byte>(static_cast<std::uint16_t>(v) >> 8); }
constexpr std::int16_t Word(const Byte* at)
{
    // The low byte stands first: 2Ch, 01h give 300. Sizes above 32767 come out negative, 40h, 9Ch
    // (40000) as -25536, but Low and High turn them back into the same two bytes.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}
constexpr Byte Char(char c) { return static_cast<Byte>(c); }

// The file bytes of each record, and the record from its file bytes.

std::array<Byte, 6> BytesOf(const GIFHEADER& r)
{
    return {Char(r.sig[0]), Char(r.sig[1]), Char(r.sig[2]), Char(r.ver[0]), Char(r.ver[1]), Char(r.ver[2])};
}
void SetFrom(GIFHEADER& r, const Byte* b)
{
    std::memcpy(r.sig, b, 3);
    std::memcpy(r.ver, b + 3, 3);
}

// The order here is the file layout and must match the offsets in SetFrom below; a field added or
// moved in one has to be changed in the other, and the array size with it.
std::array<Byte, 7> BytesOf(const GIFSCDESC& r)
{
    return {Low(r.scwidth), High(r.scwidth), Low(r.scheight), High(r.scheight), r.flags, r.bgclr, r.pixasp};
}
void SetFrom(GIFSCDESC& r, const Byte* b)
{
    r.scwidth = Word(b);
    r.scheight = Word(b + 2);
    r.flags = b[4];
    r.bgclr = b[5];
    r.pixasp = b[6];
}

std::array<Byte, 10> BytesOf(const GIFIMDESC& r)
{
    return {r.id,          Low(r.xleft),    High(r.xleft),    Low(r.ytop),
            High(r.ytop),  Low(r.imwidth),  High(r.imwidth),  Low(r.imheight),
            High(r.imheight), r.flags};
}
void SetFrom(GIFIMDESC& r, const Byte* b)
{
    r.id = b[0];
    r.xleft = Word(b + 1);
    r.ytop = Word(b + 3);
    r.imwidth = Word(b + 5);
    r.imheight = Word(b + 7);
    r.flags = b[9];
}

std::array<Byte, 7> BytesOf(const GIFCTLEXT& r)
{
    // The seven bytes end with trclr; the zero byte that closes the extension's data is not part
    // of the record, so neither get nor put moves it.
    return {r.id, r.label, r.size, r.flags, Low(r.delay), High(r.delay), r.trclr};
}
void SetFrom(GIFCTLEXT& r, const Byte* b)
{
    r.id = b[0];
    r.label = b[1];
    r.size = b[2];
    r.flags = b[3];
    r.delay = Word(b + 4);
    r.trclr = b[6];
}

// Has no SetFrom partner: GIFCOMEXT::get never goes through ReadRecord, so only the writing side
// needs the bytes.
std::array<Byte, 2> BytesOf(const GIFCOMEXT& r) { return {r.id, r.label}; }

std::array<Byte, 15> BytesOf(const GIFTXTEXT& r)
{
    return {r.id,           r.label,         r.size,           Low(r.xleft),       High(r.xleft),
            Low(r.ytop),    High(r.ytop),    Low(r.txwidth),   High(r.txwidth),    Low(r.txheight),
            High(r.txheight), r.cewidth,     r.ceheight,       r.fgclr,            r.bgclr};
}
void SetFrom(GIFTXTEXT& r, const Byte* b)
{
    r.id = b[0];
    r.label = b[1];
    r.size = b[2];
    r.xleft = Word(b + 3);
    r.ytop = Word(b + 5);
    r.txwidth = Word(b + 7);
    r.txheight = Word(b + 9);
    r.cewidth = b[11];
    r.ceheight = b[12];
    r.fgclr = b[13];
    r.bgclr = b[14];
}

std::array<Byte, 14> BytesOf(const GIFAPPEXT& r)
{
    std::array<Byte, 14> bytes{r.id, r.label, r.size};
    std::memcpy(bytes.data() + 3, r.apname, 8);
    std::memcpy(bytes.data() + 11, r.apcode, 3);
    return bytes;
}
void SetFrom(GIFAPPEXT& r, const Byte* b)
{
    r.id = b[0];
    r.label = b[1];
    r.size = b[2];
    std::memcpy(r.apname, b + 3, 8);
    std::memcpy(r.apcode, b + 11, 3);
}

// Reads the record's bytes from offset `from` on in one read; bytes a short read misses keep
// the record's values.
template <typename Record>
std::int16_t ReadRecord(Record& record, std::FILE* fp, std::size_t from)
{
    // Filling the buffer from the record first is what lets a short read keep old values, and it
    // carries the skipped leading bytes through SetFrom unchanged. The merge is by byte, so a read
    // that stops inside a 16-bit field leaves a new low byte with the old high byte.
    auto bytes = BytesOf(record);
    // An image descriptor with from 1 reads 10 - 1 = 9 bytes; a text extension with from 2 reads
    // 15 - 2 = 13.
    const std::size_t count = bytes.size() - from;
    const bool whole = std::fread(bytes.data() + from, 1, count, fp) == count;
    // Runs after a short read as well, so the record may hold part of the new block when -1 is
    // returned.
    SetFrom(record, bytes.data());
    return whole ? 0 : -1;
}

template <typename Record>
std::int16_t WriteRecord(const Record& record, std::FILE* fp)
{
    const auto bytes = BytesOf(record);
    // A buffered stream can accept bytes and fail only when it is flushed, so 0 here means taken
    // by the stream, not stored on disk.
    return std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size() ? 0 : -1;
}

// What get leaves out: nothing for header and screen, the separator of an image descriptor,
// introducer and label of an extension.
constexpr std::size_t kWhole = 0;
constexpr std::size_t kBehindSeparator = 1;
constexpr std::size_t kBehindLabel = 2;

}  // namespace

std::int16_t GIFHEADER::get(std::FILE* fp) { return ReadRecord(*this, fp, kWhole); }
std::int16_t GIFHEADER::put(std::FILE* fp) { return WriteRecord(*this, fp); }

std::int16_t GIFHEADER::isvalid()
{
    // Compares exactly three bytes, as sig and ver have no terminator; case counts, so "gif"
    // fails.
    const bool gif = std::memcmp(sig, "GIF", 3) == 0;
    const bool known = std::memcmp(ver, "87a", 3) == 0 || std::memcmp(ver, "89a", 3) == 0;
    return gif && known ? 1 : 0;
}

std::int16_t GIFSCDESC::get(std::FILE* fp) { return ReadRecord(*this, fp, kWhole); }
std::int16_t GIFSCDESC::put(std::FILE* fp) { return WriteRecord(*this, fp); }

std::int16_t GIFIMDESC::get(std::FILE* fp) { return ReadRecord(*this, fp, kBehindSeparator); }
std::int16_t GIFIMDESC::put(std::FILE* fp) { return WriteRecord(*this, fp); }

std::int16_t GIFCTLEXT::get(std::FILE* fp) { return ReadRecord(*this, fp, kBehindLabel); }
std::int16_t GIFCTLEXT::put(std::FILE* fp) { return WriteRecord(*this, fp); }

std::int16_t GIFCOMEXT::get(std::FILE* /*fp*/) { return 0; }
std::int16_t GIFCOMEXT::put(std::FILE* fp) { return WriteRecord(*this, fp); }

std::int16_t GIFTXTEXT::get(std::FILE* fp) { return ReadRecord(*this, fp, kBehindLabel); }
std::int16_t GIFTXTEXT::put(std::FILE* fp) { return WriteRecord(*this, fp); }

std::int16_t GIFAPPEXT::get(std::FILE* fp) { return ReadRecord(*this, fp, kBehindLabel); }
std::int16_t GIFAPPEXT::put(std::FILE* fp) { return WriteRecord(*this, fp); }

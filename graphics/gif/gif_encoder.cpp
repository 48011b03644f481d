#include "graphics/gif/gif_encoder.h"

#include <algorithm>
#include <new>

namespace {
constexpr std::int16_t kStreamError = 4;
constexpr std::int16_t kNoTables = 8;
constexpr std::int16_t kHashSize = 5101;  // a prime above 4096, so a probe sequence meets every slot
constexpr int kCodes = 4096;

// Open addressing on (prefix, character): the first probe is (character * 16) XOR prefix, then
// steps of the distance to the table's end, wrapping.
inline int FirstProbe(int prefixCode, int character) { return (character << 4) ^ prefixCode; }  // below 4096
inline int ProbeStep(int index) { return index == 0 ? 1 : kHashSize - index; }
inline int NextProbe(int index, int step)
{
    index -= step;
    return index + (index >> 31 & kHashSize);
}

inline std::int16_t FindSlot(const std::int16_t* codes, const std::int16_t* prefixes, const std::int16_t* characters,
                             int prefixCode, int character)
{
    int index = FirstProbe(prefixCode, character);
    const int step = ProbeStep(index);
    while (codes[index] >= 0 && (prefixes[index] != prefixCode || characters[index] != character))
        index = NextProbe(index, step);
    return static_cast<std::int16_t>(index);
}
}  // namespace

GifEncoder::GifEncoder(std::FILE* fp_, std::int16_t minCodeSize)
    : oCodeStream(fp_, static_cast<std::int16_t>(minCodeSize + 1))
{
    if (minCodeSize < 1 || minCodeSize > 8) {
        statusCode = kNoTables;
        return;
    }
    initialWidth = static_cast<std::int16_t>(minCodeSize + 1);
    clearCode = clearCode2 = static_cast<std::int16_t>(1 << minCodeSize);
    endCode = static_cast<std::int16_t>(clearCode + 1);
    pixelMask = static_cast<std::uint8_t>(clearCode - 1);
    codes = new (std::nothrow) std::int16_t[kHashSize]();
    prefixes = new (std::nothrow) std::int16_t[kHashSize]();
    characters = new (std::nothrow) std::int16_t[kHashSize]();
    stringBits = new (std::nothrow) std::uint64_t[std::size_t{kCodes / 64} << minCodeSize]();
    stringCodes = new (std::nothrow) std::int16_t[std::size_t{kCodes} << minCodeSize];
    codeStrings = new (std::nothrow) std::int32_t[kCodes];
    if (!codes || !prefixes || !characters || !stringBits || !stringCodes || !codeStrings) {
        statusCode = kNoTables;
        return;
    }
    clear();
}

GifEncoder::~GifEncoder()
{
    delete[] codes;
    delete[] prefixes;
    delete[] characters;
    delete[] stringBits;
    delete[] stringCodes;
    delete[] codeStrings;
}

void GifEncoder::clear()
{
    if (!codes || !stringBits || !stringCodes || !codeStrings)
        return;
    for (int code = endCode + 1; code < nextCode; ++code)
        stringBits[codeStrings[code] >> 6] = 0;
    currentWidth = width = initialWidth;
    nextCode = static_cast<std::int16_t>(endCode + 1);
    limit = static_cast<std::int16_t>(1 << currentWidth);
    std::fill_n(codes, hashSize, std::int16_t{-1});
    slotsPlaced = true;
}

std::int16_t GifEncoder::findstr(std::int16_t prefixCode, std::int16_t character)
{
    if (!codes)
        return 0;
    if (!slotsPlaced)
        PlaceSlots();
    return FindSlot(codes, prefixes, characters, prefixCode & 0x0FFF, character & 0xFF);
}

// Puts the table's strings into their slots in the order of their codes, as each was added: the
// slots are those that placing each string as it came gives.
void GifEncoder::PlaceSlots()
{
    const int characterBits = initialWidth - 1;
    std::fill_n(codes, hashSize, std::int16_t{-1});
    for (int code = endCode + 1; code < nextCode; ++code) {
        const int prefixCode = codeStrings[code] >> characterBits;
        const int character = codeStrings[code] & pixelMask;
        const std::int16_t slot = FindSlot(codes, prefixes, characters, prefixCode, character);
        codes[slot] = static_cast<std::int16_t>(code);
        prefixes[slot] = static_cast<std::int16_t>(prefixCode);
        characters[slot] = static_cast<std::int16_t>(character);
    }
    slotsPlaced = true;
}

std::int16_t GifEncoder::init()
{
    started = 0;
    if (codes) {
        clear();
        appendCode(clearCode);
    }
    return status();
}

std::int16_t GifEncoder::encode(unsigned char* pixels, std::int16_t n)
{
    if (status() != 0 || n <= 0)
        return status();
    std::int16_t i = 0;
    if (!started) {
        currentPrefix = currentChar = static_cast<std::int16_t>(pixels[i++] & pixelMask);
        started = 1;
    }
    // The string matched so far, and the tables, stay in locals while the row is taken: the
    // code stream's byte stores could otherwise alias the table pointers. New strings go into
    // the string tables only; findstr's slots are placed when it is next asked.
    std::int16_t prefixCode = currentPrefix;
    const int characterBits = initialWidth - 1;
    const std::uint8_t mask = pixelMask;
    std::uint64_t* const bits = stringBits;
    std::int16_t* const codeOfString = stringCodes;
    std::int32_t* const stringOfCode = codeStrings;
    for (; i < n; ++i) {
        const std::int16_t character = static_cast<std::int16_t>(pixels[i] & mask);
        const int string = prefixCode << characterBits | character;
        if (bits[string >> 6] >> (string & 63) & 1) {
            prefixCode = codeOfString[string];
            continue;
        }
        bits[string >> 6] |= std::uint64_t{1} << (string & 63);
        codeOfString[string] = nextCode;
        stringOfCode[nextCode] = string;
        slotsPlaced = false;
        appendCode(prefixCode);
        prefixCode = character;
        if (++nextCode > limit) {
            if (currentWidth == maxWidth) {
                appendCode(clearCode);  // the last entry is assigned: start a new table
                clear();
            } else {
                width = ++currentWidth;
                limit = currentWidth == maxWidth ? 4095 : static_cast<std::int16_t>(limit * 2);
            }
        }
    }
    currentPrefix = prefixCode;
    currentChar = static_cast<std::int16_t>(pixels[n - 1] & pixelMask);
    return status();
}

std::int16_t GifEncoder::term()
{
    if (codes) {
        if (started)
            appendCode(currentPrefix);
        appendCode(endCode);
        flush();
    }
    return status();
}

std::int16_t GifEncoder::status()
{
    if (statusCode == 0 && std::ferror(fp))
        statusCode = kStreamError;
    return statusCode;
}

#include "graphics/gif/gif_encoder.h"

#include <algorithm>
#include <new>

namespace {
constexpr std::int16_t kStreamError = 4;
constexpr std::int16_t kNoTables = 8;
constexpr std::int16_t kHashSize = 5101;  // a prime above 4096, so a probe sequence meets every slot
// An empty slot's packed key: its string part, prefix 4095 and character 255, is never looked up
// by encode, which clears the table as soon as it assigns code 4095.
constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
constexpr std::uint32_t kStringBits = 0xFFFFF;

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
    slotKeys = new (std::nothrow) std::uint32_t[kHashSize];
    if (!codes || !prefixes || !characters || !slotKeys) {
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
    delete[] slotKeys;
}

void GifEncoder::clear()
{
    if (!codes || !slotKeys)
        return;
    currentWidth = width = initialWidth;
    nextCode = static_cast<std::int16_t>(endCode + 1);
    limit = static_cast<std::int16_t>(1 << currentWidth);
    std::fill_n(codes, hashSize, std::int16_t{-1});
    std::fill_n(slotKeys, hashSize, kEmptySlot);
}

std::int16_t GifEncoder::findstr(std::int16_t prefixCode, std::int16_t character)
{
    if (!codes)
        return 0;
    return FindSlot(codes, prefixes, characters, prefixCode & 0x0FFF, character & 0xFF);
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
    // The string matched so far stays in a local while the row is taken.
    std::int16_t prefixCode = currentPrefix;
    for (; i < n; ++i) {
        const std::int16_t character = static_cast<std::int16_t>(pixels[i] & pixelMask);
        // The probes of findstr, on the packed keys.
        const std::uint32_t string = static_cast<std::uint32_t>(prefixCode) << 8 | static_cast<std::uint32_t>(character);
        int slot = FirstProbe(prefixCode, character);
        const int step = ProbeStep(slot);
        std::uint32_t key = slotKeys[slot];
        while ((key & kStringBits) != string && key != kEmptySlot) {
            slot = NextProbe(slot, step);
            key = slotKeys[slot];
        }
        if (key != kEmptySlot) {
            prefixCode = static_cast<std::int16_t>(key >> 20);
            continue;
        }
        codes[slot] = nextCode;
        prefixes[slot] = prefixCode;
        characters[slot] = character;
        slotKeys[slot] = static_cast<std::uint32_t>(nextCode) << 20 | string;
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

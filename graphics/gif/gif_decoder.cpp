#include "graphics/gif/gif_decoder.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr std::int16_t kEndOfFile = 2;
constexpr std::int16_t kStreamError = 4;
constexpr std::int16_t kNoTables = 8;
constexpr std::int16_t kBadCode = 16;
constexpr std::int16_t kOverflow = 32;
constexpr std::int16_t kNoCode = -2;  // quickCodes read no code that it left

template <typename T>
T* NewZeroed(std::size_t count)
{
    return new (std::nothrow) T[count]();
}
}  // namespace

GifDecoder::GifDecoder(std::FILE* fp_, std::int16_t minCodeSize, std::int16_t rowWidth_)
    : iCodeStream(fp_, static_cast<std::int16_t>(minCodeSize + 1))
{
    if (minCodeSize < 1 || minCodeSize > 8 || rowWidth_ < 0) {
        statusCode = kNoTables;
        ended = true;
        return;
    }
    clearCode = clearCode2 = static_cast<std::int16_t>(1 << minCodeSize);
    rowWidth = rowWidth_;
    initialWidth = static_cast<std::int16_t>(minCodeSize + 1);
    prefix = NewZeroed<std::uint16_t>(tableSize);
    suffix = NewZeroed<std::uint8_t>(tableSize);
    stack = NewZeroed<std::uint8_t>(tableSize);
    rowBuffer = NewZeroed<std::uint8_t>(static_cast<std::size_t>(rowWidth));
    if (!prefix || !suffix || !stack || !rowBuffer) {
        statusCode = kNoTables;
        ended = true;
        return;
    }
    clear();
}

GifDecoder::~GifDecoder()
{
    delete[] prefix;
    delete[] suffix;
    delete[] stack;
    delete[] rowBuffer;
}

void GifDecoder::clear()
{
    if (!prefix)
        return;
    currentWidth = width = initialWidth;
    endCode = static_cast<std::int16_t>(clearCode + 1);
    nextFree = static_cast<std::int16_t>(endCode + 1);
    limit = static_cast<std::int16_t>(1 << currentWidth);
    for (std::int16_t c = 0; c < nextFree; ++c) {
        suffix[c] = static_cast<std::uint8_t>(c);
        prefix[c] = 0;
    }
}

std::int16_t GifDecoder::push(std::uint8_t pixel)
{
    if (!stack || stackDepth == tableSize)
        return kOverflow;
    stack[tableSize - 1 - stackDepth++] = pixel;
    return 0;
}

void GifDecoder::stop(std::int16_t code)
{
    statusCode = code;
    ended = true;
}

void GifDecoder::restart()
{
    clear();
    std::int16_t code;
    do
        code = getcode();
    while (code == clearCode);
    if (code < 0 || code == endCode) {
        ended = true;
    } else if (code > clearCode) {
        stop(kBadCode);  // a string code with no string before it
    } else {
        previousCode = firstChar = code;
        push(static_cast<std::uint8_t>(code));
        widenAtLimit();  // at a minimum code size of 1 the first free code, 4, already needs 3 bits
    }
}

bool GifDecoder::pushString(std::int16_t code)
{
    std::uint8_t* top = stack + tableSize - stackDepth;  // the pixel popped next
    for (; code > endCode; code = static_cast<std::int16_t>(prefix[code])) {
        if (top == stack)
            return false;
        *--top = suffix[code];
    }
    if (top == stack)
        return false;
    *--top = static_cast<std::uint8_t>(code);
    stackDepth = static_cast<std::int16_t>(stack + tableSize - top);
    return true;
}

unsigned char* GifDecoder::popInto(unsigned char* at, unsigned char* end)
{
    const std::int16_t count = static_cast<std::int16_t>(std::min<std::ptrdiff_t>(stackDepth, end - at));
    const std::uint8_t* from = stack + tableSize - stackDepth;
    for (std::int16_t i = 0; i < count; ++i)
        at[i] = from[i];
    stackDepth = static_cast<std::int16_t>(stackDepth - count);
    return at + count;
}

// The entry for the previous string and the first pixel of the string just decoded.
inline void GifDecoder::addString(std::int16_t code, std::uint8_t first)
{
    firstChar = first;
    prefix[nextFree] = static_cast<std::uint16_t>(previousCode);
    suffix[nextFree] = first;
    previousCode = code;
    ++nextFree;
    widenAtLimit();
}

// Codes grow by a bit once the next free code needs it, up to 12 bits.
inline void GifDecoder::widenAtLimit()
{
    if (nextFree == limit && currentWidth < maxWidth) {
        width = ++currentWidth;
        limit = static_cast<std::int16_t>(limit * 2);
    }
}

std::int16_t GifDecoder::init()
{
    if (!ended)
        restart();
    return status();
}

std::int16_t GifDecoder::decode(unsigned char* destination, std::int16_t n)
{
    std::int16_t copied = 0;
    if (rowBuffer) {
        unsigned char* const end = rowBuffer + rowWidth;
        unsigned char* const at = stackDepth > 0 ? popInto(rowBuffer, end) : rowBuffer;
        if (at < end && !ended)
            decodeRow(at, end);
        copied = std::clamp<std::int16_t>(n, 0, rowWidth);
        std::memcpy(destination, rowBuffer, static_cast<std::size_t>(copied));
    }
    if (n > copied)
        std::memset(destination + copied, 0, static_cast<std::size_t>(n - copied));
    return status();
}

void GifDecoder::decodeRow(unsigned char* at, unsigned char* const end)
{
    while (at < end && !ended) {
        std::int16_t next = quickCodes(at, end);
        if (next == kNoCode) {
            if (at == end)
                break;
            next = nextCodeAcrossBlocks();
        }
        at = decodeCode(next, at, end);
    }
}

// Works on copies of the members, which the row's stores cannot change, and puts them back once.
std::int16_t GifDecoder::quickCodes(unsigned char*& row, unsigned char* const end)
{
    std::uint16_t* const prefixes = prefix;
    std::uint8_t* const suffixes = suffix;
    const auto pixelEnd = static_cast<unsigned>(clearCode);
    auto free = static_cast<std::size_t>(nextFree);
    auto freeLimit = static_cast<std::size_t>(limit);
    // A full table leaves its next code, which must be the clear code, to decodeCode; so does a
    // table that clear has left at its limit, which then no longer widens.
    if (free >= freeLimit)
        return kNoCode;
    unsigned start = readBit();  // nothing was taken from block while bit is still start
    unsigned bit = start;
    auto codeWidth = static_cast<unsigned>(currentWidth);
    unsigned codeBits = (1u << codeWidth) - 1;
    unsigned quickEnd = wholeCodeEnd(static_cast<int>(codeWidth));
    unsigned widenedAt = ~0u;  // bit when the width grew
    auto prior = static_cast<unsigned>(previousCode);
    auto first = static_cast<unsigned>(firstChar);  // of the last string; the last pixel is prior
    unsigned char* at = row;
    std::int16_t left = kNoCode;
    const auto putReadBack = [&] {
        if (bit != start) {
            setReadBit(bit);
            code = left == kNoCode ? static_cast<std::int16_t>(prior) : left;
            codeMask = static_cast<std::int16_t>(1u << (bit == widenedAt ? codeWidth - 1 : codeWidth));
        }
    };
    // Codes up to runEnd need no check of the row's end, the limit or the sub-block's end: each
    // takes a table entry, and at least that many positions of the row are left. A string takes
    // more positions and moves runEnd back, below bit when the row may not hold the next code.
    auto runEnd = static_cast<int>(bit);
    for (;;) {
        unsigned c;
        if (static_cast<int>(bit) < runEnd) [[likely]] {
            c = codeAt(bit, codeBits);
            bit += codeWidth;
        } else {
            if (free == freeLimit) {
                if (codeWidth < static_cast<unsigned>(maxWidth)) {
                    ++codeWidth;
                    freeLimit *= 2;
                    codeBits = (1u << codeWidth) - 1;
                    widenedAt = bit;
                }
                quickEnd = free < static_cast<std::size_t>(tableSize) ? wholeCodeEnd(static_cast<int>(codeWidth)) : 0;
            }
            if (at == end)
                break;
            if (bit < quickEnd) {
                const auto run = static_cast<unsigned>(std::min(static_cast<std::size_t>(end - at), freeLimit - free));
                runEnd = static_cast<int>(std::min(quickEnd, bit + run * codeWidth));
                continue;
            }
            if (free >= static_cast<std::size_t>(tableSize))
                break;
            if (bit + codeWidth <= static_cast<unsigned>(count) * 8) {
                c = lastCodeAt(bit, codeWidth);
                bit += codeWidth;
            } else {
                // A code across the sub-block's end.
                putReadBack();
                width = static_cast<std::int16_t>(codeWidth);
                const std::int16_t next = nextCodeAcrossBlocks();
                start = bit = readBit();
                runEnd = static_cast<int>(bit);
                widenedAt = ~0u;
                quickEnd = wholeCodeEnd(static_cast<int>(codeWidth));
                if (next < 0) {
                    left = next;
                    break;
                }
                c = static_cast<unsigned>(next);
            }
        }
        if (c < pixelEnd) [[likely]] {  // a pixel, the most frequent code
            *at++ = static_cast<unsigned char>(c);
            suffixes[free] = static_cast<std::uint8_t>(c);
        } else {
            // A string goes straight into the row when it fits: its length from a walk along the
            // prefixes, then its pixels from its end backwards. A repeat is the previous string
            // and its own first pixel. A walk longer than the row or the stack can hold is left
            // to decodeCode, which also ends any walk the table would not end.
            const auto lastPixel = static_cast<unsigned>(endCode);  // the end code ends every prefix walk
            if (c <= lastPixel || c > free) {
                left = static_cast<std::int16_t>(c);
                break;
            }
            const bool repeat = c == free;
            unsigned walk = repeat ? prior : c;
            const unsigned room = std::min(static_cast<unsigned>(end - at), static_cast<unsigned>(tableSize));
            unsigned length = repeat ? 2 : 1;
            for (unsigned k = walk; k > lastPixel; k = prefixes[k])
                if (++length > room)
                    break;
            if (length > room) {
                left = static_cast<std::int16_t>(c);
                break;
            }
            unsigned char* pixel = at + length - (repeat ? 1 : 0);
            for (; walk > lastPixel; walk = prefixes[walk])
                *--pixel = suffixes[walk];
            *at = static_cast<unsigned char>(walk);
            if (repeat)
                at[length - 1] = static_cast<unsigned char>(walk);
            suffixes[free] = static_cast<std::uint8_t>(walk);
            first = walk;
            at += length;
            runEnd -= static_cast<int>((length - 1) * codeWidth);
        }
        prefixes[free++] = static_cast<std::uint16_t>(prior);
        prior = c;
    }

    putReadBack();
    width = currentWidth = static_cast<std::int16_t>(codeWidth);
    nextFree = static_cast<std::int16_t>(free);
    limit = static_cast<std::int16_t>(freeLimit);
    previousCode = static_cast<std::int16_t>(prior);
    firstChar = static_cast<std::int16_t>(prior < pixelEnd ? prior : first);
    row = at;
    return left;
}

unsigned char* GifDecoder::decodeCode(std::int16_t code, unsigned char* at, unsigned char* end)
{
    if (code < 0) {
        ended = true;
        return at;
    }
    if (nextFree == tableSize && code != clearCode) {
        stop(kOverflow);  // a full table must be followed by a clear code
        return at;
    }
    if (code == clearCode) {
        restart();
    } else if (code == endCode) {
        ended = true;
        return at;
    } else if (code > nextFree) {
        stop(kBadCode);
        return at;
    } else {
        const bool repeat = code == nextFree;  // the previous string and its own first pixel
        const bool fits = (!repeat || push(static_cast<std::uint8_t>(firstChar)) == 0) &&
                          pushString(repeat ? previousCode : code);
        if (!fits) {
            stop(kOverflow);
            return at;
        }
        addString(code, stack[tableSize - stackDepth]);
    }
    return popInto(at, end);
}

std::int16_t GifDecoder::term() { return status(); }

std::int16_t GifDecoder::status()
{
    if (statusCode != 0)
        return statusCode;
    if (std::ferror(fp))
        statusCode = kStreamError;
    else if (std::feof(fp))
        statusCode = kEndOfFile;
    return statusCode;
}

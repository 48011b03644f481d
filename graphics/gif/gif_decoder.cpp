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
        code = nextCode();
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
        unsigned char* at = popInto(rowBuffer, rowBuffer + rowWidth);
        unsigned char* const end = rowBuffer + rowWidth;
        while (at < end && !ended) {
            const std::int16_t code = nextCode();
            if (code >= 0 && code < clearCode && nextFree < tableSize) {
                *at++ = static_cast<unsigned char>(code);  // a pixel, the most frequent code
                addString(code, static_cast<std::uint8_t>(code));
                continue;
            }
            if (code < 0) {
                ended = true;
                break;
            }
            if (nextFree == tableSize && code != clearCode) {
                stop(kOverflow);  // a full table must be followed by a clear code
                break;
            }
            if (code == clearCode) {
                restart();
            } else if (code == endCode) {
                ended = true;
                break;
            } else if (code > nextFree) {
                stop(kBadCode);
                break;
            } else {
                const bool repeat = code == nextFree;  // the previous string and its own first pixel
                const bool fits = (!repeat || push(static_cast<std::uint8_t>(firstChar)) == 0) &&
                                  pushString(repeat ? previousCode : code);
                if (!fits) {
                    stop(kOverflow);
                    break;
                }
                addString(code, stack[tableSize - stackDepth]);
            }
            at = popInto(at, end);
        }
        copied = std::clamp<std::int16_t>(n, 0, rowWidth);
        std::memcpy(destination, rowBuffer, static_cast<std::size_t>(copied));
    }
    if (n > copied)
        std::memset(destination + copied, 0, static_cast<std::size_t>(n - copied));
    return status();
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

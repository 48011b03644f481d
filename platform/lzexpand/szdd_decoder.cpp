/*
 * Decodes SZDD data in one forward pass. ParseSzddHeader supplies the mode and the promised
 * length; ExpandSzdd then reads through a buffered input, rebuilds the bytes with the help of a
 * ring of recent output, and writes through a buffered output. The length from the header decides
 * when to stop, not the end of the source.
 */
#include "platform/lzexpand/szdd_decoder.h"

#include <algorithm>
#include <array>

namespace lzexpand {

namespace {

constexpr std::array<BYTE, kSzddSignatureSize> kSignature = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kWindowMask = kWindowSize - 1;
constexpr std::size_t kFirstWritePosition = kWindowSize - 16;
constexpr BYTE kWindowFill = ' ';
constexpr std::size_t kMinMatch = 3;

// Reads the source through a buffer, one byte at a time.
class BufferedInput {
public:
    explicit BufferedInput(ByteSource& source) : source_(source) {}

    bool Next(BYTE& byte)
    {
        // Refills only when the buffer is used up. A failed read looks like the end here, and the
        // decoder reports both as a cut stream.
        if (next_ == end_) {
            end_ = source_.Read(buffer_.data(), buffer_.size());
            next_ = 0;
            if (end_ == 0)
                return false;
        }
        byte = buffer_[next_++];
        return true;
    }

private:
    ByteSource& source_;
    std::array<BYTE, 8192> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

// Collects output into a buffer and hands it to the sink in large writes; remembers a refusal.
class BufferedOutput {
public:
    explicit BufferedOutput(ByteSink& sink) : sink_(sink) {}

    void Put(BYTE byte)
    {
        buffer_[used_++] = byte;
        if (used_ == buffer_.size())
            Flush();
    }

    bool Flush()
    {
        // After one refusal nothing more goes to the sink, but the buffer is still emptied so that
        // Put keeps having room. The refusal surfaces at the last Flush.
        if (used_ > 0 && ok_)
            ok_ = sink_.Write(buffer_.data(), used_);
        used_ = 0;
        return ok_;
    }

private:
    ByteSink& sink_;
    std::array<BYTE, 65536> buffer_{};
    std::size_t used_ = 0;
    bool ok_ = true;
};

DWORD ReadLittleEndian32(std::span<const BYTE> bytes)
{
    // Bytes 10 27 00 00 (hex) give 0x2710, that is 10000. Each byte is widened before its shift,
    // so the top one cannot run into an int's sign bit.
    return DWORD(bytes[0]) | (DWORD(bytes[1]) << 8) | (DWORD(bytes[2]) << 16) | (DWORD(bytes[3]) << 24);
}

}  // namespace

bool HasSzddSignature(std::span<const BYTE> bytes)
{
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<SzddHeader> ParseSzddHeader(std::span<const BYTE> bytes)
{
    if (bytes.size() < kSzddHeaderSize || !HasSzddSignature(bytes))
        return std::nullopt;
    return SzddHeader{bytes[8], bytes[9], ReadLittleEndian32(bytes.subspan(10, 4))};
}

SzddResult ExpandSzdd(const SzddHeader& header, ByteSource& data, ByteSink& out)
{
    if (header.mode != kSzddModeA)
        return SzddResult::UnknownMode;

    std::array<BYTE, kWindowSize> window;
    window.fill(kWindowFill);
    std::size_t write_position = kFirstWritePosition;
    BufferedInput input(data);
    BufferedOutput output(out);
    DWORD remaining = header.expanded_length;

    // Every output byte, literal or copied, must also enter the window, since later references
    // count on its position there.
    auto emit = [&](BYTE byte) {
        output.Put(byte);
        window[write_position] = byte;
        write_position = (write_position + 1) & kWindowMask;
        --remaining;
    };

    while (remaining > 0) {
        BYTE control = 0;
        if (!input.Next(control))
            return SzddResult::CutStream;
        // Eight flags, lowest bit first: 1 means a literal byte, 0 a two-byte reference. The
        // second test stops in the middle of a group once the length is reached.
        for (int bit = 0; bit < 8 && remaining > 0; ++bit) {
            if (control & (1u << bit)) {
                BYTE literal = 0;
                if (!input.Next(literal))
                    return SzddResult::CutStream;
                emit(literal);
                continue;
            }
            BYTE low = 0;
            BYTE high = 0;
            if (!input.Next(low) || !input.Next(high))
                return SzddResult::CutStream;
            // With low F0 and high F2 (hex) the position is 0xFF0, or 4080, and the length 2 + 3 =
            // 5; lengths run from 3 to 18. The position is an absolute place in the ring, not a
            // distance back.
            const std::size_t position = low | (std::size_t(high & 0xF0) << 4);
            const std::size_t length = (high & 0x0F) + kMinMatch;
            // A reference may overlap the bytes it produces: copy one byte at a time.
            for (std::size_t i = 0; i < length && remaining > 0; ++i)
                emit(window[(position + i) & kWindowMask]);
        }
    }
    // Hands over the last part of the buffer; a CutStream return skips this, so bytes still
    // buffered then are dropped.
    return output.Flush() ? SzddResult::Expanded : SzddResult::WriteFailed;
}

}  // namespace lzexpand

/*
 * Packs bytes in a single greedy pass: at each position Compress asks MatchFinder for the longest
 * earlier run, writes a reference or a literal, and then inserts the positions it has covered. The
 * ring is never built here; its positions are computed from offsets in the input, which works
 * because both advance together from the first write position.
 */
#include "tools/szdd/szdd_compress.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace szdd {

namespace {

constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kFirstWritePosition = kRingSize - 16;
constexpr std::size_t kMinMatch = 3;
// The length is stored less 3 in four bits, so 0 .. 15 stands for 3 .. 18.
constexpr std::size_t kMaxMatch = 18;
// A reference may reach no further back than this, so the bytes it names are still in the
// ring while the expander writes the copy.
constexpr std::size_t kMaxDistance = kRingSize - kMaxMatch;
constexpr std::size_t kHashSize = 1 << 15;
// Bounds the time spent on repetitive input, at the price of sometimes missing a longer match
// further down the chain.
constexpr int kChainLimit = 64;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::size_t HashAt(std::span<const std::uint8_t> bytes, std::size_t at)
{
    const std::uint32_t key = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16);
    // The shift by 17 leaves the top 15 bits of the product, matching kHashSize; change the two
    // together.
    return (key * 2654435761u) >> 17 & (kHashSize - 1);
}

// Earlier positions with the same three-byte hash, newest first.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const std::uint8_t> plain)
        : plain_(plain), previous_(plain.size(), kNone)
    {
        head_.fill(kNone);
    }

    // Positions must come in once each and in ascending order. Longest stops at the first
    // candidate that is too far away, relying on all later ones being older still. The last two
    // positions have no three bytes to hash and are left out.
    void Insert(std::size_t at)
    {
        if (at + kMinMatch > plain_.size())
            return;
        const std::size_t hash = HashAt(plain_, at);
        previous_[at] = head_[hash];
        head_[hash] = static_cast<std::uint32_t>(at);
    }

    // The longest earlier match for the bytes at `at`: its start and length (0 when none).
    std::pair<std::size_t, std::size_t> Longest(std::size_t at) const
    {
        std::size_t best_start = 0;
        std::size_t best_length = 0;
        if (at + kMinMatch > plain_.size())
            return {0, 0};
        const std::size_t limit = std::min(kMaxMatch, plain_.size() - at);
        int chain = kChainLimit;
        // The position itself must not be inserted yet, or it would be found as its own match at
        // distance 0.
        for (std::uint32_t candidate = head_[HashAt(plain_, at)];
             candidate != kNone && at - candidate <= kMaxDistance && chain-- > 0; candidate = previous_[candidate]) {
            std::size_t length = 0;
            // The match may run past `at` into the bytes being coded: in "aaaaaa" the second byte
            // starts a match of length 5 at distance 1, which a byte-by-byte copy reproduces.
            while (length < limit && plain_[candidate + length] == plain_[at + length])
                ++length;
            if (length > best_length) {
                best_start = candidate;
                best_length = length;
                if (length == limit)
                    break;
            }
        }
        // Different bytes can share a hash, so the best candidate may still match fewer than three
        // bytes.
        return {best_start, best_length >= kMinMatch ? best_length : 0};
    }

private:
    std::span<const std::uint8_t> plain_;
    std::array<std::uint32_t, kHashSize> head_{};
    std::vector<std::uint32_t> previous_;
};

void PutLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> plain, char last_name_char)
{
    // Keeps the length within its 32-bit field and input positions below kNone.
    if (plain.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a compressed file holds at most 4 GiB");
    std::vector<std::uint8_t> out = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A',
                                     static_cast<std::uint8_t>(last_name_char)};
    PutLittleEndian32(out, static_cast<std::uint32_t>(plain.size()));

    MatchFinder finder(plain);
    std::size_t flag_at = 0;
    // Starting at 8 makes the first item open a group; empty input yields just the 14-byte header.
    int items_in_group = 8;
    for (std::size_t at = 0; at < plain.size();) {
        if (items_in_group == 8) {
            // Kept as an index, because later push_back calls may move the buffer before the flag
            // bits are all set.
            flag_at = out.size();
            out.push_back(0);
            items_in_group = 0;
        }
        const auto [start, length] = finder.Longest(at);
        if (length == 0) {
            out[flag_at] |= static_cast<std::uint8_t>(1 << items_in_group);
            out.push_back(plain[at]);
            finder.Insert(at);
            ++at;
        } else {
            const std::size_t ring_position = (kFirstWritePosition + start) % kRingSize;
            out.push_back(static_cast<std::uint8_t>(ring_position & 0xFF));
            // Ring position 0xABC with length 5 becomes the bytes BC A2: the low eight bits first,
            // then the top four beside length - 3.
            out.push_back(static_cast<std::uint8_t>(((ring_position >> 4) & 0xF0) | (length - kMinMatch)));
            for (std::size_t i = 0; i < length; ++i)
                finder.Insert(at + i);
            at += length;
        }
        ++items_in_group;
    }
    return out;
}

}  // namespace szdd

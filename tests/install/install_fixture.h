// What the installation tests share: files as bytes, the classic expander as a peer, and a
// recording of the message boxes the code under test shows (each answered with OK).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/user/automation.h"
#include "platform/user/message_box.h"

namespace tolvarin::test {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes TextBytes(const std::string& text);
// Pseudo-random bytes, the same for the same seed.
Bytes Noise(std::size_t size, unsigned seed = 1);

// Debian's msexpand on the compressed bytes: the expanded bytes, or nothing when it fails.
bool ExpandWithPeer(const Bytes& compressed, Bytes& expanded);

// Answers every box with OK and keeps what was shown.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    const std::vector<platform::user::automation::BoxShown>& Boxes() const;
    // "caption: text" of every box, in order.
    std::vector<std::string> Summary() const;
};

}  // namespace tolvarin::test

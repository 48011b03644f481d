// What the front-end tests work with: a real owner window and a status window that records the
// progress messages it receives, a responder that answers the library's message boxes (Yes or
// OK unless a test says otherwise) and records them, and the pixels and colours of a bitmap as
// the library left them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"
#include "tests/platform/user/recording_window.h"

namespace tolvarin::test {

struct StatusReport {
    WPARAM code;
    std::string text;
    std::int32_t current;
    std::int32_t total;
    std::int16_t cancellable;
    bool operator==(const StatusReport&) const = default;
};

struct Box {
    std::string caption;
    std::string text;
    UINT style;
    bool operator==(const Box&) const = default;
};

// Palette indices of a bitmap, top row first, and the colours of a palette.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    // The colour of a pixel, black for an index past the palette.
    std::uint32_t Rgb(int x, int y) const;
};

class FrontEndHarness {
public:
    FrontEndHarness();
    ~FrontEndHarness();

    // The answer to overwrite questions (IDYES or IDNO); other boxes get OK.
    int overwriteAnswer;
    HWND owner;
    HWND status;

    const std::vector<StatusReport>& Reports() const { return reports_; }
    std::vector<Box> Boxes() const;
    void Clear();

private:
    RecordingWindows windows_;
    std::vector<StatusReport> reports_;
};

// The indices of the bitmap as GetDIBits gives them with the palette selected.
Picture PictureOf(HBITMAP bitmap, HPALETTE palette);
// A bitmap of the given depth (1, 4 or 8 bits) holding the indices, top row first: below 8 bits
// they stand for the fixed colours of the depth.
HBITMAP MakeBitmap(int width, int height, int bits, const std::vector<std::uint8_t>& indices);
// A palette of the colours (0x00RRGGBB).
HPALETTE MakePalette(const std::vector<std::uint32_t>& colours);

}  // namespace tolvarin::test

namespace tolvarin::test {

// Writes the bytes to a file and answers its DOS path.
std::string WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace tolvarin::test

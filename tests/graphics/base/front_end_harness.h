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

#include "platform/gdi/gdi.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"

namespace tolvarin::test {

// One read through a front end: the bitmap, the palette the front end left, and what the user
// saw. The caller deletes bitmap and palette.
struct Read {
    HBITMAP bitmap;
    HPALETTE palette;
    std::vector<Box> boxes;
    std::vector<StatusReport> reports;
};

template <typename FrontEnd>
Read ReadWith(HBITMAP (FrontEnd::*read)(const char*), const std::vector<std::uint8_t>& bytes)
{
    FrontEndHarness harness;
    TempDir folder;
    const std::string name = WriteFile(folder.path() / "picture", bytes);
    FrontEnd front(harness.status, harness.owner);
    const HBITMAP bitmap = (front.*read)(name.c_str());
    return {bitmap, front.Palette, harness.Boxes(), harness.Reports()};
}

inline void Release(const Read& read)
{
    DeleteObject(read.bitmap);
    DeleteObject(read.palette);
}

// One write through a front end, the overwrite question answered as given.
struct Written {
    bool ok;
    std::vector<std::uint8_t> bytes;
    std::vector<Box> boxes;
    std::vector<StatusReport> reports;
};

template <typename FrontEnd>
Written WriteWith(int (FrontEnd::*write)(const char*, BITMAP&, HBITMAP, HPALETTE), const std::filesystem::path& path,
                  HBITMAP bitmap, HPALETTE palette, int answer = 6 /* IDYES */)
{
    FrontEndHarness harness;
    harness.overwriteAnswer = answer;
    FrontEnd front(harness.status, harness.owner);
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    const std::string name = rtl::DosPath(path);
    const bool ok = (front.*write)(name.c_str(), bm, bitmap, palette) == 1;
    return {ok, ReadBytes(path), harness.Boxes(), harness.Reports()};
}

}  // namespace tolvarin::test

#include <gtest/gtest.h>

#include "tests/support/file_size_limit.h"

namespace tolvarin::test {

// A write over an old file that the user declines, and one that fails for a full disk (the
// file may not grow past 8 KB): both leave the old file as it was and write no other file; the
// failed one ends with the writer's error box. A 300 x 300 noise picture makes the write fail.
template <typename FrontEnd>
void ExpectOldFileSurvives(int (FrontEnd::*write)(const char*, BITMAP&, HBITMAP, HPALETTE), const char* extension,
                           const Box& failure)
{
    std::vector<std::uint8_t> noise(300 * 300);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = std::uint8_t((i * 2654435761u) >> 13);
    const HBITMAP bitmap = MakeBitmap(300, 300, 8, noise);
    const HPALETTE palette = MakePalette({0, 0xFFFFFF});
    TempDir folder;
    const auto path = folder.path() / (std::string("old") + extension);
    const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
    WriteFile(path, old);
    const Written declined = WriteWith(write, path, bitmap, palette, 7 /* IDNO */);
    EXPECT_FALSE(declined.ok);
    EXPECT_EQ(declined.boxes.size(), 1u);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(RunWithFileSizeLimit(8192, [&] {
        const Written file = WriteWith(write, path, bitmap, palette);
        return !file.ok && file.boxes.size() == 2 && file.boxes.back() == failure;
    }));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

}  // namespace tolvarin::test

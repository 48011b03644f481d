// A frame for movie-window tests: a frame window with the movie window as its client, which
// records the progress messages it gets and runs the movie's Open and Edit on its commands, as
// the player's frame does; small real picture files written by the graphics library; and the
// test fixture that starts them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "movie/mov_wnd.h"
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"

namespace kindavo::test {

struct Progress {
    WPARAM code;
    std::string text;
    std::int32_t current;
    std::int32_t total;
    std::int16_t cancellable;
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Commands of the test frame.
inline constexpr UINT kOpenCommand = 24332;
inline constexpr UINT kEditCommand = 1257;

class MovieFrame : public TFrameWindow {
public:
    explicit MovieFrame(TMovWnd* movie);

    static const TResponseTable<MovieFrame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    TMovWnd* Movie;
    std::vector<Progress> progress;
    std::function<void(const Progress&)> on_progress;
    std::vector<std::int16_t> open_results;

private:
    LRESULT EvStatusMsg(WPARAM code, LPARAM record);
    void CmOpen();
    void CmEdit();
};

class MovieApplication : public TApplication {
public:
    MovieApplication();
    void InitMainWindow() override;

    TMovWnd* movie = nullptr;
    MovieFrame* frame = nullptr;
};

enum class PictureFormat { Bmp, Pcx, Gif };

// Writes a picture of one colour (black, red, green, blue or yellow) at a DOS path through the
// library's writer for the format; all pictures have the same palette.
void WritePicture(const std::string& path, int width, int height, COLORREF colour,
                  PictureFormat format = PictureFormat::Bmp);
// Writes a movie file as text.
void WriteText(const std::string& dos_path, const std::string& text);
std::string ReadText(const std::string& dos_path);
// The names of everything in a folder, in byte order.
std::vector<std::string> FolderNames(const std::string& dos_folder);

// Takes and dispatches every queued message.
void Pump();

// The frame and its movie window made, with A.BMP (40 x 20, red), B.PCX (60 x 30, green) and
// C.GIF (20 x 10, blue) in C:\PICS, an empty C:\MOVIES, every message box answered OK and, when
// one is given, `start_directory` the current directory.
class MovieWindowFixture : public testing::Test {
protected:
    explicit MovieWindowFixture(const char* start_directory = nullptr) : start_directory_(start_directory) {}
    void SetUp() override;
    void TearDown() override;

    // A movie file of the given frames (key file1 on) and settings, read by the window.
    void Load(const std::vector<std::string>& files, const std::string& settings = "",
              const char* name = "C:\\MOVIES\\TRIO.VMV");
    static void GoTo(const char* directory);
    // The frame files the movie holds.
    std::vector<std::string> MovieFiles() const;

    MovieApplication application;
    TMovWnd* movie = nullptr;
    MovieFrame* frame = nullptr;

private:
    const char* start_directory_;
};

}  // namespace kindavo::test

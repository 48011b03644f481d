/*
 * Builds a movie window inside a small recording frame and supplies the files that it works on.
 * The fixture writes three pictures, starts the application, which makes the movie window and then
 * the frame around it, and empties the message queue before a test begins. Commands sent to the
 * frame run the movie's own methods, while status messages coming back are copied into a list that
 * the test can read. The file helpers take DOS paths and translate them to host paths.
 */
#include "tests/movie/movie_window.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/status_message.h"
#include "graphics/bmp/bmp_front_end.h"
#include "graphics/gif/gif_front_end.h"
#include "graphics/pcx/pcx_front_end.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "tests/common/program_start.h"

namespace kindavo::test {

namespace automation = platform::user::automation;

// Chained to the base table, so messages and commands not listed here keep the ordinary frame
// handling.
const TResponseTable<MovieFrame> MovieFrame::Responses{&TFrameWindow::Responses, {
    owl::OnMessage(WM_STATUSMSG, &MovieFrame::EvStatusMsg),
    owl::OnCommand(kOpenCommand, &MovieFrame::CmOpen),
    owl::OnCommand(kEditCommand, &MovieFrame::CmEdit),
}};

MovieFrame::MovieFrame(TMovWnd* movie) : TFrameWindow(nullptr, "Movie Test", movie), Movie(movie)
{
    // The place and size must be set before the window is created, since creation reads them from
    // Attr. Fixed values keep the layout the same in every run.
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = 320;
    Attr.H = 240;
}

LRESULT MovieFrame::EvStatusMsg(WPARAM code, LPARAM record)
{
    // LPARAM carries a pointer to the sender's record, so the fields are copied here and the
    // pointer is not kept.
    const auto* status = reinterpret_cast<const StatusMsgRec*>(record);
    progress.push_back({code, status->text, status->current, status->total, status->cancellable});
    // The callback runs while the message is still being handled, so it can look at the movie in
    // mid-task. Its argument refers into the vector and holds only until the next message is
    // recorded.
    if (on_progress)
        on_progress(progress.back());
    return 0;
}

void MovieFrame::CmOpen()
{
    // One entry is added per command, so a test can check both how often Open ran and what each
    // call returned.
    open_results.push_back(Movie->Open());
}

void MovieFrame::CmEdit()
{
    Movie->Edit();
}

MovieApplication::MovieApplication() : TApplication("Movie Test")
{
    tolvarin::test::StartLikeTheProgram();
}

void MovieApplication::InitMainWindow()
{
    // The movie window comes first because the frame takes it as its client; only then can it be
    // told which frame it belongs to.
    movie = new TMovWnd(nullptr, "Book Window", "Untitled", HWND());
    frame = new MovieFrame(movie);
    movie->SetFrameWindow(frame);
    SetMainWindow(frame);
}

void WritePicture(const std::string& path, int width, int height, COLORREF colour, PictureFormat format)
{
    // One palette for every picture, as the frames of a movie share one: the movie shows all
    // frames through the first frame's palette.
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    constexpr int kColours = sizeof colours / sizeof colours[0];
    // LOGPALETTE ends in an array whose real length is given by palNumEntries, so room for the
    // entries is added to the size of the structure.
    LOGPALETTE* logical = static_cast<LOGPALETTE*>(operator new(sizeof(LOGPALETTE) + kColours * sizeof(PALETTEENTRY)));
    logical->palVersion = 0x300;
    logical->palNumEntries = kColours;
    for (int i = 0; i < kColours; ++i)
        logical->palPalEntry[i] = {GetRValue(colours[i]), GetGValue(colours[i]), GetBValue(colours[i]), 0};
    const HPALETTE palette = CreatePalette(logical);
    operator delete(logical);

    const HDC screen = GetDC(HWND());
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HDC memory = CreateCompatibleDC(screen);
    const HPALETTE former_palette = SelectPalette(memory, palette, FALSE);
    RealizePalette(memory);
    const HGDIOBJ former_bitmap = SelectObject(memory, bitmap);
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    // GDI cannot delete a bitmap or palette that is still selected into a device context, so the
    // former ones go back before the context is deleted and the new ones are handed to the writer.
    SelectObject(memory, former_bitmap);
    SelectPalette(memory, former_palette, FALSE);
    DeleteDC(memory);
    ReleaseDC(HWND(), screen);

    BITMAP description{};
    GetObject(bitmap, sizeof description, &description);
    switch (format) {
    case PictureFormat::Bmp:
        TBmpIntf(HWND(), HWND()).WriteBmpFile(path.c_str(), description, bitmap, palette);
        break;
    case PictureFormat::Pcx:
        TPcxIntf(HWND(), HWND()).WritePcxFile(path.c_str(), description, bitmap, palette);
        break;
    case PictureFormat::Gif:
        TGifIntf(HWND(), HWND()).WriteGifFile(path.c_str(), description, bitmap, palette);
        break;
    }
    DeleteObject(bitmap);
    DeleteObject(palette);
}

void WriteText(const std::string& dos_path, const std::string& text)
{
    // Binary mode writes line ends just as the caller gave them. The path must be one that
    // HostPath can translate.
    std::ofstream(*rtl::HostPath(dos_path), std::ios::binary) << text;
}

std::string ReadText(const std::string& dos_path)
{
    std::ostringstream text;
    // A file that cannot be opened adds nothing to the stream, so a missing file and an empty one
    // both give an empty string.
    text << std::ifstream(*rtl::HostPath(dos_path), std::ios::binary).rdbuf();
    return text.str();
}

std::vector<std::string> FolderNames(const std::string& dos_folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(*rtl::HostPath(dos_folder)))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

void Pump()
{
    MSG msg;
    // A null window takes messages for all windows of the thread. WM_QUIT is removed like the
    // others and does not end the loop.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void MovieWindowFixture::SetUp()
{
    ASSERT_EQ(rtl::mkdir("C:\\PICS"), 0);
    ASSERT_EQ(rtl::mkdir("C:\\MOVIES"), 0);
    WritePicture("C:\\PICS\\A.BMP", 40, 20, RGB(255, 0, 0));
    WritePicture("C:\\PICS\\B.PCX", 60, 30, RGB(0, 255, 0), PictureFormat::Pcx);
    WritePicture("C:\\PICS\\C.GIF", 20, 10, RGB(0, 0, 255), PictureFormat::Gif);
    // The directory is changed before the application starts, so that start-up already runs in it.
    if (start_directory_ != nullptr)
        GoTo(start_directory_);
    // The responder must be in place before InitInstance, or a message box shown during start-up
    // would have nobody to answer it.
    automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
    application.InitInstance();
    // These pointers are filled by InitMainWindow, which InitInstance runs; before that they are
    // null.
    movie = application.movie;
    frame = application.frame;
    Pump();
    // Boxes from start-up are forgotten, so a test counts only its own.
    automation::ClearBoxesShown();
}

void MovieWindowFixture::TearDown()
{
    // The responders live outside the fixture and would otherwise answer boxes and dialogs in the
    // next test.
    platform::dialog::automation::SetModalDialogResponder({});
    automation::SetResponder({});
}

void MovieWindowFixture::Load(const std::vector<std::string>& files, const std::string& settings, const char* name)
{
    // Settings go in just before the [FILES] line, so each must end with a newline: "Loop=1\n"
    // gives a line of its own, while "Loop=1" would run into the section name.
    std::string text = "[FRAMES]\nCount=" + std::to_string(files.size()) + "\n" + settings + "[FILES]\n";
    for (std::size_t k = 0; k < files.size(); ++k)
        text += "file" + std::to_string(k + 1) + "=" + files[k] + "\n";
    WriteText(name, text);
    ASSERT_EQ(movie->SetMovieFile(name), 0);
}

void MovieWindowFixture::GoTo(const char* directory)
{
    ASSERT_EQ(rtl::chdir(directory), 0);
    // In DOS, chdir changes the directory of a drive but not the current drive, so drive C (number
    // 3, counting A as 1) is selected as well. The directory must therefore be on C.
    ASSERT_EQ(rtl::_chdrive(3), 0);
}

std::vector<std::string> MovieWindowFixture::MovieFiles() const
{
    // Count decides how many entries belong to the movie, not the length of Files.
    return {movie->Movie.Files.begin(), movie->Movie.Files.begin() + movie->Movie.Count};
}

}  // namespace kindavo::test

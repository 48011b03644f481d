// The movie window's file work: taking a movie file, reading it and loading its frames, writing
// it, and the Open and Edit commands.
#include <string>
#include <vector>

#include "common/path_parts.h"
#include "common/pump_messages.h"
#include "common/status_message.h"
#include "movie/frame_picture.h"
#include "movie/mov_wnd.h"
#include "movie/move_dlg.h"
#include "movie/movie_file.h"
#include "platform/bwcc/bwcc.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/message_beep.h"
#include "platform/owl/module.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"

namespace {

constexpr DWORD kFileDialogFlags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
// Room for any path the file dialog can give back; movie and frame paths are never cut.
constexpr int kMaxPath = 4096;
constexpr WORD kOpenTemplate = 1537;
constexpr WORD kEditorTemplate = 101;
constexpr WORD kLoadingCursor = 2;
constexpr WORD kMovieCursor = 4;

}  // namespace

// Path, title and caption change before the file is tested. For a new file the frames and settings
// stay, but the title is already the one the editor will offer.
std::int16_t TMovWnd::SetMovieFile(const char* path)
{
    MoviePath = path;
    // Both windows finish their pending painting now, before a read that can take long.
    if (Frame != nullptr && Frame->HWindow)
        Frame->UpdateWindow();
    if (HWindow)
        UpdateWindow();
    Movie.Title = GetFileNamePart(MoviePath);
    SetCaption(Movie.Title.c_str());
    if (CanReadFile(MoviePath)) {
        ReadMovie();
        return 0;
    }
    const std::string text = "'" + Movie.Title + "' will be treated as a Movie new file";
    BWCCMessageBox(HWindow, text.c_str(), "Note", MB_ICONINFORMATION | MB_OK);
    return 1;
}

void TMovWnd::ReadMovie()
{
    LoadMovie(ReadMovieFile(MoviePath));
}

// Replaces the settings first, then the frames. The file list in `contents` is a vector of its
// own, so it survives while DeleteFrames and LoadFrame reset and refill Movie.
void TMovWnd::LoadMovie(const MovieFileContents& contents)
{
    Movie.FrameTime = contents.FrameTime;
    Movie.Loop = contents.Loop;
    Movie.Random = contents.Random;
    Invalidate(true);
    DeleteFrames();
    // Set only around the load: the pump inside LoadFrames can deliver Open or Edit, and this flag
    // makes DeferWhileBusy hold them back.
    loading_ = true;
    const bool loaded = contents.Files.empty() || LoadFrames(contents.Files);
    loading_ = false;
    // A shorter movie can leave the old position out of range: frame index 7 with 5 new frames
    // becomes 0.
    if (CurrentFrame >= Movie.Count)
        CurrentFrame = 0;
    // A load ended by the pump, or one without a window, drops the waiting command instead of
    // opening a dialog.
    if (loaded && HWindow)
        RunDeferred();
    else
        deferred_ = Deferred::None;
}

bool TMovWnd::LoadFrames(const std::vector<std::string>& files)
{
    const int n = static_cast<int>(files.size());
    if (Frame != nullptr)
        FrameHWnd = Frame->HWindow;
    // The record lives on this stack frame; that is enough because SendMessage returns only after
    // the receiver has handled it.
    StatusMsgRec record{.text = "Processing Movie...", .current = 0, .total = n, .cancellable = 1};
    const auto report = [this, &record](WPARAM code) {
        ::SendMessage(FrameHWnd, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record));
    };
    report(kStatusBegin);
    SetMovieCursor(kLoadingCursor);
    bool aborted = false;
    // Progress follows the position in the list, while Movie.Count grows only with loaded
    // pictures. With three files of which the second is unreadable, progress reaches 3 and the
    // frames fill entries 0 and 1.
    for (int i = 1; i <= n; ++i) {
        const std::string& path = files[i - 1];
        const std::int16_t type = FrameFileType(path);
        if (type > 0) {
            // Messages are served before each picture, and any nonzero result abandons the load.
            if (::PumpMessages(FrameHWnd) != 0) {
                aborted = true;
                break;
            }
            LoadFrame(type, path, i == 1);
        }
        record.current = i;
        report(kStatusPosition);
    }
    // Sent after an abort too, so that each begin report has its end.
    report(kStatusEnd);
    Invalidate(true);
    SetMovieCursor(kMovieCursor);
    if (aborted)
        DeleteFrames();
    return !aborted;
}

// Takes ownership of both handles of the read: each is either stored in the window or deleted
// here.
void TMovWnd::LoadFrame(std::int16_t type, const std::string& path, bool first_entry)
{
    const FramePicture picture = ReadFramePicture(type, path, FrameHWnd, HWindow);
    // A failed read and a full frame table end alike: nothing is stored, and whatever the read
    // made is released.
    if (!picture.Bitmap || Movie.Count >= kMaxFrames) {
        DeleteObject(picture.Bitmap);
        DeleteObject(picture.Palette);
        return;
    }
    Movie.Files[Movie.Count] = path;
    Frames[Movie.Count] = picture.Bitmap;
    ++Movie.Count;
    // All frames are shown through one palette, that of the first list entry. It replaces the
    // previous movie's, which is deleted first; palettes of later entries are not kept.
    if (first_entry) {
        DeleteObject(Palette);
        Palette = picture.Palette;
    } else {
        DeleteObject(picture.Palette);
    }
}

void TMovWnd::DeleteFrames()
{
    // Every entry held, also past a Count that the editor has just raised.
    for (HBITMAP& frame : Frames) {
        DeleteObject(frame);
        // Clearing the entry keeps a later call, such as the destructor's, from deleting the same
        // bitmap twice.
        frame = HBITMAP();
    }
    Movie.Count = 0;
}

void TMovWnd::SetMovieCursor(WORD cursor)
{
    // Remembered even without a window; SetupWindow applies it once there is one.
    cursor_ = cursor;
    if (HWindow)
        SetCursor(GetModule(), MAKEINTRESOURCE(cursor));
}

bool TMovWnd::WriteMovie()
{
    return WriteMovieFile(MoviePath, Movie);
}

std::int16_t TMovWnd::Open()
{
    // A postponed Open returns 0, so the caller does not mistake it for a cancelled dialog.
    if (DeferWhileBusy(Deferred::Open))
        return 0;
    TOpenSaveDialog::TData data(kFileDialogFlags, "VELKS Movies (*.VMV)|*.vmv|All Files (*.*)|*.*", "", "VMV",
                                kMaxPath);
    TFileOpenDialog dialog(this, data, kOpenTemplate);
    if (dialog.Execute() != IDOK)
        return -1;
    return SetMovieFile(data.FileName);
}

void TMovWnd::Edit()
{
    if (DeferWhileBusy(Deferred::Edit))
        return;
    TOpenSaveDialog::TData data(kFileDialogFlags,
                                "Bitmap Files (*.BMP)|*.bmp|PCX Files (*.PCX)|*.pcx|GIF Files (*.GIF)|*.gif", "", "BMP",
                                kMaxPath);
    TMoveDlg editor(this, data, kEditorTemplate, &Movie);
    if (editor.Execute() != IDOK)
        return;
    // After OK, Movie already holds the edited list and Count while Frames still holds the old
    // bitmaps. Both branches below reload before any message box can cause a paint with the two
    // out of step.
    MoviePath = GetDirectoryPart(data.FileName) + Movie.Title;
    if (WriteMovie()) {
        ReadMovie();
    } else {
        // The edited movie stays in memory: its frames load from the list just edited, before
        // the box lets the window paint again.
        LoadMovie(ContentsOf(Movie));
        const std::string text = "Could not write " + MoviePath;
        BWCCMessageBox(HWindow, text.c_str(), "File Error", MB_ICONSTOP | MB_OK);
    }
    SetCaption(Movie.Title.c_str());
}

bool TMovWnd::DeferWhileBusy(Deferred what)
{
    if (play_depth_ == 0 && !loading_)
        return false;
    // There is one slot: a later command replaces the one already waiting.
    deferred_ = what;
    Stop();
    return true;
}

void TMovWnd::RunDeferred()
{
    const Deferred what = deferred_;
    // Cleared before the command runs, because Open and Edit can load a movie, which may record a
    // new command and call this method again.
    deferred_ = Deferred::None;
    // Any result but 0 beeps: -1 for a cancelled dialog as well as 1 for a new movie file.
    if (what == Deferred::Open && Open() != 0)
        MessageBeep(0);
    else if (what == Deferred::Edit)
        Edit();
}

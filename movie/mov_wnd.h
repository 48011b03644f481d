// TMovWnd, the movie window: the client of the player's frame. It holds one movie, reads and
// writes its ".vmv" file, loads every frame picture once (at read time) as a device-dependent
// bitmap, paints the current frame centred on a dark-blue pattern, plays the movie in a loop
// timed by the tick count, and runs the movie editor.
//
// Loading and playing pump messages, so commands run in the middle of them. Open and Edit
// chosen while the movie plays stop it first and run once the play loop has unwound, so that a
// read never deletes bitmaps or the palette that the loop is drawing with; chosen while the
// frames load, they run once the whole movie is loaded, so that the editor sees every frame and
// another movie's frames never mix with this one's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "movie/movie_data.h"
#include "movie/movie_file.h"
#include "platform/gdi/gdi_types.h"
#include "platform/owl/window.h"

class TMovWnd : public TWindow {
public:
    // The application passes no parent, the title "Book Window", the path "Untitled" and no
    // frame handle.
    TMovWnd(TWindow* parent, const char* title, const char* movie_path, HWND frame);
    ~TMovWnd() override;

    static const TResponseTable<TMovWnd> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Stops playback and agrees: the player may always close.
    bool CanClose() override;
    // Shows the current frame centred in the window, through the movie palette.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void GetWindowClass(WNDCLASS& window_class) override;
    const char* GetClassName() override;

    // The frame window: receiver of the loader's progress and the window the pumps serve.
    void SetFrameWindow(TWindow* frame);

    // Where a bitmap of this size goes to be centred in the client area (never left or above it).
    TPoint GetFrameOrigin(const TSize& bitmap_size) const;
    // Shows frame n, or the first frame when n is not below Count; repaints at once.
    void SetCurrentFrame(std::int16_t n);
    std::int16_t GetCurrentFrame() const { return CurrentFrame; }

    // The file dialog for a movie: -1 when cancelled, else SetMovieFile's result.
    std::int16_t Open();
    // Takes the movie file `path` and reads it: 0 when it was read, 1 when it cannot be opened
    // for reading (a new movie file: the "Note" box, and the movie stays as it was).
    std::int16_t SetMovieFile(const char* path);
    // Reads the movie file MoviePath and loads its frames.
    void ReadMovie();
    // Writes the movie into MoviePath: true when the file was written.
    bool WriteMovie();
    // Runs the movie editor; after OK, saves the movie beside the chosen frame file and reads
    // it back.
    void Edit();

    // Dispatches the waiting messages of the play loop: 0 when the queue is empty, -1 when the
    // loop must end (WM_QUIT, WM_CLOSE or WM_CANCELWORK was taken).
    std::int16_t PumpMessages(HWND window);
    // Plays the movie (the Open dialog first when it is empty): 0 at a normal end or when there
    // is nothing to play, -1 when the pump ended it.
    std::int16_t Play();
    // Ends playback at the next frame.
    void Stop();
    // Enter plays while idle; Escape stops while playing.
    void EvKeyDown(UINT key, UINT repeat_count, UINT flags);

    std::string MoviePath;
    HBITMAP Frames[kMaxFrames] = {};  // entries 0 to Movie.Count - 1 are loaded and owned
    HBITMAP Background;               // the pattern "B2" of the window class; owned
    MovieData Movie;
    HWND FrameHWnd;
    std::int16_t Playing = 0;
    HPALETTE Palette;  // the movie palette (from frame 1's file); owned; null when none
    TWindow* Frame = nullptr;
    std::int16_t CurrentFrame = 0;

protected:
    void SetupWindow() override;

private:
    // An Open or Edit that waits for the play loop to unwind or the load to end.
    enum class Deferred { None, Open, Edit };

    // True when the movie plays or loads: then playback stops and `what` runs once the loop has
    // ended and the load is done.
    bool DeferWhileBusy(Deferred what);
    void RunDeferred();
    // Takes the settings and loads the frames of a movie file's contents; then runs what was
    // deferred meanwhile, unless the pump ended the load.
    void LoadMovie(const MovieFileContents& contents);
    // Loads the frame pictures with progress, the movie cursors and the message pump; false
    // when the pump ended the read, which then leaves no frames.
    bool LoadFrames(const std::vector<std::string>& files);
    void LoadFrame(std::int16_t type, const std::string& path, bool first_entry);
    void DeleteFrames();
    void SetMovieCursor(WORD cursor);
    // Waits until the frame time has passed since t0: -1 when the pump ended playback meanwhile.
    std::int16_t WaitFrameTime(DWORD t0);

    int play_depth_ = 0;    // play loops running, nested ones included
    bool loading_ = false;  // the frames of a movie are being loaded
    Deferred deferred_ = Deferred::None;
    WORD cursor_ = 0;     // the cursor resource the window shows; 0 for the class's arrow
};

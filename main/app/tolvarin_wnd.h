// TTolvarinWnd: TOLVARIN's MDI frame. Its client area holds, in the top 40 pixels, the toolbar
// of eleven BWCC bitmap buttons and the status area (status text, progress gauge, percentage
// text), with a line along y = 39; the MDI client fills the rest. Toolbar and status area keep
// fixed client coordinates and are clipped by a narrow frame.
//
// While long work runs (from a WM_STATUSMSG that begins it to the one that ends it) the frame is
// busy: the "&File" popup, its "E&xit" item, the system menu's Close and the ten toolbar buttons
// other than Stop are grayed, and Stop is enabled when the work may be cancelled. Stop posts
// WM_CANCELWORK, which the work's message pump reports. The commands that would free what a
// running stereogram holds stay off while it runs.
//
// The implementation is split by concern: tolvarin_wnd_frame.cpp (window, layout, toolbar,
// closing, the frame's own messages), tolvarin_wnd_progress.cpp (progress and busy state),
// tolvarin_wnd_stereogram.cpp (stereogram commands, figure menu, zoom and grey, save questions),
// tolvarin_wnd_settings.cpp (the settings dialog and the initialisation file),
// tolvarin_wnd_patterns.cpp (the pattern collection and its dialog), tolvarin_wnd_color.cpp
// (the colour table), tolvarin_wnd_print.cpp (printing), tolvarin_wnd_movie.cpp (starting and
// telling the movie player), tolvarin_wnd_help.cpp (the help file and the information boxes),
// tolvarin_wnd_files.cpp (Open and Save) and tolvarin_wnd_clipboard.cpp (Copy and Paste).
#pragma once

#include <cstdint>
#include <memory>

#include "main/engine/velks_settings.h"
#include "platform/owl/mdi.h"

class TBButton;
class TBStatic;
class TColorWnd;
class TGauge;
class TPrinterInt;
class TVelksWnd;
class TVelkPatt;
class TWelcome;

class TTolvarinWnd : public TMDIFrame {
public:
    TTolvarinWnd(const char* title, TResId menu, TWelcome* splash);
    ~TTolvarinWnd() override;

    static const TResponseTable<TTolvarinWnd> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // True unless a picture the user chose to save could not be saved: that keeps the frame.
    bool CanClose() override;
    const char* GetClassName() override;
    void GetWindowClass(WNDCLASS& window_class) override;
    // Places the MDI client below the 40-pixel strip, disables Stop, and makes the status
    // controls the first time.
    virtual void LayoutClient();
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // The active MDI child (a picture window or the colour table window), or null.
    TMDIChild* GetActiveChild() const;

    // Shows the progress of work: total 0 ends it, current 0 begins it, anything else shows
    // current * 100 / total percent.
    void ShowProgress(std::int32_t total, std::int32_t current, const char* text);
    // 1 leaves the busy state, 0 enters it.
    void EnableControls(std::uint16_t on);

    // A stereogram run holds the picture, palette and window it works on while it pumps
    // messages; between these calls (which nest) Make VELKS and Gray Image are grayed, and the
    // figure commands refuse, so that no command run from the pump frees what the run holds.
    void BeginStereogramRun();
    void EndStereogramRun();
    bool StereogramRunning() const { return stereogram_runs_ > 0; }

    // Appends one item per depth figure (301 + index) to the "&Math VELKS" popup.
    void BuildMathMenu();
    void CmMakeVelks();
    void CmMathFigure(WPARAM id);
    void CmMathVersion();
    void CmZoomIn();
    void CmZoomOut();
    void CmGrayImage();
    // Opens the colour table for the active picture, or points the open one at it.
    void CmColorTable();
    // Prints the active picture on one page; Printer Setup chooses the printer.
    void CmPrint();
    void CmPrinterSetup();
    // Asks, from the active child on, whether to save each unsaved picture window; false when a
    // picture the user wanted saved was not saved.
    bool AskSaveChildren();

    // "TOLVARIN.INI" in the Windows directory. Settings: 0 reads the pattern choice (and loads
    // the patterns), the format and the stereogram settings; 1 writes them. Placement: 0 reads
    // it into the creation attributes; 1 writes the frame's rectangle clipped to the screen.
    void StoreSettings(std::uint16_t write);
    void StoreWinSize(std::uint16_t write);
    // Builds the pattern collection with the initial index and loads up to `count` pattern
    // files (at most twenty) from the "velkspat" folder beside the program; the first file that
    // fails ends the loading and closes the splash window. The program's directory is current
    // afterwards.
    void LoadPatterns(std::int16_t initial_index, std::int16_t count);

    // Find the movie player's frame, starting the player when none runs, and post it
    // WM_EDITMOVIE or WM_PLAYMOVIE; nothing comes back.
    void CmEditMovie();
    void CmPlayMovie();
    // The help file's contents, and its topic "Tolvarin Overview".
    void CmHelpIndex();
    void CmHelpTopic();
    void CmAbout();
    // The graphics library's version text in a box.
    void CmGraphicsLib();

    TColorWnd* ColorWnd = nullptr;  // the colour table window while it exists; not owned
    TBButton* Buttons[10];          // 251 to 258, Exit 270, Help 269
    TBButton* StopButton;           // 259
    TBStatic* PercentText = nullptr;
    TBStatic* StatusText = nullptr;
    HBRUSH GrayBrush;               // the class background; owned
    HFONT Font;                     // of the status controls; owned
    HMENU Menu;
    TVelksSettings Settings;        // every picture window points to this record
    std::int16_t Format = 1;        // the last graphics format code
    TGauge* Gauge = nullptr;        // null until the first LayoutClient made the status controls
    TVelkPatt* PatternSet = nullptr;
    TWelcome* Splash;               // closed at the end of the set-up
    std::unique_ptr<TPrinterInt> Printer;  // made by the set-up

protected:
    void SetupWindow() override;

private:
    // The active child when it is a picture window, else null.
    TVelksWnd* ActivePicture() const;
    // Releases the brush, the font, the figure titles and the pattern collection; a second call
    // releases nothing.
    void ReleaseResources();
    // Puts the image on the clipboard, which owns it from then on; when the clipboard cannot be
    // opened or emptied, the image is deleted and false returned.
    bool PutOnClipboard(HBITMAP image);
    // Grays a command while a stereogram run is active; else leaves it to its handler.
    void CeNotWhileRunning(TCommandEnabler& enabler);

    void CmExit();
    void CmPatterns();
    void CmSettings();
    void CmFileOpen();
    void CmFileSave();
    void CmEditCopy();
    void CmEditPaste();
    void CmStop();
    HBRUSH EvCtlColor(HDC dc, HWND control, UINT control_type);
    void EvSize(UINT size_type, TSize& size);
    LRESULT EvStatusMsg(WPARAM code, LPARAM record);
    LRESULT EvColorWndClosed(WPARAM, LPARAM);
    LRESULT EvUpdateFrame(WPARAM, LPARAM);
    LRESULT EvGetPatterns(WPARAM, LPARAM);
    // Makes the picture window active and runs the frame's Save command on it.
    LRESULT EvSaveChild(WPARAM picture, LPARAM);

    int stereogram_runs_ = 0;
};

// TVlkMovFrame: the player's main window, a decorated frame with the movie window as client, the
// tool bar and the status bar. It takes the main program's requests to play or edit the movie
// and shows the progress of a movie's loading in its status bar.
#pragma once

#include "movie/x_status_bar.h"
#include "platform/owl/decorated_frame.h"

class TVlkMovFrame : public TDecoratedFrame {
public:
    // Placed at 0, 0 over the whole screen, as a normal window.
    TVlkMovFrame(TWindow* parent, const char* title, TWindow* client, bool track_menu_selection = false,
                 TModule* module = nullptr);

    static const TResponseTable<TVlkMovFrame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // The main program finds a running player by this class name.
    const char* GetClassName() override { return "Tolvarin Movie"; }

    // The progress display of WM_STATUSMSG: a task's text as the hint, its steps on the gauge.
    LRESULT EvStatusMsg(WPARAM code, LPARAM record);

    TXStatusBar* StatusBar = nullptr;

protected:
    void SetupWindow() override;

private:
    LRESULT EvPlayMovie(WPARAM, LPARAM);
    LRESULT EvEditMovie(WPARAM, LPARAM);
    void CmAbout();
};

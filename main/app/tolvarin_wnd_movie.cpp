// TTolvarinWnd: starting the movie player KINDAVO and telling it to play or to edit a movie.
// Nothing about the player is kept: each command looks for its frame anew, and a player started
// here runs on its own.
#include "common/messages.h"
#include "main/app/tolvarin_wnd.h"
#include "platform/kernel/win_exec.h"
#include "platform/user/find_window.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"

namespace {

constexpr const char* kPlayerClass = "Tolvarin Movie";

// Finds the player's frame, or starts the player and looks once more, and posts it the request.
// A player that could not be started is reported; the request then reaches no window.
void TellMoviePlayer(TTolvarinWnd& frame, UINT request)
{
    HWND player = FindWindow(kPlayerClass, nullptr);
    if (!player) {
        if (WinExec("kindavo", SW_SHOWNORMAL) < 32)
            frame.MessageBox("Could not start the Movie Player", "Error", MB_ICONSTOP | MB_OK);
        player = FindWindow(kPlayerClass, nullptr);
    }
    PostMessage(player, request, 0, 0);
}

}  // namespace

void TTolvarinWnd::CmEditMovie()
{
    TellMoviePlayer(*this, WM_EDITMOVIE);
}

void TTolvarinWnd::CmPlayMovie()
{
    TellMoviePlayer(*this, WM_PLAYMOVIE);
}

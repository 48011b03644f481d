/*
 * Opens the player's frame at full screen size and answers messages that ask it to play, edit or
 * show progress. Play and edit requests bring the frame up and are passed to the application's own
 * command handlers, so a request and a tool bar click take the same path. Progress goes to the
 * status bar.
 */
#include "movie/vlk_mov_frame.h"

#include <cstring>
#include <string>

#include "common/messages.h"
#include "common/status_message.h"
#include "movie/kindavo_commands.h"
#include "movie/vlk_mov_app.h"
#include "platform/gdi/device_context.h"
#include "platform/owl/dc.h"
#include "platform/owl/dialog.h"
#include "platform/rtl/int16.h"

const TResponseTable<TVlkMovFrame> TVlkMovFrame::Responses{&TDecoratedFrame::Responses, {
    owl::OnCommand(CM_ABOUT, &TVlkMovFrame::CmAbout),
    owl::OnMessage(WM_PLAYMOVIE, &TVlkMovFrame::EvPlayMovie),
    owl::OnMessage(WM_EDITMOVIE, &TVlkMovFrame::EvEditMovie),
    owl::OnMessage(WM_STATUSMSG, &TVlkMovFrame::EvStatusMsg),
}};

TVlkMovFrame::TVlkMovFrame(TWindow* parent, const char* title, TWindow* client, bool track_menu_selection,
                           TModule* module)
    : TDecoratedFrame(parent, title, client, track_menu_selection, module)
{
    TScreenDC screen;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = GetDeviceCaps(screen, HORZRES);
    Attr.H = GetDeviceCaps(screen, VERTRES);
}

void TVlkMovFrame::SetupWindow()
{
    TDecoratedFrame::SetupWindow();
    Show(SW_SHOW);
}

LRESULT TVlkMovFrame::EvPlayMovie(WPARAM, LPARAM)
{
    Show(SW_SHOWNORMAL);
    static_cast<TVlkMovApp*>(GetApplication())->CmPlay();
    return 0;
}

LRESULT TVlkMovFrame::EvEditMovie(WPARAM, LPARAM)
{
    // Read before Show, which can activate the frame, so that an open dialog can be made active
    // again below.
    const HWND active = GetActiveWindow();
    Show(SW_SHOWNORMAL);
    if (IsWindowEnabled(HWindow)) {
        static_cast<TVlkMovApp*>(GetApplication())->CmEdit();
        return 0;
    }
    // A dialog of the player is open (it disables the frame): a second editor inside it would
    // save its movie and then be overwritten by the first one's OK. The open dialog stays active.
    if (active && active != HWindow)
        SetActiveWindow(active);
    return 0;
}

LRESULT TVlkMovFrame::EvStatusMsg(WPARAM code, LPARAM record_address)
{
    const auto* record = reinterpret_cast<const StatusMsgRec*>(record_address);
    // StatusBar is null until the application has made the bar; progress that arrives earlier is
    // dropped.
    if (StatusBar == nullptr || record == nullptr)
        return 0;
    switch (code) {
    case kStatusBegin:
        StatusBar->SetGaugeValue(0);
        // strnlen stops at the end of the array, so a text that fills it needs no terminating
        // zero.
        StatusBar->SetHintText(std::string(record->text, strnlen(record->text, sizeof record->text)).c_str());
        break;
    case kStatusEnd:
        // The full gauge is followed at once by an empty one, ready for the next task.
        StatusBar->SetGaugeValue(100);
        StatusBar->SetGaugeValue(0);
        break;
    default:
        // Step 1 of 4 gives 100 / 4 = 25 percent; a total of 0 or less shows 0 instead of
        // dividing.
        StatusBar->SetGaugeValue(record->total > 0 ? rtl::Div32(rtl::Mul32(record->current, 100), record->total) : 0);
        StatusBar->SetHintText("");
        break;
    }
    return 0;
}

void TVlkMovFrame::CmAbout()
{
    TDialog(this, "ABOUT").Execute();
}

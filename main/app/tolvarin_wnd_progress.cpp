// TTolvarinWnd: the progress display of WM_STATUSMSG, the busy state, the Stop button and the
// commands kept off while a stereogram is made.
#include <cstring>
#include <string>

#include "common/messages.h"
#include "common/status_message.h"
#include "main/app/tolvarin_wnd.h"
#include "platform/owl/command_enabler.h"
#include "platform/owl/control.h"
#include "platform/owl/gauge.h"
#include "platform/rtl/int16.h"
#include "platform/user/menu.h"

namespace {

// The record's text, which a sender may fill to the last character without a terminator.
std::string TextOf(const StatusMsgRec& record)
{
    // strnlen stops at the first terminator or at the end of the array, whichever comes first.
    return std::string(record.text, strnlen(record.text, sizeof record.text));
}

}  // namespace

LRESULT TTolvarinWnd::EvStatusMsg(WPARAM code, LPARAM record_address)
{
    const auto* record = reinterpret_cast<const StatusMsgRec*>(record_address);
    // The end message can come without a record because its case does not read one; the begin and
    // position cases dereference it.
    if (record == nullptr && code != kStatusEnd)
        return 0;
    switch (code) {
    case kStatusBegin:
        // A position of 0 takes the middle branch of ShowProgress, which shows "0 %" and grays the
        // controls.
        ShowProgress(100, 0, TextOf(*record).c_str());
        StopButton->EnableWindow(record->cancellable != 0);
        break;
    case kStatusEnd:
        ShowProgress(100, 100, "Done");
        // The total of 0 clears the texts and the gauge and enables the controls again, which the
        // full gauge of the call before does not do.
        ShowProgress(0, 0, "");
        StopButton->EnableWindow(false);
        break;
    case kStatusPosition:
    case kStatusPositionOnly:
        ShowProgress(record->total, record->current, TextOf(*record).c_str());
        break;
    default:
        break;
    }
    return 0;
}

// The numbers choose the state: total 0 is idle, otherwise current 0 is a start, and other values
// show progress without touching the controls.
void TTolvarinWnd::ShowProgress(std::int32_t total, std::int32_t current, const char* text)
{
    if (total == 0) {
        PercentText->SetText("");
        StatusText->SetText("");
        Gauge->SetValue(0);
        UpdateWindow();
        EnableControls(1);
    } else if (current == 0) {
        StatusText->SetText(text);
        PercentText->SetText("0 %");
        Gauge->SetValue(0);
        EnableControls(0);
    } else {
        // Multiplied before dividing, since whole-number division would lose the fraction: 50 of
        // 200 gives 5000 / 200 = 25. A negative total gives 0.
        const std::int32_t percent = total > 0 ? rtl::Div32(rtl::Mul32(current, 100), total) : 0;
        PercentText->SetText((std::to_string(percent) + " %").c_str());
        StatusText->SetText(text);
        Gauge->SetValue(rtl::Wrap16(percent));
    }
    Gauge->Invalidate(true);
    // Paints at once instead of waiting for the message loop, which may not run while work goes
    // on.
    Gauge->UpdateWindow();
}

void TTolvarinWnd::EnableControls(std::uint16_t on)
{
    const UINT state = on != 0 ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(Menu, 0, MF_BYPOSITION | state);
    EnableMenuItem(Menu, CM_EXIT, MF_BYCOMMAND | state);
    EnableMenuItem(GetSystemMenu(HWindow, FALSE), SC_CLOSE, MF_BYCOMMAND | state);
    for (TBButton* button : Buttons) {
        button->EnableWindow(on != 0);
        button->Show(SW_RESTORE);
        button->UpdateWindow();
    }
}

void TTolvarinWnd::CmStop()
{
    // The request is queued, not handled here. The button stays off until a begin message with
    // cancellable set turns it on.
    PostMessage(WM_CANCELWORK);
    StopButton->EnableWindow(false);
}

void TTolvarinWnd::BeginStereogramRun()
{
    // A count, not a flag: after two begins, one end still leaves 1.
    ++stereogram_runs_;
}

void TTolvarinWnd::EndStereogramRun()
{
    // An end without a begin leaves the count at 0.
    if (stereogram_runs_ > 0)
        --stereogram_runs_;
}

void TTolvarinWnd::CeNotWhileRunning(TCommandEnabler& enabler)
{
    if (StereogramRunning())
        enabler.Enable(false);
}

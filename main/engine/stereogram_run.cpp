/*
 * Brackets a stereogram run with a guard object whose constructor and destructor set and clear the
 * window's busy state. The chunk loop lets messages through between chunks, and these can raise
 * the flags that end the run or close the window.
 */
#include "main/engine/stereogram_run.h"

#include "common/pump_messages.h"
#include "main/engine/stereogram_progress.h"
#include "main/windows/velks_wnd.h"
#include "platform/bwcc/bwcc.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"

TStereogramRun::TStereogramRun(TVelksWnd& window) : window_(window)
{
    window_.working_ = true;
    window_.stop_requested_ = false;
}

TStereogramRun::~TStereogramRun()
{
    window_.working_ = false;
    if (window_.close_after_run_) {
        window_.close_after_run_ = false;
        // Posted, not sent, so the close is handled from the message queue and not inside this
        // destructor.
        PostMessage(window_.HWindow, WM_CLOSE, 0, 0);
    }
}

void TStereogramRun::CloseWindowAfterwards() { window_.close_after_run_ = true; }

// The pump runs first, so a stop request raised by a message it handles is seen at once.
bool TStereogramRun::PumpSaysStop(TVelksWnd& window) { return PumpMessages(window.FrameWnd) != 0 || window.stop_requested_; }

bool TStereogramRun::ShiftChunks(TVelksWnd& window, TStereogramProgress& progress, int height, int rows,
                                 const std::function<void(int y)>& shift_chunk)
{
    // rows must be positive, or y would never advance.
    for (int y = 0; y < height; y += rows) {
        shift_chunk(y);
        if (PumpSaysStop(window))
            return true;
        progress.Step(y);
    }
    return false;
}

void ReportRunFailure(TVelksWnd& window, const char* text)
{
    BWCCMessageBox(window.HWindow, text, "Error", MB_OK | MB_ICONEXCLAMATION);
}

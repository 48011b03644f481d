// The progress messages of one stereogram run, sent (never posted) to the main frame: begin,
// the phase text, a position after every 10 points of progress, and the end, which is sent
// whether the run completed or was stopped. Every message says the work may be cancelled.
#pragma once

#include <cstdint>

#include "common/status_message.h"
#include "platform/base/wintypes.h"

class TStereogramProgress {
public:
    explicit TStereogramProgress(HWND frame);

    void Begin();
    void Phase(const char* text);
    // The rows of width x height pixels are about to be shifted.
    void StartShifting(int width, int height);
    // The chunk starting at row y has been written.
    void Step(int y);
    void End();

private:
    void Send(WPARAM code);

    HWND frame_;
    StatusMsgRec record_;
    int width_ = 0;
    int height_ = 0;
    std::int64_t last_percent_ = 0;
};

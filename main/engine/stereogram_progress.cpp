/*
 * Reports a run's progress by sending the frame the address of one record that is reused for every
 * message. Sending returns after the frame has handled the message, so the record may be changed
 * straight afterwards. StartShifting must come before Step, which needs the size.
 */
#include "main/engine/stereogram_progress.h"

#include <cstring>

#include "platform/user/message_queue.h"

namespace {
constexpr std::int64_t kPercentStep = 10;

void SetText(StatusMsgRec& record, const char* text)
{
    std::strncpy(record.text, text, sizeof record.text - 1);
    record.text[sizeof record.text - 1] = '\0';
}
}  // namespace

TStereogramProgress::TStereogramProgress(HWND frame) : frame_(frame)
{
    record_.cancellable = 1;
}

void TStereogramProgress::Begin() { Send(kStatusBegin); }

void TStereogramProgress::Phase(const char* text)
{
    SetText(record_, text);
    Send(kStatusPosition);
}

void TStereogramProgress::StartShifting(int width, int height)
{
    width_ = width;
    height_ = height;
    // Nothing is sent here; the text and total travel in the record with the next message.
    SetText(record_, "Shifting Dots");
    record_.total = static_cast<std::int32_t>(std::int64_t(width) * height);
}

void TStereogramProgress::Step(int y)
{
    const std::int64_t total = std::int64_t(width_) * height_;
    // An empty picture would otherwise divide by zero below.
    if (total <= 0)
        return;
    // At 640 x 480, row 48 is 10 percent and is sent; the next message waits for row 96 or later.
    const std::int64_t percent = 100 * std::int64_t(width_) * y / total;
    if (percent < last_percent_ + kPercentStep)
        return;
    last_percent_ = percent;
    record_.current = static_cast<std::int32_t>(std::int64_t(width_) * y);
    Send(kStatusPositionOnly);
}

void TStereogramProgress::End() { Send(kStatusEnd); }

void TStereogramProgress::Send(WPARAM code) { SendMessage(frame_, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record_)); }

// The progress record the library sends to its status window, and the message that carries it.
// The record lives on the sender's stack: a receiver reads it only while it handles the message.
#pragma once

#include <cstdint>

#include "platform/base/wintypes.h"

inline constexpr UINT WM_STATUSMSG = 0x227;

// wParam of WM_STATUSMSG.
inline constexpr WPARAM kStatusBegin = 1;
inline constexpr WPARAM kStatusEnd = 2;
inline constexpr WPARAM kStatusPosition = 3;

struct StatusMsgRec {
    char text[40] = {};
    std::int32_t current = 0;
    std::int32_t total = 100;
    std::int16_t cancellable = 0;
};

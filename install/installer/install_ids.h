// INSTALL's private messages (each posted by a window to itself, both parameters 0) and the
// ids of the installer dialog's controls.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT WM_OPENSETUPDIALOG = 0x209;
inline constexpr UINT WM_READSETUPINI = 0x20A;

inline constexpr int IDC_DESTDIR = 101;
inline constexpr int IDC_LINE1 = 102;
inline constexpr int IDC_LINE2 = 103;
inline constexpr int IDC_LINE3 = 104;
inline constexpr int IDC_GAUGE = 105;  // an id of its own: texts set by id reach line 1
inline constexpr int IDC_GO = 251;
inline constexpr int IDC_STOP = 252;
inline constexpr int IDC_EXIT = 253;

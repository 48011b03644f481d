// The command ids of KINDAVO's menu "MM" and tool bar. A tool-bar button's glyph is the bitmap
// resource numbered like its command.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/owl/frame_window.h"

inline constexpr UINT CM_FILEOPEN = 24332;
inline constexpr UINT CM_FILESAVE = 24333;
inline constexpr UINT CM_EDITCOPY = 24323;  // no handler: always grayed
inline constexpr UINT CM_STOP = 1259;
inline constexpr UINT CM_PLAY = 1256;
inline constexpr UINT CM_NEXTFRAME = 1255;
inline constexpr UINT CM_EDIT = 1257;
inline constexpr UINT CM_TOOLBARPOSITION = 1268;
inline constexpr UINT CM_HELP = 1269;
inline constexpr UINT CM_ABOUT = 903;  // no menu item or button issues it

// The child id of the tool bar's window.
inline constexpr int kControlBarId = 1200;

// The command ids of TOLVARIN's menu "MM" and the ids of its toolbar buttons. A toolbar button
// id plus 1000 names its bitmap, plus 3000 its pressed bitmap.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT CM_FILEOPEN = 24332;
inline constexpr UINT CM_FILESAVE = 201;
inline constexpr UINT CM_PRINT = 203;
inline constexpr UINT CM_PRINTERSETUP = 204;
inline constexpr UINT CM_EDITCOPY = 221;
inline constexpr UINT CM_EDITPASTE = 223;
inline constexpr UINT CM_ZOOMIN = 101;
inline constexpr UINT CM_ZOOMOUT = 102;
inline constexpr UINT CM_MAKEVELKS = 103;
inline constexpr UINT CM_GRAYIMAGE = 104;
inline constexpr UINT CM_SETTINGS = 107;
inline constexpr UINT CM_PATTERNS = 111;
inline constexpr UINT CM_COLORTABLE = 110;
inline constexpr UINT CM_LOADMOVIE = 202;  // no handler: always grayed
inline constexpr UINT CM_EDITMOVIE = 106;
inline constexpr UINT CM_PLAYMOVIE = 108;
inline constexpr UINT CM_MATHVERSION = 398;
inline constexpr UINT CM_MATHCUSTOM = 399;  // no handler: always grayed
inline constexpr UINT CM_MATHFIGURE_FIRST = 301;  // one item per depth figure, 301 + index
inline constexpr UINT CM_MATHFIGURE_LAST = 330;
inline constexpr UINT CM_HELPINDEX = 901;
inline constexpr UINT CM_HELPTOPIC = 902;
inline constexpr UINT CM_GRAPHICSLIB = 905;
inline constexpr UINT CM_ABOUT = 903;

inline constexpr int IDB_OPEN = 251;
inline constexpr int IDB_SAVE = 252;
inline constexpr int IDB_ZOOMIN = 253;
inline constexpr int IDB_ZOOMOUT = 254;
inline constexpr int IDB_MAKEVELKS = 255;
inline constexpr int IDB_PLAYMOVIE = 256;
inline constexpr int IDB_COPY = 257;
inline constexpr int IDB_PRINT = 258;
inline constexpr int IDB_STOP = 259;
inline constexpr int IDB_HELP = 269;
inline constexpr int IDB_EXIT = 270;

// The private window messages of the two programs with a user interface and their frames. None
// carries a pointer across programs: WM_PLAYMOVIE and WM_EDITMOVIE, the only ones another
// program receives, have no parameters.
#pragma once

#include "platform/base/wintypes.h"

// Repaints the main frame and its MDI client at once; no parameters.
inline constexpr UINT WM_UPDATEFRAME = 0x20A;
// A picture window asks the main frame to save it; wParam is the picture window's handle.
inline constexpr UINT WM_SAVECHILD = 0x20F;
// Posted to the main frame by its Stop button; the message pump reports it as an abort.
inline constexpr UINT WM_CANCELWORK = 0x228;
// A picture window asks the main frame for its pattern collection; answers a pointer to it.
inline constexpr UINT WM_GETPATTERNS = 0x229;
// To the movie player's frame: show yourself and play, or show yourself and open the editor.
inline constexpr UINT WM_PLAYMOVIE = 0x231;
inline constexpr UINT WM_EDITMOVIE = 0x232;
// The colour table window tells the main frame that it closes; no parameters.
inline constexpr UINT WM_COLORWNDCLOSED = 0x233;

// WinHelp: the layer's help window in the calling program, a text browser showing a help file.
// A help file is HTML with one anchor <a name="keyword"> at the topic of each keyword; the top of
// the file is its contents. A file named without a folder is looked for beside the program, then
// in the Windows directory; any other name is a DOS path. A help file that is not there gets the
// layer's message box, owned by the calling window.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT HELP_QUIT = 0x0002;   // closes the help windows the calling window opened
inline constexpr UINT HELP_INDEX = 0x0003;  // the contents
inline constexpr UINT HELP_KEY = 0x0101;    // the topic of a keyword (data: the keyword's text)

// TRUE when the help window shows the file (or, for HELP_QUIT, always); FALSE for a missing
// file or another command. An unknown keyword shows the contents.
BOOL WinHelp(HWND window, const char* help_file, UINT command, LPARAM data);

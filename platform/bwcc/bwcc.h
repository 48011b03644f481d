// The custom-control library BWCC (bwcc.dll), as programs use it: its message box, its export
// with ordinal 11, the bitmap message of its buttons and its window classes. A program imports
// the library by linking the target bwcc_import; the program then does not start without it.
//
// Classes: "BorBtn" push buttons (OK 1, Cancel 2 and Help 998 show the library's own glyphs;
// other buttons show the program's bitmaps id + 1000 (normal) and id + 3000 (pressed) when
// they exist, or the bitmaps given by BBM_SETBITS, else their text), "BorStatic" texts,
// "BorShade" group frames and shades, and the dialog class "BorDlg".
#pragma once

#include "platform/base/wintypes.h"

inline constexpr const char* BWCC_BUTTON_CLASS = "BorBtn";
inline constexpr const char* BWCC_STATIC_CLASS = "BorStatic";
inline constexpr const char* BWCC_SHADE_CLASS = "BorShade";
inline constexpr const char* BWCC_DIALOG_CLASS = "BorDlg";

// BBM_SETBITS: lParam points to three bitmap handles (normal, pressed, focused); the sender
// keeps them and they must live as long as the button shows them.
inline constexpr UINT BBM_SETBITS = 0x040E;
// "BorBtn" style: a bitmap shown in place of a button (the bitmap of the id + 1000).
inline constexpr DWORD BWCC_BITMAP_STYLE = 0x8000;
// "BorShade" styles: a recessed group frame; with 0x8000 a raised shade.
inline constexpr DWORD BWCC_SHADE_GROUP = 0x0001;
inline constexpr DWORD BWCC_SHADE_RAISED = 0x8000;
// The id of BWCC's help button.
inline constexpr int BWCC_IDHELP = 998;

// Export 9: the message box with the library's look; the arguments and results of MessageBox.
extern "C" int BWCCMessageBox(HWND owner, const char* text, const char* caption, UINT style);
// Export 11: takes no arguments and changes nothing; answers the library's version (0x0200).
extern "C" UINT BWCCStartup();

// Menus: menu bars and popups as handles, items found by command id (searching popups too) or
// by position, their texts with "&" mnemonics, enabling and checks. A window's menu bar shows in
// its Qt window. When a popup opens, its window receives WM_INITMENUPOPUP (so the program can
// enable and gray items first); the highlighted item is told by WM_MENUSELECT (flags 0xFFFF and
// no menu when the menu closes); a chosen item posts WM_COMMAND with its id, or WM_SYSCOMMAND
// for the system menu. The system menu's Close (SC_CLOSE), when grayed, refuses every close.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_HELP = 0x4000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its popups.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// With MF_POPUP the id is the popup's handle value. InsertMenu inserts before the item named
// (by command or by position); position -1 (0xFFFF) appends.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, const char* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, const char* text);
// DeleteMenu destroys a popup it removes, RemoveMenu keeps it.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

// Returns the previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or -1 when there is no
// such item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags (MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR ...), or -1.
int GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies at most size - 1 characters of the item's text; returns the number copied.
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command id at the position; 0xFFFF for a popup, 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);

// The window's menu bar; setting one shows it, 0 removes it (the old menu is not destroyed).
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
// The window's system menu (Restore, Move, Size, Minimize, Maximize, Close); revert gives back
// the standard one.
HMENU GetSystemMenu(HWND window, BOOL revert);

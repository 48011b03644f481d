// Dialog boxes made from dialog templates of a module's resources, and the functions that work
// on their controls. Positions and sizes in a template are dialog units: x units are a quarter
// and y units an eighth of the dialog font's average character width and height. A modal
// dialog disables its owner and runs its own message loop until EndDialog; Tab and Shift+Tab
// move the focus between controls, arrow keys within a group, Enter presses the default button
// and Esc Cancel (IDCANCEL).
#pragma once

#include "platform/base/wintypes.h"
#include "platform/resource/resource_name.h"
#include "platform/user/message_box.h"  // the results IDOK, IDCANCEL ...

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog styles of templates.
inline constexpr DWORD DS_ABSALIGN = 0x01;
inline constexpr DWORD DS_SYSMODAL = 0x02;
inline constexpr DWORD DS_LOCALEDIT = 0x20;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_NOIDLEMSG = 0x100;

// The default push button of a dialog.
inline constexpr UINT DM_GETDEFID = 0x0400;
inline constexpr UINT DM_SETDEFID = 0x0401;
inline constexpr WORD DC_HASDEFID = 0x534B;

// The platform's dialog window class (when a template names none).
inline constexpr const char* DIALOG_CLASS = "#32770";

int DialogBox(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner, DLGPROC procedure);
// -1 when the template does not exist or the dialog cannot be made.
int DialogBoxParam(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner,
                   DLGPROC procedure, LPARAM param);
HWND CreateDialog(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner, DLGPROC procedure);
HWND CreateDialogParam(HINSTANCE instance, const platform::resource::ResourceName& name, HWND owner,
                       DLGPROC procedure, LPARAM param);
// Ends a modal dialog with the result once its procedure returns; false for other windows.
BOOL EndDialog(HWND dialog, int result);
// Applies the dialog's keyboard handling to a message for it or one of its controls, and
// dispatches the message when it is one; false when the message is not the dialog's.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
// The default processing of dialog windows; custom dialog classes call it.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog units to pixels with the dialog's font.
void MapDialogRect(HWND dialog, RECT* rect);

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

BOOL SetDlgItemText(HWND dialog, int id, const char* text);
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
// Decimal with optional blanks and sign before the digits; `translated` tells whether there
// was a number that fits.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks the other buttons from `first` to `last`.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

namespace platform::dialog {

// Registers a dialog window class of that name whose windows use the platform's dialog
// processing on the given background (BWCC's "BorDlg").
void RegisterDialogClass(const char* name, HBRUSH background);

}  // namespace platform::dialog

// The Open and Save file dialogs: a modal dialog on the layer's standard template, or on the
// caller's own (OFN_ENABLETEMPLATE) with the same control ids, that lists the files of the current
// directory matching the chosen filter (1120), the directory tree down to the current directory
// and its subdirectories (1121; a double click opens an entry), the drives C: and Z: (1137), the
// filters' descriptions (1136) and the current directory (1088).
//
// OK with the focus in the directory list opens its selected entry. Otherwise OK looks at the
// text of the file name edit (1152): a wildcard name (with or without a folder
// before it) lists that pattern, a drive or an existing directory is opened, and in each of these
// cases the dialog stays; any other name is a file, completed with the default extension when
// it has none and does not exist as typed. A file ends the dialog with its full DOS path, unless
// a flag asks for what is missing (OFN_PATHMUSTEXIST: its directory, OFN_FILEMUSTEXIST: the
// file); then a message box owned by the dialog says what is missing and the dialog stays. The
// process's current drive and directory follow the dialog, and stay where the chosen file is
// (with OFN_NOCHANGEDIR they go back to where they were when the dialog ends).
//
// The filter is pairs of a description and a pattern ("*.bmp", or several joined by ';'), each
// ended by a NUL, the list by a second NUL. nFilterIndex counts from 1; an index outside the
// list chooses the first filter, and the filter in use is stored back.
//
// A hook (OFN_ENABLEHOOK) sees every message of the dialog first, WM_INITDIALOG after the lists
// are filled (with the record as lParam); a nonzero answer keeps the dialog's own processing
// from running, so a hook takes over a command by answering it and leaves it by answering 0.
#pragma once

#include <vector>

#include "platform/base/wintypes.h"
#include "platform/commdlg/commdlg_error.h"
#include "platform/resource/templates.h"

using LPOFNHOOKPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
inline constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner;
    HINSTANCE hInstance;               // the module of lpTemplateName
    const char* lpstrFilter = nullptr;
    char* lpstrCustomFilter = nullptr;  // not used
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    char* lpstrFile = nullptr;   // in: a name for 1152 (or empty); out: the chosen full path
    DWORD nMaxFile = 0;
    char* lpstrFileTitle = nullptr;  // out: the chosen file's name without its directory
    DWORD nMaxFileTitle = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;  // the caption; null keeps the template's
    DWORD Flags = 0;
    UINT nFileOffset = 0;     // out: where the name starts in lpstrFile
    UINT nFileExtension = 0;  // out: where the extension starts (the NUL when there is none)
    const char* lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    LPOFNHOOKPROC lpfnHook = nullptr;
    const char* lpTemplateName = nullptr;  // a name or MAKEINTRESOURCE number in hInstance
};

// TRUE when the user chose a file; FALSE when the dialog was cancelled (CommDlgExtendedError 0)
// or failed (its reason; FNERR_BUFFERTOOSMALL leaves the size needed in the first two bytes of
// lpstrFile).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);

// The ids of the file dialog's controls, which callers' templates use as well.
namespace file_dialog_id {
inline constexpr int kReadOnly = 1040;
inline constexpr int kDirectory = 1088;
inline constexpr int kTypesLabel = 1089;
inline constexpr int kFileNameLabel = 1090;
inline constexpr int kDrivesLabel = 1091;
inline constexpr int kFiles = 1120;
inline constexpr int kDirectories = 1121;
inline constexpr int kTypes = 1136;
inline constexpr int kDrives = 1137;
inline constexpr int kFileName = 1152;
}  // namespace file_dialog_id

// The controls of the standard file dialog's layout, in dialog units, from the file name's label
// to the drives list: the part that a program's own file dialog template keeps as it is, adding
// its buttons and the read-only box where it wants them.
std::vector<platform::resource::DialogControl> FileDialogLayoutControls();

// A program's own file dialog templates with the file dialog's controls: an Open dialog, and a
// Save dialog without the read-only box that adds a New Directory button (222).
#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;
namespace id = file_dialog_id;

constexpr DWORD kTab = WS_TABSTOP;
// LBS_NOTIFY makes the list box report selections and double clicks to the dialog, and
// LBS_HASSTRINGS makes it keep the entries' text itself.
constexpr DWORD kList = LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | kTab;

// Registered for the module COMMDLG_TEST under both a name and a number. The order of the controls
// matters: Tab follows it, and a label's marked letter leads to the control after it, so Alt+N
// reaches the file name edit. Positions are in dialog units, which scale with the font. The types
// list has no CBS_SORT and keeps its order of adding, while the drives are sorted. SS_NOPREFIX
// shows an ampersand in a directory name as it is.
const platform::resource::DialogRegistration own_open{"COMMDLG_TEST", {"OPENPICTURE", 1536}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 36, .y = 24, .cx = 264, .cy = 134,
    .caption = "Open Picture", .font_face = "Helv", .point_size = 8,
    .controls = {
        DialogControl{"STATIC", "File &Name:", id::kFileNameLabel, 6, 6, 76, 9, SS_LEFT},
        DialogControl{"EDIT", "", id::kFileName, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | kTab},
        DialogControl{"LISTBOX", "", id::kFiles, 6, 32, 90, 68, kList},
        DialogControl{"STATIC", "", id::kDirectory, 110, 18, 92, 9, SS_NOPREFIX},
        DialogControl{"LISTBOX", "", id::kDirectories, 110, 32, 92, 68, kList},
        DialogControl{"STATIC", "List Files of &Type:", id::kTypesLabel, 6, 104, 90, 9, SS_LEFT},
        DialogControl{"COMBOBOX", "", id::kTypes, 6, 114, 90, 68, CBS_DROPDOWNLIST | WS_VSCROLL | kTab},
        DialogControl{"STATIC", "Dri&ves:", id::kDrivesLabel, 110, 104, 92, 9, SS_LEFT},
        DialogControl{"COMBOBOX", "", id::kDrives, 110, 114, 92, 68, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | kTab},
        DialogControl{"BUTTON", "&Read Only", id::kReadOnly, 208, 115, 50, 12, BS_AUTOCHECKBOX | kTab},
        DialogControl{"BUTTON", "OK", IDOK, 215, 13, 37, 25, BS_DEFPUSHBUTTON | kTab},
        DialogControl{"BUTTON", "Cancel", IDCANCEL, 215, 45, 37, 25, BS_PUSHBUTTON | kTab},
    }}};

// Known by number alone. It also leaves out the static labels, so the edit comes first in the tab
// order and no marked letter leads to the lists. The buttons stand 32 units apart, at 13, 45 and
// 77.
const platform::resource::DialogRegistration own_save{"COMMDLG_TEST", {1537}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 36, .y = 24, .cx = 264, .cy = 134,
    .caption = "Save", .font_face = "Helv", .point_size = 8,
    .controls = {
        DialogControl{"EDIT", "", id::kFileName, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | kTab},
        DialogControl{"LISTBOX", "", id::kFiles, 6, 32, 90, 68, kList},
        DialogControl{"STATIC", "", id::kDirectory, 110, 18, 92, 9, SS_NOPREFIX},
        DialogControl{"LISTBOX", "", id::kDirectories, 110, 32, 92, 68, kList},
        DialogControl{"COMBOBOX", "", id::kTypes, 6, 114, 90, 68, CBS_DROPDOWNLIST | WS_VSCROLL | kTab},
        DialogControl{"COMBOBOX", "", id::kDrives, 110, 114, 92, 68, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | kTab},
        DialogControl{"BUTTON", "OK", IDOK, 215, 13, 37, 25, BS_DEFPUSHBUTTON | kTab},
        DialogControl{"BUTTON", "Cancel", IDCANCEL, 215, 45, 37, 25, BS_PUSHBUTTON | kTab},
        DialogControl{"BUTTON", "New", 222, 215, 77, 37, 25, BS_PUSHBUTTON | kTab},
    }}};

}  // namespace

// KINDAVO's two file dialogs: "Open" (dialog 1537), the file-open dialog for movie files, and
// "Movie Editor" (dialog 101), the file-open dialog with the editor's controls for a frame's
// number, file and time, the Loop and Random switches and the movie file's name. Their file
// controls carry the numbers and styles of the common dialog's own file-open template.
#include <vector>

#include "platform/bwcc/bwcc.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;
namespace id = file_dialog_id;

// The edits, lists, boxes and buttons below take this style through the constants built on it.
// Labels, frames and icons go without it, so the Tab key passes them by.
constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// ES_AUTOHSCROLL lets a path longer than the 90-unit edit scroll as it is typed. ES_OEMCONVERT
// holds the text to characters that survive the change to the OEM character set and back.
constexpr DWORD kFileNameStyle = ES_AUTOHSCROLL | ES_OEMCONVERT | WS_BORDER | kTab;
// The owner draws the items, yet LBS_HASSTRINGS keeps their text in the list box, so LBS_SORT can
// order them without asking the owner to compare. LBS_DISABLENOSCROLL leaves the scroll bar
// visible but disabled when everything fits, so the list's width for text stays the same.
constexpr DWORD kListStyle =
    LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_DISABLENOSCROLL | WS_VSCROLL | WS_BORDER | kTab;
// A directory's name may hold an ampersand, which SS_NOPREFIX shows as it is instead of
// underlining the next letter. Without word wrap a long path is clipped at the right edge and
// stays on its one line.
constexpr DWORD kDirectoryStyle = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
// A drop-down list only offers its entries and takes no typed text. There is no CBS_SORT, so the
// file types stay in the order in which they are added.
constexpr DWORD kTypesStyle = CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL | kTab;
// As in the lists, CBS_HASSTRINGS goes with the owner drawing so that CBS_SORT has text to
// compare.
constexpr DWORD kDrivesStyle =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL | kTab;
constexpr DWORD kButton = BS_PUSHBUTTON | kTab;
// BS_PUSHBUTTON is zero, so leaving it out here still makes a push button.
constexpr DWORD kBitmapButton = BWCC_BITMAP_STYLE | kTab;

// The file dialog's layout, with the read-only box, BWCC OK and Cancel buttons in group frames and
// the program's icon at the right.
DialogTemplate OpenTemplate()
{
    // The controls' order in the template is also their Tab order, so the ones added below are
    // reached after those of the layout.
    std::vector<DialogControl> controls = FileDialogLayoutControls();
    // Each frame reaches two units beyond its button on every side: OK spans 215 to 252 across and
    // 13 to 38 down, its frame 213 to 254 and 11 to 40. Move or resize the two together.
    controls.insert(controls.end(), {
        DialogControl{"BUTTON", "&Read Only", id::kReadOnly, 208, 80, 50, 12, BS_AUTOCHECKBOX | kTab},
        DialogControl{BWCC_BUTTON_CLASS, "", IDOK, 215, 13, 37, 25, BS_DEFPUSHBUTTON | kTab},
        DialogControl{BWCC_BUTTON_CLASS, "", IDCANCEL, 215, 45, 37, 25, kButton},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 213, 11, 41, 29, BWCC_SHADE_GROUP},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 213, 43, 41, 29, BWCC_SHADE_GROUP},
        DialogControl{"STATIC", "I1", -1, 224, 102, 18, 20, SS_ICON},
    });
    // The list is moved into the template, so the local vector must not be read after this.
    return DialogTemplate{.style = kDialogStyle, .x = 36, .y = 24, .cx = 264, .cy = 134, .caption = "Open",
                          .font_face = "Helv", .point_size = 8, .controls = std::move(controls)};
}

// OpenTemplate runs while this file's static objects are initialised, so it must not count on
// static objects of other files being ready. TOLVARIN also has a dialog 1537; the module given
// first tells the two apart.
const platform::resource::DialogRegistration open_dialog{KINDAVO_RESOURCE_MODULE, {1537}, OpenTemplate()};

// This dialog lists its file controls itself and takes none from FileDialogLayoutControls, so a
// change to the shared layout does not reach it. The ids from file_dialog_id must stay on these
// controls whatever their place. The combo boxes' height of 68 includes the opened list, which is
// why 159 + 68 = 227 may exceed the dialog's height of 183. Frames 301 and 302 can be addressed by
// number; the controls numbered -1 share that value and cannot be told apart by it.
const platform::resource::DialogRegistration movie_editor{KINDAVO_RESOURCE_MODULE, {101}, DialogTemplate{
    .style = kDialogStyle, .x = 36, .y = 24, .cx = 264, .cy = 183,
    .caption = "Movie Editor", .font_face = "Helv", .point_size = 8,
    .controls = {
        DialogControl{"STATIC", "Frame Time(ms)", -1, 11, 7, 53, 8, SS_LEFT},
        DialogControl{"EDIT", "", 213, 64, 6, 29, 12, ES_AUTOHSCROLL | WS_BORDER | kTab},
        DialogControl{"BUTTON", "Loop", 212, 109, 7, 38, 12, BS_AUTOCHECKBOX | kTab},
        DialogControl{"BUTTON", "Random", 215, 144, 7, 51, 12, BS_AUTOCHECKBOX | kTab},
        DialogControl{"STATIC", "Frame No.:", -1, 8, 29, 38, 8, SS_LEFT},
        DialogControl{"EDIT", "", 222, 45, 28, 18, 12, ES_AUTOHSCROLL | WS_BORDER | kTab},
        DialogControl{BWCC_SHADE_CLASS, "", 301, 66, 24, 36, 20, BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", 211, 68, 26, 15, 16, kBitmapButton},
        DialogControl{BWCC_BUTTON_CLASS, "", 214, 85, 26, 15, 16, kBitmapButton},
        DialogControl{"STATIC", "Movie File:", -1, 112, 24, 39, 8, SS_LEFT},
        DialogControl{"EDIT", "", 216, 118, 33, 85, 12, ES_AUTOHSCROLL | WS_BORDER | kTab},
        DialogControl{BWCC_SHADE_CLASS, "", 302, 216, 13, 40, 28, BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", 221, 217, 14, 37, 25, kBitmapButton},
        DialogControl{"STATIC", "Frame &Name:", id::kFileNameLabel, 10, 51, 76, 9, SS_LEFT},
        DialogControl{"EDIT", "", id::kFileName, 10, 61, 90, 12, kFileNameStyle},
        DialogControl{"LISTBOX", "", id::kFiles, 11, 77, 90, 68, kListStyle},
        DialogControl{"STATIC", "&Directories:", -1, 114, 51, 92, 9, SS_LEFT},
        DialogControl{"STATIC", "", id::kDirectory, 114, 64, 92, 9, kDirectoryStyle},
        DialogControl{"LISTBOX", "", id::kDirectories, 113, 77, 92, 68, kListStyle},
        DialogControl{"STATIC", "List Files of &Type:", id::kTypesLabel, 6, 149, 90, 9, SS_LEFT},
        DialogControl{"COMBOBOX", "", id::kTypes, 10, 159, 90, 68, kTypesStyle},
        DialogControl{"STATIC", "Dri&ves:", id::kDrivesLabel, 106, 149, 92, 9, SS_LEFT},
        DialogControl{"COMBOBOX", "", id::kDrives, 114, 159, 92, 68, kDrivesStyle},
        DialogControl{BWCC_BUTTON_CLASS, "", IDOK, 217, 55, 37, 25, BS_DEFPUSHBUTTON | kTab},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 216, 54, 40, 27, BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", IDCANCEL, 217, 87, 37, 25, kButton},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 216, 86, 40, 27, BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", BWCC_IDHELP, 217, 117, 37, 26, kButton},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 216, 116, 40, 27, BWCC_SHADE_GROUP},
    }}};

}  // namespace

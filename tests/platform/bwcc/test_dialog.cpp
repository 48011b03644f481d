// A dialog of BWCC's classes with standard controls, shaped like the movie editor.
#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

// Marks the controls that the Tab key reaches; the static texts, the icon and the shades go
// without it.
constexpr DWORD tab = WS_TABSTOP;

// Constructed before main as a namespace-scope object, which makes the template available without
// a call from the tests. Each row gives class, text, id, x, y, width, height and style, with
// positions in dialog units. The tests address controls by id, so 212, 500, 501, 600, 1120, 1136
// and the three standard button ids must stay as they are, while -1 marks controls that are not
// looked up. Raised shades frame the buttons: the one at 216, 54 starts one unit left of and above
// the OK button at 217, 55.
const platform::resource::DialogRegistration editor{"BWCC_TEST", {"EDITOR"}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 36, .y = 24, .cx = 264, .cy = 183,
    .caption = "Movie Editor", .class_name = "BorDlg", .font_face = "Helv", .point_size = 8,
    .controls = {
        DialogControl{"STATIC", "Frame Time(ms)", -1, 11, 7, 53, 8, SS_LEFT},
        DialogControl{"EDIT", "100", 213, 64, 6, 29, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"BUTTON", "Loop", 212, 109, 7, 38, 12, BS_AUTOCHECKBOX | tab},
        DialogControl{"BUTTON", "Random", 215, 144, 7, 51, 12, BS_AUTOCHECKBOX | tab},
        DialogControl{"BorShade", "", 301, 66, 24, 36, 20, BWCC_SHADE_GROUP},
        DialogControl{"BorBtn", "Button", 500, 68, 26, 30, 16, tab},
        DialogControl{"STATIC", "Movie File:", -1, 112, 24, 39, 8, SS_LEFT},
        DialogControl{"EDIT", "movvelks.vmv", 216, 118, 33, 85, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"BorShade", "Frames", -1, 6, 48, 100, 100, BWCC_SHADE_GROUP},
        DialogControl{"LISTBOX", "", 1120, 11, 60, 90, 68, LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | tab},
        DialogControl{"COMBOBOX", "", 1136, 114, 60, 92, 68, CBS_DROPDOWNLIST | tab},
        DialogControl{"BorShade", "", -1, 216, 54, 40, 27, BWCC_SHADE_GROUP | BWCC_SHADE_RAISED},
        DialogControl{"BorBtn", "Button", IDOK, 217, 55, 37, 25, 1 | tab},
        DialogControl{"BorShade", "", -1, 216, 86, 40, 27, BWCC_SHADE_GROUP | BWCC_SHADE_RAISED},
        DialogControl{"BorBtn", "Button", IDCANCEL, 217, 87, 37, 25, tab},
        DialogControl{"BorShade", "", -1, 216, 116, 40, 27, BWCC_SHADE_GROUP | BWCC_SHADE_RAISED},
        DialogControl{"BorBtn", "Button", BWCC_IDHELP, 217, 117, 37, 26, tab},
        DialogControl{"BorBtn", "Given", 501, 114, 100, 37, 25, tab},
        DialogControl{"STATIC", "I1", 600, 170, 100, 18, 20, SS_ICON},
    }}};

}  // namespace

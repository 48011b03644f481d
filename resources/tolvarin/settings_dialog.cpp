// TOLVARIN's settings dialog "SETT" (dialog 4): the picture size, gap, displacements and depth
// range in a "Dimensions" frame, the markers, texture, depth source and scan method in an
// "Options" frame, and below them "Restore Defaults", OK and Cancel.
#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

constexpr DWORD kTab = WS_TABSTOP;
// There is no ES_NUMBER, so a sign or any other character can be typed, and ES_AUTOHSCROLL takes
// more digits than the narrow edits can show. WS_GROUP is left to the single control that opens a
// group.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | kTab;
// SS_LEFT wraps text that is too long, and at a height of 8 units a second line would be out of
// sight, so a longer label needs a wider control.
constexpr DWORD kLabel = SS_LEFT;

// Order matters here, for it sets both the Tab order and the groups. A group runs from one
// WS_GROUP control up to the next, so "Depth by Color" and "Depth by Brightness" form one group
// that ends before the combo box, and checking one clears the other. A further depth source
// belongs directly after 112, without WS_GROUP. Only the first radio button is given a tab stop;
// the arrow keys move within the group. The edits' numbers do not follow their places: reading
// down from Width they are 104, 105, 107, 101, 102, 110, 103 and 114. The combo box's height of 42
// includes its opened list.
const platform::resource::DialogRegistration settings_dialog{TOLVARIN_RESOURCE_MODULE, {"SETT", 4}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 66, .y = 58, .cx = 241, .cy = 174,
    .caption = "VELKS Settings", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{BWCC_SHADE_CLASS, "Dimensions", -1, 3, 3, 139, 121, BWCC_SHADE_GROUP},
        DialogControl{"STATIC", "Width", -1, 11, 22, 24, 8, kLabel},
        DialogControl{"EDIT", "", 104, 37, 21, 27, 12, kEdit | WS_GROUP},
        DialogControl{"STATIC", "Height", -1, 80, 23, 27, 8, kLabel},
        DialogControl{"EDIT", "", 105, 108, 21, 27, 12, kEdit},
        DialogControl{"EDIT", "", 107, 18, 39, 26, 12, kEdit},
        DialogControl{"STATIC", "Gap Value", -1, 49, 41, 50, 8, kLabel},
        DialogControl{"EDIT", "", 101, 18, 55, 20, 12, kEdit},
        DialogControl{"STATIC", "Horizontal displacement", -1, 44, 57, 94, 8, kLabel},
        DialogControl{"EDIT", "", 102, 18, 70, 20, 12, kEdit},
        DialogControl{"STATIC", "Vertical displacement", -1, 44, 73, 94, 8, kLabel},
        DialogControl{"EDIT", "", 110, 18, 85, 20, 12, kEdit},
        DialogControl{"STATIC", "Angular displacement", -1, 44, 88, 94, 8, kLabel},
        DialogControl{"STATIC", "Zmin", -1, 13, 106, 21, 8, kLabel},
        DialogControl{"EDIT", "", 103, 35, 104, 27, 12, kEdit},
        DialogControl{"STATIC", "Zmax", -1, 81, 106, 22, 8, kLabel},
        DialogControl{"EDIT", "", 114, 104, 104, 27, 12, kEdit},
        DialogControl{BWCC_SHADE_CLASS, "Options", 301, 145, 3, 91, 121, BWCC_SHADE_GROUP},
        DialogControl{"BUTTON", "Markers", 109, 152, 16, 38, 11, BS_AUTOCHECKBOX | WS_GROUP | kTab},
        DialogControl{"BUTTON", "Use Open Bitmap", 111, 152, 30, 72, 11, BS_AUTOCHECKBOX | kTab},
        DialogControl{"BUTTON", "Depth by Color", 108, 152, 46, 67, 12, BS_AUTORADIOBUTTON | WS_GROUP | kTab},
        DialogControl{"BUTTON", "Depth by Brightness", 112, 152, 60, 78, 12, BS_AUTORADIOBUTTON},
        DialogControl{"STATIC", "VELKS Scan Method", -1, 151, 77, 80, 8, kLabel},
        DialogControl{"COMBOBOX", "", 113, 152, 87, 79, 42, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | kTab},
        DialogControl{"BUTTON", "Restore Defaults", 106, 86, 127, 68, 11, BS_AUTOCHECKBOX | WS_GROUP | kTab},
        DialogControl{BWCC_BUTTON_CLASS, "OK", IDOK, 82, 142, 38, 25, BS_DEFPUSHBUTTON | WS_GROUP | kTab},
        DialogControl{BWCC_BUTTON_CLASS, "Cancel", IDCANCEL, 124, 143, 35, 24, BS_PUSHBUTTON | kTab},
    }}};

}  // namespace

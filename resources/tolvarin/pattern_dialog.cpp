// TOLVARIN's pattern dialog "PATT" (dialog 2): the picture of the current pattern on a bitmap
// button in a frame, its number above it, and the Next, Prev, Add and Delete buttons in a second
// frame, which show the bitmaps id + 1000 and id + 3000.
#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;

const platform::resource::DialogRegistration pattern_dialog{TOLVARIN_RESOURCE_MODULE, {"PATT", 2}, DialogTemplate{
    .style = WS_VISIBLE | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 58, .y = 56, .cx = 145, .cy = 145,
    .caption = "Select Pattern", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{"STATIC", "Pattern Number", 311, 9, 6, 72, 7, kChild | SS_CENTER},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 6, 16, 77, 82, kChild | BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", 501, 16, 26, 57, 62, kButton | BWCC_BITMAP_STYLE},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 88, 7, 50, 91, kChild | BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "Next", 301, 95, 11, 37, 19, kButton},
        DialogControl{BWCC_BUTTON_CLASS, "Prev", 302, 95, 32, 37, 19, kButton},
        DialogControl{BWCC_BUTTON_CLASS, "Add", 303, 95, 54, 37, 19, kButton},
        DialogControl{BWCC_BUTTON_CLASS, "Delete", 304, 95, 75, 37, 19, kButton},
        DialogControl{BWCC_BUTTON_CLASS, "OK", IDOK, 28, 108, 37, 25, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        DialogControl{BWCC_BUTTON_CLASS, "Cancel", IDCANCEL, 75, 108, 37, 25, kButton},
    }}};

}  // namespace

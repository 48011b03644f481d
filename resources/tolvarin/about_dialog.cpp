// TOLVARIN's About dialog "ABOUT" (dialog 1): the splash picture 1250 on the bitmap button 250 in
// a frame, and below it, in a second frame, the program's icon in a small frame of its own and
// BWCC's OK button.
#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const platform::resource::DialogRegistration about_dialog{TOLVARIN_RESOURCE_MODULE, {"ABOUT", 1}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_VISIBLE, .x = 71, .y = 15, .cx = 233, .cy = 275,
    .caption = "About", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{BWCC_BUTTON_CLASS, "Button", IDOK, 97, 244, 38, 26, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 4, 3, 225, 193, kChild | BWCC_SHADE_GROUP},
        DialogControl{"STATIC", "I1", -1, 179, 210, 18, 20, kChild | SS_ICON},
        DialogControl{BWCC_SHADE_CLASS, "", 102, 176, 207, 24, 26, kChild | BWCC_SHADE_GROUP},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 4, 200, 225, 38, kChild | BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", 250, 15, 5, 198, 185, kChild | BWCC_BITMAP_STYLE},
    }}};

}  // namespace

// KINDAVO's About dialog "ABOUT": the About picture 1250 on the bitmap button 250 in a frame, and
// below it, in a second frame, BWCC's OK button and the program's icon in a small frame of its
// own.
#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const platform::resource::DialogRegistration about_dialog{KINDAVO_RESOURCE_MODULE, {"ABOUT"}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, .x = 72, .y = 48, .cx = 285, .cy = 210,
    .caption = "About", .class_name = BWCC_DIALOG_CLASS, .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{BWCC_BUTTON_CLASS, "OK", IDOK, 125, 180, 38, 26, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 4, 4, 278, 130, kChild | BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "", 250, 10, 8, 263, 126, kChild | BWCC_BITMAP_STYLE},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 4, 138, 278, 38, kChild | BWCC_SHADE_GROUP},
        DialogControl{"STATIC", "I1", -1, 249, 148, 18, 20, kChild | SS_ICON},
        DialogControl{BWCC_SHADE_CLASS, "", 102, 246, 145, 24, 26, kChild | BWCC_SHADE_GROUP},
    }}};

}  // namespace

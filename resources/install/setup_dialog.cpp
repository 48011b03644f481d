// INSTALL's dialog "SETUP": three lines of text and the destination's edit in a shaded frame,
// the Go, Stop and Exit bitmap buttons, and three icons below them (a computer with an
// installation box, an arrow, a random-dot picture). The gauge is made by the dialog itself.
#include "install/installer/install_ids.h"
#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

constexpr DWORD kBitmapButton = 0x2000;

const platform::resource::DialogRegistration setup_dialog{TOLVARIN_RESOURCE_MODULE, {"SETUP"}, DialogTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT, .x = 91, .y = 67, .cx = 188, .cy = 158,
    .caption = "Setup", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        // The frame goes first, so it lies behind the edit and the texts it frames.
        DialogControl{BWCC_SHADE_CLASS, "", -1, 11, 7, 165, 72, BWCC_SHADE_RAISED | BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "Button", IDC_GO, 20, 106, 48, 20, kBitmapButton},
        DialogControl{BWCC_BUTTON_CLASS, "Button", IDC_STOP, 71, 106, 47, 19, kBitmapButton},
        DialogControl{BWCC_BUTTON_CLASS, "Button", IDC_EXIT, 121, 106, 47, 19, kBitmapButton | BS_DEFPUSHBUTTON},
        DialogControl{"STATIC", "I1", -1, 59, 132, 18, 20, SS_ICON},
        DialogControl{"STATIC", "I3", -1, 85, 132, 18, 20, SS_ICON},
        DialogControl{"STATIC", "I2", -1, 111, 133, 18, 20, SS_ICON},
        DialogControl{"EDIT", "", IDC_DESTDIR, 31, 62, 125, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        DialogControl{"STATIC", "", IDC_LINE1, 27, 12, 134, 8, SS_LEFT},
        DialogControl{"STATIC", "", IDC_LINE2, 27, 28, 134, 8, SS_CENTER},
        DialogControl{"STATIC", "", IDC_LINE3, 27, 46, 134, 8, SS_LEFT},
    }}};

}  // namespace

// TOLVARIN's file dialogs on the file dialog's layout: "Open" (1536) and "Save" (1537), with
// BWCC OK and Cancel buttons in group frames; Save adds the bitmap button New (222), a yellow
// folder and the word New, in a third frame.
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

constexpr DWORD kTab = WS_TABSTOP;

// The file dialog's layout, with the read-only box and BWCC OK and Cancel buttons in group frames
// at the right.
std::vector<DialogControl> FileControls()
{
    std::vector<DialogControl> controls = FileDialogLayoutControls();
    controls.insert(controls.end(), {
        DialogControl{"BUTTON", "&Read Only", id::kReadOnly, 208, 115, 50, 12, BS_AUTOCHECKBOX | kTab},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 213, 11, 41, 29, BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "OK", IDOK, 215, 13, 37, 25, BS_DEFPUSHBUTTON | WS_GROUP | kTab},
        DialogControl{BWCC_SHADE_CLASS, "", -1, 213, 43, 41, 29, BWCC_SHADE_GROUP},
        DialogControl{BWCC_BUTTON_CLASS, "Cancel", IDCANCEL, 215, 45, 37, 25, BS_PUSHBUTTON | WS_GROUP | kTab},
    });
    return controls;
}

DialogTemplate FileDialog(const char* caption, std::vector<DialogControl> added)
{
    std::vector<DialogControl> controls = FileControls();
    controls.insert(controls.end(), added.begin(), added.end());
    return DialogTemplate{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 36, .y = 24, .cx = 264,
                          .cy = 134, .caption = caption, .font_face = "Helv", .point_size = 8,
                          .controls = std::move(controls)};
}

const platform::resource::DialogRegistration open_dialog{TOLVARIN_RESOURCE_MODULE, {1536}, FileDialog("Open", {})};
const platform::resource::DialogRegistration save_dialog{TOLVARIN_RESOURCE_MODULE, {1537}, FileDialog("Save", {
    DialogControl{BWCC_SHADE_CLASS, "", -1, 213, 75, 41, 29, BWCC_SHADE_GROUP},
    DialogControl{BWCC_BUTTON_CLASS, "New", 222, 215, 77, 37, 25, BS_PUSHBUTTON | BWCC_BITMAP_STYLE | WS_GROUP | kTab},
})};

}  // namespace

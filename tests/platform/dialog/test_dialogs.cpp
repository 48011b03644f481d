/*
 * Registers three dialog templates under the module name DIALOG_TEST, so that tests can open them
 * as a program opens its own dialog resources. They are constants at namespace scope, constructed
 * during static initialization, so no test has to call anything here first. The control ids come
 * from the shared header, and some, such as kLabel and kWidth, recur in more than one template, so
 * a lookup by id needs the right dialog's handle.
 */
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"
#include "tests/platform/dialog/test_dialogs.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;
using namespace test_dialog;

// The Tab key skips controls without this style; here those are the labels and the second radio
// button.
constexpr DWORD tab = WS_TABSTOP;

// Positions and sizes are in dialog units, a quarter of the font's average character width across
// and an eighth of its height down, so the 24 by 8 label is six characters wide and one high.
// WS_GROUP on the first radio button starts their group and WS_GROUP on the combo box ends it. Use
// Open Bitmap is a plain BS_CHECKBOX, whose mark the program must change itself, unlike the
// automatic boxes.
const platform::resource::DialogRegistration settings{"DIALOG_TEST", {"SETT", 4}, DialogTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .x = 66, .y = 58, .cx = 241, .cy = 174,
    .caption = "VELKS Settings", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{"BUTTON", "OK", IDOK, 82, 142, 38, 25, BS_DEFPUSHBUTTON | tab},
        DialogControl{"BUTTON", "Cancel", IDCANCEL, 124, 143, 35, 24, BS_PUSHBUTTON | tab},
        DialogControl{"STATIC", "Width", kLabel, 11, 22, 24, 8, SS_LEFT},
        DialogControl{"EDIT", "", kWidth, 37, 21, 27, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"EDIT", "", kHeight, 108, 21, 27, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"BUTTON", "Restore Defaults", kRestore, 86, 127, 68, 11, BS_AUTOCHECKBOX | tab},
        DialogControl{"BUTTON", "Markers", kMarkers, 152, 16, 38, 11, BS_AUTOCHECKBOX | tab},
        DialogControl{"BUTTON", "Use Open Bitmap", kUseBitmap, 152, 30, 72, 11, BS_CHECKBOX | tab},
        DialogControl{"BUTTON", "Depth by Color", kByColour, 152, 46, 67, 12, BS_AUTORADIOBUTTON | WS_GROUP | tab},
        DialogControl{"BUTTON", "Depth by Brightness", kByBrightness, 152, 60, 78, 12, BS_AUTORADIOBUTTON},
        DialogControl{"COMBOBOX", "", kMethod, 152, 87, 79, 42, CBS_DROPDOWNLIST | WS_GROUP | tab},
        DialogControl{"LISTBOX", "", kFiles, 6, 40, 90, 68, LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | tab},
    }}};

// The first tab stop is an edit with a text.
const platform::resource::DialogRegistration size{"DIALOG_TEST", {"SIZE", 4}, DialogTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, .x = 20, .y = 20, .cx = 120, .cy = 60,
    .caption = "Size", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{"STATIC", "Width", kLabel, 6, 8, 24, 8, SS_LEFT},
        DialogControl{"EDIT", "400", kWidth, 32, 6, 30, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"EDIT", "300", kHeight, 70, 6, 30, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"BUTTON", "OK", IDOK, 40, 30, 38, 20, BS_DEFPUSHBUTTON | tab},
    }}};

// A dialog whose texts mark mnemonics.
const platform::resource::DialogRegistration name{"DIALOG_TEST", {"NAME", 5}, DialogTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, .x = 20, .y = 20, .cx = 120, .cy = 50,
    .caption = "Name", .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {
        DialogControl{"STATIC", "&Name:", kLabel, 6, 0, 60, 6, SS_LEFT},
        DialogControl{"EDIT", "400", kName, 6, 6, 60, 12, ES_AUTOHSCROLL | WS_BORDER | tab},
        DialogControl{"BUTTON", "&Keep", kKeep, 6, 24, 60, 12, BS_AUTOCHECKBOX | tab},
        DialogControl{"BUTTON", "&OK", IDOK, 70, 6, 38, 14, BS_DEFPUSHBUTTON | tab},
    }}};

}  // namespace

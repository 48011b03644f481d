// The test program's menu (commands that the frame, its client, the application or nobody
// handles) and a small dialog.
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/registrar.h"
#include "platform/user/window.h"

namespace {

using platform::resource::MenuItem;

const platform::resource::MenuRegistration main_menu{"OWL_WINDOW_TEST", {"MM", 1}, {{
    MenuItem("&File", {MenuItem("&Open", 24332), MenuItem("&Save", 24333), MenuItem("&Copy", 24323),
                       MenuItem("&Play", 1256), MenuItem::Separator(), MenuItem("E&xit", 24310)}),
    MenuItem("&Help", {MenuItem("&About", 903), MenuItem("&Custom", 399, MenuItem::State::Grayed)}),
}}};

// The MDI tests choose items by popup position and id, so Graphics must stay first and Window
// second. The ids of Cascade and Close All must equal CM_CASCADECHILDREN and CM_CLOSECHILDREN, and
// 101 and 110 must match the response tables there.
const platform::resource::MenuRegistration mdi_menu{"OWL_WINDOW_TEST", {"MDI"}, {{
    MenuItem("&Graphics", {MenuItem("Zoom &In", 101), MenuItem("Color &Table", 110)}),
    MenuItem("&Window", {MenuItem("&Cascade", 24361), MenuItem("&Tile", 24362), MenuItem("Arrange &Icons", 24364),
                         MenuItem("C&lose All", 24365, MenuItem::State::Grayed)}),
}}};

// The string's number is the id of Open in the main menu, which ties the hint to that command.
const platform::resource::StringRegistration hints{"OWL_WINDOW_TEST", {{{24332, "Opens a movie"}}}};

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;

// Positions and sizes are in dialog units, not pixels. The edit control is the first tab stop, and
// the buttons use IDOK and IDCANCEL, the ids that Enter and Escape produce in a dialog.
const platform::resource::DialogRegistration name_dialog{"OWL_WINDOW_TEST", {"NAME", 7}, DialogTemplate{
    .style = WS_POPUP | WS_CAPTION | DS_MODALFRAME, .x = 10, .y = 10, .cx = 120, .cy = 60, .caption = "Name",
    .controls = {
        DialogControl{"EDIT", "", 101, 5, 5, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        DialogControl{"BUTTON", "Markers", 102, 5, 20, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
        DialogControl{"BUTTON", "OK", IDOK, 5, 40, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        DialogControl{"BUTTON", "Cancel", IDCANCEL, 50, 40, 40, 14, WS_TABSTOP},
    }}};

}  // namespace

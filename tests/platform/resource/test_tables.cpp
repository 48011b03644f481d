// Tables of the test program's own module, and a second module that reuses its numbers.
#include "platform/resource/registrar.h"

namespace {

using platform::resource::DialogControl;
using platform::resource::DialogTemplate;
using platform::resource::MenuItem;

// The module name must equal the test executable's name in capitals, or ProgramInstance() finds
// none of these tables. The tests read the popup's items by position.
const platform::resource::MenuRegistration main_menu{"RESOURCE_TEST", {"MM", 1}, {{
    MenuItem("&File", {MenuItem("&Open", 24332), MenuItem::Separator(), MenuItem("E&xit", 24310)}),
    MenuItem("&Custom", 399, MenuItem::State::Grayed),
}}};

const platform::resource::DialogRegistration about{"RESOURCE_TEST", {"ABOUT", 1}, DialogTemplate{
    .style = 0x80C00000, .x = 71, .y = 15, .cx = 233, .cy = 275, .caption = "About",
    .font_face = "MS Sans Serif", .point_size = 8,
    .controls = {DialogControl{"BorBtn", "Button", 1, 97, 244, 38, 26, 0x50010001}}}};

// Number 1 is also the About dialog's, which lets a lookup that ignores the module be noticed.
const platform::resource::DialogRegistration other_about{"OTHER", {1}, DialogTemplate{.caption = "Other"}};

// The first text must stay longer than the seven characters the LoadString test has room for.
const platform::resource::StringRegistration strings{"RESOURCE_TEST", {{{24332, "Opens a movie"}, {7, "Seven"}}}};

}  // namespace

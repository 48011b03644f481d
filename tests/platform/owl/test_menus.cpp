// The test program's menu: commands that the frame, its client, the application or nobody
// handles.
#include "platform/resource/registrar.h"

namespace {

using platform::resource::MenuItem;

const platform::resource::MenuRegistration main_menu{"OWL_WINDOW_TEST", {"MM", 1}, {{
    MenuItem("&File", {MenuItem("&Open", 24332), MenuItem("&Save", 24333), MenuItem("&Copy", 24323),
                       MenuItem("&Play", 1256), MenuItem::Separator(), MenuItem("E&xit", 24310)}),
    MenuItem("&Help", {MenuItem("&About", 903), MenuItem("&Custom", 399, MenuItem::State::Grayed)}),
}}};

}  // namespace

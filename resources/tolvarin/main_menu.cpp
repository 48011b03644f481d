// TOLVARIN's menu bar "MM" (menu 1). The "&Math VELKS" popup gets one item per depth figure at
// set-up; the platform appends the list of MDI children to the "&Window" popup.
#include "platform/resource/registrar.h"

namespace {

using platform::resource::MenuItem;
// An item in this state is drawn gray and cannot be chosen until code enables it.
constexpr auto Grayed = MenuItem::State::Grayed;

// An item's number is what its WM_COMMAND message carries, so a number must not be used twice in
// this bar. Open and Exit have the same numbers as in KINDAVO's menu, 24332 and 24310, but Save
// does not: 201 here, 24333 there. The separator that ends the "&Math VELKS" popup divides its two
// fixed items from the ones appended at set-up, so a new fixed item belongs above it.
const platform::resource::MenuRegistration main_menu{TOLVARIN_RESOURCE_MODULE, {"MM", 1}, {{
    MenuItem("&File", {
        MenuItem("&Open", 24332),
        MenuItem("&Save", 201),
        MenuItem("&Print", 203),
        MenuItem("P&rinter Setup", 204),
        MenuItem::Separator(),
        MenuItem("E&xit", 24310),
    }),
    MenuItem("&Edit", {
        MenuItem("&Copy", 221),
        MenuItem("&Paste", 223),
    }),
    MenuItem("&Graphics", {
        MenuItem("Zoom &In", 101),
        MenuItem("Zoom &Out", 102),
        MenuItem::Separator(),
        MenuItem("&Make VELKS", 103),
        MenuItem("&Gray Image", 104),
        MenuItem("&VELKS Settings", 107),
        MenuItem("VELKS &Patterns", 111),
        MenuItem("Color &Table", 110),
        MenuItem::Separator(),
        MenuItem("&Load Movie", 202, Grayed),
        MenuItem("&Edit Movie", 106),
        MenuItem("&Play Movie", 108),
    }),
    MenuItem("&Math VELKS", {
        MenuItem("&Version", 398),
        MenuItem("&Custom", 399, Grayed),
        MenuItem::Separator(),
    }),
    MenuItem("&Window", {
        MenuItem("&Cascade", 24361, Grayed),
        MenuItem("&Tile", 24362, Grayed),
        MenuItem("Arrange &Icons", 24364, Grayed),
        MenuItem("C&lose All", 24365, Grayed),
    }),
    MenuItem("&Help", {
        MenuItem("&Index", 901),
        MenuItem("&VELKS", 902),
        MenuItem::Separator(),
        MenuItem("&Graphics Lib", 905),
        MenuItem("&About", 903),
    }),
}}};

}  // namespace

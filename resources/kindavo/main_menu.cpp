// KINDAVO's menu bar "MM": one popup with the player's commands. Copy has no handler, so it
// stays gray.
#include "platform/resource/registrar.h"

namespace {

using platform::resource::MenuItem;

const platform::resource::MenuRegistration main_menu{KINDAVO_RESOURCE_MODULE, {"MM"}, {{
    MenuItem("&File", {
        MenuItem("&Open", 24332),
        MenuItem("&Save", 24333),
        MenuItem("&Copy", 24323),
        MenuItem("&Play", 1256),
        MenuItem("&Stop", 1259),
        MenuItem("&Edit", 1257),
        MenuItem::Separator(),
        MenuItem("E&xit", 24310),
    }),
}}};

}  // namespace

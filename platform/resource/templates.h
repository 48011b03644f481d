// The resource kinds that programs write as C++ tables: menus, dialog templates and string
// tables. Texts, ids, positions, styles and class names are kept exactly as a program gives
// them; the window manager turns them into menus and dialogs when they are loaded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"

namespace platform::resource {

// One item of a menu: a command, a separator or a popup with items of its own.
struct MenuItem {
    enum class State { Enabled, Grayed };

    std::string text{};
    WORD id = 0;
    State state = State::Enabled;
    bool separator = false;
    std::vector<MenuItem> popup{};

    MenuItem(std::string text, WORD id, State state = State::Enabled)
        : text(std::move(text)), id(id), state(state) {}
    MenuItem(std::string text, std::vector<MenuItem> items, State state = State::Enabled)
        : text(std::move(text)), state(state), popup(std::move(items)) {}

    static MenuItem Separator()
    {
        MenuItem item("", 0);
        item.separator = true;
        return item;
    }
    bool IsPopup() const { return !popup.empty(); }
};

// A menu bar (or popup) template: its items in order.
struct MenuTemplate {
    std::vector<MenuItem> items{};
};

// One control of a dialog template. Positions and sizes are in dialog units; an id of -1
// means "no id". For icon statics the text names the icon resource. The style is the control's
// own (BS_..., ES_..., WS_TABSTOP, WS_GROUP ...); every control is made a visible child.
struct DialogControl {
    std::string class_name{};
    std::string text{};
    int id = -1;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD style = 0;
};

// A dialog template: the dialog's style, position and size in dialog units, caption, window
// class (empty for the platform's dialog class), font and controls in tab order.
struct DialogTemplate {
    DWORD style = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    std::string caption{};
    std::string class_name{};
    std::string font_face{};
    WORD point_size = 0;
    std::vector<DialogControl> controls{};
};

// A string table: texts by number.
struct StringTable {
    std::map<WORD, std::string> strings{};
};

// Image files embedded into a module: the bytes of a BMP, icon or cursor file.
enum class ImageKind { Bitmap, Icon, Cursor };

}  // namespace platform::resource

// Private: registered window classes. Besides the class record a class may name how its
// windows' client widgets are made (the MDI client's area, the controls' Qt widgets); classes
// without a maker get the layer's own client surface with a backing store.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "platform/user/window.h"

namespace platform::user {

// Makes the client widget of a new window of the class inside the given Qt parent.
using ClientWidgetMaker = std::function<QWidget*(HWND window, QWidget* parent)>;

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    WNDCLASS record;  // lpszClassName and lpszMenuName point into the strings below
    std::string menu_name;
    ClientWidgetMaker make_client;
};

// The class of that name (any case), or null.
WindowClass* FindWindowClass(const char* name);
// Registers a class of the layer whose windows get their client widget from the maker; used by
// the layer's own classes (MDI client, controls). Returns its atom, 0 when the name exists.
ATOM RegisterLayerClass(const WNDCLASS& record, ClientWidgetMaker make_client);

}  // namespace platform::user

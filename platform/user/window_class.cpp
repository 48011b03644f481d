#include "platform/user/window_class.h"

#include <strings.h>

#include <cstring>
#include <list>

#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
// A list keeps the records at fixed addresses: windows point at their class.
std::list<WindowClass>& Classes()
{
    static std::list<WindowClass> classes;
    return classes;
}

ATOM next_atom = 0xC000;
}  // namespace

WindowClass* FindWindowClass(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (WindowClass& c : Classes())
        if (strcasecmp(c.name.c_str(), name) == 0)
            return &c;
    return nullptr;
}

ATOM RegisterLayerClass(const WNDCLASS& record, ClientWidgetMaker make_client)
{
    if (record.lpszClassName == nullptr || *record.lpszClassName == '\0' || record.lpfnWndProc == nullptr ||
        FindWindowClass(record.lpszClassName) != nullptr)
        return 0;
    WindowClass& c = Classes().emplace_back();
    c.atom = next_atom++;
    c.name = record.lpszClassName;
    c.menu_name = record.lpszMenuName != nullptr ? record.lpszMenuName : "";
    c.record = record;
    c.record.lpszClassName = c.name.c_str();
    c.record.lpszMenuName = record.lpszMenuName != nullptr ? c.menu_name.c_str() : nullptr;
    c.make_client = std::move(make_client);
    return c.atom;
}

}  // namespace platform::user

using platform::user::FindWindowClass;
using platform::user::FindWindowObject;

ATOM RegisterClass(const WNDCLASS* window_class)
{
    return window_class != nullptr ? platform::user::RegisterLayerClass(*window_class, nullptr) : ATOM(0);
}

BOOL GetClassInfo(HINSTANCE, const char* class_name, WNDCLASS* window_class)
{
    const auto* c = FindWindowClass(class_name);
    if (c == nullptr || window_class == nullptr)
        return FALSE;
    *window_class = c->record;
    return TRUE;
}

int GetClassName(HWND window, char* buffer, int size)
{
    const auto* w = FindWindowObject(window);
    if (w == nullptr || buffer == nullptr || size <= 0)
        return 0;
    const std::string& name = w->window_class->name;
    const int n = std::min<int>(size - 1, int(name.size()));
    std::memcpy(buffer, name.data(), size_t(n));
    buffer[n] = '\0';
    return n;
}

namespace {
// The class field a GCW_ index names, as a 16-bit word.
WORD* ClassWordSlot(WNDCLASS& record, int index)
{
    switch (index) {
    case GCW_HBRBACKGROUND: return &record.hbrBackground.value;
    case GCW_HCURSOR: return &record.hCursor.value;
    case GCW_HICON: return &record.hIcon.value;
    case GCW_STYLE: return &record.style;
    default: return nullptr;
    }
}
}  // namespace

WORD GetClassWord(HWND window, int index)
{
    auto* w = FindWindowObject(window);
    if (w == nullptr)
        return 0;
    WORD* slot = ClassWordSlot(w->window_class->record, index);
    return slot != nullptr ? *slot : WORD(0);
}

WORD SetClassWord(HWND window, int index, WORD value)
{
    auto* w = FindWindowObject(window);
    if (w == nullptr)
        return 0;
    WORD* slot = ClassWordSlot(w->window_class->record, index);
    if (slot == nullptr)
        return 0;
    const WORD previous = *slot;
    *slot = value;
    if (index == GCW_HICON)  // every frame of the class shows the new icon
        for (HWND h : platform::user::AllWindows())
            if (platform::user::Window* other = FindWindowObject(h);
                other->window_class == w->window_class && (other->IsTopLevel() || other->mdi_child))
                platform::user::ShowClassIcon(*other);
    return previous;
}

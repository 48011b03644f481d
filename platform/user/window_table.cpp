/*
 * Keeps the table that owns the window records, hands out handles, and finds records by handle or
 * by Qt widget. A Window pointer is good only until RemoveWindowObject drops its record, so code
 * that lets a program's procedure run in between should keep the handle and look it up again.
 */
#include <algorithm>
#include <map>

#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
// Ordered by handle; handles are handed out in rising order, so this is creation order until
// the 16-bit space wraps.
std::map<WORD, std::unique_ptr<Window>>& Table()
{
    static std::map<WORD, std::unique_ptr<Window>> table;
    return table;
}

WORD next_handle = 0x0100;

// Keeps real windows apart from the null handle and from HWND_TOP, HWND_BOTTOM, HWND_TOPMOST and
// HWND_NOTOPMOST (0, 1, 0xFFFF, 0xFFFE).
bool IsReserved(WORD value) { return value < 0x0100 || value >= 0xFFF0; }

HWND NewHandle()
{
    // From 0xFFF0 the steps of two wrap to 0, go on to 0x0100, and then pass over handles still in
    // use.
    while (IsReserved(next_handle) || Table().count(next_handle) != 0)
        next_handle = WORD(next_handle + 2);
    const HWND handle(next_handle);
    next_handle = WORD(next_handle + 2);
    return handle;
}
}  // namespace

Window* FindWindowObject(HWND handle)
{
    auto it = Table().find(handle.value);
    return it != Table().end() ? it->second.get() : nullptr;
}

std::vector<HWND> AllWindows()
{
    std::vector<HWND> all;
    for (const auto& [value, window] : Table())
        all.push_back(window->handle);
    return all;
}

Window& AddWindowObject(std::unique_ptr<Window> window)
{
    window->handle = NewHandle();
    // Taken before the move, which leaves the pointer empty.
    Window& added = *window;
    Table()[added.handle.value] = std::move(window);
    return added;
}

void RemoveWindowObject(HWND handle) { Table().erase(handle.value); }

QWidget* ChildContainer(HWND parent)
{
    Window* w = FindWindowObject(parent);
    return w != nullptr ? w->client.data() : nullptr;
}

HWND WindowOfWidget(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant handle = widget->property(kWindowProperty);
        // A widget that still names a removed window is passed over, and the search goes on with
        // its parent.
        if (handle.isValid() && FindWindowObject(HWND(WORD(handle.toUInt()))) != nullptr)
            return HWND(WORD(handle.toUInt()));
    }
    return nullptr;
}

LRESULT Deliver(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    Window* w = FindWindowObject(window);
    if (w == nullptr || w->procedure == nullptr)
        return 0;
    return w->procedure(window, message, wparam, lparam);
}

}  // namespace platform::user

/*
 * Carries the program's scroll calls to the Qt bars that a ScrolledClient holds. Values set here
 * are kept by the bars themselves, with their signals blocked. A change of range may also show or
 * hide a bar, which lays the window out again. A missing bar reads as 0 and ignores what is set.
 */
#include "platform/user/scroll_bar.h"

#include <QSignalBlocker>

#include <algorithm>

#include "platform/user/scrolled_client.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"

namespace user = platform::user;

namespace platform::user {
namespace {
QScrollBar* BarOf(HWND window, int bar)
{
    const ScrolledClient* scrolled = ScrolledClientOf(window);
    return scrolled != nullptr ? scrolled->Bar(bar) : nullptr;
}

// Showing or hiding a bar changes the client area; the program hears of it at once.
void SetBarShown(HWND window, QScrollBar& bar, bool shown)
{
    // Asks whether the bar would show if its parent did, so the answer also holds while the whole
    // window is hidden.
    if (bar.isVisibleTo(bar.parentWidget()) == shown)
        return;
    Window* w = FindWindowObject(window);
    {
        LayerGeometryChange change;
        bar.setVisible(shown);
        if (w != nullptr)
            LayOut(*w);
    }
    // Looked up afresh after the layout, so a window that is gone by then is left alone. The
    // geometry change has ended with the block above.
    if ((w = FindWindowObject(window)) != nullptr)
        SyncGeometry(*w, true);
}
}  // namespace
}  // namespace platform::user

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL)
{
    for (int which : {SB_HORZ, SB_VERT}) {
        if (bar != which && bar != SB_BOTH)
            continue;
        QScrollBar* scroll = user::BarOf(window, which);
        if (scroll == nullptr)
            continue;
        {
            const QSignalBlocker quiet(scroll);
            // Bounds given in reverse are put in order: 10 and 0 make the range 0 to 10. Equal
            // bounds hide the bar below.
            scroll->setRange(std::min(minimum, maximum), std::max(minimum, maximum));
        }
        user::SetBarShown(window, *scroll, minimum != maximum);
    }
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum)
{
    const QScrollBar* scroll = user::BarOf(window, bar);
    if (minimum != nullptr)
        *minimum = scroll != nullptr ? scroll->minimum() : 0;
    if (maximum != nullptr)
        *maximum = scroll != nullptr ? scroll->maximum() : 0;
}

int SetScrollPos(HWND window, int bar, int position, BOOL)
{
    QScrollBar* scroll = user::BarOf(window, bar);
    if (scroll == nullptr)
        return 0;
    const int previous = scroll->value();
    const QSignalBlocker quiet(scroll);
    // Qt keeps the value within the range: 150 in a range of 0 to 100 becomes 100. The thumb is
    // then set to that kept value, not to the one asked for.
    scroll->setValue(position);
    scroll->setSliderPosition(scroll->value());
    return previous;
}

int GetScrollPos(HWND window, int bar)
{
    const QScrollBar* scroll = user::BarOf(window, bar);
    return scroll != nullptr ? scroll->value() : 0;
}

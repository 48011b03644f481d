/*
 * Places a client widget in a grid with its scroll bars and turns the user's actions on them into
 * posted messages. A bar's own value stays as it was when the user acts; the program answers the
 * message by calling SetScrollPos, which moves it. ScrolledClientOf finds the way back from a
 * window handle to this widget through the client's parent.
 */
#include "platform/user/scrolled_client.h"

#include <QGridLayout>

#include "platform/rtl/int16.h"
#include "platform/user/posted_queue.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window_object.h"

namespace platform::user {

namespace {
// The platform's code for a Qt slider action; -1 for none.
int CodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return int(SB_LINEUP);
    case QAbstractSlider::SliderSingleStepAdd: return int(SB_LINEDOWN);
    case QAbstractSlider::SliderPageStepSub: return int(SB_PAGEUP);
    case QAbstractSlider::SliderPageStepAdd: return int(SB_PAGEDOWN);
    case QAbstractSlider::SliderToMinimum: return int(SB_TOP);
    case QAbstractSlider::SliderToMaximum: return int(SB_BOTTOM);
    case QAbstractSlider::SliderMove: return int(SB_THUMBTRACK);
    default: return -1;
    }
}
}  // namespace

ScrolledClient::ScrolledClient(HWND window, DWORD style, QWidget* client, QWidget* parent)
    : QWidget(parent), window_(window)
{
    // The client takes the top left cell, the vertical bar the one beside it and the horizontal
    // bar the one below. A hidden bar takes no room, so the client then fills its cell.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    client->setParent(this);
    grid->addWidget(client, 0, 0);
    if (style & WS_VSCROLL) {
        vertical_ = MakeBar(Qt::Vertical);
        grid->addWidget(vertical_, 0, 1);
    }
    if (style & WS_HSCROLL) {
        horizontal_ = MakeBar(Qt::Horizontal);
        grid->addWidget(horizontal_, 1, 0);
    }
}

// SB_BOTH and SB_CTL name no single bar here and give null.
QScrollBar* ScrolledClient::Bar(int bar) const { return bar == SB_HORZ ? horizontal_ : bar == SB_VERT ? vertical_ : nullptr; }

// A bar that reports what the user does and leaves its position to the program.
QScrollBar* ScrolledClient::MakeBar(Qt::Orientation orientation)
{
    auto* bar = new QScrollBar(orientation, this);
    const int thickness = GetSystemMetrics(orientation == Qt::Vertical ? SM_CXVSCROLL : SM_CYHSCROLL);
    if (orientation == Qt::Vertical)
        bar->setFixedWidth(thickness);
    else
        bar->setFixedHeight(thickness);
    // An empty range and a hidden bar go together until SetScrollRange gives two different bounds.
    bar->setRange(0, 0);
    bar->setTracking(false);
    bar->hide();
    const UINT message = orientation == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    const HWND window = window_;
    connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, message, window](int action) {
        const int code = CodeOf(action);
        if (code < 0)
            return;
        // Qt has already moved the slider to the wanted place, but not yet the value, so this must
        // be read before the reset below. With value 10 and a step of 1, a line down posts 11 and
        // the slider goes back to 10.
        const int position = bar->sliderPosition();
        // The thumb follows a drag; every other move, and the value a drag ends on, waits for
        // the program's SetScrollPos.
        const bool dragging = code == int(SB_THUMBTRACK) && bar->isSliderDown();
        if (!dragging)
            bar->setSliderPosition(bar->value());
        // A move with the slider no longer held is the one Qt makes when a drag ends;
        // sliderReleased has already reported that place.
        if (code == int(SB_THUMBTRACK) && !dragging)
            return;
        // The position travels as 16 bits: -1 is sent as 0xFFFF.
        PostToQueue(window, message, WPARAM(code), MAKELPARAM(WORD(rtl::Wrap16(position)), 0));
    });
    connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, message, window] {
        const int position = bar->sliderPosition();
        // The final place goes first and the end of scrolling after it, so the program knows the
        // position when it hears that the drag is over.
        PostToQueue(window, message, SB_THUMBPOSITION, MAKELPARAM(WORD(rtl::Wrap16(position)), 0));
        PostToQueue(window, message, SB_ENDSCROLL, 0);
    });
    return bar;
}

ScrolledClient* ScrolledClientOf(HWND window)
{
    const Window* w = FindWindowObject(window);
    // A client that sits directly in another kind of parent fails the cast and gives null, which
    // callers take as having no bars.
    return w != nullptr && !w->client.isNull() ? dynamic_cast<ScrolledClient*>(w->client->parentWidget()) : nullptr;
}

}  // namespace platform::user

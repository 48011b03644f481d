// Private: a window's client widget with its scroll bars beside and below it.
#pragma once

#include <QScrollBar>
#include <QWidget>

#include "platform/base/wintypes.h"

namespace platform::user {

class ScrolledClient : public QWidget {
public:
    // Takes the client widget; the bars exist as the style asks (WS_HSCROLL, WS_VSCROLL).
    ScrolledClient(HWND window, DWORD style, QWidget* client, QWidget* parent);

    // The bar (SB_HORZ or SB_VERT), or null when the window has none.
    QScrollBar* Bar(int bar) const;

private:
    QScrollBar* MakeBar(Qt::Orientation orientation);

    HWND window_;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
};

// The scrolled client of a window, or null.
ScrolledClient* ScrolledClientOf(HWND window);

}  // namespace platform::user

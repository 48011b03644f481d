/*
 * Wraps a top-level window's client and menu bar in a Qt widget and passes what the desktop does
 * to it on to the layer. Moves and state changes are reported through the window handle, and a
 * close request becomes a posted message, so the program decides whether the window goes.
 */
#include "platform/user/top_level_frame.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/user/posted_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_styles.h"

namespace platform::user {

namespace {
Qt::WindowFlags FlagsForStyle(DWORD style, DWORD ex_style)
{
    Qt::WindowFlags flags = Qt::Window;
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a
    // popup with only a border still counts as having no caption.
    if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION)
        flags |= Qt::FramelessWindowHint;
    if (ex_style & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}
}  // namespace

void PostUserClose(HWND window) { PostToQueue(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

TopLevelFrame::TopLevelFrame(HWND window, DWORD style, DWORD ex_style)
    : QWidget(nullptr, FlagsForStyle(style, ex_style)), window_(window), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // A popup with a thin border and no caption draws the border itself.
    if ((style & WS_BORDER) && (style & WS_CAPTION) != WS_CAPTION) {
        // The one-pixel margin leaves the black background visible around the client, and that is
        // the border.
        layout_->setContentsMargins(1, 1, 1, 1);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
    }
}

void TopLevelFrame::SetClient(QWidget* client) { layout_->addWidget(client); }

void TopLevelFrame::SetMenuBar(QMenuBar* bar) { layout_->setMenuBar(bar); }

void TopLevelFrame::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from hiding the widget by itself. A disabled window, such as one
    // behind a modal dialog, posts nothing.
    event->ignore();
    if (IsWindowEnabled(window_))
        PostUserClose(window_);
}

void TopLevelFrame::moveEvent(QMoveEvent*) { OuterMovedByQt(window_); }

void TopLevelFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        WindowStateChangedByQt(window_);
    QWidget::changeEvent(event);
}

}  // namespace platform::user

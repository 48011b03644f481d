/*
 * Shows a window's backing store on the screen and hands Qt's input and size changes to the layer,
 * with the window's handle. The handle is looked up again at each paint, so a widget that outlives
 * its window object draws nothing.
 */
#include "platform/user/client_surface.h"

#include <QPainter>

#include "platform/user/input_events.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"

namespace platform::user {

ClientSurface::ClientSurface(HWND window, QWidget* parent) : QWidget(parent), window_(window)
{
    // Qt no longer erases before a paint, so paintEvent must cover the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void ClientSurface::paintEvent(QPaintEvent* event)
{
    const Window* w = FindWindowObject(window_);
    if (w == nullptr)
        return;
    QPainter painter(this);
    // With a store 100 wide and 120 exposed, columns 100 to 119 are filled white.
    const QImage store = BackingImage(*w);
    // What the store does not cover shows white.
    for (const QRect& uncovered : QRegion(event->rect()) - QRegion(store.rect()))
        painter.fillRect(uncovered, Qt::white);
    painter.drawImage(event->rect().topLeft(), store, event->rect());
}

void ClientSurface::resizeEvent(QResizeEvent*) { ClientResizedByQt(window_); }

void ClientSurface::mousePressEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::mouseReleaseEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::mouseDoubleClickEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::mouseMoveEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::keyPressEvent(QKeyEvent* event) { PostKeyEvent(window_, *event); }
void ClientSurface::keyReleaseEvent(QKeyEvent* event) { PostKeyEvent(window_, *event); }

}  // namespace platform::user

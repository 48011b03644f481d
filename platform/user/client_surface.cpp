#include "platform/user/client_surface.h"

#include <QPainter>

#include "platform/user/input_events.h"
#include "platform/user/paint_internal.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"

namespace platform::user {

ClientSurface::ClientSurface(HWND window, QWidget* parent) : QWidget(parent), window_(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ClientSurface::paintEvent(QPaintEvent* event)
{
    const Window* w = FindWindowObject(window_);
    if (w == nullptr)
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), BackingImage(*w), event->rect());
}

void ClientSurface::resizeEvent(QResizeEvent*) { ClientResizedByQt(window_); }

void ClientSurface::mousePressEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::mouseReleaseEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::mouseDoubleClickEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::mouseMoveEvent(QMouseEvent* event) { PostMouseEvent(window_, *event); }
void ClientSurface::keyPressEvent(QKeyEvent* event) { PostKeyEvent(window_, *event); }
void ClientSurface::keyReleaseEvent(QKeyEvent* event) { PostKeyEvent(window_, *event); }

}  // namespace platform::user

// Private: the widget that shows a window's client area from its backing store and turns the
// user's input into posted messages. It never calls the program. A click gives it no focus, as a
// click gives none to a window on Windows; the focus comes from SetFocus and from activation.
#pragma once

#include <QWidget>

#include "platform/base/wintypes.h"

namespace platform::user {

class ClientSurface : public QWidget {
public:
    ClientSurface(HWND window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    HWND window_;
};

}  // namespace platform::user

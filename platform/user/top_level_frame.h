// Private: the Qt window of a top-level layer window: the menu bar (when the window has a menu)
// above the client widget. A click on the close button is refused by Qt and becomes a posted
// WM_SYSCOMMAND with SC_CLOSE, whose default processing closes the window; a disabled window
// refuses it.
#pragma once

#include <QWidget>

#include "platform/base/wintypes.h"

class QMenuBar;
class QVBoxLayout;

namespace platform::user {

class TopLevelFrame : public QWidget {
public:
    TopLevelFrame(HWND window, DWORD style, DWORD ex_style);

    HWND Handle() const { return window_; }

    void SetClient(QWidget* client);
    // Shows the menu bar (null removes it).
    void SetMenuBar(QMenuBar* bar);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    HWND window_;
    QVBoxLayout* layout_;
};

// What a close of the window by the user does: a posted WM_SYSCOMMAND / SC_CLOSE.
void PostUserClose(HWND window);

}  // namespace platform::user

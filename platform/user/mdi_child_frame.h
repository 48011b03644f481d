// Private: the Qt subwindow that frames an MDI child inside the client's area. Its frame has
// the platform's measures (4-pixel borders, 23-pixel caption; the layer's style gives them); a click on its close button
// becomes a posted WM_SYSCOMMAND / SC_CLOSE (as do Ctrl+F4, and Ctrl+F6 with SC_NEXTWINDOW), a
// click that activates it a posted WM_MDIACTIVATE to the client.
#pragma once

#include <QMdiSubWindow>

#include "platform/base/wintypes.h"

namespace platform::user {

class MdiChildFrame : public QMdiSubWindow {
public:
    MdiChildFrame(HWND child, QWidget* content);

    static constexpr int kBorder = 4;
    static constexpr int kCaption = 23;

    // The caption goes onto the Qt window while it is shown, else when it is first shown: working
    // out its elided form starts the font database, which a window never seen does without.
    void SetCaption(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    HWND child_;
    QString caption_;
};

}  // namespace platform::user

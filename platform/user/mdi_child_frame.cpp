/*
 * Frames an MDI child in a Qt subwindow and passes on what happens to it there. Close requests and
 * the MDI keys are posted for the child to process later, while moves and state changes are
 * reported to the layer directly, after Qt's own handling.
 */
#include "platform/user/mdi_child_frame.h"

#include <QCloseEvent>
#include <QShortcut>

#include "platform/user/layer_style.h"
#include "platform/user/posted_queue.h"
#include "platform/user/top_level_frame.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_geometry.h"

namespace platform::user {

MdiChildFrame::MdiChildFrame(HWND child, QWidget* content) : child_(child)
{
    setWindowIcon(MdiMenuIcon());
    setWidget(content);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The platform's MDI keys, as system commands the child's default processing carries out.
    auto* close_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this, [child] { PostUserClose(child); });
    // The key works only while the focus is inside this frame, so sibling frames can hold the same
    // shortcut without ambiguity.
    close_key->setContext(Qt::WidgetWithChildrenShortcut);
    auto* next_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this,
                                   [child] { PostToQueue(child, WM_SYSCOMMAND, SC_NEXTWINDOW, 0); });
    next_key->setContext(Qt::WidgetWithChildrenShortcut);
}

void MdiChildFrame::SetCaption(const QString& caption)
{
    caption_ = caption;
    if (isVisible())
        setWindowTitle(caption_);
}

void MdiChildFrame::showEvent(QShowEvent* event)
{
    // The title is set before the base class handles the event, and only if it differs from the
    // stored caption.
    if (windowTitle() != caption_)
        setWindowTitle(caption_);
    QMdiSubWindow::showEvent(event);
}

void MdiChildFrame::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the frame itself; the posted request leaves that
    // decision to the child.
    event->ignore();
    PostUserClose(child_);
}

void MdiChildFrame::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    OuterMovedByQt(child_);
}

void MdiChildFrame::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        WindowStateChangedByQt(child_);
}

}  // namespace platform::user

// A disabled window refuses the user's input but keeps its look, as on Windows: its Qt widgets
// stay enabled (only a control disabled itself draws greyed), and an application-wide filter
// drops the mouse, keyboard and shortcut events meant for any widget of a disabled window or
// of a window inside one.
#include <QApplication>
#include <QEvent>

#include "platform/user/top_level_frame.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// The widget an event for the object acts on: the object itself, or the widget that holds it
// (a shortcut's, for instance).
const QWidget* WidgetOf(const QObject* object)
{
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object);
    return nullptr;
}

bool InDisabledWindow(const QWidget& widget)
{
    if (const auto* frame = dynamic_cast<const TopLevelFrame*>(widget.window()))
        if (const Window* top = FindWindowObject(frame->Handle()); top != nullptr && !top->enabled)
            return true;
    for (const Window* w = FindWindowObject(WindowOfWidget(&widget)); w != nullptr; w = FindWindowObject(w->parent))
        if (!w->enabled)
            return true;
    return false;
}

class DisabledInputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!IsUserInput(event->type()))
            return false;
        const QWidget* widget = WidgetOf(receiver);
        return widget != nullptr && InDisabledWindow(*widget);
    }
};

}  // namespace

void RefuseInputToDisabledWindows()
{
    static DisabledInputFilter* filter = nullptr;
    if (filter == nullptr && qApp != nullptr) {
        filter = new DisabledInputFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

}  // namespace platform::user

// Alt with a letter or digit on a dialog's control: Qt's widgets would take the key themselves
// (an edit inserts the letter), so it goes to the message queue instead, where the dialog's key
// handling reads it as a mnemonic.
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include "platform/controls/control_widget.h"
#include "platform/controls/focus.h"
#include "platform/user/input_events.h"

namespace platform::controls {

namespace {

class AltKeyRoute : public QObject {
public:
    AltKeyRoute(HWND control, QObject* widget) : QObject(widget), control_(control) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const bool letter_or_digit = (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) ||
                                     (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9);
        if (modifiers != Qt::AltModifier || !letter_or_digit)
            return false;
        user::PostKeyEvent(control_, *key);
        return true;
    }

private:
    HWND control_;
};

}  // namespace

void RouteAltKeysToQueue(HWND control)
{
    user::Window* window = user::FindWindowObject(control);
    if (window == nullptr || window->client.isNull())
        return;
    QWidget* widget = window->client.data();
    widget->installEventFilter(new AltKeyRoute(control, widget));
}

}  // namespace platform::controls

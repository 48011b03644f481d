// The "BUTTON" class: push buttons (QPushButton), check boxes (QCheckBox), radio buttons
// (QRadioButton) and group boxes (QGroupBox). Automatic check boxes and radio buttons change
// their own state when clicked; the others wait for BM_SETCHECK. An automatic radio button
// clears the other automatic radio buttons of its group.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls/control_group.h"
#include "platform/controls/control_widget.h"
#include "platform/controls/controls.h"
#include "platform/controls/focus.h"

namespace platform::controls {

namespace {

// The low four bits hold the button kind; the bits above carry flags such as WS_TABSTOP, which
// would upset the comparisons.
DWORD Kind(DWORD style) { return style & 0x0F; }

bool IsAutomatic(DWORD kind)
{
    return kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON;
}

// A check box or radio button whose click changes its state only when it is automatic.
template <typename Base>
class StateButton : public Base {
public:
    StateButton(bool automatic, QWidget* parent) : Base(parent), automatic_(automatic) {}

protected:
    // Qt calls this during a click, before it emits clicked. Skipping it leaves the state alone,
    // yet the click is still reported, so the owner can answer with BM_SETCHECK.
    void nextCheckState() override
    {
        if (automatic_)
            Base::nextCheckState();
    }

private:
    bool automatic_;
};

// Clears with setChecked, which emits no clicked signal, so the other buttons report no
// BN_CLICKED.
void ClearOtherRadios(HWND control)
{
    for (HWND other : GroupOf(control)) {
        if (other != control && Kind(StyleOf(other)) == BS_AUTORADIOBUTTON) {
            if (auto* radio = WidgetOf<QRadioButton>(other))
                radio->setChecked(false);
        }
    }
}

QWidget* MakeButton(HWND control, QWidget* parent)
{
    // Read once: the widget's class and what its click does are fixed here, and a later
    // BM_SETSTYLE does not change them.
    const DWORD kind = Kind(StyleOf(control));
    QAbstractButton* button = nullptr;
    switch (kind) {
    case BS_GROUPBOX: {
        auto* box = new QGroupBox(parent);
        // Controls inside the frame are its siblings, not its children, so clicks must pass
        // through to them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new StateButton<QCheckBox>(IsAutomatic(kind), parent);
        box->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        button = box;
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new StateButton<QRadioButton>(IsAutomatic(kind), parent);
        // Qt's own exclusion covers the radio buttons under one parent and knows nothing of the
        // dialog's groups. It would also refuse to uncheck the current button, which
        // ClearOtherRadios has to do.
        radio->setAutoExclusive(false);
        button = radio;
        break;
    }
    default: {
        auto* push = new QPushButton(parent);
        push->setAutoDefault(false);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        button = push;
        break;
    }
    }
    // The other radio buttons are cleared before the notification is posted, so the owner finds
    // the group settled. With the button as context, the connection ends when the widget is
    // destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button, [control, kind] {
        if (kind == BS_AUTORADIOBUTTON)
            ClearOtherRadios(control);
        PostNotification(control, BN_CLICKED);
    });
    return button;
}

int CheckOf(const QAbstractButton* button)
{
    if (const auto* box = dynamic_cast<const QCheckBox*>(button))
        return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    return button->isChecked() ? 1 : 0;
}

void SetCheck(QAbstractButton* button, int state)
{
    if (auto* box = dynamic_cast<QCheckBox*>(button)) {
        // State 2 clears a box that has no third state.
        box->setCheckState(state == 1 ? Qt::Checked : state == 2 && box->isTristate() ? Qt::PartiallyChecked
                                                                                       : Qt::Unchecked);
        return;
    }
    if (button->isCheckable())
        button->setChecked(state != 0);
}

LRESULT ButtonMessage(HWND control, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null for a group box, which is no QAbstractButton; the check and state messages then answer
    // 0 and change nothing.
    auto* button = dynamic_cast<QAbstractButton*>(widget);
    switch (message) {
    case WM_SETTEXT:
        if (auto* box = dynamic_cast<QGroupBox*>(widget))
            box->setTitle(QtText(reinterpret_cast<const char*>(lParam)));
        else if (button != nullptr)
            button->setText(QtText(reinterpret_cast<const char*>(lParam)));
        return DefWindowProc(control, message, wParam, lParam);
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (create->lpszName != nullptr)
            ButtonMessage(control, widget, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(create->lpszName));
        return 0;
    }
    case BM_GETCHECK:
        return button != nullptr ? CheckOf(button) : 0;
    case BM_SETCHECK:
        if (button != nullptr)
            SetCheck(button, wParam);
        return 0;
    case BM_GETSTATE:
        // The value 4 marks a button held down: checked and pressed gives 1 | 4 = 5.
        return button != nullptr ? (CheckOf(button) | (button->isDown() ? 4 : 0)) : 0;
    case BM_SETSTATE:
        if (button != nullptr)
            button->setDown(wParam != 0);
        return 0;
    case BM_SETSTYLE:
        // The high 16 bits hold window styles and stay; the low 16 come from wParam. A push
        // button's default mark then follows the new kind.
        SetWindowLong(control, GWL_STYLE, (StyleOf(control) & ~0xFFFFu) | (wParam & 0xFFFFu));
        if (auto* push = dynamic_cast<QPushButton*>(widget))
            push->setDefault(Kind(wParam) == BS_DEFPUSHBUTTON);
        return 0;
    default:
        return DefWindowProc(control, message, wParam, lParam);
    }
}

}  // namespace

// Uses Qt's click, so state changes and BN_CLICKED follow as from the mouse. True means that a
// button widget was found; a disabled one ignores the click and still gives true.
bool ClickButton(HWND button)
{
    auto* widget = WidgetOf<QAbstractButton>(button);
    if (widget != nullptr)
        widget->click();
    return widget != nullptr;
}

// Selects without a notification: setChecked does not run the clicked handler, so the rest of the
// group has to be cleared here.
void CheckAutoRadio(HWND button)
{
    if (auto* radio = WidgetOf<QRadioButton>(button)) {
        radio->setChecked(true);
        ClearOtherRadios(button);
    }
}

void RegisterButtonClass()
{
    // QWidget is the class that group boxes and buttons have in common here, so ButtonMessage does
    // its own casts.
    RegisterControlClass("BUTTON", ControlProc<QWidget, ButtonMessage>, MakeButton);
}

}  // namespace platform::controls

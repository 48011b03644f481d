// The "COMBOBOX" class: a drop-down list (a QComboBox that takes no typing). A user's choice
// posts CBN_SELCHANGE.
#include <QComboBox>

#include "platform/controls/control_widget.h"
#include "platform/controls/controls.h"
#include "platform/controls/string_list.h"

namespace platform::controls {

namespace {

QWidget* MakeComboBox(HWND control, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setCurrentIndex(-1);
    QObject::connect(combo, &QComboBox::activated, combo, [control] { PostNotification(control, CBN_SELCHANGE); });
    return combo;
}

class ComboEntries : public StringList {
public:
    explicit ComboEntries(QComboBox* combo) : combo_(combo) {}
    int Count() const override { return combo_->count(); }
    QString Text(int index) const override { return combo_->itemText(index); }
    // Qt selects the first entry added to an empty box; the platform selects nothing.
    void Insert(int index, const QString& text) override
    {
        const bool none = combo_->currentIndex() < 0;
        combo_->insertItem(index, text);
        if (none)
            combo_->setCurrentIndex(-1);
    }
    void Remove(int index) override { combo_->removeItem(index); }
    void Clear() override { combo_->clear(); }
    int Selection() const override { return combo_->currentIndex(); }
    void Select(int index) override { combo_->setCurrentIndex(index); }

private:
    QComboBox* combo_;
};

LRESULT ComboBoxMessage(HWND control, QComboBox* combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        // The template's height includes the open list; the closed box keeps its own height.
        RECT rect;
        GetClientRect(control, &rect);
        SetWindowPos(control, HWND(), 0, 0, rect.right, combo->sizeHint().height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    ComboEntries entries(combo);
    if (const std::optional<LRESULT> answer = entries.Answer(kComboBoxMessages, StyleOf(control), message, wParam, lParam))
        return *answer;
    if (message == WM_GETTEXT)
        return CopyText(combo->currentText(), reinterpret_cast<char*>(lParam), wParam);
    return DefWindowProc(control, message, wParam, lParam);
}

}  // namespace

void RegisterComboBoxClass()
{
    RegisterControlClass("COMBOBOX", ControlProc<QComboBox, ComboBoxMessage>, MakeComboBox);
}

}  // namespace platform::controls

// The "EDIT" class: a one-line edit (QLineEdit). EM_LIMITTEXT limits the length; a user's
// change posts EN_CHANGE. The text the user typed answers WM_GETTEXT. It asks a dialog that
// gives it the focus to select its text (WM_GETDLGCODE), so typing then replaces the text.
#include <QLineEdit>

#include "platform/controls/control_widget.h"
#include "platform/controls/controls.h"

namespace platform::controls {

namespace {

QWidget* MakeEdit(HWND control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    const DWORD style = StyleOf(control);
    edit->setAlignment(style & ES_RIGHT ? Qt::AlignRight : style & ES_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
    edit->setReadOnly(style & ES_READONLY);
    if (style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    edit->setFrame(true);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [control](const QString& text) {
        const DWORD style = StyleOf(control);
        if (style & (ES_UPPERCASE | ES_LOWERCASE)) {
            auto* widget = WidgetOf<QLineEdit>(control);
            const int cursor = widget->cursorPosition();
            widget->setText(style & ES_UPPERCASE ? text.toUpper() : text.toLower());
            widget->setCursorPosition(cursor);
        }
        PostNotification(control, EN_CHANGE);
    });
    return edit;
}

LRESULT EditMessage(HWND control, QLineEdit* edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        edit->setText(QtText(create->lpszName));
        return 0;
    }
    case WM_SETTEXT:
        edit->setText(QtText(reinterpret_cast<const char*>(lParam)));
        edit->setCursorPosition(0);
        return TRUE;
    case WM_GETTEXT:
        return CopyText(edit->text(), reinterpret_cast<char*>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return LRESULT(host::CodePageText(edit->text()).size());
    case EM_LIMITTEXT:
        // 0 lifts the limit to the platform's largest text.
        edit->setMaxLength(wParam == 0 ? 30000 : wParam);
        return 0;
    case EM_SETSEL: {
        const int start = LOWORD(static_cast<DWORD>(lParam));
        const int end = HIWORD(static_cast<DWORD>(lParam));
        edit->setSelection(start, std::min<int>(end, edit->text().size()) - start);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_HASSETSEL;
    case EM_GETSEL: {
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = start + static_cast<int>(edit->selectedText().size());
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    default:
        return DefWindowProc(control, message, wParam, lParam);
    }
}

}  // namespace

void RegisterEditClass()
{
    RegisterControlClass("EDIT", ControlProc<QLineEdit, EditMessage>, MakeEdit);
}

}  // namespace platform::controls

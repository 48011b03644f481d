// The layer's message box: a Qt dialog run by a modal loop of the layer that keeps dispatching
// the program's messages, as the platform's own box does.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/host/qt_text.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/user_layer.h"
#include "platform/user/window.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
struct ButtonSpec {
    int id;
    const char* text;
};

std::vector<ButtonSpec> ButtonsOf(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

// The button that Escape and the close button answer with: Cancel, or OK in a box with only OK;
// a box without either cannot be dismissed that way (0).
int EscapeAnswer(const std::vector<ButtonSpec>& buttons)
{
    for (const ButtonSpec& b : buttons)
        if (b.id == IDCANCEL)
            return IDCANCEL;
    return buttons.size() == 1 ? buttons.front().id : 0;
}

QString Lines(const char* text)
{
    QString lines = host::QtText(text);
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    return lines;
}

QStyle::StandardPixmap IconOf(UINT style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION: return QStyle::SP_MessageBoxWarning;
    case MB_ICONASTERISK: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_CustomBase;
    }
}

class MessageBoxDialog;
MessageBoxDialog* open_box = nullptr;  // the box waiting for its answer, innermost

class MessageBoxDialog : public QDialog {
public:
    static constexpr int kMargin = 14;
    static constexpr int kButtonWidth = 75;

    MessageBoxDialog(QWidget* parent, const char* text, const char* caption, UINT style, MessageBoxLook look)
        : QDialog(parent), escape_(EscapeAnswer(ButtonsOf(style)))
    {
        setWindowTitle(host::QtText(caption != nullptr ? caption : "Error"));
        setModal(true);
        if (look == MessageBoxLook::Bwcc) {
            QPalette grey = palette();
            grey.setColor(QPalette::Window, QColor(192, 192, 192));
            setPalette(grey);
            setAutoFillBackground(true);
        }
        auto* body = new QHBoxLayout;
        if (const QStyle::StandardPixmap icon = IconOf(style); icon != QStyle::SP_CustomBase) {
            auto* picture = new QLabel;
            picture->setPixmap(this->style()->standardIcon(icon).pixmap(32, 32));
            picture->setAlignment(Qt::AlignTop);
            body->addWidget(picture);
        }
        auto* message = new QLabel(Lines(text));
        message->setObjectName("text");
        message->setTextFormat(Qt::PlainText);
        body->addWidget(message, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        const std::vector<ButtonSpec> specs = ButtonsOf(style);
        const size_t default_index = std::min<size_t>((style & MB_DEFMASK) >> 8, specs.size() - 1);
        for (size_t i = 0; i < specs.size(); ++i) {
            auto* button = new QPushButton(host::QtText(specs[i].text));
            button->setMinimumWidth(kButtonWidth);
            const int id = specs[i].id;
            connect(button, &QPushButton::clicked, this, [this, id] { answer_ = id; });
            button->setProperty("answer", id);
            button->setDefault(i == default_index);
            button->setAutoDefault(i == default_index);
            buttons->addWidget(button);
            if (i == default_index)
                button->setFocus();
        }
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        layout->setSpacing(kMargin);
        body->setSpacing(kMargin);
        layout->addLayout(body);
        layout->addLayout(buttons);
    }

    int Answer() const { return answer_; }

protected:
    // A button's marked letter alone presses it, as in the platform's own boxes ("Y" for Yes).
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text().toUpper();
        const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
        if (plain && typed.size() == 1 && typed.at(0).isLetterOrNumber()) {
            for (QPushButton* button : findChildren<QPushButton*>()) {
                const QString text = button->text();
                const qsizetype mark = text.indexOf('&');
                if (mark >= 0 && mark + 1 < text.size() && text.at(mark + 1).toUpper() == typed.at(0)) {
                    button->click();
                    return;
                }
            }
        }
        QDialog::keyPressEvent(event);
    }

    void reject() override
    {
        if (escape_ != 0)
            answer_ = escape_;
    }

private:
    int escape_;
    int answer_ = 0;
};

// The box stands centred on the screen that holds its owner, as the platform places a message
// box, so that it is wholly in view however large the owner is or wherever it stands. It is not
// the owner's Qt child: disabling the owner would disable the box with it.
void CentreOnScreen(QDialog& dialog, HWND owner)
{
    const Window* w = FindWindowObject(owner);
    const QScreen* screen = w != nullptr && !w->outer.isNull() ? w->outer->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    dialog.adjustSize();
    dialog.winId();  // the window system's frame is known from now on
    if (screen != nullptr)
        dialog.move(screen->geometry().center() - QRect(QPoint(0, 0), dialog.frameGeometry().size()).center());
}

// Waits for the answer with the owner (a top-level window) disabled, dispatching the program's
// messages meanwhile. A WM_QUIT ends the box with its dismissal answer and is posted again for
// the program's own loop.
int RunModal(MessageBoxDialog& dialog, HWND owner, int fallback)
{
    const HWND was_active = DeactivateForBox();
    const bool disable_owner = IsWindow(owner) && IsWindowEnabled(owner);
    if (disable_owner)
        EnableWindow(owner, FALSE);
    MessageBoxDialog* outer_box = std::exchange(open_box, &dialog);
    dialog.show();
    while (dialog.Answer() == 0) {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(int(std::int16_t(msg.wParam)));
                break;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    open_box = outer_box;
    if (disable_owner && IsWindow(owner))
        EnableWindow(owner, TRUE);
    dialog.hide();
    ReactivateAfterBox(was_active);
    return dialog.Answer() != 0 ? dialog.Answer() : fallback;
}
}  // namespace

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style, MessageBoxLook look)
{
    EnsureUserLayer();
    automation::BoxShown box;
    box.kind = look == MessageBoxLook::Bwcc ? "BWCCMessageBox" : "MessageBox";
    box.owner = owner;
    box.text = text != nullptr ? text : "";
    box.caption = caption != nullptr ? caption : "";
    box.style = style;
    if (const std::optional<int> answer = automation::Respond(box))
        return *answer;
    // A box disables the top-level window that holds its owner, and stands on that one's screen.
    const HWND owner_window = TopLevelOf(owner);
    MessageBoxDialog dialog(nullptr, text, caption, style, look);
    CentreOnScreen(dialog, owner_window);
    const std::vector<ButtonSpec> buttons = ButtonsOf(style);
    const int fallback = EscapeAnswer(buttons) != 0 ? EscapeAnswer(buttons) : buttons.front().id;
    return RunModal(dialog, owner_window, fallback);
}

namespace automation {

std::optional<std::string> OpenBoxText()
{
    if (open_box == nullptr)
        return std::nullopt;
    return host::CodePageText(open_box->findChild<QLabel*>("text")->text());
}

std::optional<RECT> OpenBoxRect()
{
    if (open_box == nullptr)
        return std::nullopt;
    const QRect frame = open_box->frameGeometry();
    return RECT{static_cast<std::int16_t>(frame.left()), static_cast<std::int16_t>(frame.top()),
                static_cast<std::int16_t>(frame.left() + frame.width()),
                static_cast<std::int16_t>(frame.top() + frame.height())};
}

bool SaveOpenBoxScreenshot(const std::string& png_path)
{
    return open_box != nullptr && open_box->grab().save(QString::fromStdString(png_path), "PNG");
}

bool PressOpenBoxButton(int answer)
{
    if (open_box == nullptr)
        return false;
    for (QPushButton* button : open_box->findChildren<QPushButton*>())
        if (button->property("answer").toInt() == answer) {
            button->click();
            return true;
        }
    return false;
}

}  // namespace automation

}  // namespace platform::user

int MessageBox(HWND owner, const char* text, const char* caption, UINT style)
{
    return platform::user::ShowMessageBox(owner, text, caption, style, platform::user::MessageBoxLook::Standard);
}

// The "STATIC" class: texts (left, centred, right; "&" marks a mnemonic unless SS_NOPREFIX),
// icons (the text names an icon of the window's module) and plain rectangles and frames.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/controls/control_widget.h"
#include "platform/controls/controls.h"
#include "platform/resource/load_resources.h"
#include "platform/user/icon_image.h"

namespace platform::controls {

namespace {

// The low five bits hold the kind, so flags such as SS_NOPREFIX (0x80) do not disturb the
// comparisons.
DWORD Kind(DWORD style) { return style & 0x1F; }

bool IsText(DWORD kind)
{
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
}

// Windows statics draw "&&" as "&" and "&x" as an underlined x.
QString DisplayText(const char* text, DWORD style)
{
    QString shown = QtText(text);
    if (style & SS_NOPREFIX)
        return shown.toHtmlEscaped();
    // The label shows rich text, so each character is escaped on its own and only the underline
    // tags added here act as markup: "&File" becomes an underlined F followed by "ile".
    QString html;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Stepping to the second character consumes the pair, so in "&&x" the x is not underlined.
        // A lone "&" at the end fails the size test and is shown as it is.
        if (shown[i] == '&' && i + 1 < shown.size()) {
            ++i;
            html += shown[i] == '&' ? QStringLiteral("&amp;") : "<u>" + QString(shown[i]).toHtmlEscaped() + "</u>";
        } else {
            html += QString(shown[i]).toHtmlEscaped();
        }
    }
    return html;
}

void ShowIcon(HWND control, QLabel* label, const char* name)
{
    const HINSTANCE instance(static_cast<WORD>(GetWindowLong(control, GWW_HINSTANCE)));
    const HICON icon = LoadIcon(instance, name != nullptr ? name : "");
    label->setPixmap(QPixmap::fromImage(user::IconImage(icon)));
}

QWidget* MakeStatic(HWND control, QWidget* parent)
{
    const DWORD style = StyleOf(control);
    const DWORD kind = Kind(style);
    // Relies on the numbering: kinds 4 to 6 are filled rectangles and 7 to 9 are frames, both in
    // the same colour order, so SS_GRAYFRAME (8) gives (8 - 4) % 3 = 1, grey.
    if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
        auto* frame = new QFrame(parent);
        const bool filled = kind <= SS_WHITERECT;
        frame->setFrameShape(filled ? QFrame::NoFrame : QFrame::Box);
        frame->setAutoFillBackground(filled);
        const int shade = (kind - SS_BLACKRECT) % 3;  // black, grey, white
        const QColor colour = shade == 0 ? Qt::black : shade == 1 ? Qt::gray : Qt::white;
        QPalette palette = frame->palette();
        // A filled rectangle paints its background with the Window colour, while a plain box frame
        // draws its line with WindowText; setting both serves either kind.
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::WindowText, colour);
        frame->setPalette(palette);
        return frame;
    }
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setAlignment((kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    return label;
}

LRESULT StaticMessage(HWND control, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Rectangles and frames are plain QFrames, so the cast gives null for them and they show no
    // text.
    auto* label = dynamic_cast<QLabel*>(widget);
    const DWORD style = StyleOf(control);
    switch (message) {
    case WM_CREATE:
        if (label != nullptr) {
            const char* text = reinterpret_cast<const CREATESTRUCT*>(lParam)->lpszName;
            if (Kind(style) == SS_ICON)
                ShowIcon(control, label, text);
            else
                label->setText(DisplayText(text, style));
        }
        return 0;
    case WM_SETTEXT:
        // An icon keeps its picture when the text changes; DefWindowProc gets the message in every
        // case.
        if (label != nullptr && IsText(Kind(style)))
            label->setText(DisplayText(reinterpret_cast<const char*>(lParam), style));
        return DefWindowProc(control, message, wParam, lParam);
    default:
        return DefWindowProc(control, message, wParam, lParam);
    }
}

}  // namespace

void RegisterStaticClass()
{
    RegisterControlClass("STATIC", ControlProc<QWidget, StaticMessage>, MakeStatic);
}

}  // namespace platform::controls

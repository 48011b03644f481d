#include "platform/controls/control_widget.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_state.h"
#include "platform/user/message_queue.h"

namespace platform::controls {

namespace {

constexpr const char* font_property = "tolvarin_font";

LPARAM NotificationParameter(HWND control, WORD code)
{
    return MAKELPARAM(control.value, code);
}

QString FamilyFor(const std::string& face)
{
    std::string name(face);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "courier" || name == "courier new")
        return QStringLiteral("DejaVu Sans Mono");
    return QStringLiteral("DejaVu Sans");
}

}  // namespace

DWORD StyleOf(HWND control)
{
    return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

void PostNotification(HWND control, WORD code)
{
    PostMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                NotificationParameter(control, code));
}

void SendNotification(HWND control, WORD code)
{
    SendMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                NotificationParameter(control, code));
}

QString QtText(const char* text)
{
    return text != nullptr ? QString::fromLatin1(text) : QString();
}

LRESULT CopyText(const QString& text, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const QByteArray bytes = text.toLatin1();
    const int count = std::min<int>(bytes.size(), size - 1);
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

QFont QtFontOf(HFONT font)
{
    const auto* object = gdi::Find<gdi::FontObject>(font);
    QFont qt_font(FamilyFor(object != nullptr ? object->face : std::string()));
    qt_font.setStyleStrategy(QFont::NoAntialias);
    if (object == nullptr) {
        qt_font.setPixelSize(11);
        return qt_font;
    }
    qt_font.setWeight(QFont::Weight(std::clamp(object->weight == 0 ? 400 : object->weight, 100, 900)));
    qt_font.setItalic(object->italic);
    qt_font.setUnderline(object->underline);
    if (object->height < 0) {
        qt_font.setPixelSize(-object->height);
        return qt_font;
    }
    // A positive height is the cell (ascent + descent): the largest pixel size that fits it.
    const int cell = object->height == 0 ? 16 : object->height;
    int size = cell;
    for (; size > 1; --size) {
        qt_font.setPixelSize(size);
        const QFontMetrics metrics(qt_font);
        if (metrics.ascent() + metrics.descent() <= cell)
            break;
    }
    qt_font.setPixelSize(size);
    return qt_font;
}

bool HandleCommonMessage(HWND control, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result)
{
    switch (message) {
    case WM_SETFONT:
        widget->setProperty(font_property, static_cast<int>(wParam));
        widget->setFont(QtFontOf(HFONT(wParam)));
        result = 0;
        return true;
    case WM_GETFONT:
        result = widget->property(font_property).toInt();
        return true;
    case WM_ENABLE:
        widget->setEnabled(wParam != 0);
        result = DefWindowProc(control, message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

void RegisterControlClass(const char* name, WNDPROC procedure, user::ClientWidgetMaker maker)
{
    WNDCLASS record;
    record.style = CS_GLOBALCLASS | CS_DBLCLKS;
    record.lpfnWndProc = procedure;
    record.lpszClassName = name;
    user::RegisterLayerClass(record, std::move(maker));
}

}  // namespace platform::controls

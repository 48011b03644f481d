/*
 * Gives the control classes their common ground: registration, notifications to the parent, text
 * copying and font handling. ControlProc offers a message to HandleCommonMessage first, and only
 * what that declines reaches the class's own handler. The Qt widget itself carries the font
 * handle, so no separate table is kept.
 */
#include "platform/controls/control_widget.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/qt_font.h"
#include "platform/user/message_queue.h"

namespace platform::controls {

namespace {

constexpr const char* font_property = "tolvarin_font";

// Packs the control into the low word and the code into the high word: control 0x0120 with
// EN_CHANGE (0x0300) gives 0x03000120.
LPARAM NotificationParameter(HWND control, WORD code)
{
    return MAKELPARAM(control.value, code);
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

LRESULT CopyText(const QString& text, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    // Converted before measuring, because size counts bytes of the code page, not QString
    // characters: "Hello" with size 4 copies "Hel" and a NUL and answers 3.
    const std::string bytes = host::CodePageText(text);
    const int count = std::min<int>(int(bytes.size()), size - 1);
    std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

QFont QtFontOf(HFONT font)
{
    if (const auto* object = gdi::Find<gdi::FontObject>(font))
        return gdi::QtFont(*object);
    QFont fallback(QStringLiteral("DejaVu Sans"));
    fallback.setStyleStrategy(QFont::NoAntialias);
    fallback.setPixelSize(11);
    return fallback;
}

bool HandleCommonMessage(HWND control, QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result)
{
    switch (message) {
    case WM_SETFONT:
        // A QFont cannot give back the handle it came from, so the number is kept on the widget
        // for WM_GETFONT, which answers 0 until a font is set.
        widget->setProperty(font_property, static_cast<int>(wParam));
        widget->setFont(QtFontOf(HFONT(wParam)));
        result = 0;
        return true;
    case WM_GETFONT:
        result = widget->property(font_property).toInt();
        return true;
    case WM_ENABLE:
        // The control draws greyed, its scroll bars with it.
        if (QWidget* shown = user::FindWindowObject(control)->outer)
            shown->setEnabled(wParam != 0);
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

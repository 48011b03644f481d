#include "platform/user/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/gdi/gdi.h"
#include "platform/gdi/image_conversion.h"
#include "platform/user/automation.h"
#include "platform/user/rgb_image.h"
#include "platform/user/user_layer.h"
#include "platform/user/window.h"

namespace platform::user {

namespace {
bool open = false;
HWND opener;
// The bitmap the clipboard holds, and whether Qt's clipboard still shows the image made of it.
HBITMAP held;
bool held_is_current = false;
bool setting = false;

QClipboard& Clipboard()
{
    EnsureUserLayer();
    static bool watching = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!watching) {
        watching = true;
        // Another program took the clipboard: the bitmap held here no longer is its content.
        QObject::connect(clipboard, &QClipboard::dataChanged, [] {
            if (!setting)
                held_is_current = false;
        });
    }
    return *clipboard;
}

void DropHeld()
{
    if (held)
        DeleteObject(held);
    held = nullptr;
    held_is_current = false;
}
}  // namespace

}  // namespace platform::user

namespace user = platform::user;

BOOL OpenClipboard(HWND owner)
{
    if (user::open)
        return FALSE;
    user::open = true;
    user::opener = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!user::open)
        return FALSE;
    user::open = false;
    user::opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!user::open)
        return FALSE;
    user::DropHeld();
    user::setting = true;
    user::Clipboard().clear();
    user::setting = false;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    const HBITMAP bitmap{data.value};
    BITMAP description;
    if (!user::open || format != CF_BITMAP || GetObject(bitmap, sizeof description, &description) == 0)
        return nullptr;
    const platform::gdi::RgbSurface rgb = platform::gdi::BitmapToRgb(bitmap, platform::gdi::ForegroundPalette());
    if (bitmap != user::held)
        user::DropHeld();
    user::held = bitmap;
    user::setting = true;
    user::Clipboard().setImage(user::ToImage(rgb));
    user::setting = false;
    user::held_is_current = true;
    return data;
}

// The bitmap is made from the clipboard's RGB image whoever put it there, each colour as the
// nearest of the system palette as it stands: the values a display bitmap without a palette of
// its own stands for. The bitmap set here keeps its handle and takes those values.
HANDLE GetClipboardData(UINT format)
{
    if (!user::open || format != CF_BITMAP)
        return nullptr;
    const QImage image = user::Clipboard().image();
    if (image.isNull())
        return nullptr;
    const platform::gdi::RgbSurface rgb = user::ToSurface(image);
    if (user::held && user::held_is_current && platform::gdi::WriteRgbIntoBitmap(rgb, user::held, nullptr))
        return HANDLE(user::held.value);
    user::DropHeld();
    user::held = platform::gdi::RgbToBitmap(rgb, nullptr);
    user::held_is_current = bool(user::held);
    return HANDLE(user::held.value);
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format != CF_BITMAP)
        return FALSE;
    return (user::held && user::held_is_current) || !user::Clipboard().image().isNull() ? TRUE : FALSE;
}


namespace platform::user::automation {

void PutImageOnClipboard(const gdi::RgbSurface& image)
{
    DropHeld();
    Clipboard().setImage(ToImage(image));
}

gdi::RgbSurface ClipboardImage() { return ToSurface(Clipboard().image()); }

}  // namespace platform::user::automation

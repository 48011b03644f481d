#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "platform/host/qt_text.h"
#include "platform/resource/load_resources.h"

#include "platform/user/client_surface.h"
#include "platform/user/icon_image.h"
#include "platform/user/mdi_child_frame.h"
#include "platform/user/mdi_client.h"
#include "platform/user/menu.h"
#include "platform/user/other_programs.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/posted_queue.h"
#include "platform/user/scrolled_client.h"
#include "platform/user/top_level_frame.h"
#include "platform/user/user_layer.h"
#include "platform/user/window_class.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
int default_placements = 0;

// CW_USEDEFAULT: top-level windows are staggered and get three quarters of the screen.
QRect CreationRect(bool top_level, int x, int y, int width, int height)
{
    const QRect screen = ScreenRect();
    if (x == CW_USEDEFAULT) {
        const int step = top_level ? 24 * (default_placements++ % 8) : 0;
        x = y = step;
    }
    if (width == CW_USEDEFAULT) {
        width = top_level ? screen.width() * 3 / 4 : 0;
        height = top_level ? screen.height() * 3 / 4 : 0;
    }
    return QRect(x, y, width, height);
}

}  // namespace

void ShowClassIcon(Window& w)
{
    if (const QImage picture = IconImage(w.window_class->record.hIcon); !picture.isNull())
        w.outer->setWindowIcon(QIcon(QPixmap::fromImage(picture)));
}

namespace {

// The client widget of the class, with scroll bars around it when the style asks for them;
// returns the widget that holds both.
QWidget* MakeClient(Window& w, QWidget* parent)
{
    const ClientWidgetMaker& make_client = w.window_class->make_client;
    QWidget* client = make_client ? make_client(w.handle, parent) : new ClientSurface(w.handle, parent);
    client->setProperty(kWindowProperty, uint(w.handle.value));
    w.client = client;
    if (!(w.style & (WS_HSCROLL | WS_VSCROLL)))
        return client;
    return new ScrolledClient(w.handle, w.style, client, parent);
}

void MakeWidgets(Window& w, const QRect& rect)
{
    if (!w.IsTopLevel()) {
        if (IsMdiClient(w.parent)) {
            QWidget* content = MakeClient(w, nullptr);
            // A click on an MDI child activates it, and the activated child has the focus.
            if (!w.window_class->make_client)
                w.client->setFocusPolicy(Qt::ClickFocus);
            w.outer = MakeMdiChildFrame(w.parent, w.handle, content);
            static_cast<MdiChildFrame*>(w.outer.data())->SetCaption(host::QtText(w.text));
            w.mdi_child = true;
        } else {
            w.outer = MakeClient(w, ChildContainer(w.parent));
        }
    } else {
        auto* frame = new TopLevelFrame(w.handle, w.style, w.ex_style);
        frame->SetClient(MakeClient(w, frame));
        frame->winId();  // the native window exists from now on, so its frame is known
        frame->setWindowTitle(host::QtText(w.text));
        w.outer = frame;
    }
    w.outer->hide();
    SetOuterRect(w, rect);
    if (w.IsTopLevel() || w.mdi_child)
        ShowClassIcon(w);
}
}  // namespace

}  // namespace platform::user

namespace user = platform::user;

HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    user::EnsureUserLayer();
    user::WindowClass* window_class = user::FindWindowClass(class_name);
    if (window_class == nullptr)
        return nullptr;
    const bool child = style & WS_CHILD;
    if (child && user::FindWindowObject(parent) == nullptr)
        return nullptr;

    auto record = std::make_unique<user::Window>();
    record->window_class = window_class;
    record->procedure = window_class->record.lpfnWndProc;
    record->style = style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    record->ex_style = ex_style;
    record->instance = instance;
    record->text = window_name != nullptr ? window_name : "";
    record->extra_bytes.assign(size_t(std::max(window_class->record.cbWndExtra, 0)), 0);
    if (child) {
        record->parent = parent;
        record->id = menu.value;
    } else {
        record->owner = parent;
    }
    user::Window& w = user::AddWindowObject(std::move(record));
    const HWND handle = w.handle;
    if (child)
        user::FindWindowObject(parent)->children.insert(user::FindWindowObject(parent)->children.begin(), handle);

    user::MakeWidgets(w, user::CreationRect(!child, x, y, width, height));
    if (!child) {
        user::ListenForOtherPrograms();
        if (menu)
            SetMenu(handle, menu);
    }
    if (style & WS_DISABLED)
        EnableWindow(handle, FALSE);

    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.x = x;
    create.y = y;
    create.cx = width;
    create.cy = height;
    create.style = style;
    create.lpszName = window_name;
    create.lpszClass = class_name;
    create.dwExStyle = ex_style;
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    user::Window* created = user::FindWindowObject(handle);
    if (created == nullptr)
        return nullptr;
    user::SyncGeometry(*created, true);
    if (style & WS_VISIBLE)
        ShowWindow(handle, style & WS_MAXIMIZE ? SW_SHOWMAXIMIZED : style & WS_MINIMIZE ? SW_SHOWMINIMIZED : SW_SHOW);
    else if (style & WS_MAXIMIZE)
        created->style |= WS_MAXIMIZE;  // shown maximised by its first ShowWindow
    return IsWindow(handle) ? handle : HWND();
}

HWND CreateWindow(const char* class_name, const char* window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
}

namespace platform::user {
namespace {
void SendDestroy(HWND handle)
{
    Window* w = FindWindowObject(handle);
    if (w == nullptr)
        return;
    w->destroying = true;
    SendMessage(handle, WM_DESTROY, 0, 0);
    if ((w = FindWindowObject(handle)) == nullptr)
        return;
    for (HWND child : std::vector<HWND>(w->children))
        SendDestroy(child);
}

void Dispose(HWND handle)
{
    Window* w = FindWindowObject(handle);
    if (w == nullptr)
        return;
    for (HWND child : std::vector<HWND>(w->children))
        Dispose(child);
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    if ((w = FindWindowObject(handle)) == nullptr)
        return;
    WindowGoing(*w);
    if (Window* parent = FindWindowObject(w->parent))
        std::erase(parent->children, handle);
    DropMessagesOf(handle);
    if (!w->outer.isNull()) {
        LayerGeometryChange change;
        delete w->outer.data();
    }
    RemoveWindowObject(handle);
}
}  // namespace
}  // namespace platform::user

BOOL DestroyWindow(HWND window)
{
    user::Window* w = user::FindWindowObject(window);
    if (w == nullptr || w->destroying)
        return FALSE;
    // The windows it owns go first, as they would be left without an owner.
    for (HWND other : user::AllWindows())
        if (const user::Window* o = user::FindWindowObject(other); o != nullptr && o->IsTopLevel() && o->owner == window)
            DestroyWindow(other);
    if ((w = user::FindWindowObject(window)) == nullptr)
        return TRUE;
    if (w->style & WS_VISIBLE)
        ShowWindow(window, SW_HIDE);
    user::SendDestroy(window);
    user::Dispose(window);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return window == user::kDesktopWindow || user::FindWindowObject(window) != nullptr || user::IsRemoteWindow(window);
}

/*
 * Ties a C++ window object to a platform window for as long as that window exists. Create
 * announces the object in window_being_created, the first message to reach FrameworkWindowProc
 * attaches it through the window's user data, and later messages find it there. That procedure
 * deals with WM_CREATE and WM_NCDESTROY itself and passes the rest to WindowProc, which routes
 * commands and gives other messages to the response table. Handlers that still want the platform's
 * behaviour call DefaultProcessing, which works on the message recorded for the window.
 */
#include "platform/owl/window.h"

#include <algorithm>
#include <cstring>

#include "platform/owl/application.h"
#include "platform/owl/command_enabler.h"
#include "platform/owl/current_message.h"
#include "platform/owl/dc.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/scroller.h"
#include "platform/owl/window_events.h"
#include "platform/gdi/gdi.h"
#include "platform/resource/load_resources.h"
#include "platform/user/cursor.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"

namespace {

// The object whose window is being made: its window procedure attaches it to the first message.
TWindow* window_being_created = nullptr;

// Commands from 0xF000 on belong to the system menu and the MDI window list, never to the
// program's route.
bool IsProgramCommand(UINT id)
{
    return id < 0xF000;
}

char* CopyOf(const char* text)
{
    if (text == nullptr)
        return nullptr;
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

}  // namespace

const TResponseTable<TWindow> TWindow::Responses{&TEventHandler::Responses, {
    owl::OnMessageNoArgs(WM_PAINT, &TWindow::EvPaint),
    owl::OnSize(&TWindow::EvSize),
    owl::OnScroll(WM_HSCROLL, &TWindow::EvHScroll),
    owl::OnScroll(WM_VSCROLL, &TWindow::EvVScroll),
    owl::OnMessageNoArgs(WM_CLOSE, &TWindow::EvClose),
    owl::OnMessageNoArgs(WM_DESTROY, &TWindow::EvDestroy),
    owl::OnInitMenuPopup(&TWindow::EvInitMenuPopup),
}};

// A child registers itself with its parent, whose destructor deletes whatever is still listed, so
// an object given a parent must come from new.
TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Title(CopyOf(title)), module_(module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE;
    if (Parent != nullptr)
        Parent->children_.push_back(this);
}

TWindow::~TWindow()
{
    // Clearing the user data first keeps the messages sent by DestroyWindow from reaching this
    // half-destroyed object. The child windows go with it, while their objects still exist to
    // receive their own WM_NCDESTROY.
    if (HWindow) {
        SetWindowLong(HWindow, GWL_USERDATA, 0);
        DestroyWindow(HWindow);
    }
    // Deleting a child removes it from children_.
    while (!children_.empty())
        delete children_.back();
    if (Parent != nullptr)
        std::erase(Parent->children_, this);
    delete Scroller;
    delete[] Title;
}

TModule* TWindow::GetModule() const
{
    return module_ != nullptr ? module_ : GetApplication();
}

TApplication* TWindow::GetApplication() const
{
    return TApplication::Current();
}

TWindow* TWindow::ChildWithId(int id) const
{
    for (TWindow* child : children_) {
        if (child->Attr.Id == id)
            return child;
    }
    return nullptr;
}

void TWindow::Reparent(TWindow* new_parent)
{
    if (new_parent == Parent)
        return;
    if (Parent != nullptr)
        std::erase(Parent->children_, this);
    Parent = new_parent;
    if (Parent != nullptr)
        Parent->children_.push_back(this);
    if (HWindow)
        SetParent(HWindow, Parent != nullptr ? Parent->HWindow : HWND());
}

const char* TWindow::GetClassName()
{
    return "OwlWindow";
}

void TWindow::GetWindowClass(WNDCLASS& window_class)
{
    window_class.style = CS_DBLCLKS;
    window_class.hInstance = GetModule()->GetInstance();
    window_class.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    window_class.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
}

bool TWindow::Create()
{
    if (HWindow)
        return true;
    // Registration happens once per class name: GetWindowClass is not asked again while the class
    // exists, so types that need different class settings must return different names.
    class_name_ = GetClassName();
    WNDCLASS window_class;
    if (!GetClassInfo(GetModule()->GetInstance(), class_name_.c_str(), &window_class)) {
        window_class = WNDCLASS();
        GetWindowClass(window_class);
        window_class.lpfnWndProc = FrameworkWindowProc;
        window_class.lpszClassName = class_name_.c_str();
        RegisterClass(&window_class);
    }
    // Saving the outer value lets creations nest; restoring it also withdraws this object when
    // PerformCreate failed before a first message arrived.
    TWindow* const outer = window_being_created;
    window_being_created = this;
    const HWND made = PerformCreate();
    window_being_created = outer;
    return bool(made) && bool(HWindow);
}

HWND TWindow::PerformCreate()
{
    // For a WS_CHILD window the menu argument of CreateWindowEx carries the control id, so
    // Attr.Menu is loaded only for other styles.
    HMENU menu = HMENU(static_cast<WORD>(Attr.Id));
    if (Attr.Menu.has_value() && (Attr.Style & WS_CHILD) == 0)
        menu = LoadMenu(GetModule()->GetInstance(), *Attr.Menu);
    return CreateWindowEx(Attr.ExStyle, class_name_.c_str(), Title, Attr.Style, Attr.X, Attr.Y, Attr.W, Attr.H,
                          Parent != nullptr ? Parent->HWindow : HWND(), menu, GetModule()->GetInstance(), Attr.Param);
}

void TWindow::Attach(HWND window)
{
    HWindow = window;
    SetWindowLong(window, GWL_USERDATA, reinterpret_cast<LPARAM>(this));
}

void TWindow::SetupWindow()
{
    CreateChildren();
    if (Scroller != nullptr) {
        Scroller->SetPageSize(GetClientRect().Width(), GetClientRect().Height());
        Scroller->SetSBarRange();
    }
}

void TWindow::CreateChildren()
{
    // Creating a child may add children (a frame's decorations): walk by index.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->Create();
}

bool TWindow::CanClose()
{
    return std::all_of(children_.begin(), children_.end(), [](TWindow* child) { return child->CanClose(); });
}

void TWindow::Paint(TDC&, bool, TRect&) {}

LRESULT TWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        return EvCommand(wParam, HWND(LOWORD(static_cast<DWORD>(lParam))), HIWORD(static_cast<DWORD>(lParam)));
    LRESULT result = 0;
    if (HandleMessage(message, wParam, lParam, result))
        return result;
    return DefaultProcessing();
}

LRESULT TWindow::DefaultProcessing()
{
    // Handlers receive unpacked arguments, so the original message is taken from the record
    // FrameworkWindowProc made. Call this only while a message of this window is being handled.
    owl::CurrentMessage& current = owl::CurrentMessageOf(HWindow);
    current.defaulted = true;
    return DefWindowProcedure(current.message, current.wParam, current.lParam);
}

LRESULT TWindow::DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(HWindow, message, wParam, lParam);
}

LRESULT TWindow::EvCommand(UINT id, HWND control, UINT notify_code)
{
    // A menu command has no control and goes straight to the route; a control's message tries the
    // notification handlers first and is routed as a command if none takes it.
    if (control && DispatchNotification(id, notify_code))
        return 0;
    std::vector<TEventHandler*> route;
    CommandRoute(route);
    if (owl::RouteCommand(route, id))
        return 0;
    return DefaultProcessing();
}

void TWindow::CommandRoute(std::vector<TEventHandler*>& route)
{
    route.push_back(this);
    if (Parent == nullptr)
        route.push_back(GetApplication());
}

void TWindow::EnableMenuCommands(HMENU popup)
{
    std::vector<TEventHandler*> route;
    CommandRoute(route);
    const int count = GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        const UINT id = GetMenuItemID(popup, position);
        if (id == 0 || id == 0xFFFF || !IsProgramCommand(id))
            continue;
        TCommandEnabler enabler(id);
        owl::RouteEnabler(route, enabler);
        EnableMenuItem(popup, id, MF_BYCOMMAND | (enabler.IsEnabled() ? MF_ENABLED : MF_GRAYED));
    }
}

bool TWindow::IdleAction(long idle_count)
{
    bool more = false;
    // The child is asked before the earlier result is tested, so one child wanting more does not
    // keep later children from their idle work.
    for (TWindow* child : children_)
        more = child->IdleAction(idle_count) || more;
    return more;
}

void TWindow::EvInitMenuPopup(HMENU popup, UINT, bool system_menu)
{
    if (!system_menu)
        EnableMenuCommands(popup);
    DefaultProcessing();
}

void TWindow::EvPaint()
{
    TPaintDC dc(HWindow);
    TRect rect(dc.Ps.rcPaint);
    if (Scroller != nullptr && (Scroller->XOffset() != 0 || Scroller->YOffset() != 0))
        PaintScrolled(dc, rect);
    else
        Paint(dc, dc.Ps.fErase != 0, rect);
}

// The view offset by the scroll position: Paint draws in view coordinates into a picture that
// reaches from the view's origin to the client area's far corner; the visible part is copied
// back through the palette the painting selected, so its colours are the painting's.
void TWindow::PaintScrolled(TPaintDC& dc, const TRect& invalid)
{
    // With a 200 x 100 client area scrolled by dx 50 and dy 30, the picture is 250 x 130; an
    // invalid rectangle (10, 10, 60, 40) is passed to Paint as (60, 40, 110, 70), and the copy
    // back starts at (50, 30).
    const TRect client = GetClientRect();
    const int dx = Scroller->XOffset(), dy = Scroller->YOffset();
    TMemoryDC view(dc);
    // The bitmap is made compatible with dc, not view: a new memory context holds a monochrome
    // bitmap, and a picture matching that would lose its colours.
    const HBITMAP picture = CreateCompatibleBitmap(dc, client.Width() + dx, client.Height() + dy);
    const HGDIOBJ previous = SelectObject(view, picture);
    BitBlt(view, dx, dy, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);  // the erased background
    TRect rect(invalid.left + dx, invalid.top + dy, invalid.right + dx, invalid.bottom + dy);
    Paint(view, dc.Ps.fErase != 0, rect);
    // Selecting the stock palette into view is what yields the palette Paint left there; it is
    // lent to dc for the copy and replaced by the window's own afterwards.
    const HPALETTE used = SelectPalette(view, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    const HPALETTE window_palette = SelectPalette(dc, used, FALSE);
    RealizePalette(dc);
    BitBlt(dc, 0, 0, client.Width(), client.Height(), view, dx, dy, SRCCOPY);
    SelectPalette(dc, window_palette, FALSE);
    SelectObject(view, previous);
    DeleteObject(picture);
}

void TWindow::EvSize(UINT, TSize& size)
{
    if (Scroller != nullptr)
        Scroller->SetPageSize(size.cx, size.cy);
    DefaultProcessing();
}

void TWindow::EvHScroll(UINT code, UINT position, HWND control)
{
    // A null control means the window's own scroll bar; messages from scroll-bar controls are left
    // to the default processing.
    if (Scroller != nullptr && !control)
        Scroller->HScroll(code, position);
    else
        DefaultProcessing();
}

void TWindow::EvVScroll(UINT code, UINT position, HWND control)
{
    if (Scroller != nullptr && !control)
        Scroller->VScroll(code, position);
    else
        DefaultProcessing();
}

void TWindow::EvClose()
{
    CloseWindow();
}

void TWindow::CloseWindow(int result)
{
    TApplication* application = GetApplication();
    // The main window is only destroyed and its object stays; EvDestroy then posts the quit
    // message. Any other window is deleted with its object, so a caller must not use it after a
    // successful close.
    if (application != nullptr && application->MainWindow == this) {
        if (application->CanClose())
            Destroy(result);
    } else if (CanClose()) {
        ShutDownWindow(result);
    }
}

void TWindow::ShutDownWindow(int result)
{
    // Destroying before deleting lets WM_DESTROY and WM_NCDESTROY reach the complete object,
    // derived handlers included; the destructor alone would cut the link first. WM_NCDESTROY
    // empties HWindow, so the destructor does not destroy the window again.
    Destroy(result);
    delete this;
}

void TWindow::Destroy(int)
{
    if (HWindow)
        DestroyWindow(HWindow);
}

void TWindow::EvDestroy()
{
    TApplication* application = GetApplication();
    if (application != nullptr && application->MainWindow == this)
        PostQuitMessage(0);
    DefaultProcessing();
}

void TWindow::Invalidate(bool erase)
{
    InvalidateRect(HWindow, nullptr, erase);
}

void TWindow::UpdateWindow()
{
    ::UpdateWindow(HWindow);
}

bool TWindow::Show(int show_state)
{
    return ShowWindow(HWindow, show_state) != 0;
}

void TWindow::SetCaption(const char* title)
{
    delete[] Title;
    Title = CopyOf(title);
    if (HWindow)
        SetWindowText(HWindow, title != nullptr ? title : "");
}

LRESULT TWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(HWindow, message, wParam, lParam);
}

bool TWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(HWindow, message, wParam, lParam) != 0;
}

TRect TWindow::GetClientRect() const
{
    RECT rect;
    ::GetClientRect(HWindow, &rect);
    return TRect(rect);
}

TRect TWindow::GetWindowRect() const
{
    RECT rect;
    ::GetWindowRect(HWindow, &rect);
    return TRect(rect);
}

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint)
{
    return ::MoveWindow(HWindow, x, y, w, h, repaint) != 0;
}

bool TWindow::EnableWindow(bool enable)
{
    return ::EnableWindow(HWindow, enable) != 0;
}

HWND TWindow::SetFocus()
{
    return ::SetFocus(HWindow);
}

void TWindow::SetCursor(TModule* module, TResId cursor)
{
    const HCURSOR loaded = LoadCursor(module != nullptr ? module->GetInstance() : HINSTANCE(), cursor);
    if (!loaded)
        return;
    // This changes the window class, so other windows of the same class get the cursor too; the
    // call after it shows the cursor at once rather than at the next mouse move.
    SetClassWord(HWindow, GCW_HCURSOR, loaded.value);
    ::SetCursor(loaded);
}

int TWindow::MessageBox(const char* text, const char* caption, UINT type)
{
    return GetApplication()->MessageBox(HWindow, text, caption, type);
}

TWindow* GetWindowPtr(HWND window)
{
    if (!window)
        return nullptr;
    // GWL_USERDATA is reserved for the pointer stored by Attach: any other value put there would
    // be taken for an object. A window not yet attached yields null.
    return reinterpret_cast<TWindow*>(GetWindowLong(window, GWL_USERDATA));
}

LRESULT FrameworkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TWindow* object = GetWindowPtr(window);
    if (object == nullptr) {
        // Messages arrive before CreateWindowEx returns, so the first one binds the window to the
        // object Create announced. Emptying the variable keeps another window's first message from
        // claiming the same object.
        object = window_being_created;
        if (object == nullptr)
            return DefWindowProc(window, message, wParam, lParam);
        window_being_created = nullptr;
        object->Attach(window);
    }
    owl::CurrentMessageScope scope(window, message, wParam, lParam);
    if (message == WM_CREATE) {
        object->SetupWindow();
        return object->DefaultProcessing();
    }
    if (message == WM_NCDESTROY) {
        // The default processing needs HWindow, so the handle is cleared only afterwards. Detached
        // comes last, and the object is not touched after it returns.
        const LRESULT result = object->DefaultProcessing();
        object->HWindow = HWND();
        object->Detached();
        return result;
    }
    return object->WindowProc(message, wParam, lParam);
}

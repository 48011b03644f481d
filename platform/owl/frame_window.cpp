/*
 * Runs a top-level window around an optional client window that is kept at the size of the client
 * area. Menu, icon and client may be set before or after the window exists: earlier settings are
 * stored and take effect on creation or in SetupWindow, later ones act at once. Activation and
 * focus events work as a pair, one remembering the focused child and the other giving the focus
 * back.
 */
#include "platform/owl/frame_window.h"

#include "platform/owl/application.h"
#include "platform/owl/module.h"
#include "platform/owl/window_events.h"
#include "platform/resource/load_resources.h"
#include "platform/user/menu.h"

TMenuDescr::TMenuDescr(TResId name, int file, int edit, int container, int object,
                       int window, int help)
    : Name(std::move(name)), GroupCount{file, edit, container, object, window, help}
{
}

const TResponseTable<TFrameWindow> TFrameWindow::Responses{&TWindow::Responses, {
    owl::OnSize(&TFrameWindow::EvSize),
    owl::OnActivate(&TFrameWindow::EvActivate),
    owl::OnSetFocus(&TFrameWindow::EvSetFocus),
    owl::OnCommand(CM_EXIT, &TFrameWindow::CmExit),
}};

// ClientWnd must be null before SetClientWindow runs, because that method reads it as the previous
// client.
TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client, bool, TModule* module)
    : TWindow(parent, title, module), ClientWnd(nullptr)
{
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
    SetClientWindow(client);
}

const char* TFrameWindow::GetClassName()
{
    return "OwlFrame";
}

TWindow* TFrameWindow::SetClientWindow(TWindow* client)
{
    TWindow* previous = ClientWnd;
    ClientWnd = client;
    if (client != nullptr) {
        client->Reparent(this);
        // WS_POPUP and WS_CHILD exclude each other, so a client made as a popup must lose the
        // first to become a child.
        client->Attr.Style = (client->Attr.Style & ~WS_POPUP) | WS_CHILD | WS_VISIBLE;
        // Without a frame window there is nothing to create the child in; SetupWindow does the
        // layout later.
        if (HWindow) {
            client->Create();
            LayoutClientWindow();
        }
    }
    return previous;
}

void TFrameWindow::SetupWindow()
{
    TWindow::SetupWindow();
    // Applies an icon that SetIcon loaded before the window existed.
    if (icon_)
        SetClassWord(HWindow, GCW_HICON, icon_.value);
    LayoutClientWindow();
}

bool TFrameWindow::AssignMenu(TResId menu)
{
    Attr.Menu = std::move(menu);
    // True here means only that the name was stored; the menu has not been loaded yet.
    if (!HWindow)
        return true;
    const HMENU loaded = LoadMenu(GetModule()->GetInstance(), *Attr.Menu);
    return loaded && SetMenu(HWindow, loaded);
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& descr)
{
    AssignMenu(descr.Name);
}

bool TFrameWindow::SetIcon(TModule* module, TResId icon)
{
    icon_ = LoadIcon(module != nullptr ? module->GetInstance() : GetApplication()->GetInstance(), icon);
    if (HWindow && icon_)
        SetClassWord(HWindow, GCW_HICON, icon_.value);
    return bool(icon_);
}

void TFrameWindow::CommandRoute(std::vector<TEventHandler*>& route)
{
    // The order is the priority: frame, client, application. Entries are appended, so the caller
    // starts with an empty vector.
    route.push_back(this);
    if (ClientWnd != nullptr)
        route.push_back(ClientWnd);
    route.push_back(GetApplication());
}

void TFrameWindow::EvSize(UINT, TSize&)
{
    LayoutClientWindow();
    DefaultProcessing();
}

void TFrameWindow::EvActivate(UINT active, bool, HWND)
{
    if (active == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        // Focus outside the frame is not recorded, and the window remembered earlier is kept.
        if (focus && ::IsChild(HWindow, focus))
            HWndRestoreFocus = focus;
    }
    DefaultProcessing();
}

void TFrameWindow::EvSetFocus(HWND)
{
    // The remembered window may have been destroyed, moved elsewhere or disabled since, so it is
    // checked again before it gets the focus.
    if (HWndRestoreFocus && ::IsChild(HWindow, HWndRestoreFocus) && ::IsWindowEnabled(HWndRestoreFocus))
        ::SetFocus(HWndRestoreFocus);
    else if (ClientWnd != nullptr && ClientWnd->HWindow)
        ::SetFocus(ClientWnd->HWindow);
    else
        DefaultProcessing();
}

void TFrameWindow::LayoutClientWindow()
{
    if (ClientWnd != nullptr && ClientWnd->HWindow) {
        const TRect client = GetClientRect();
        ClientWnd->MoveWindow(0, 0, client.Width(), client.Height(), true);
    }
}

void TFrameWindow::CmExit()
{
    // The close goes to the main window even when the command reached another frame.
    if (TApplication* application = GetApplication(); application != nullptr && application->MainWindow != nullptr)
        application->MainWindow->SendMessage(WM_CLOSE);
}

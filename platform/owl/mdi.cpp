/*
 * Wraps the platform's MDI windows in framework objects. The client window is created under the
 * frame with the frame's window menu, and children are created and destroyed by messages to that
 * client. Frame and children each hand unhandled messages to their own MDI default procedure,
 * which does the system's part of the work. Menu commands travel along the frame's route and reach
 * the client's handlers when nothing before them takes the command.
 */
#include "platform/owl/mdi.h"

#include <vector>

#include "platform/owl/application.h"
#include "platform/owl/command_enabler.h"
#include "platform/owl/module.h"
#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"

namespace {

// The first id of the window menu's child entries: above the program's commands.
constexpr UINT first_child_id = 0xFF00;

// The popup of the menu that holds the cascade command, or null.
HMENU WindowMenuOf(HMENU bar)
{
    // Only direct popups of the bar are tried, and the first match wins. A count of zero or less
    // skips the loop and gives the null handle.
    const int count = GetMenuItemCount(bar);
    for (int position = 0; position < count; ++position) {
        const HMENU popup = GetSubMenu(bar, position);
        if (popup && GetMenuState(popup, CM_CASCADECHILDREN, MF_BYCOMMAND) != -1)
            return popup;
    }
    return HMENU();
}

}  // namespace

// The four enablers share one handler, since each command depends on the same condition. Anything
// unmatched goes on to TWindow's table.
const TResponseTable<TMDIClient> TMDIClient::Responses{&TWindow::Responses, {
    owl::OnCommand(CM_CASCADECHILDREN, &TMDIClient::CmCascadeChildren),
    owl::OnCommand(CM_TILECHILDREN, &TMDIClient::CmTileChildren),
    owl::OnCommand(CM_ARRANGEICONS, &TMDIClient::CmArrangeIcons),
    owl::OnCommand(CM_CLOSECHILDREN, &TMDIClient::CmCloseChildren),
    owl::OnCommandEnable(CM_CASCADECHILDREN, &TMDIClient::CeChildrenExist),
    owl::OnCommandEnable(CM_TILECHILDREN, &TMDIClient::CeChildrenExist),
    owl::OnCommandEnable(CM_ARRANGEICONS, &TMDIClient::CeChildrenExist),
    owl::OnCommandEnable(CM_CLOSECHILDREN, &TMDIClient::CeChildrenExist),
}};

TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, nullptr, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL;
}

bool TMDIClient::Create()
{
    // A second call leaves the existing window alone and reports success.
    if (HWindow)
        return true;
    // Parent is read here and not in the constructor, which passes none. The frame's window and
    // menu must exist by now for the window menu to be found.
    const HWND frame = Parent != nullptr ? Parent->HWindow : HWND();
    CLIENTCREATESTRUCT create;
    create.hWindowMenu = WindowMenuOf(GetMenu(frame));
    create.idFirstChild = first_child_id;
    const HWND made = CreateWindowEx(Attr.ExStyle, MDICLIENT_CLASS, nullptr, Attr.Style, Attr.X, Attr.Y, Attr.W, Attr.H,
                                     frame, HMENU(static_cast<WORD>(Attr.Id)), GetModule()->GetInstance(), &create);
    if (!made)
        return false;
    // The object is bound to the handle before SetupWindow runs, so setup code can use the window.
    Attach(made);
    SetupWindow();
    return true;
}

TMDIChild* TMDIClient::GetActiveMDIChild() const
{
    // The low word of the answer is the active child's handle. The cast gives null when there is
    // no object for it or the object is not a TMDIChild.
    const DWORD active = static_cast<DWORD>(::SendMessage(HWindow, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<TMDIChild*>(GetWindowPtr(HWND(LOWORD(active))));
}

bool TMDIClient::CloseChildren()
{
    // Works on a copy of the list, so the loops do not depend on the client's own list while
    // windows shut down. All children are asked before the first is closed: if the third of three
    // refuses, all three stay open.
    const std::vector<TWindow*> children = Children();
    for (TWindow* child : children) {
        if (!child->CanClose())
            return false;
    }
    for (TWindow* child : children)
        child->ShutDownWindow();
    return true;
}

void TMDIClient::CmCascadeChildren() { ::SendMessage(HWindow, WM_MDICASCADE, 0, 0); }
void TMDIClient::CmTileChildren() { ::SendMessage(HWindow, WM_MDITILE, MDITILE_VERTICAL, 0); }
void TMDIClient::CmArrangeIcons() { ::SendMessage(HWindow, WM_MDIICONARRANGE, 0, 0); }
void TMDIClient::CmCloseChildren() { CloseChildren(); }

void TMDIClient::CeChildrenExist(TCommandEnabler& enabler)
{
    enabler.Enable(!Children().empty());
}

TMDIFrame::TMDIFrame(const char* title, TResId menu, TMDIClient& client, TModule* module)
    : TFrameWindow(nullptr, title, &client, false, module)
{
    AssignMenu(std::move(menu));
}

void TMDIFrame::CommandRoute(std::vector<TEventHandler*>& route)
{
    // The child is looked up for each route, so commands follow the current activation. Without an
    // active child the route starts at the frame.
    if (TMDIChild* child = GetClientWindow() != nullptr ? GetClientWindow()->GetActiveMDIChild() : nullptr)
        route.push_back(child);
    route.push_back(this);
    route.push_back(ClientWnd);
    route.push_back(GetApplication());
}

LRESULT TMDIFrame::DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The default frame procedure needs the client's handle to manage the children; until a client
    // window exists it gets a null handle.
    return DefFrameProc(HWindow, ClientWnd != nullptr ? ClientWnd->HWindow : HWND(), message, wParam, lParam);
}

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow* client, bool shrink_to_client, TModule* module)
    : TFrameWindow(&parent, title, client, shrink_to_client, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME |
                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

HWND TMDIChild::PerformCreate()
{
    // An MDI child is made by asking the client, so the client knows it from the start. The record
    // lives on the stack, which suffices because SendMessage returns only after creation is done.
    // Parent must already have its window.
    MDICREATESTRUCT create;
    create.szClass = GetClassName();
    create.szTitle = Title;
    create.hOwner = GetModule()->GetInstance();
    create.x = Attr.X;
    create.y = Attr.Y;
    create.cx = Attr.W;
    create.cy = Attr.H;
    create.style = Attr.Style;
    create.lParam = reinterpret_cast<LPARAM>(Attr.Param);
    return HWND(static_cast<WORD>(::SendMessage(Parent->HWindow, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
}

void TMDIChild::Destroy(int)
{
    // Goes through the client so that it can update its activation and window menu. The result
    // argument is not used, and nothing happens without a window or a parent.
    if (HWindow && Parent != nullptr)
        ::SendMessage(Parent->HWindow, WM_MDIDESTROY, HWindow.value, 0);
}

LRESULT TMDIChild::DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefMDIChildProc(HWindow, message, wParam, lParam);
}

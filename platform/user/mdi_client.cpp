#include "platform/user/mdi_client.h"

#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <map>
#include <string>

#include "platform/user/mdi.h"
#include "platform/user/mdi_child_frame.h"
#include "platform/user/menu.h"
#include "platform/user/menu_object.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_class.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
std::map<WORD, MdiClientState> clients;

// Tells a child of its activation or deactivation (the platform's parameters: activated flag,
// then the activated and the deactivated child).
void TellActivation(HWND child, bool activated, HWND now_active, HWND was_active)
{
    if (IsWindow(child))
        SendMessage(child, WM_MDIACTIVATE, activated ? 1 : 0, MAKELPARAM(now_active.value, was_active.value));
}

QMdiSubWindow* SubwindowOf(HWND child)
{
    const Window* w = FindWindowObject(child);
    return w != nullptr ? qobject_cast<QMdiSubWindow*>(w->outer.data()) : nullptr;
}

// The child after (or before) the given one in Z-order, wrapping around.
HWND Neighbour(const MdiClientState& state, HWND child, bool previous)
{
    const Window* client = FindWindowObject(state.client);
    if (client == nullptr || client->children.empty())
        return nullptr;
    const std::vector<HWND>& order = client->children;
    auto at = std::find(order.begin(), order.end(), child);
    if (at == order.end())
        return order.front();
    if (previous)
        return at == order.begin() ? order.back() : *(at - 1);
    return at + 1 == order.end() ? order.front() : *(at + 1);
}

// A child placed by default goes one caption step below and right of the one made before it,
// back at the top left once the steps reach half the client's height.
QPoint DefaultPlace(const MdiClientState& state)
{
    const int step = MdiChildFrame::kCaption + MdiChildFrame::kBorder;
    const Window* client = FindWindowObject(state.client);
    const int places = client != nullptr ? std::max(1, ClientSize(*client).height() / (2 * step)) : 1;
    const int offset = step * int(state.children.size() % size_t(places));
    return QPoint(offset, offset);
}

LRESULT CreateChild(MdiClientState& state, const MDICREATESTRUCT& create)
{
    const bool maximise = (create.style & WS_MAXIMIZE) || (state.active && IsZoomed(state.active));
    const DWORD style = (create.style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_POPUP)) | WS_CHILD | WS_CLIPSIBLINGS |
                        WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const UINT id = state.first_child_id + UINT(state.children.size());
    const QPoint place = create.x == CW_USEDEFAULT ? DefaultPlace(state) : QPoint(create.x, create.y);
    const HWND child = CreateWindow(create.szClass, create.szTitle, style, place.x(), place.y(), create.cx, create.cy,
                                    state.client, HMENU(WORD(id)), create.hOwner,
                                    const_cast<MDICREATESTRUCT*>(&create));
    if (!child)
        return 0;
    state.children.push_back(child);
    // The child's caption offers the layer's system menu, so a grayed Close shows there.
    // The menu goes to the subwindow as a popup: handed over without a parent, Qt would make it
    // a plain child widget shown over the child's client area.
    if (QMdiSubWindow* sub = SubwindowOf(child))
        if (Menu* system = FindMenu(GetSystemMenu(child, FALSE))) {
            QMenu* popup = PresentedPopup(*system);
            popup->setParent(sub, popup->windowFlags());
            sub->setSystemMenu(popup);
        }
    ShowWindow(child, maximise ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    ActivateMdiChild(state, child);
    RefreshWindowList(state);
    return child.value;
}

void ArrangeIcons(MdiClientState& state)
{
    const Window* client = FindWindowObject(state.client);
    if (client == nullptr)
        return;
    const QSize area = ClientSize(*client);
    int x = 0;
    for (HWND child : state.children) {
        if (!IsIconic(child))
            continue;
        QMdiSubWindow* sub = SubwindowOf(child);
        if (sub == nullptr)
            continue;
        const QSize icon = sub->size();
        sub->move(x, area.height() - icon.height());
        x += icon.width();
    }
}

// Cascade: every child that is not an icon, one caption step below and right of the one under
// it, the active one on top, all of one size that reaches the client's bottom right from the
// last step. (Qt's own cascade shrinks children without a size hint to a caption.)
void Cascade(MdiClientState& state, QMdiArea& area)
{
    const Window* client = FindWindowObject(state.client);
    if (client == nullptr)
        return;
    std::vector<QMdiSubWindow*> stack;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::StackingOrder))
        if (!sub->isMinimized() && !sub->isHidden())
            stack.push_back(sub);
    const QMdiSubWindow* active = SubwindowOf(state.active);
    std::stable_partition(stack.begin(), stack.end(), [active](QMdiSubWindow* sub) { return sub != active; });
    const int step = MdiChildFrame::kCaption + MdiChildFrame::kBorder;
    const QSize whole = ClientSize(*client);
    const int last = std::max(0, int(stack.size()) - 1);
    const QSize size(std::max(whole.width() - last * step, 4 * step), std::max(whole.height() - last * step, 2 * step));
    for (std::size_t i = 0; i < stack.size(); ++i) {
        QMdiSubWindow* sub = stack[i];
        if (sub->isMaximized())
            sub->showNormal();
        sub->setGeometry(QRect(QPoint(int(i) * step, int(i) * step), size));
        sub->raise();
    }
}

// Tile: the children that are not icons side by side, from the top one down each column and
// then across; the last columns take one more when the count is not a whole grid. The icons
// are lined up first and their row at the client's bottom stays free.
void Tile(MdiClientState& state)
{
    const Window* client = FindWindowObject(state.client);
    if (client == nullptr)
        return;
    ArrangeIcons(state);
    QRect free(QPoint(0, 0), ClientSize(*client));
    std::vector<QMdiSubWindow*> tiles;
    for (HWND child : client->children) {
        QMdiSubWindow* sub = SubwindowOf(child);
        if (sub == nullptr || sub->isHidden())
            continue;
        if (sub->isMinimized())
            free.setBottom(std::min(free.bottom(), sub->y() - 1));
        else
            tiles.push_back(sub);
    }
    if (tiles.empty())
        return;
    const int count = int(tiles.size());
    int rows = 1;
    while ((rows + 1) * (rows + 1) <= count)
        ++rows;
    const int columns = count / rows;
    const int fuller = count - rows * columns;  // the last columns that hold rows + 1
    std::size_t next = 0;
    for (int column = 0; column < columns; ++column) {
        const int in_column = rows + (column >= columns - fuller ? 1 : 0);
        const int left = free.left() + free.width() * column / columns;
        const int right = free.left() + free.width() * (column + 1) / columns;
        for (int row = 0; row < in_column; ++row, ++next) {
            const int top = free.top() + free.height() * row / in_column;
            const int bottom = free.top() + free.height() * (row + 1) / in_column;
            QMdiSubWindow* sub = tiles[next];
            if (sub->isMaximized())
                sub->showNormal();
            sub->setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
        }
    }
}

// Runs one of the arrangements and tells the children how they were placed.
template <typename Arrangement>
void Arrange(MdiClientState& state, Arrangement arrange)
{
    if (state.area.isNull())
        return;
    {
        LayerGeometryChange change;
        arrange(*state.area);
    }
    for (HWND child : std::vector<HWND>(state.children))
        if (Window* w = FindWindowObject(child)) {
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            if (w->outer->isMinimized())
                w->style |= WS_MINIMIZE;
            LayOut(*w);
            SyncGeometry(*w, true);
        }
}

LRESULT ClientProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
        const auto* params = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams);
        MdiClientState& state = clients[window.value];
        state.client = window;
        if (params != nullptr) {
            state.window_menu = params->hWindowMenu;
            state.first_child_id = params->idFirstChild;
        }
        state.area = qobject_cast<QMdiArea*>(FindWindowObject(window)->client.data());
        return 0;
    }
    MdiClientState* state = FindMdiClient(window);
    if (state == nullptr)
        return DefWindowProc(window, message, wparam, lparam);
    const HWND child{WORD(wparam)};
    switch (message) {
    case WM_MDICREATE: return CreateChild(*state, *reinterpret_cast<const MDICREATESTRUCT*>(lparam));
    case WM_MDIDESTROY: DestroyWindow(child); return 0;
    case WM_MDIACTIVATE: ActivateMdiChild(*state, child); return 0;
    case WM_SETFOCUS:
        if (state->active && !IsIconic(state->active))
            SetFocus(state->active);
        return 0;
    case WM_MDIGETACTIVE: return LRESULT(MAKELONG(state->active.value, IsZoomed(state->active) ? 1 : 0));
    case WM_MDINEXT:
        ActivateMdiChild(*state, Neighbour(*state, child ? child : state->active, lparam != 0));
        return 0;
    case WM_MDIMAXIMIZE: ShowWindow(child, SW_SHOWMAXIMIZED); return 0;
    case WM_MDIRESTORE: ShowWindow(child, SW_RESTORE); return 0;
    case WM_MDICASCADE: Arrange(*state, [state](QMdiArea& area) { Cascade(*state, area); }); return 1;
    case WM_MDITILE: Arrange(*state, [state](QMdiArea&) { Tile(*state); }); return 1;
    case WM_MDIICONARRANGE: ArrangeIcons(*state); return 0;
    case WM_MDISETMENU: {
        const HWND frame = GetParent(window);
        const HMENU previous = GetMenu(frame);
        if (const HMENU bar(LOWORD(DWORD(lparam))); bar)
            SetMenu(frame, bar);
        if (const HMENU list(HIWORD(DWORD(lparam))); list) {
            state->window_menu = list;
            state->listed = 0;
        }
        RefreshWindowList(*state);
        return previous.value;
    }
    default: return DefWindowProc(window, message, wparam, lparam);
    }
}

QWidget* MakeArea(HWND client, QWidget* parent)
{
    auto* area = new QMdiArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // A client made with scroll bars shows them while children reach past its edges.
    const Window* w = FindWindowObject(client);
    const DWORD style = w != nullptr ? w->style : 0;
    area->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A user's activation reaches the program as a posted WM_MDIACTIVATE to the client.
    QObject::connect(area, &QMdiArea::subWindowActivated, [client](QMdiSubWindow* sub) {
        const MdiClientState* state = FindMdiClient(client);
        if (state == nullptr || sub == nullptr || sub->widget() == nullptr || InLayerChange())
            return;
        for (HWND child : state->children)
            if (SubwindowOf(child) == sub && child != state->active)
                PostMessage(client, WM_MDIACTIVATE, child.value, 0);
    });
    return area;
}
}  // namespace

MdiClientState* FindMdiClient(HWND client)
{
    auto it = clients.find(client.value);
    return it != clients.end() ? &it->second : nullptr;
}

void RegisterMdiClientClass()
{
    if (FindWindowClass(MDICLIENT_CLASS) != nullptr)
        return;
    WNDCLASS record;
    record.lpfnWndProc = ClientProcedure;
    record.lpszClassName = MDICLIENT_CLASS;
    RegisterLayerClass(record, MakeArea);
}

bool IsMdiClient(HWND window) { return FindMdiClient(window) != nullptr; }

QWidget* MakeMdiChildFrame(HWND client, HWND child, QWidget* content)
{
    MdiClientState* state = FindMdiClient(client);
    if (state == nullptr || state->area.isNull())
        return nullptr;
    auto* frame = new MdiChildFrame(child, content);
    LayerGeometryChange change;
    state->area->addSubWindow(frame);
    return frame;
}

void ActivateMdiChild(MdiClientState& state, HWND child)
{
    Window* w = FindWindowObject(child);
    if (w == nullptr || w->parent != state.client || child == state.active)
        return;
    const HWND previous = state.active;
    const bool keep_maximised = previous && IsZoomed(previous);
    state.active = child;
    TellActivation(previous, false, child, previous);
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (QMdiSubWindow* sub = SubwindowOf(child); sub != nullptr && !state.area.isNull()) {
        LayerGeometryChange change;
        state.area->setActiveSubWindow(sub);
    }
    if (keep_maximised && !IsZoomed(child))
        ShowWindow(child, SW_SHOWMAXIMIZED);
    TellActivation(child, true, child, previous);
    // In the active frame the activated child takes the focus (an icon leaves it to the client),
    // so that the frame gives the focus back to it after a dialog or box.
    const HWND focus = GetFocus();
    if (IsWindow(child) && GetActiveWindow() == GetParent(state.client) && focus != child && !IsChild(child, focus))
        SetFocus(IsIconic(child) ? state.client : child);
    RefreshWindowList(state);
}

void RefreshWindowList(MdiClientState& state)
{
    const HMENU menu = state.window_menu;
    if (!IsMenu(menu))
        return;
    for (; state.listed > 0; --state.listed)
        DeleteMenu(menu, UINT(GetMenuItemCount(menu) - 1), MF_BYPOSITION);
    if (state.children.empty())
        return;
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    state.listed = 1;
    for (size_t i = 0; i < state.children.size(); ++i) {
        const HWND child = state.children[i];
        char title[256] = {};
        GetWindowText(child, title, sizeof title);
        const UINT id = state.first_child_id + UINT(i);
        SetWindowLong(child, GWW_ID, id);
        const std::string text = "&" + std::to_string(i + 1) + " " + title;
        AppendMenu(menu, MF_STRING | (child == state.active ? MF_CHECKED : MF_UNCHECKED), id, text.c_str());
        ++state.listed;
    }
}

void MdiWindowGoing(HWND window)
{
    if (clients.erase(window.value) != 0)
        return;
    const Window* w = FindWindowObject(window);
    MdiClientState* state = w != nullptr ? FindMdiClient(w->parent) : nullptr;
    if (state == nullptr)
        return;
    std::erase(state->children, window);
    if (state->active == window) {
        // The next child takes over, maximised when the one going was.
        const bool maximised = IsZoomed(window);
        state->active = nullptr;
        const HWND next = Neighbour(*state, window, false);
        if (next && next != window) {
            ActivateMdiChild(*state, next);
            if (maximised)
                ShowWindow(next, SW_SHOWMAXIMIZED);
        }
    }
    RefreshWindowList(*state);
}

void MdiChildRenamed(HWND child)
{
    const Window* w = FindWindowObject(child);
    if (MdiClientState* state = w != nullptr ? FindMdiClient(w->parent) : nullptr)
        RefreshWindowList(*state);
}

}  // namespace platform::user

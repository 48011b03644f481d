// How the layer's menus show in Qt: a menu bar in the window's frame, a QMenu per popup, one
// action per item, rebuilt once after the menu changes.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <utility>
#include <vector>

#include "platform/host/qt_text.h"
#include "platform/user/menu.h"
#include "platform/user/menu_object.h"
#include "platform/user/message_queue.h"
#include "platform/user/top_level_frame.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
// The menu holding the popup as an item, and the item's position.
std::pair<Menu*, int> ParentOf(HMENU popup, HWND window)
{
    // A system menu is not an item of the menu bar, so it has no parent and reports index 0.
    if (Menu* system = SystemMenuOf(window); system != nullptr && system->handle == popup)
        return {nullptr, 0};
    std::vector<Menu*> pending;
    if (Menu* bar = FindMenu(GetMenu(window)))
        pending.push_back(bar);
    // Walks the bar and its nested popups with an explicit stack; a popup held as the bar's third
    // item gives the bar and index 2.
    while (!pending.empty()) {
        Menu* m = pending.back();
        pending.pop_back();
        for (size_t i = 0; i < m->items.size(); ++i) {
            if (!(m->items[i].flags & MF_POPUP))
                continue;
            if (m->items[i].popup == popup)
                return {m, int(i)};
            if (Menu* sub = FindMenu(m->items[i].popup))
                pending.push_back(sub);
        }
    }
    return {nullptr, 0};
}

// True for the system menu itself, not for a popup nested inside it.
bool IsSystemMenu(const Menu& menu) { return menu.window && SystemMenuOf(menu.window) == &menu; }

void MenuOpening(HMENU handle)
{
    Menu* menu = FindMenu(handle);
    if (menu == nullptr || !menu->window)
        return;
    const auto [parent, index] = ParentOf(handle, menu->window);
    // Sent rather than posted, so the program has finished changing items before the caller
    // refreshes the Qt menu. The low word is the popup's index in its parent, the high word 1 for
    // a system menu.
    SendMessage(menu->window, WM_INITMENUPOPUP, handle.value, MAKELPARAM(WORD(index), IsSystemMenu(*menu) ? 1 : 0));
}

void ItemHighlighted(HMENU handle, const MenuItem& item)
{
    const Menu* menu = FindMenu(handle);
    if (menu == nullptr || !menu->window)
        return;
    // A popup item has no command to report, so its handle goes in the id's place.
    const WPARAM id = item.flags & MF_POPUP ? item.popup.value : WPARAM(item.id);
    // A grayed item reports 0x0081, or 0x2081 when it belongs to the system menu.
    UINT flags = (item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) | MF_HILITE;
    if (IsSystemMenu(*menu))
        flags |= MF_SYSMENU;
    SendMessage(menu->window, WM_MENUSELECT, id, MAKELPARAM(WORD(flags), handle.value));
}

// Once no popup is open any more, the window hears that the menu closed.
void MenuMayHaveClosed(HWND window)
{
    // The check waits for the event loop because the menu is still visible when it announces that
    // it will hide, and a neighbouring popup may open next. The window may be gone by then, hence
    // the IsWindow test.
    QTimer::singleShot(0, [window] {
        if (QApplication::activePopupWidget() == nullptr && IsWindow(window))
            SendMessage(window, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    });
}

void ItemChosen(HWND window, const MenuItem& item, bool system)
{
    // Posting lets the command run from the message queue, not inside Qt's triggered signal.
    if (IsWindow(window))
        PostMessage(window, system ? WM_SYSCOMMAND : WM_COMMAND, WPARAM(item.id), 0);
}

// Creates the Qt menu once and connects its signals then, so later refills do not connect them
// again.
QMenu& QtMenuOf(Menu& menu)
{
    if (menu.qt_menu.isNull()) {
        menu.qt_menu = new QMenu;
        // The signal handlers keep the handle, not a pointer, and look it up each time because the
        // menu may have been destroyed meanwhile.
        const HMENU handle = menu.handle;
        QObject::connect(menu.qt_menu, &QMenu::aboutToShow, [handle] {
            MenuOpening(handle);
            // Changes made during WM_INITMENUPOPUP have only been queued; they must be drawn
            // before the menu appears.
            PresentStaleMenus();
        });
        QObject::connect(menu.qt_menu, &QMenu::aboutToHide, [handle] {
            if (const Menu* m = FindMenu(handle))
                MenuMayHaveClosed(m->window);
        });
    }
    return *menu.qt_menu;
}

// Fills the Qt menu or bar with one action per item.
template <typename QtMenu>
void Fill(Menu& menu, QtMenu& target)
{
    // Cleared for each nested popup too, so PresentStaleMenus skips a popup already refilled
    // through its parent.
    menu.stale = false;
    target.clear();
    const HMENU handle = menu.handle;
    const bool system = IsSystemMenu(menu);
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        QAction* action = nullptr;
        if (item.flags & MF_SEPARATOR) {
            action = new QAction(&target);
            action->setSeparator(true);
            target.addAction(action);
            continue;
        }
        if (item.flags & MF_POPUP) {
            Menu* sub = FindMenu(item.popup);
            if (sub == nullptr)
                continue;
            // Passed down before the nested Fill, which captures the window in its actions and
            // uses it to recognise a system menu.
            sub->window = menu.window;
            QMenu& qt_sub = QtMenuOf(*sub);
            Fill(*sub, qt_sub);
            // A popup is shown through its own menu action, which belongs to the popup's QMenu and
            // not to the target.
            action = qt_sub.menuAction();
            target.addAction(action);
        } else {
            action = new QAction(&target);
            target.addAction(action);
            const HWND window = menu.window;
            // The action holds a copy of the item as it was at this fill; a later change to the
            // items needs a refill to reach it.
            QObject::connect(action, &QAction::triggered, [window, item, system] { ItemChosen(window, item, system); });
        }
        action->setText(host::QtText(item.text));
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        // Must come before setChecked, which has no effect on an action that is not checkable.
        action->setCheckable(item.flags & MF_CHECKED);
        action->setChecked(item.flags & MF_CHECKED);
        QObject::connect(action, &QAction::hovered, [handle, item] { ItemHighlighted(handle, item); });
    }
}
// Handles waiting for a rebuild; a menu destroyed in the meantime is no longer found and is passed
// over.
std::vector<HMENU> stale_menus;
}  // namespace

void PresentLater(Menu& menu)
{
    // The flag keeps a menu from being queued twice: ten appends to a shown menu leave one entry.
    if (menu.stale)
        return;
    menu.stale = true;
    stale_menus.push_back(menu.handle);
    // Only the first entry starts a timer, and that one run handles whatever else has been queued
    // by then.
    if (stale_menus.size() == 1)
        QTimer::singleShot(0, [] { PresentStaleMenus(); });
}

void PresentStaleMenus()
{
    // The list is emptied before the work starts, so a menu queued during it goes into a fresh
    // list with its own timer.
    for (const HMENU handle : std::exchange(stale_menus, {}))
        if (Menu* menu = FindMenu(handle); menu != nullptr && menu->stale)
            PresentMenu(*menu);
}

void PresentMenu(Menu& menu)
{
    // A bar is filled only while a Qt bar exists, whereas a popup gets its QMenu created on
    // demand.
    if (!menu.popup) {
        if (!menu.qt_bar.isNull())
            Fill(menu, *menu.qt_bar);
        return;
    }
    Fill(menu, QtMenuOf(menu));
}

QMenu* PresentedPopup(Menu& menu)
{
    PresentMenu(menu);
    return menu.qt_menu;
}

QMenuBar* MakeMenuBar(Menu& menu, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    // Keeps the bar inside the window on platforms that would otherwise move it to a system-wide
    // menu bar.
    bar->setNativeMenuBar(false);
    // Set before PresentMenu, which does nothing for a bar without a Qt bar.
    menu.qt_bar = bar;
    PresentMenu(menu);
    return bar;
}

}  // namespace platform::user

namespace user = platform::user;

BOOL SetMenu(HWND window, HMENU handle)
{
    user::Window* w = user::FindWindowObject(window);
    user::Menu* menu = user::FindMenu(handle);
    // A zero handle is valid and removes the bar; a nonzero handle that names no menu is refused.
    if (w == nullptr || !w->IsTopLevel() || (handle && menu == nullptr))
        return FALSE;
    auto* frame = dynamic_cast<user::TopLevelFrame*>(w->outer.data());
    if (frame == nullptr)
        return FALSE;
    // Must happen before MakeMenuBar: if the same menu is set again, its qt_bar is overwritten
    // there and the old bar could no longer be reached.
    if (user::Menu* old = user::FindMenu(w->menu); old != nullptr && old->qt_bar)
        old->qt_bar->deleteLater();
    w->menu = handle;
    {
        // Lives until the end of this block, so the change is over before SyncGeometry runs.
        user::LayerGeometryChange change;
        if (menu != nullptr) {
            // The window has to be known before the bar is made, because filling it stores the
            // window in each command's handler.
            menu->window = window;
            frame->SetMenuBar(user::MakeMenuBar(*menu, frame));
        } else {
            frame->SetMenuBar(nullptr);
        }
        user::LayOut(*w);
    }
    user::SyncGeometry(*w, true);
    return TRUE;
}

HMENU GetMenu(HWND window)
{
    const user::Window* w = user::FindWindowObject(window);
    // Child windows have no menu bar here and give an empty handle, as does an unknown window.
    return w != nullptr && w->IsTopLevel() ? w->menu : HMENU();
}

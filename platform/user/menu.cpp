/*
 * Keeps menus in a table keyed by 16-bit handle and carries out the calls that build, search,
 * change and destroy them. Calls that name an item resolve the handle with FindMenu, and those
 * that accept a command id or a position go on through Locate. Edits to a menu already shown in Qt
 * end in Changed, which schedules a rebuild instead of touching Qt directly. Popup items store
 * just a handle, so a popup destroyed elsewhere is simply not found. System menus live in the same
 * table, with a second map from window to handle.
 */
#include "platform/user/menu.h"

#include <QAction>
#include <QMenu>

#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "platform/user/menu_object.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
std::map<WORD, std::unique_ptr<Menu>> menus;
std::map<WORD, HMENU> system_menus;  // by window
WORD next_menu = 0x0100;

HMENU NewMenu(bool popup)
{
    // The counter is a WORD: after 0xFFFF is handed out it wraps to 0, so the loop climbs back to
    // 0x0100 and then past handles still in use.
    while (next_menu < 0x0100 || menus.count(next_menu) != 0)
        next_menu = WORD(next_menu + 1);
    auto menu = std::make_unique<Menu>();
    menu->handle = HMENU(next_menu++);
    menu->popup = popup;
    const HMENU handle = menu->handle;
    menus[handle.value] = std::move(menu);
    return handle;
}

// Names an item by menu and index, so it holds only until that menu's items are inserted or
// erased.
struct ItemRef {
    Menu* menu;
    size_t index;
    MenuItem& item() const { return menu->items[index]; }
};

// The item by position, or by command id in the menu and, depth first, in its popups.
std::optional<ItemRef> Locate(Menu* menu, UINT item, UINT flags)
{
    if (menu == nullptr)
        return std::nullopt;
    // A position counts in this menu alone; popups are searched just for command ids.
    if (flags & MF_BYPOSITION) {
        if (item < menu->items.size())
            return ItemRef{menu, item};
        return std::nullopt;
    }
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& candidate = menu->items[i];
        // Separators carry id 0, so they are left out here or a search for command 0 would stop at
        // one.
        if (!(candidate.flags & MF_SEPARATOR) && candidate.id == item)
            return ItemRef{menu, i};
        if (candidate.flags & MF_POPUP)
            if (auto found = Locate(FindMenu(candidate.popup), item, flags))
                return found;
    }
    return std::nullopt;
}

MenuItem MakeItem(UINT flags, UINT id, const char* text)
{
    MenuItem item;
    // MF_BYPOSITION says how a call addresses an item and is not part of the item's state.
    item.flags = flags & ~(MF_BYPOSITION);
    item.id = flags & MF_SEPARATOR ? 0 : id;
    if (flags & MF_POPUP)
        item.popup = HMENU(WORD(id));
    if (text != nullptr && !(flags & MF_SEPARATOR))
        item.text = text;
    return item;
}

void Changed(Menu& menu)
{
    // A menu with no Qt object yet needs no refresh, because it is filled when first presented.
    if (!menu.qt_menu.isNull() || !menu.qt_bar.isNull())
        PresentLater(menu);
}

UINT StateBits(UINT flags) { return flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED); }

// Sets the item's state bits under the mask from flags; returns the bits it had, or -1.
int ReplaceStateBits(HMENU handle, UINT item, UINT flags, UINT mask)
{
    // The flags argument does two jobs: it says how to find the item and carries the new state
    // bits.
    auto at = Locate(FindMenu(handle), item, flags);
    if (!at)
        return -1;
    MenuItem& target = at->item();
    const int previous = int(target.flags & mask);
    // Bits outside the mask survive: item flags 0x0009 (checked, grayed) with mask 0x0003 and new
    // flags 0x0002 become 0x000A, and 0x0001 is returned.
    target.flags = (target.flags & ~mask) | (flags & mask);
    Changed(*at->menu);
    return previous;
}

void AddSystemItem(HMENU menu, UINT id, const char* text) { AppendMenu(menu, MF_STRING, id, text); }
}  // namespace

Menu* FindMenu(HMENU handle)
{
    auto it = menus.find(handle.value);
    return it != menus.end() ? it->second.get() : nullptr;
}

Menu* SystemMenuOf(HWND window)
{
    auto it = system_menus.find(window.value);
    return it != system_menus.end() ? FindMenu(it->second) : nullptr;
}

bool SystemCloseAllowed(HWND window)
{
    auto close = Locate(SystemMenuOf(window), SC_CLOSE, MF_BYCOMMAND);
    // A window without a system menu yet, or whose menu has no Close item, still allows closing.
    return !close || !(close->item().flags & (MF_GRAYED | MF_DISABLED));
}

void ForgetMenusOf(HWND window)
{
    // DestroyMenu does not touch system_menus, so the iterator is still valid for the erase.
    if (auto it = system_menus.find(window.value); it != system_menus.end()) {
        DestroyMenu(it->second);
        system_menus.erase(it);
    }
    // Other menus outlive the window; they only lose their link to it, so their Qt signals stop
    // sending it messages.
    for (auto& [value, menu] : menus)
        if (menu->window == window)
            menu->window = nullptr;
}

}  // namespace platform::user

namespace user = platform::user;

HMENU CreateMenu() { return user::NewMenu(false); }
HMENU CreatePopupMenu() { return user::NewMenu(true); }

BOOL DestroyMenu(HMENU handle)
{
    user::Menu* menu = user::FindMenu(handle);
    if (menu == nullptr)
        return FALSE;
    // The loop runs over a copy of the items while the nested calls erase entries from the menu
    // table.
    for (const user::MenuItem& item : std::vector<user::MenuItem>(menu->items))
        if (item.flags & MF_POPUP)
            DestroyMenu(item.popup);
    // Deletion waits for the event loop, since this may run while the Qt menu is still handling a
    // signal.
    if (!menu->qt_menu.isNull())
        menu->qt_menu->deleteLater();
    user::menus.erase(handle.value);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return user::FindMenu(menu) != nullptr ? TRUE : FALSE; }

BOOL AppendMenu(HMENU handle, UINT flags, UINT id, const char* text)
{
    user::Menu* menu = user::FindMenu(handle);
    // A popup must already exist when it is appended, or the call fails and adds nothing.
    if (menu == nullptr || ((flags & MF_POPUP) && user::FindMenu(HMENU(WORD(id))) == nullptr))
        return FALSE;
    menu->items.push_back(user::MakeItem(flags, id, text));
    user::Changed(*menu);
    return TRUE;
}

BOOL InsertMenu(HMENU handle, UINT position, UINT flags, UINT id, const char* text)
{
    user::Menu* menu = user::FindMenu(handle);
    if (menu == nullptr)
        return FALSE;
    // A position at or past the end appends: in a menu of three items, position 3 does so just as
    // 0xFFFF does.
    if ((flags & MF_BYPOSITION) && (position == 0xFFFF || position >= menu->items.size()))
        return AppendMenu(handle, flags, id, text);
    auto at = user::Locate(menu, position, flags);
    if (!at)
        return FALSE;
    // By command, the item found may sit in a nested popup, so the insertion and refresh apply to
    // that popup, not to the handle passed in.
    at->menu->items.insert(at->menu->items.begin() + std::ptrdiff_t(at->index), user::MakeItem(flags, id, text));
    user::Changed(*at->menu);
    return TRUE;
}

BOOL RemoveMenu(HMENU handle, UINT position, UINT flags)
{
    auto at = user::Locate(user::FindMenu(handle), position, flags);
    if (!at)
        return FALSE;
    at->menu->items.erase(at->menu->items.begin() + std::ptrdiff_t(at->index));
    user::Changed(*at->menu);
    return TRUE;
}

BOOL DeleteMenu(HMENU handle, UINT position, UINT flags)
{
    auto at = user::Locate(user::FindMenu(handle), position, flags);
    if (!at)
        return FALSE;
    // Copied first because RemoveMenu erases the element, and the popup handle is needed
    // afterwards.
    const user::MenuItem item = at->item();
    RemoveMenu(handle, position, flags);
    if (item.flags & MF_POPUP)
        DestroyMenu(item.popup);
    return TRUE;
}

int EnableMenuItem(HMENU handle, UINT item, UINT flags)
{
    return user::ReplaceStateBits(handle, item, flags, MF_GRAYED | MF_DISABLED);
}

int GetMenuState(HMENU handle, UINT item, UINT flags)
{
    auto at = user::Locate(user::FindMenu(handle), item, flags);
    if (!at)
        return -1;
    const user::MenuItem& target = at->item();
    // An enabled, unchecked text item gives 0, which is distinct from the -1 for a missing item.
    return int(user::StateBits(target.flags) | (target.flags & (MF_POPUP | MF_SEPARATOR)));
}

int GetMenuString(HMENU handle, UINT item, char* buffer, int size, UINT flags)
{
    auto at = user::Locate(user::FindMenu(handle), item, flags);
    if (!at || buffer == nullptr || size <= 0)
        return 0;
    const std::string& text = at->item().text;
    // One byte is kept for the terminator: "&Open" with size 5 copies "&Ope" and returns 4.
    const int n = std::min<int>(size - 1, int(text.size()));
    std::memcpy(buffer, text.data(), size_t(n));
    buffer[n] = '\0';
    return n;
}

HMENU GetSubMenu(HMENU handle, int position)
{
    const user::Menu* menu = user::FindMenu(handle);
    if (menu == nullptr || position < 0 || size_t(position) >= menu->items.size())
        return nullptr;
    const user::MenuItem& item = menu->items[size_t(position)];
    return item.flags & MF_POPUP ? item.popup : HMENU();
}

int GetMenuItemCount(HMENU handle)
{
    const user::Menu* menu = user::FindMenu(handle);
    return menu != nullptr ? int(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position)
{
    const user::Menu* menu = user::FindMenu(handle);
    if (menu == nullptr || position < 0 || size_t(position) >= menu->items.size())
        return 0xFFFF;
    const user::MenuItem& item = menu->items[size_t(position)];
    // A bad position and a popup both give 0xFFFF, so callers cannot tell them apart by this
    // value.
    return item.flags & MF_POPUP ? UINT(0xFFFF) : item.id;
}

// Builds the menu on first request and returns the same handle afterwards. With revert, the old
// menu is destroyed and a new one built, so handles kept from before no longer work.
HMENU GetSystemMenu(HWND window, BOOL revert)
{
    if (!IsWindow(window))
        return nullptr;
    const bool exists = user::system_menus.count(window.value) != 0;
    if (exists && !revert)
        return user::system_menus[window.value];
    if (exists)
        DestroyMenu(user::system_menus[window.value]);
    const HMENU menu = CreatePopupMenu();
    user::AddSystemItem(menu, SC_RESTORE, "&Restore");
    user::AddSystemItem(menu, SC_MOVE, "&Move");
    user::AddSystemItem(menu, SC_SIZE, "&Size");
    user::AddSystemItem(menu, SC_MINIMIZE, "Mi&nimize");
    user::AddSystemItem(menu, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    // A non-top-level window with a parent shows Ctrl+F4, the key TranslateMDISysAccel turns into
    // SC_CLOSE.
    user::AddSystemItem(menu, SC_CLOSE, GetParent(window) && !user::FindWindowObject(window)->IsTopLevel()
                                            ? "&Close\tCtrl+F4"
                                            : "&Close\tAlt+F4");
    // Without this link the menu would not count as a system menu, and its choices would not reach
    // the window.
    user::FindMenu(menu)->window = window;
    user::system_menus[window.value] = menu;
    return menu;
}

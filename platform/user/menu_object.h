// Private: the layer's menus and how they show in Qt.
#pragma once

#include <QPointer>

#include <string>
#include <vector>

#include "platform/base/wintypes.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform::user {

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;
    HMENU popup;
    std::string text;
};

struct Menu {
    HMENU handle;
    bool popup = false;
    std::vector<MenuItem> items;
    HWND window;           // the window whose menu bar (or system menu) this is, through its parents
    QPointer<QMenu> qt_menu;   // a popup's Qt menu
    QPointer<QMenuBar> qt_bar; // a menu bar's Qt bar while a window shows it
    bool stale = false;        // changed since its Qt menu or bar was last filled
};

Menu* FindMenu(HMENU handle);
// Rebuilds the Qt actions of the menu (and its popups) from its items.
void PresentMenu(Menu& menu);
// Rebuilds them once Qt's events run, or when a menu is about to open, whichever comes first: a
// program that builds a shown menu item by item fills its Qt menu once, not once per item.
void PresentLater(Menu& menu);
// Rebuilds every menu changed since it was last presented.
void PresentStaleMenus();
// The Qt menu of a popup, filled with its items.
QMenu* PresentedPopup(Menu& menu);
// The Qt menu bar that shows the menu in the window's frame.
QMenuBar* MakeMenuBar(Menu& menu, QWidget* parent);
// Forgets the window in every menu that names it, destroying its system menu.
void ForgetMenusOf(HWND window);
// The window's system menu, or null when it has none yet.
Menu* SystemMenuOf(HWND window);

}  // namespace platform::user

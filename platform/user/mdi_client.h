// Private: the state of each MDI client and the operations on its children.
#pragma once

#include <QMdiArea>
#include <QPointer>

#include <vector>

#include "platform/base/wintypes.h"

namespace platform::user {

struct MdiClientState {
    HWND client;
    HMENU window_menu;
    UINT first_child_id = 0;
    std::vector<HWND> children;  // in creation order: the order of the window list
    HWND active;
    QPointer<QMdiArea> area;
    int listed = 0;  // items the window list added to the window menu (separator included)
};

MdiClientState* FindMdiClient(HWND client);
// Registers the MDI client class once.
void RegisterMdiClientClass();

void ActivateMdiChild(MdiClientState& state, HWND child);
// Rebuilds the window list at the end of the window menu.
void RefreshWindowList(MdiClientState& state);
// A child or a client is going away.
void MdiWindowGoing(HWND window);
// The child's caption changed: its window-list entry follows.
void MdiChildRenamed(HWND child);

}  // namespace platform::user

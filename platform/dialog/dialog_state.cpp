/*
 * Keeps one DialogState per dialog window in a map keyed by the handle's value, and finds a
 * control's dialog by climbing its parents until a handle is in that map.
 */
#include "platform/dialog/dialog_state.h"

#include <map>

#include "platform/user/window.h"

namespace platform::dialog {

namespace {

std::map<WORD, DialogState>& Dialogs()
{
    static std::map<WORD, DialogState> dialogs;
    return dialogs;
}

}  // namespace

DialogState* FindDialog(HWND dialog)
{
    auto& dialogs = Dialogs();
    const auto found = dialogs.find(dialog.value);
    return found != dialogs.end() ? &found->second : nullptr;
}

DialogState& AddDialog(HWND dialog)
{
    // An existing state is returned unchanged; the reference holds until RemoveDialog.
    return Dialogs()[dialog.value];
}

void RemoveDialog(HWND dialog)
{
    Dialogs().erase(dialog.value);
}

HWND DialogOf(HWND window)
{
    for (HWND at = window; at; at = GetParent(at)) {
        if (FindDialog(at) != nullptr)
            return at;
    }
    return HWND();
}

}  // namespace platform::dialog

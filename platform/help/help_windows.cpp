/*
 * Tracks the open help windows in one shared list of weak pointers, which does not own them.
 */
#include "platform/help/help_windows.h"

#include <QPointer>

namespace platform::help {

namespace {

std::vector<QPointer<HelpWindow>>& Windows()
{
    static std::vector<QPointer<HelpWindow>> windows;
    return windows;
}

}  // namespace

std::vector<HelpWindow*> OpenHelpWindows()
{
    // A QPointer turns null when its window is destroyed; removing those first means no null
    // pointer is returned.
    std::erase_if(Windows(), [](const QPointer<HelpWindow>& window) { return window.isNull(); });
    std::vector<HelpWindow*> open;
    for (const QPointer<HelpWindow>& window : Windows())
        open.push_back(window.data());
    return open;
}

void AddHelpWindow(HelpWindow* window)
{
    Windows().emplace_back(window);
}

}  // namespace platform::help

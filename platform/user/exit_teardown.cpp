#include "platform/user/exit_teardown.h"

#include "platform/user/menu_object.h"
#include "platform/user/window_object.h"
#include "platform/user/window_parts.h"

namespace platform::user {

namespace {
// At exit, Qt's own static state goes before the static objects made earlier than the
// application or its first window (a program's static application or window objects), whose
// destructors destroy their windows. The main thread's thread-local objects go before any of them,
// so one such object ends the windows still alive, silently as at the end of a task: their widgets
// and menus go while Qt is whole, then their records, and a later DestroyWindow finds nothing.
struct ExitWatch {
    ~ExitWatch()
    {
        for (HWND handle : AllWindows()) {
            Window* w = FindWindowObject(handle);
            ForgetMenusOf(handle);
            ReleaseWindowDCs(*w);
            if (w->IsTopLevel() && !w->outer.isNull())
                delete w->outer.data();
        }
        for (HWND handle : AllWindows())
            RemoveWindowObject(handle);
    }
};
}  // namespace

void ReleaseWindowsAtExit()
{
    AllWindows();  // the window table is made first, so it outlives the watch
    static thread_local ExitWatch watch;
    (void)watch;
}

}  // namespace platform::user

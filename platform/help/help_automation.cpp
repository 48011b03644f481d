/*
 * Takes a snapshot of each window that OpenHelpWindows lists, with Qt strings converted to code
 * page text.
 */
#include "platform/help/help_automation.h"

#include <QTextBlock>

#include "platform/help/help_windows.h"
#include "platform/host/qt_text.h"
#include "platform/rtl/dos_path.h"

namespace platform::help::automation {

std::vector<HelpShown> HelpWindowsShown()
{
    std::vector<HelpShown> shown;
    for (const HelpWindow* window : OpenHelpWindows()) {
        // The point is relative to the viewport, so the paragraph found follows the scroll
        // position.
        const QTextBlock top = window->cursorForPosition(QPoint(4, 4)).block();
        shown.push_back({rtl::DosPath(window->File()), host::CodePageText(window->windowTitle()), host::CodePageText(top.text()),
                         window->isVisible()});
    }
    return shown;
}

}  // namespace platform::help::automation

// Private: the help windows that are open in the program.
#pragma once

#include <vector>

#include "platform/help/help_window.h"

namespace platform::help {

// Windows the user or HELP_QUIT closed are gone from the list.
std::vector<HelpWindow*> OpenHelpWindows();
void AddHelpWindow(HelpWindow* window);

}  // namespace platform::help

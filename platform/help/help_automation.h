// The test seam of the help windows: what each open help window shows. The programs' own code
// never uses it.
#pragma once

#include <string>
#include <vector>

namespace platform::help::automation {

struct HelpShown {
    std::string file;      // the help file's DOS path
    std::string title;     // the window's title
    std::string top_text;  // the text of the paragraph at the top of the window
    bool visible = false;
};

std::vector<HelpShown> HelpWindowsShown();

}  // namespace platform::help::automation

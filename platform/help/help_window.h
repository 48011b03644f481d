// Private: the help window, a top-level text browser that shows one help file.
#pragma once

#include <QTextBrowser>

#include <filesystem>
#include <string>

#include "platform/base/wintypes.h"

namespace platform::help {

class HelpWindow : public QTextBrowser {
public:
    HelpWindow(const std::filesystem::path& file, HWND owner);

    const std::filesystem::path& File() const { return file_; }
    HWND Owner() const { return owner_; }

    // Shows the top of the file, or the topic of an anchor.
    void ShowContents();
    void ShowAnchor(const std::string& anchor);

private:
    void Present();

    std::filesystem::path file_;
    HWND owner_;
};

}  // namespace platform::help

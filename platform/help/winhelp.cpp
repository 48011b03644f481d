/*
 * Opens, reuses and closes help windows on behalf of a calling window. A request makes sure the Qt
 * application exists, resolves the name to a file, takes the window for that file, and then moves
 * it to a keyword's anchor or to the contents. The list of open help windows is the only state
 * that outlives a call.
 */
#include "platform/help/winhelp.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/help/help_file.h"
#include "platform/help/help_windows.h"
#include "platform/host/qt_application.h"
#include "platform/user/message_box.h"

namespace platform::help {

namespace {

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The owner counts only when a new window is made; a window already open on the file is returned
// as it is.
HelpWindow* WindowFor(const std::filesystem::path& file, HWND owner)
{
    for (HelpWindow* window : OpenHelpWindows()) {
        if (window->File() == file)
            return window;
    }
    auto* window = new HelpWindow(file, owner);
    AddHelpWindow(window);
    return window;
}

void CloseWindowsOf(HWND owner)
{
    for (HelpWindow* window : OpenHelpWindows()) {
        if (window->Owner() == owner)
            delete window;
    }
}

}  // namespace

}  // namespace platform::help

BOOL WinHelp(HWND window, const char* help_file, UINT command, LPARAM data)
{
    using namespace platform::help;
    platform::host::EnsureApplication();
    // Handled before the file lookup, so a quit request needs no file name.
    if (command == HELP_QUIT) {
        CloseWindowsOf(window);
        return TRUE;
    }
    if (command != HELP_INDEX && command != HELP_KEY)
        return FALSE;
    const std::string name = help_file != nullptr ? help_file : "";
    const auto file = FindHelpFile(name);
    if (!file) {
        const std::string text = "Cannot find the help file " + name +
                                 ".\rIt belongs beside the program or in the Windows directory.";
        MessageBox(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    HelpWindow* help = WindowFor(*file, window);
    // The data is read as a pointer only for HELP_KEY; a null one leads to the contents.
    const char* keyword = command == HELP_KEY ? reinterpret_cast<const char*>(data) : nullptr;
    const auto anchor = keyword != nullptr ? KeywordAnchor(FileText(*file), keyword) : std::nullopt;
    if (anchor)
        help->ShowAnchor(*anchor);
    else
        help->ShowContents();
    return TRUE;
}

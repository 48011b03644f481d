/*
 * Runs the program's application object inside the test process and reads and writes its
 * TOLVARIN.INI as plain text. A test may call WriteIni first, then Start, which must come before
 * Close, since frame is set there. Message boxes are answered with OK from construction until the
 * application has been destroyed.
 */
#include "tests/main/app/settings_fixture.h"

#include <fstream>

#include "platform/kernel/directories.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"

namespace tolvarin::test {

namespace automation = platform::user::automation;

namespace {

std::filesystem::path IniPath()
{
    return *rtl::HostPath(kernel::WindowsDirectory()) / "TOLVARIN.INI";
}

}  // namespace

SettingsFixture::SettingsFixture()
{
    StartLikeTheProgram();
    automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
}

SettingsFixture::~SettingsFixture()
{
    // The application goes first, so that a box shown while it is destroyed is still answered.
    application.reset();
    automation::SetResponder(nullptr);
    automation::ClearBoxesShown();
}

void SettingsFixture::WriteIni(const std::vector<std::string>& lines)
{
    // Opening replaces the whole file; binary mode keeps the line ends written below as they are.
    std::ofstream out(IniPath(), std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

TTolvarinWnd& SettingsFixture::Start()
{
    application = std::make_unique<TTolvarinApp>("Tolvarin 3.5", platform::resource::ProgramInstance(), HINSTANCE(),
                                                  "", SW_SHOWNORMAL);
    application->InitInstance();
    frame = static_cast<TTolvarinWnd*>(application->MainWindow);
    PumpAllSawQuit();
    return *frame;
}

void SettingsFixture::Close()
{
    automation::ClickClose(frame->HWindow);
    PumpAllSawQuit();
}

std::vector<std::string> SettingsFixture::IniLines() const
{
    std::vector<std::string> lines;
    std::ifstream in(IniPath(), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // getline takes off only the line feed, so the carriage return is cut here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> SettingsFixture::IniValue(const std::string& section, const std::string& key) const
{
    // A section ends at the next line that starts with a bracket. The first match wins, with case
    // respected: ShiftDir=5 under [DEMO] gives "5", a key with nothing after the equals sign gives
    // an empty string, and an absent key gives nullopt.
    bool inSection = false;
    for (const std::string& line : IniLines()) {
        if (!line.empty() && line.front() == '[')
            inSection = line == "[" + section + "]";
        else if (inSection && line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

RECT SettingsFixture::Desktop()
{
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    return desktop;
}

std::vector<std::string> SettingsFixture::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : automation::BoxesShown())
        texts.push_back(box.text);
    return texts;
}

}  // namespace tolvarin::test

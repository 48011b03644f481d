// Starts TOLVARIN's application and frame in the test's own process, with
// a given "TOLVARIN.INI" in the Windows directory (or none), answers every message box with OK
// and records it, closes the frame as the user does, and reads the file back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/app/tolvarin_app.h"
#include "main/app/tolvarin_wnd.h"

namespace tolvarin::test {

class SettingsFixture {
public:
    SettingsFixture();
    ~SettingsFixture();

    // Writes the file, lines joined with line breaks.
    void WriteIni(const std::vector<std::string>& lines);
    // Makes the application and its frame, which reads the file and loads the patterns.
    TTolvarinWnd& Start();
    // Closes the frame as its close button does; the frame object stays until the application goes.
    void Close();
    // The file's lines without their line breaks; empty when there is no file.
    std::vector<std::string> IniLines() const;
    // The value of a key in the file, or nothing.
    std::optional<std::string> IniValue(const std::string& section, const std::string& key) const;
    // The texts of the message boxes shown so far.
    std::vector<std::string> BoxTexts() const;
    // The screen's rectangle.
    static RECT Desktop();

    std::unique_ptr<TTolvarinApp> application;
    TTolvarinWnd* frame = nullptr;
};

}  // namespace tolvarin::test

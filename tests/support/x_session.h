// A private X server for end-to-end tests: Xvfb on a display number it picks itself, programs
// started on it through Qt's xcb platform, real keyboard and mouse input through xdotool (the
// XTEST extension, as a user's keys arrive), and screenshots of the whole screen.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tolvarin::test {

// The screen's pixels as 8-bit RGB triples, row by row from the top.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
    bool Empty() const { return width == 0; }
};

class XSession {
public:
    explicit XSession(int width = 1280, int height = 1024);
    // Ends every program it started (SIGTERM, then SIGKILL) and the server.
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // False when Xvfb or xdotool could not be started; Why() tells what failed.
    bool Running() const { return server_ != 0; }
    const std::string& Why() const { return why_; }
    // ":N".
    const std::string& Display() const { return display_; }

    // Starts a program on the display, with this process's environment (the test's prefix
    // included), DISPLAY set and the xcb platform chosen. Returns its process id, 0 on failure.
    pid_t Start(const std::vector<std::string>& argv, const std::filesystem::path& directory = {});
    // Waits for the program to end; its exit status as waitpid gives it, or -1 after the timeout.
    int WaitForExit(pid_t pid, int timeout_ms = 10000);
    bool Exited(pid_t pid);

    // The X id of a visible window whose title matches the regular expression, waiting up to the
    // timeout; 0 when none appeared.
    unsigned long WaitForWindow(const std::string& title_regex, int timeout_ms = 10000);
    // Waits until no visible window's title matches; false after the timeout.
    bool WaitForWindowGone(const std::string& title_regex, int timeout_ms = 10000);
    // Waits until the window has the keyboard focus; false after the timeout.
    bool WaitForFocus(unsigned long window, int timeout_ms = 10000);
    // The window's position and size on the screen.
    bool WindowGeometry(unsigned long window, int& x, int& y, int& width, int& height);

    // Key chords in xdotool's names, pressed one after the other: {"alt+f", "o"}, {"Return"}.
    void Key(const std::vector<std::string>& chords);
    // Types text as key strokes.
    void Type(const std::string& text);
    // Moves the pointer to the screen position and clicks the button there.
    void Click(int x, int y, int button = 1);

    ScreenImage Screenshot();
    // Writes the screen as a PNG file (for a person to look at); false on failure.
    bool SaveScreenshot(const std::filesystem::path& png);

    // Runs xdotool with the arguments and gives what it printed; exit status in *status.
    std::string Xdotool(const std::vector<std::string>& arguments, int* status = nullptr);

private:
    std::string display_;
    std::string why_;
    pid_t server_ = 0;
    std::vector<pid_t> programs_;
};

}  // namespace tolvarin::test

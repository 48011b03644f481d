/*
 * Drives programs on an Xvfb server by running command line tools against it and reading what they
 * print. The constructor learns the display number through a pipe and then tries xdotool, so
 * server_ is set only for a session that can take input. Input and window queries go through
 * Xdotool, which like the screenshots uses Capture with an environment naming the private display.
 * Started programs are kept in programs_ until WaitForExit reaps them or the destructor stops
 * them, ahead of the server. The waiting methods poll, testing their condition at least once
 * before they look at the deadline.
 */
#include "tests/support/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "tests/support/spawn.h"

extern char** environ;

namespace tolvarin::test {
namespace {

using Clock = std::chrono::steady_clock;

// Old entries are left out, not just followed by new ones, because a program may take the first of
// two equal names. WAYLAND_DISPLAY gets no replacement, so programs see only the X display.
std::vector<std::string> EnvironmentWith(const std::string& display)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("DISPLAY=", 0) == 0 || text.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            text.rfind("WAYLAND_DISPLAY=", 0) == 0)
            continue;
        entries.push_back(text);
    }
    entries.push_back("DISPLAY=" + display);
    entries.push_back("QT_QPA_PLATFORM=xcb");
    return entries;
}

// Runs a command to its end and gives what it printed.
std::string Capture(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                    int* status)
{
    int pipe_fds[2];
    // Close-on-exec keeps both pipe ends out of the child; it holds just the copy Spawn puts on
    // its standard output.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
        if (status)
            *status = -1;
        return {};
    }
    const pid_t pid = Spawn(argv, {.output_fd = pipe_fds[1], .environment = &environment});
    // The read below sees the end of the output only when no write end is open, so this one must
    // be closed first.
    close(pipe_fds[1]);
    std::string output;
    char buffer[65536];
    ssize_t got;
    // The pipe is drained before waitpid: a 1280 x 1024 screenshot has 3,932,160 pixel bytes, more
    // than a pipe holds, and the child would block in writing while the test waited for it.
    while (pid && (got = read(pipe_fds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    close(pipe_fds[0]);
    int wait_status = -1;
    if (pid)
        waitpid(pid, &wait_status, 0);
    if (status)
        *status = pid && WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    return output;
}

void Stop(pid_t pid)
{
    // A result other than 0 means the child has just been reaped or is no longer a child, so no
    // signal goes to a process id that may be in use again. The check for pid <= 0 matters too,
    // since kill would take 0 for the whole process group.
    if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) != 0)
        return;
    kill(pid, SIGTERM);
    // 40 rounds of 25 ms give the program about a second to end by itself.
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) != 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Parses a binary PPM (P6, maximum 255) as ImageMagick writes it.
ScreenImage ParsePpm(const std::string& data)
{
    ScreenImage image;
    std::istringstream in(data);
    std::string magic;
    int maximum = 0;
    in >> magic >> image.width >> image.height >> maximum;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more would lose
    // leading pixel bytes that happen to have a whitespace value, such as 0x20.
    in.get();
    const size_t size = static_cast<size_t>(image.width) * image.height * 3;
    if (magic != "P6" || maximum != 255 || image.width <= 0 || image.height <= 0 ||
        data.size() - static_cast<size_t>(in.tellg()) < size)
        return {};
    image.rgb.assign(data.begin() + in.tellg(), data.begin() + in.tellg() + size);
    return image;
}

}  // namespace

std::uint32_t ScreenImage::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Three bytes a pixel, row after row: in a picture 1280 wide, (2, 1) starts at byte (1280 + 2)
    // * 3 = 3846.
    const std::uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

XSession::XSession(int width, int height)
{
    // Xvfb picks a free display number itself and writes it to the descriptor it is given.
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        why_ = "no pipe";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Only the read end is closed on exec. Xvfb must inherit the write end under the same number,
    // as it is told that number on its command line.
    fcntl(pipe_fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(pipe_fds[1]);
    // With -noreset the server keeps its state when its last client leaves, as happens after each
    // short xdotool run while no program is open.
    const pid_t pid = Spawn({"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    close(pipe_fds[1]);
    if (pid == 0) {
        close(pipe_fds[0]);
        why_ = "Xvfb could not be started";
        return;
    }
    std::string number;
    pollfd wait_for = {pipe_fds[0], POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
        // Waiting in slices of 100 ms lets the loop check its 10 second deadline while Xvfb is
        // silent. If Xvfb dies, the pipe closes, poll returns, read gives 0 and the loop ends
        // early.
        if (poll(&wait_for, 1, 100) <= 0)
            continue;
        char c;
        if (read(pipe_fds[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(pipe_fds[0]);
    if (number.find('\n') == std::string::npos) {
        Stop(pid);
        why_ = "Xvfb did not report its display";
        return;
    }
    // Drops the newline: "99\n" becomes the display ":99".
    number.pop_back();
    server_ = pid;
    display_ = ":" + number;
    int status = 0;
    // A first harmless query. It needs display_ to be set already, since Xdotool builds its
    // environment from it.
    Xdotool({"getmouselocation"}, &status);
    if (status != 0) {
        Stop(server_);
        server_ = 0;
        why_ = "xdotool does not run";
    }
}

XSession::~XSession()
{
    // The programs go first, while their display still exists.
    for (const pid_t pid : programs_)
        Stop(pid);
    Stop(server_);
}

pid_t XSession::Start(const std::vector<std::string>& argv, const std::filesystem::path& directory)
{
    const std::vector<std::string> environment = EnvironmentWith(display_);
    const pid_t pid = Spawn(argv, {.environment = &environment, .directory = directory});
    if (pid)
        programs_.push_back(pid);
    return pid;
}

int XSession::WaitForExit(pid_t pid, int timeout_ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // A reaped process id can be given to another process, so the destructor must not find
            // it in the list.
            std::erase(programs_, pid);
            // This is the raw status: a program that exits with 3 gives 768, to be read with
            // WEXITSTATUS.
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < deadline);
    return -1;
}

bool XSession::Exited(pid_t pid)
{
    // A timeout of 0 still makes one check. The call that returns true has reaped the program, so
    // its status cannot be fetched afterwards.
    return WaitForExit(pid, 0) != -1;
}

std::string XSession::Xdotool(const std::vector<std::string>& arguments, int* status)
{
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return Capture(argv, EnvironmentWith(display_), status);
}

unsigned long XSession::WaitForWindow(const std::string& title_regex, int timeout_ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        const std::string found = Xdotool({"search", "--onlyvisible", "--name", title_regex});
        // The search prints one id a line; strtoul stops at the first newline, so the first match
        // is returned.
        if (!found.empty())
            return std::strtoul(found.c_str(), nullptr, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < deadline);
    return 0;
}

bool XSession::WaitForWindowGone(const std::string& title_regex, int timeout_ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        if (Xdotool({"search", "--onlyvisible", "--name", title_regex}).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < deadline);
    return false;
}

bool XSession::WaitForFocus(unsigned long window, int timeout_ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        if (std::strtoul(Xdotool({"getwindowfocus"}).c_str(), nullptr, 10) == window)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < deadline);
    return false;
}

bool XSession::WindowGeometry(unsigned long window, int& x, int& y, int& width, int& height)
{
    int status = 0;
    const std::string shell = Xdotool({"getwindowgeometry", "--shell", std::to_string(window)}, &status);
    if (status != 0)
        return false;
    std::istringstream lines(shell);
    std::string line;
    int found = 0;
    while (std::getline(lines, line)) {
        // The output has lines such as X=10. Keys other than the four below are passed over, and
        // success needs all four.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") x = value, ++found;
        else if (key == "Y") y = value, ++found;
        else if (key == "WIDTH") width = value, ++found;
        else if (key == "HEIGHT") height = value, ++found;
    }
    return found == 4;
}

void XSession::Key(const std::vector<std::string>& chords)
{
    std::vector<std::string> arguments = {"key", "--delay", "80"};
    arguments.insert(arguments.end(), chords.begin(), chords.end());
    Xdotool(arguments);
}

void XSession::Type(const std::string& text)
{
    Xdotool({"type", "--delay", "30", text});
}

void XSession::Click(int x, int y, int button)
{
    // --sync waits for the pointer to arrive, which it never does when it is there already.
    const std::string here = Xdotool({"getmouselocation", "--shell"});
    // The newline after Y is part of the comparison, so Y=1 does not match a pointer at Y=10.
    const std::string there = "X=" + std::to_string(x) + "\nY=" + std::to_string(y) + "\n";
    if (here.rfind(there, 0) != 0)
        Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
    Xdotool({"click", std::to_string(button)});
}

ScreenImage XSession::Screenshot()
{
    int status = 0;
    // A depth of 8 gives the maximum of 255 that ParsePpm insists on.
    const std::string ppm = Capture({"import", "-display", display_, "-window", "root", "-depth", "8", "ppm:-"},
                                    EnvironmentWith(display_), &status);
    return status == 0 ? ParsePpm(ppm) : ScreenImage{};
}

bool XSession::SaveScreenshot(const std::filesystem::path& png)
{
    int status = 0;
    Capture({"import", "-display", display_, "-window", "root", "png:" + png.string()},
            EnvironmentWith(display_), &status);
    return status == 0;
}

}  // namespace tolvarin::test

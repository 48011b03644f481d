/*
 * Creates the process's single QApplication from the recorded command line. SetCommandLine has to
 * run before the first EnsureApplication to have an effect, since the arguments are copied once
 * there.
 */
#include "platform/host/qt_application.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/display.h"
#include "platform/host/qt_messages.h"

namespace platform::host {

namespace {
char program_name[] = "tolvarin";
char* default_argv[] = {program_name, nullptr};
int recorded_argc = 1;
char** recorded_argv = default_argv;

std::string ProgramName() { return std::filesystem::path(recorded_argv[0]).filename().string(); }
}  // namespace

void SetCommandLine(int argc, char** argv)
{
    // An empty argument list is ignored, so recorded_argv[0] exists for ProgramName and for the
    // insertion after it.
    if (argc > 0 && argv != nullptr) {
        recorded_argc = argc;
        recorded_argv = argv;
    }
}

void EnsureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    const std::string name = ProgramName();
    // Installed before the application is constructed, so messages from Qt's own start-up pass the
    // filter too.
    KeepQtQuiet(name.c_str());
    if (const std::optional<std::string> problem = DisplayProblem()) {
        std::fprintf(stderr, "%s %s.\n", name.c_str(), problem->c_str());
        std::exit(1);
    }
    // Qt keeps references to argc and argv for the application's lifetime: both are static.
    static std::vector<char*> arguments(recorded_argv, recorded_argv + recorded_argc);
    static char platform_option[] = "-platform";
    static char offscreen[] = "offscreen";
    if (OffscreenDisplayChosen())
        arguments.insert(arguments.begin() + 1, {platform_option, offscreen});
    // Counted after the insertion and before the closing null: a bare program name with the
    // offscreen option gives 3, while the array holds 4 pointers.
    static int count = int(arguments.size());
    arguments.push_back(nullptr);
    new QApplication(count, arguments.data());
}

}  // namespace platform::host

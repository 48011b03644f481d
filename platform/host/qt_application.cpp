#include "platform/host/qt_application.h"

#include <QApplication>

namespace platform::host {

namespace {
char program_name[] = "tolvarin";
char* default_argv[] = {program_name, nullptr};
int recorded_argc = 1;
char** recorded_argv = default_argv;
}  // namespace

void SetCommandLine(int argc, char** argv)
{
    if (argc > 0 && argv != nullptr) {
        recorded_argc = argc;
        recorded_argv = argv;
    }
}

void EnsureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    // Qt keeps references to argc and argv for the application's lifetime: both are static.
    new QApplication(recorded_argc, recorded_argv);
}

}  // namespace platform::host

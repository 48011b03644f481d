/*
 * Prepares the process in a fixed order, with command line, host application, control classes and
 * imports, and then runs the program. If the imports fail to load, the program is never called and
 * the result is 1.
 */
#include "platform/owl/program_entry.h"

#include "platform/controls/controls.h"
#include "platform/host/qt_application.h"
#include "platform/owl/control_libraries.h"

namespace platform::entry {

int RunProgram(int argc, char** argv, const std::function<int()>& program)
{
    host::SetCommandLine(argc, argv);
    host::EnsureApplication();
    controls::RegisterControlClasses();
    if (!LoadImports())
        return 1;
    return program();
}

}  // namespace platform::entry

#include "platform/kernel/program_entry.h"

#include <cstdio>
#include <string>

#include "platform/controls/controls.h"
#include "platform/host/qt_application.h"
#include "platform/kernel/library.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/string_case.h"
#include "platform/user/message_box.h"

namespace platform::entry {

namespace {
void ReportMissing(std::string library)
{
    rtl::strupr(library.data());
    const std::string text = "The program cannot start because the library " + library +
                             " is missing. It must be beside the program or in the system directory.";
    std::fprintf(stderr, "%s\n", text.c_str());
    const std::string caption = resource::ModuleName(resource::ProgramInstance());
    MessageBox(HWND(), text.c_str(), caption.c_str(), MB_OK | MB_ICONHAND);
}
}  // namespace

int RunProgram(int argc, char** argv, const std::function<int()>& program)
{
    host::SetCommandLine(argc, argv);
    host::EnsureApplication();
    controls::RegisterControlClasses();
    if (const std::optional<std::string> missing = kernel::LoadImports()) {
        ReportMissing(*missing);
        return 1;
    }
    return program();
}

}  // namespace platform::entry

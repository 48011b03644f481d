/*
 * Expands three libraries from the media directory into the system directory, one after the other,
 * and gives up at the first failure.
 */
#include "install/setup/install_control_libraries.h"

#include <string>

#include "install/copy/expand_copy_file.h"
#include "install/copy/source_directory.h"
#include "platform/kernel/directories.h"

int InstallControlLibraries()
{
    const std::string source_directory = SourceDirectory();
    const std::string system_directory = kernel::SystemDirectory();
    for (const char* library : {"bwcc", "ctl3d", "ctl3dv2"}) {
        // On the media the last letter of the extension is "$": "bwcc.dl$" becomes "bwcc.dll".
        const std::string source = source_directory + "\\" + library + ".dl$";
        const std::string destination = system_directory + "\\" + library + ".dll";
        if (ExpandCopyFile(source, destination, 1) == 0)
            return 0;
    }
    return 1;
}

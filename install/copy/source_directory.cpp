#include "install/copy/source_directory.h"

#include "install/copy/expand_copy_file.h"
#include "platform/rtl/directory.h"

std::string SourceDirectory()
{
    std::string directory = rtl::getcwd();
    StripTrailingBackslash(directory);
    return directory;
}

#include "install/copy/expand_copy_file.h"

#include <cstdio>

#include "platform/lzexpand/lzexpand.h"
#include "platform/rtl/file.h"
#include "platform/user/message_box.h"

namespace {

void ReportFileError(const char* format, const std::string& path)
{
    const std::string text = std::string(format) + path;
    MessageBox(HWND(), text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
}

// Whether the file holds no byte: copying it would replace the destination with nothing.
bool IsEmptyFile(const std::string& path)
{
    std::FILE* file = rtl::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    const bool empty = std::fgetc(file) == EOF;
    std::fclose(file);
    return empty;
}

}  // namespace

void StripTrailingBackslash(std::string& path)
{
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
}

bool FileExists(const std::string& path)
{
    std::FILE* file = rtl::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

int ExpandCopyFile(const std::string& source, const std::string& destination, int keep)
{
    const bool destination_existed = FileExists(destination);
    if (keep != 0 && destination_existed)
        return keep;

    const HFILE from = LZOpenFile(source.c_str(), nullptr, OF_READ);
    if (from < 0) {  // HFILE_ERROR or another LZ error
        ReportFileError("Could not open ", source);
        return 0;
    }
    if (IsEmptyFile(source)) {  // a failure that leaves the destination as it was
        LZClose(from);
        ReportFileError("Could not copy ", source);
        return 0;
    }
    const HFILE to = LZOpenFile(destination.c_str(), nullptr, OF_CREATE);
    if (to < 0) {
        ReportFileError("Could not open ", destination);
        LZClose(from);
        return 0;
    }
    const LONG written = LZCopy(from, to);
    LZClose(to);
    LZClose(from);
    if (written > 0)
        return 1;
    // A compressed source that expands to nothing counts as a failure too, and the empty file it
    // left goes again, unless it replaced a file that was there before.
    if (written == 0 && !destination_existed)
        rtl::remove(destination.c_str());
    ReportFileError("Could not copy ", source);
    return 0;
}

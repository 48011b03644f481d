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

}  // namespace

void ShowCopyFailure(const std::string& source)
{
    ReportFileError("Could not copy ", source);
}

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
    if (keep != 0 && FileExists(destination))
        return keep;

    const HFILE from = LZOpenFile(source.c_str(), nullptr, OF_READ);
    if (from < 0) {  // HFILE_ERROR or another LZ error
        ReportFileError("Could not open ", source);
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
    // Nothing written, an empty expansion included, is a failure; the destination is unchanged.
    if (written > 0)
        return 1;
    ShowCopyFailure(source);
    return 0;
}

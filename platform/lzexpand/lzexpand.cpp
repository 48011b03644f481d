// The open LZ files of the process, by handle.
#include "platform/lzexpand/lzexpand.h"

#include <cstdio>
#include <map>
#include <memory>

#include "platform/lzexpand/file_streams.h"
#include "platform/lzexpand/lz_copy.h"
#include "platform/lzexpand/lz_files.h"
#include "platform/rtl/dos_path.h"

namespace {

struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// One open handle: a source being read or a destination being written, never both.
struct LzFile {
    std::unique_ptr<std::FILE, CloseStream> source;
    std::unique_ptr<rtl::AtomicFileWriter> destination;
};

constexpr HFILE kFirstHandle = 1;
constexpr HFILE kLastHandle = 255;  // open LZ files at once, as DOS allows a process

std::map<HFILE, LzFile>& OpenFiles()
{
    static std::map<HFILE, LzFile> files;
    return files;
}

// The file's new handle, or HFILE_ERROR when every handle is taken (the file is closed then).
HFILE Register(LzFile file)
{
    std::map<HFILE, LzFile>& files = OpenFiles();
    for (HFILE handle = kFirstHandle; handle <= kLastHandle; ++handle) {
        if (!files.contains(handle)) {
            files.emplace(handle, std::move(file));
            return handle;
        }
    }
    return HFILE_ERROR;
}

LzFile* Find(HFILE handle)
{
    const auto entry = OpenFiles().find(handle);
    return entry == OpenFiles().end() ? nullptr : &entry->second;
}

}  // namespace

HFILE LZOpenFile(const char* file_name, OFSTRUCT* reopen_buffer, UINT style)
{
    if (file_name == nullptr || (style != OF_READ && style != OF_CREATE))
        return HFILE(LZERROR_BADVALUE);
    OFSTRUCT ignored;
    OFSTRUCT& report = reopen_buffer != nullptr ? *reopen_buffer : ignored;
    report.nErrCode = 0;
    report.szPathName = rtl::FullDosPath(file_name).value_or(file_name);

    LzFile file;
    if (style == OF_READ)
        file.source.reset(lzexpand::OpenSource(file_name, report.nErrCode));
    else
        file.destination = lzexpand::CreateDestination(file_name, report.nErrCode);
    if (file.source == nullptr && file.destination == nullptr)
        return HFILE_ERROR;
    return Register(std::move(file));
}

LONG LZCopy(HFILE source, HFILE destination)
{
    LzFile* from = Find(source);
    if (from == nullptr || from->source == nullptr)
        return LZERROR_BADINHANDLE;
    LzFile* to = Find(destination);
    if (to == nullptr || to->destination == nullptr)
        return LZERROR_BADOUTHANDLE;

    std::rewind(from->source.get());
    lzexpand::FileSource reader(from->source.get());
    lzexpand::FileSink writer(to->destination->stream());
    const LONG written = lzexpand::CopyExpanding(reader, writer);
    const bool committed = written > 0 && to->destination->Commit();
    // Either way the destination is done: the new file is in place, or the old one stays.
    to->destination.reset();
    if (written <= 0)
        return written;
    return committed ? written : LZERROR_WRITE;
}

void LZClose(HFILE file)
{
    OpenFiles().erase(file);
}

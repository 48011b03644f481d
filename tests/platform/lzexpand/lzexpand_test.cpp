// LZOpenFile, LZCopy and LZClose on real files; compressed files are made by the mscompress
// peer, so the expander is checked against an independent compressor.
#include "platform/lzexpand/lzexpand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/rtl/dos_path.h"
#include "tests/support/spawn.h"
#include "tests/support/test_paths.h"


namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// The unnamed stream is closed at the end of the statement, so the bytes are on disk before the
// peer or LZOpenFile reads them.
void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened reads as empty, so where absence matters the tests ask fs::exists
// as well.
Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Compresses a file with the peer, which writes "<name>_" beside it.
fs::path CompressWithPeer(const fs::path& plain)
{
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failure
    // the test goes on and fails again when it opens the missing output.
    EXPECT_EQ(tolvarin::test::RunToEnd({"mscompress", plain.string()}), 0) << "mscompress failed on " << plain;
    return plain.string() + "_";
}

// Opens, copies and closes as an installer does, by DOS paths: the copy's result, or the open's
// failure.
LONG ExpandCopy(const fs::path& source, const fs::path& destination)
{
    OFSTRUCT source_info;
    OFSTRUCT destination_info;
    const HFILE from = LZOpenFile(rtl::DosPath(source).c_str(), &source_info, OF_READ);
    if (from < 0)
        return from;
    const HFILE to = LZOpenFile(rtl::DosPath(destination).c_str(), &destination_info, OF_CREATE);
    if (to < 0) {
        // The source is already open here; handles are limited in number, so it must be closed on
        // this way out too.
        LZClose(from);
        return to;
    }
    const LONG result = LZCopy(from, to);
    LZClose(from);
    LZClose(to);
    return result;
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// Words drawn at random: long enough to wrap the window several times, with references that
// reach back across the wrap.
Bytes WindowWrappingText()
{
    // The entry with a null byte needs its explicit length, or it would be an empty string.
    const std::string words[] = {"alpha ", "beta ", "gamma ", "delta\n", std::string("\0\xff", 2), "epsilon "};
    // A fixed seed and the generator's raw output, which the C++ standard defines exactly, give
    // the same text on every run. Its 20000 bytes are almost five windows of 4096.
    std::mt19937 random(7);
    std::string text;
    while (text.size() < 20000)
        text += words[random() % std::size(words)];
    return Text(text);
}

// Random bytes hold few repeats to refer back to, so this data exercises literals, where the other
// inputs exercise references.
Bytes Noise(std::size_t size)
{
    std::mt19937 random(11);
    Bytes bytes(size);
    for (BYTE& b : bytes)
        b = BYTE(random());
    return bytes;
}

// Directory order is unspecified; a set lets the whole listing be compared at once.
std::set<std::string> NamesIn(const fs::path& directory)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Googletest builds a new fixture object for each test, so dir_ is not shared between tests.
class LzExpand : public testing::Test {
protected:
    tolvarin::test::TempDir dir_{"lzexpand"};
};

TEST_F(LzExpand, FilesCompressedByThePeerExpandByteExactly)
{
    struct Case {
        const char* name;
        Bytes plain;
    };
    // Repeats of one and of three bytes invite references that reach into the bytes they are still
    // producing, so the expander has to copy byte by byte. The case with leading spaces can refer
    // to the window's initial spaces before anything was written.
    Bytes runs(300, 'a');
    for (int i = 0; i < 100; ++i)
        runs.insert(runs.end(), {'a', 'b', 'c'});
    const Case cases[] = {
        {"overlapping.txt", runs},
        {"spaces.txt", Text(std::string(40, ' ') + "x" + std::string(5000, ' '))},
        {"wrapping.bin", WindowWrappingText()},
        {"noise.bin", Noise(9000)},
        {"empty.txt", {}},
    };
    for (const Case& c : cases) {
        const fs::path plain = dir_.path() / c.name;
        WriteFile(plain, c.plain);
        const fs::path compressed = CompressWithPeer(plain);
        const fs::path expanded = dir_.path() / (std::string("out-") + c.name);
        // The result counts expanded bytes, not the size of the compressed file.
        EXPECT_EQ(ExpandCopy(compressed, expanded), LONG(c.plain.size())) << c.name;
        EXPECT_EQ(ReadFile(expanded), c.plain) << c.name;
    }
}

TEST_F(LzExpand, AnUncompressedFileIsCopiedUnchanged)
{
    const fs::path source = dir_.path() / "bwcc.dl$";
    const Bytes plain = Noise(100000);
    WriteFile(source, plain);
    const fs::path destination = dir_.path() / "bwcc.dll";
    // The file was written as bwcc.dl$ and is opened in capitals, so the lookup on the host must
    // ignore case. At 100000 bytes the length also needs more than 16 bits.
    EXPECT_EQ(ExpandCopy(dir_.path() / "BWCC.DL$", destination), LONG(plain.size())) << "names resolve regardless of case";
    EXPECT_EQ(ReadFile(destination), plain);
}

TEST_F(LzExpand, AFailedCopyLeavesTheDestinationAsItWas)
{
    const fs::path plain = dir_.path() / "library.dll";
    WriteFile(plain, WindowWrappingText());
    const fs::path compressed = CompressWithPeer(plain);
    const Bytes whole = ReadFile(compressed);
    const fs::path cut = dir_.path() / "cut.dl$";
    // Half the file keeps the header intact, so the copy starts normally and runs out of data only
    // after it has expanded some of it.
    WriteFile(cut, Bytes(whole.begin(), whole.begin() + whole.size() / 2));

    const fs::path fresh = dir_.path() / "fresh.dll";
    EXPECT_EQ(ExpandCopy(cut, fresh), LZERROR_READ);
    EXPECT_FALSE(fs::exists(fresh));

    const fs::path old = dir_.path() / "old.dll";
    WriteFile(old, Text("the old library"));
    // These permissions (0640) differ from the 0644 that a new file gets under the common umask of
    // 022, so a replacement that did not carry them over would show.
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ExpandCopy(cut, old), LZERROR_READ);
    EXPECT_EQ(ReadFile(old), Text("the old library"));
    const fs::path empty = dir_.path() / "empty.txt";
    WriteFile(empty, {});
    // Both an empty plain file and its compressed form expand to nothing. The result 0 is not an
    // error, yet the old destination must stay.
    for (const fs::path& nothing : {empty, CompressWithPeer(empty)}) {
        EXPECT_EQ(ExpandCopy(nothing, old), 0) << nothing;
        EXPECT_EQ(ReadFile(old), Text("the old library")) << "a copy of nothing changes nothing: " << nothing;
    }

    EXPECT_EQ(ExpandCopy(compressed, old), LONG(fs::file_size(plain)));
    EXPECT_EQ(ReadFile(old), ReadFile(plain));
    EXPECT_EQ(fs::status(old).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "a replaced file keeps its permissions";
    // The comparison is exact and comes after failed, empty and successful copies, so a leftover
    // from any of them would appear as an extra name. It also shows that fresh.dll was still not
    // created.
    EXPECT_EQ(NamesIn(dir_.path()), (std::set<std::string>{"library.dll", "library.dll_", "cut.dl$", "old.dll", "empty.txt",
                                                      "empty.txt_"}))
        << "no temporary file stays behind";
}

TEST_F(LzExpand, OpensThatFailReportTheReason)
{
    OFSTRUCT info;
    const fs::path missing = dir_.path() / "missing.dl$";
    const std::string missing_dos = rtl::DosPath(missing);
    // OF_READ needs the file itself to exist, and the full DOS path is filled in even though the
    // open fails.
    EXPECT_EQ(LZOpenFile(missing_dos.c_str(), &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 2);
    EXPECT_EQ(info.szPathName, missing_dos);

    // OF_CREATE accepts a missing file but not a missing directory, and the two reasons have
    // different codes: 2 for the file, 3 for the path.
    const std::string nowhere = rtl::DosPath(dir_.path() / "no-such-directory" / "bwcc.dll");
    EXPECT_EQ(LZOpenFile(nowhere.c_str(), &info, OF_CREATE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 3);
    EXPECT_EQ(LZOpenFile(rtl::DosPath(dir_.path()).c_str(), &info, OF_CREATE), HFILE_ERROR) << "a directory is no file";
    EXPECT_EQ(LZOpenFile("Q:\\BWCC.DLL", &info, OF_CREATE), HFILE_ERROR) << "a drive that does not exist";
    // A mode that is neither OF_READ nor OF_CREATE gets LZERROR_BADVALUE, not HFILE_ERROR, so
    // callers should test for any negative value, as ExpandCopy does.
    EXPECT_EQ(LZOpenFile(missing_dos.c_str(), &info, 0x0002), LZERROR_BADVALUE);
}

TEST_F(LzExpand, HandlesAreUsedOnlyForWhatTheyWereOpenedFor)
{
    WriteFile(dir_.path() / "source.txt", Text("some text"));
    // The OFSTRUCT pointer may be null when the caller does not need the details.
    const HFILE from = LZOpenFile(rtl::DosPath(dir_.path() / "source.txt").c_str(), nullptr, OF_READ);
    const HFILE to = LZOpenFile(rtl::DosPath(dir_.path() / "destination.txt").c_str(), nullptr, OF_CREATE);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    ASSERT_NE(from, to);
    // With the handles swapped both are wrong, and the source is the one reported. The same holds
    // below once both are closed.
    EXPECT_EQ(LZCopy(to, from), LZERROR_BADINHANDLE);
    EXPECT_EQ(LZCopy(from, from), LZERROR_BADOUTHANDLE);
    EXPECT_EQ(LZCopy(from, to), 9);
    EXPECT_EQ(LZCopy(from, to), LZERROR_BADOUTHANDLE) << "a destination takes one copy";
    LZClose(from);
    LZClose(to);
    EXPECT_EQ(LZCopy(from, to), LZERROR_BADINHANDLE) << "closed handles are gone";

    std::vector<HFILE> open;
    HFILE next = 0;
    // The bound of 1000 ends the loop if opening never fails; the check on next below would then
    // fail.
    while ((next = LZOpenFile(rtl::DosPath(dir_.path() / "source.txt").c_str(), nullptr, OF_READ)) >= 0 && open.size() < 1000)
        open.push_back(next);
    EXPECT_EQ(next, HFILE_ERROR) << "handles run out, and say so";
    for (HFILE file : open)
        LZClose(file);
    EXPECT_GE(LZOpenFile(rtl::DosPath(dir_.path() / "source.txt").c_str(), nullptr, OF_READ), 0) << "closing frees them";

    const fs::path untouched = dir_.path() / "untouched.txt";
    // Opened for creation and closed without a copy, the destination must not appear.
    LZClose(LZOpenFile(rtl::DosPath(untouched).c_str(), nullptr, OF_CREATE));
    EXPECT_FALSE(fs::exists(untouched)) << "a destination appears only through a successful copy";
}

}  // namespace

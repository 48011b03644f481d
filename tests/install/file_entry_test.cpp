// Script entries turned into the paths INSTALL copies between: where each selector sends a
// file, a destination at a drive's root, and the entries refused for leaving their directory.
#include "install/installer/file_entry.h"

#include <gtest/gtest.h>

namespace {

// Each entry is parsed and then composed against the media folder Z:\DISK1 and the system
// directory, and the resulting paths are compared as DOS text.
TEST(FileEntry, EachSelectorComposesItsDestinationAndUnsafeOnesAreRefused)
{
    struct Case {
        const char* entry;
        const char* destination_directory;
        const char* source;       // empty: the entry is refused
        const char* destination;
        const char* subdirectory;
    };
    // The fixed selectors are found inside a longer word but with their case respected: mydefdirx
    // still means the destination itself, while DefDir is taken as the name of a subfolder. A
    // destination of C: is joined with a single backslash, giving C:\a.exe. Signed disk numbers
    // such as +1 and -1 are read, but 1x is refused.
    const Case cases[] = {
        {"a.ex$ a.exe defdir 1", "C:\\TOLVARIN", "Z:\\DISK1\\a.ex$", "C:\\TOLVARIN\\a.exe", ""},
        {"a.ex$ a.exe mydefdirx 2", "C:\\TOLVARIN", "Z:\\DISK1\\a.ex$", "C:\\TOLVARIN\\a.exe", ""},
        {"b.dl$ b.dll wsystem 1", "C:\\TOLVARIN", "Z:\\DISK1\\b.dl$", "C:\\WINDOWS\\SYSTEM\\b.dll", ""},
        {"v\\p.gi$ p.gif velkspat +1", "C:\\TOLVARIN", "Z:\\DISK1\\v\\p.gi$", "C:\\TOLVARIN\\velkspat\\p.gif",
         "C:\\TOLVARIN\\velkspat"},
        {"v/p.gi$ p.gif DefDir -1", "C:\\TOLVARIN", "Z:\\DISK1\\v/p.gi$", "C:\\TOLVARIN\\DefDir\\p.gif",
         "C:\\TOLVARIN\\DefDir"},
        {"a.ex$ a.exe defdir 1", "C:", "Z:\\DISK1\\a.ex$", "C:\\a.exe", ""},
        {"a.ex$ ..\\a.exe defdir 1", "C:\\TOLVARIN", "", "", ""},
        {"a.ex$ a.exe ..\\bin 1", "C:\\TOLVARIN", "", "", ""},
        {"a.ex$ a.exe . 1", "C:\\TOLVARIN", "", "", ""},
        {"a.ex$ C:a.exe defdir 1", "C:\\TOLVARIN", "", "", ""},
        {"v\\..\\..\\x x defdir 1", "C:\\TOLVARIN", "", "", ""},
        {"\\x x defdir 1", "C:\\TOLVARIN", "", "", ""},
        {"v\\\\x x defdir 1", "C:\\TOLVARIN", "", "", ""},
        {"a.ex$ a.exe defdir 1x", "C:\\TOLVARIN", "", "", ""},
        {"a.ex$\x01 a.exe defdir 1", "C:\\TOLVARIN", "", "", ""},
        {"", "C:\\TOLVARIN", "", "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<FileEntry> entry = ParseFileEntry(c.entry);
        // Either step may refuse an entry, and both refusals end as an empty optional, so the
        // table does not tell which of them said no.
        const std::optional<EntryPaths> paths =
            entry ? ComposeEntryPaths(*entry, "Z:\\DISK1", c.destination_directory, "C:\\WINDOWS\\SYSTEM")
                  : std::nullopt;
        if (*c.source == '\0') {
            EXPECT_FALSE(paths.has_value()) << c.entry;
            continue;
        }
        // The comparisons below dereference paths, so a wrongly refused entry has to end the test
        // here.
        ASSERT_TRUE(paths.has_value()) << c.entry;
        EXPECT_EQ(paths->source, c.source) << c.entry;
        EXPECT_EQ(paths->destination, c.destination) << c.entry;
        // Empty when the file goes straight to the destination or system directory; otherwise the
        // folder named by the selector, which the destination path lies in.
        EXPECT_EQ(paths->subdirectory, c.subdirectory) << c.entry;
    }
}

}  // namespace

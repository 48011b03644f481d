/*
 * Checks the splitting of a path into directory and file name, and the joining of a path with a
 * further part. Both backslash and slash count as separators, and the directory part keeps its
 * last one.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/path_parts.h"

namespace {

TEST(PathParts, TheLastSeparatorSplitsDirectoryAndFileName)
{
    // In each case directory and name together give the path again. A colon is no separator, so
    // "C:A.GIF" is all name.
    const struct {
        const char* path;
        const char* directory;
        const char* name;
    } cases[] = {
        {"C:\\PICS\\A.GIF", "C:\\PICS\\", "A.GIF"},
        {"A.GIF", "", "A.GIF"},
        {"C:\\PICS\\", "C:\\PICS\\", ""},
        {"C:A.GIF", "", "C:A.GIF"},
        {"Z:/home/ann/tree.bmp", "Z:/home/ann/", "tree.bmp"},
        {"C:\\PICS/SUB\\B.PCX", "C:\\PICS/SUB\\", "B.PCX"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(GetDirectoryPart(c.path), c.directory) << c.path;
    }
}

TEST(PathParts, AppendAddsOneBackslashUnlessThePathEndsWithASeparator)
{
    // An empty path does not end with a separator either, so it gains a backslash as well.
    const struct {
        const char* path;
        const char* name;
        const char* joined;
    } cases[] = {
        {"C:\\PICS", "NEW", "C:\\PICS\\NEW"},
        {"C:\\", "NEW", "C:\\NEW"},
        {"Z:/tmp/", "a.vmv", "Z:/tmp/a.vmv"},
        {"", "NEW", "\\NEW"},
    };
    for (const auto& c : cases) {
        std::string path = c.path;
        AppendPathPart(path, c.name);
        EXPECT_EQ(path, c.joined) << c.path;
    }
}

// The joined path has 3 + 300 + 1 + 200 = 504 characters, well beyond the 260 of MAX_PATH.
TEST(PathParts, LongPathsAreNeverCut)
{
    std::string path = "C:\\" + std::string(300, 'D');
    const std::string name(200, 'N');
    AppendPathPart(path, name);
    EXPECT_EQ(path.size(), 3u + 300 + 1 + 200);
    EXPECT_EQ(GetFileNamePart(path), name);
}

}  // namespace

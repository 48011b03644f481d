#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/graph_io.h"
#include "platform/gdi/gdi.h"
#include "tests/graphics/base/front_end_harness.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;

// Every picture file of the tests, BMP, PCX and GIF.
std::vector<std::filesystem::path> TestPictures()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() / "tests" / "graphics")) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".bmp" || extension == ".pcx" || extension == ".gif")
            files.push_back(entry.path());
    }
    return files;
}

// Every cut of every test picture reads to a bitmap or to 0 with a box, and never crashes or
// hangs: all lengths up to 400 bytes, then every 37th.
TEST(TruncatedFiles, EveryReaderSurvivesEveryCut)
{
    const std::vector<std::filesystem::path> files = TestPictures();
    ASSERT_GE(files.size(), 12u);
    FrontEndHarness harness;
    TempDir folder;
    for (const auto& file : files) {
        const std::vector<std::uint8_t> whole = ReadBytes(file);
        for (std::size_t length = 0; length < whole.size(); length += length < 400 ? 1 : 37) {
            const std::string name = WriteFile(folder.path() / ("cut" + file.extension().string()),
                                               std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(length)));
            harness.Clear();
            TGraphIO facade(harness.status, harness.owner);
            const HBITMAP bitmap = facade.Read_File(name.c_str());
            EXPECT_TRUE(bitmap || !harness.Boxes().empty()) << file.filename() << " cut to " << length;
            DeleteObject(bitmap);
            DeleteObject(facade.GetPalette());
        }
    }
}

}  // namespace

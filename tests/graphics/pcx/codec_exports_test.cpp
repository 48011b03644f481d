// The library exports the members that the PCX codec's and the image stores' export tables
// name, and nothing else of the row codecs, the stores or the colour routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/export_table.h"
#include "tests/support/test_paths.h"

namespace {

namespace test = tolvarin::test;

// The members an export table names: patterns whose final "*" stands for the argument list and
// whose "?" stands for a destructor's tilde.
std::set<std::string> TableMembers(const std::string& table)
{
    std::set<std::string> members;
    for (auto [ordinal, name] : test::ReadExportTable(test::SourceDir() / "graphics" / table)) {
        if (!name.empty() && name.back() == '*')
            name.pop_back();
        std::replace(name.begin(), name.end(), '?', '~');
        members.insert(name);
    }
    return members;
}

// A symbol's member: its name without the argument list.
std::string Member(const std::string& symbol) { return symbol.substr(0, symbol.find('(')); }

TEST(CodecExports, AreThoseOfTheTables)
{
    std::set<std::string> members = TableMembers("pcx/exports.txt");
    const std::set<std::string> stores = TableMembers("store/exports.txt");
    ASSERT_EQ(members.size(), 20u);
    ASSERT_EQ(stores.size(), 10u);  // each store's two copies share one name
    members.insert(stores.begin(), stores.end());
    const std::vector<std::string> symbols = test::DynamicSymbols(test::BinDir() / "pictoran.dll", true);
    ASSERT_FALSE(symbols.empty());

    std::set<std::string> exported;
    for (const std::string& symbol : symbols)
        exported.insert(Member(symbol));
    for (const std::string& member : members)
        EXPECT_TRUE(exported.count(member)) << member << " is in a table but not exported";

    // everything of these classes (members, tables, type information) and routines that the
    // library exports is in the tables
    const std::vector<std::string> classes{"PCXHEADER", "PcxDecoder", "PcxEncoder", "PcxPalette", "ImgStore",
                                           "CnvImgStore", "DskImgStore", "EmsImgStore", "XmsImgStore",
                                           "BmpDecoder", "BmpEncoder", "IMGHEADER", "ImgDecoder", "Decoder",
                                           "Encoder", "RgbColor", "CmyColor", "CmykColor"};
    const std::vector<std::string> routines{"DibStride", "PackDibRow", "UnpackDibRow", "ColorDistance",
                                            "MulDivRound", "NearestColor", "FarthestColor", "SpreadColors",
                                            "MapColors", "SwapColors", "ListBitmapFileHeader",
                                            "ListBitmapCoreHeader", "ListBitmapInfoHeader", "ListRgbTriple",
                                            "ListRgbQuad"};
    for (const std::string& symbol : symbols) {
        bool own = false;
        for (const std::string& name : classes) {
            const std::string suffix = " for " + name;
            own = own || symbol.rfind(name + "::", 0) == 0 ||
                  (symbol.size() > suffix.size() && symbol.compare(symbol.size() - suffix.size(), suffix.size(), suffix) == 0);
        }
        for (const std::string& name : routines)
            own = own || symbol.rfind(name + "(", 0) == 0;
        if (!own)
            continue;
        EXPECT_TRUE(members.count(Member(symbol))) << symbol << " is exported but in no table";
    }
}

}  // namespace

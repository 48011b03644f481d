// The library exports the members that the PCX codec's and the image stores' export tables
// name, and nothing else of the row codecs, the stores or the colour routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace {

namespace test = tolvarin::test;

// The members an export table names: the second word of each "<ordinal> <name>" line, a pattern
// whose final "*" stands for the argument list and whose "?" stands for a destructor's tilde.
std::set<std::string> TableMembers(const std::string& table)
{
    std::ifstream in(test::SourceDir() / "graphics" / table);
    std::set<std::string> members;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        int ordinal = 0;
        std::string name;
        if (!(words >> ordinal >> name))
            continue;
        if (!name.empty() && name.back() == '*')
            name.pop_back();
        std::replace(name.begin(), name.end(), '?', '~');
        members.insert(name);
    }
    return members;
}

// The library's defined dynamic symbols, demangled.
std::vector<std::string> DynamicSymbols()
{
    const std::string command = "nm -DC --defined-only '" + (test::BinDir() / "pictoran.dll").string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> names;
    char line[1024];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        std::string text(line);
        text.erase(text.find_last_not_of('\n') + 1);
        const auto name = text.find(' ', text.find(' ') + 1);  // after address and type
        if (name != std::string::npos)
            names.push_back(text.substr(name + 1));
    }
    return names;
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
    const std::vector<std::string> symbols = DynamicSymbols();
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

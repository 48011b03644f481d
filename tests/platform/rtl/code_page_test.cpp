#include "platform/rtl/code_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rtl/directory.h"
#include "platform/rtl/dos_path.h"
#include "platform/rtl/file.h"
#include "platform/rtl/find.h"
#include "platform/rtl/prefix.h"

namespace {

TEST(CodePage, EveryByteComesBackFromUtf8)
{
    for (int byte = 0x01; byte <= 0xFF; ++byte) {
        const std::string text(1, char(byte));
        const std::string utf8 = rtl::Utf8FromCodePage(text);
        EXPECT_EQ(rtl::CodePageFromUtf8(utf8), text) << byte;
        EXPECT_TRUE(rtl::CodePageSpells(utf8)) << byte;
        EXPECT_EQ(rtl::CodePageOfUnicode(rtl::UnicodeOfCodePage(char(byte))), char(byte)) << byte;
    }
}

TEST(CodePage, SpellsTheWesternCharacters)
{
    const struct {
        unsigned char byte;
        char32_t unicode;
    } cases[] = {
        {0x41, U'A'},   {0x80, U'€'},   {0x8A, U'Š'},   {0x93, U'“'},    {0x99, U'™'},    {0x9F, U'Ÿ'},
        {0xA0, 0x00A0}, {0xC4, U'Ä'},   {0xDF, U'ß'},   {0xFC, U'ü'},    {0xFF, U'ÿ'},
        // The five bytes the code page leaves undefined stand for the controls of their numbers.
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::UnicodeOfCodePage(char(c.byte)), c.unicode) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(rtl::CodePageOfUnicode(c.unicode)), c.byte) << int(c.byte);
    }
    EXPECT_EQ(rtl::Utf8FromCodePage("Bild \xFC" "ber \xC4rger.bmp"), "Bild über Ärger.bmp");
}

TEST(CodePage, WhatItCannotSpellBecomesAQuestionMark)
{
    const struct {
        const char* utf8;
        const char* spelled;
    } cases[] = {
        {"日本.bmp", "??.bmp"},               // one mark per character
        {"\xF0\x9F\x98\x80!", "?!"},         // beyond the basic plane
        {"\xC2\x80", "?"},                   // a control that the code page does not hold
        {"Gr\xFCn.bmp", "Gr?n.bmp"},         // a Latin-1 byte is not UTF-8
        {"\xC0\xAF", "??"},                  // overlong
        {"\xED\xA0\x80", "???"},             // a surrogate
        {"\xE6\x97", "??"},                  // cut short
        {"\xF8\x88\x80\x80\x80", "?????"},   // no such lead byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::CodePageFromUtf8(c.utf8), c.spelled) << c.utf8;
        EXPECT_FALSE(rtl::CodePageSpells(c.utf8)) << c.utf8;
    }
    EXPECT_EQ(rtl::CodePageOfUnicode(U'日'), '?');
}

// The file functions take and give names in the code page; the host's names are UTF-8.
TEST(CodePage, FileFunctionsSpellHostNamesInIt)
{
    namespace fs = std::filesystem;
    const fs::path folder = rtl::DriveCDirectory() / "Fotos";
    fs::create_directories(folder);
    for (const char* name : {"Grün Bild.bmp", "日本.bmp"})
        std::ofstream(folder / name) << "BM";

    std::vector<std::string> listed;
    rtl::ffblk block;
    for (int result = rtl::findfirst("C:\\FOTOS\\*.BMP", &block, 0); result == 0; result = rtl::findnext(&block))
        listed.push_back(block.ff_name);
    EXPECT_EQ(listed, (std::vector<std::string>{"??.bmp", "Gr\xFCn Bild.bmp"}));
    EXPECT_EQ(rtl::DosPath(folder / "Grün Bild.bmp"), "C:\\Fotos\\Gr\xFCn Bild.bmp");

    // A name the code page cannot spell cannot be opened by its listing.
    EXPECT_EQ(rtl::fopen("C:\\FOTOS\\??.bmp", "rb"), nullptr);
    EXPECT_EQ(rtl::HostPath("C:\\FOTOS\\??.bmp"), folder / "??.bmp");

    std::FILE* picture = rtl::fopen("c:\\fotos\\GR\xFCN BILD.BMP", "rb");
    ASSERT_NE(picture, nullptr);
    std::fclose(picture);
    ASSERT_EQ(rtl::rename("C:\\FOTOS\\Gr\xFCn Bild.bmp", "C:\\FOTOS\\Bild \xFC" "ber \xC4rger.bmp"), 0);
    EXPECT_TRUE(fs::exists(folder / "Bild über Ärger.bmp"));

    ASSERT_EQ(rtl::mkdir("C:\\FOTOS\\\xDC" "bung"), 0);
    EXPECT_TRUE(fs::is_directory(folder / "Übung"));
    ASSERT_EQ(rtl::_chdrive(3), 0);
    ASSERT_EQ(rtl::chdir("C:\\FOTOS\\\xDC" "BUNG"), 0);
    EXPECT_EQ(rtl::getcwd(), "C:\\Fotos\\\xDC" "bung");
    EXPECT_EQ(fs::current_path(), folder / "Übung");
    ASSERT_EQ(rtl::chdir("C:\\"), 0);
    EXPECT_EQ(rtl::rmdir("C:\\FOTOS\\\xDC" "bung"), 0);
    EXPECT_EQ(rtl::remove("C:\\FOTOS\\BILD \xFC" "BER \xC4RGER.BMP"), 0);
    EXPECT_FALSE(fs::exists(folder / "Bild über Ärger.bmp"));
}

}  // namespace

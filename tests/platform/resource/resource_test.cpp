/*
 * Looks menus, dialogs, strings and images up by module and by number or name, and compares the
 * results with the tables in test_tables.cpp and the bitmap files under resources/bwcc. Those
 * tables are registered by namespace-scope objects, so the tests here only read them; the one test
 * that registers tables itself does so under a module name of its own. The bitmap test goes
 * further and reads a loaded bitmap back through GDI while a foreign palette is realised.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/palettes.h"
#include "platform/gdi/surface.h"
#include "platform/resource/load_resources.h"
#include "platform/resource/load_string.h"
#include "platform/resource/module_resources.h"
#include "tests/support/test_paths.h"

namespace {

using namespace platform::resource;

// A file that cannot be opened gives an empty vector rather than an error, so callers must check
// for that.
std::vector<std::byte> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

TEST(ResourceName, NumbersAndNamesInEveryForm)
{
    // The form a name does not have reads as its blank value: a number has empty text, and a text
    // name has number 0.
    struct Case {
        ResourceName name;
        bool is_number;
        WORD number;
        const char* text;
    };
    // Only # followed by nothing but digits that fit a WORD makes a number. "#99999" is above
    // 65535 and stays text, as do "#" and "#12a"; text is kept in capitals.
    const Case cases[] = {
        {ResourceName(1250), true, 1250, ""},
        {ResourceName(MAKEINTRESOURCE(1537)), true, 1537, ""},
        {ResourceName("#101"), true, 101, ""},
        {ResourceName("b2"), false, 0, "B2"},
        {ResourceName("#"), false, 0, "#"},
        {ResourceName("#12a"), false, 0, "#12A"},
        {ResourceName("#99999"), false, 0, "#99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.Describe());
        EXPECT_EQ(c.name.IsNumber(), c.is_number);
        EXPECT_EQ(c.name.Number(), c.number);
        EXPECT_EQ(c.name.Text(), c.text);
    }
    EXPECT_EQ(ResourceName("About"), ResourceName("ABOUT"));
    // Without the # a digit string is a text name, so it never equals the number.
    EXPECT_FALSE(ResourceName("1") == ResourceName(1));
}

TEST(ModuleResources, TheProgramsModuleIsNamedAfterItsExecutable)
{
    EXPECT_EQ(ModuleName(ProgramInstance()), "RESOURCE_TEST");
    // Modules are found without regard to case: the name is stored in capitals but asked for here
    // in small letters.
    EXPECT_EQ(ProgramInstance(), ModuleInstance("resource_test"));
    EXPECT_NE(ModuleInstance("BWCC"), ProgramInstance());
    EXPECT_EQ(ModuleName(HINSTANCE(WORD(7))), "");
}

TEST(ModuleResources, TablesAreFoundByEveryNameInTheirOwnModuleOnly)
{
    const HINSTANCE program = ProgramInstance();
    const MenuTemplate* menu = FindMenu(program, "mm");
    ASSERT_NE(menu, nullptr);
    // Both names were registered for one table, so the lookups must give the same pointer and not
    // just equal contents.
    EXPECT_EQ(FindMenu(program, 1), menu);
    ASSERT_EQ(menu->items.size(), 2u);
    ASSERT_TRUE(menu->items[0].IsPopup());
    EXPECT_EQ(menu->items[0].popup[2].text, "E&xit");
    EXPECT_TRUE(menu->items[0].popup[1].separator);
    EXPECT_EQ(menu->items[1].state, MenuItem::State::Grayed);

    const DialogTemplate* about = FindDialog(program, "About");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(FindDialog(program, MAKEINTRESOURCE(1)), about);
    EXPECT_EQ(about->controls.at(0).class_name, "BorBtn");
    // The same number in another module is another dialog.
    const DialogTemplate* other = FindDialog(ModuleInstance("other"), 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->caption, "Other");

    // Three ways to miss: a number nobody registered, a name that exists only in the program's
    // module, and a null module.
    EXPECT_EQ(FindDialog(program, 2), nullptr);
    EXPECT_EQ(FindMenu(ModuleInstance("OTHER"), "MM"), nullptr);
    EXPECT_EQ(FindDialog(HINSTANCE(), 1), nullptr);
}

TEST(ModuleResources, AReRegisteredNameMovesToTheNewTable)
{
    RegisterMenu("LATE", {"MM", 1}, MenuTemplate{{MenuItem("&Old", 1)}});
    // The second registration claims only the number 1. MM keeps pointing at the first table, so a
    // table stays reachable through the names not taken from it.
    RegisterMenu("LATE", {1}, MenuTemplate{{MenuItem("&New", 2)}});
    const HINSTANCE late = ModuleInstance("LATE");
    EXPECT_EQ(FindMenu(late, 1)->items[0].text, "&New");
    EXPECT_EQ(FindMenu(late, "MM")->items[0].text, "&Old");
}

TEST(ModuleResources, EmbeddedImagesHoldTheFilesBytes)
{
    const std::filesystem::path glyphs = tolvarin::test::SourceDir() / "resources" / "bwcc";
    const struct {
        HINSTANCE module;
        ResourceName name;
        const char* file;
    } cases[] = {
        {ProgramInstance(), 1250, "ok.bmp"},
        {ProgramInstance(), "b2", "cancel.bmp"},
        {ModuleInstance("BWCC"), 1, "ok.bmp"},
        {ModuleInstance("BWCC"), 2, "cancel.bmp"},
        {ModuleInstance("BWCC"), 998, "help.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.Describe());
        const std::span<const std::byte> image = FindImage(c.module, ImageKind::Bitmap, c.name);
        const std::vector<std::byte> expected = FileBytes(glyphs / c.file);
        // An unreadable file would give no bytes and so match an image that was not found.
        ASSERT_FALSE(expected.empty());
        // With both ends given, std::equal also compares the lengths, so a truncated or padded
        // image fails.
        EXPECT_TRUE(std::equal(image.begin(), image.end(), expected.begin(), expected.end()));
    }
    // The kind is part of the key: 1250 is a bitmap, so asking for an icon of that number finds
    // nothing.
    EXPECT_TRUE(FindImage(ProgramInstance(), ImageKind::Icon, 1250).empty());
    EXPECT_TRUE(FindImage(ProgramInstance(), ImageKind::Bitmap, 1251).empty());
}

TEST(LoadBitmap, UsesOnlyTheStaticColoursWhateverPaletteIsRealised)
{
    // A realised palette of bright greens fills the middle of the system palette with a colour the
    // OK glyph has at its own index 10; a bitmap mapped onto those slots would change colour with
    // the next realisation.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + 236 * sizeof(PALETTEENTRY));
    // LOGPALETTE already contains one entry, so the storage has room for 237 and the 236 written
    // below stay inside it.
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 236;
    // 236 is the 256 system slots less the 20 static ones. PC_NOCOLLAPSE gives each entry a slot
    // of its own; without it the equal greens would be matched to a single colour and the middle
    // would not fill.
    for (int i = 0; i < 236; ++i)
        logical->palPalEntry[i] = {0, 255, 0, PC_NOCOLLAPSE};
    const HDC screen = platform::gdi::CreateScreenDC();
    const HPALETTE whites = CreatePalette(logical);
    const HPALETTE old = SelectPalette(screen, whites, FALSE);
    RealizePalette(screen);
    // Slot 10 is the first after the ten low static colours. If it is not green the palette was
    // never realised, and the pixel check below would prove nothing.
    PALETTEENTRY slot{};
    GetSystemPaletteEntries(screen, 10, 1, &slot);
    ASSERT_EQ(RGB(slot.peRed, slot.peGreen, slot.peBlue), RGB(0, 255, 0)) << "the palette did not reach the system palette";

    const HBITMAP bitmap = LoadBitmap(ModuleInstance("BWCC"), 1);
    ASSERT_TRUE(bitmap);
    // An 8-bit DIB has a colour table of up to 256 entries, which GetDIBits writes straight after
    // the header.
    std::vector<BYTE> info_storage(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(info_storage.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biBitCount = 8;
    // Without a pixel buffer this call only fills in the header, whose width and height size the
    // buffer for the second call.
    ASSERT_GT(GetDIBits(screen, bitmap, 0, 0, nullptr, info, DIB_RGB_COLORS), 0);
    const int width = int(info->bmiHeader.biWidth);
    const int height = int(info->bmiHeader.biHeight);
    // DIB rows are padded to a multiple of four bytes: a width of 61 takes (61 + 3) / 4 * 4 = 64.
    // The index below has to use the same stride.
    std::vector<BYTE> rows(std::size_t((width + 3) / 4 * 4) * std::size_t(height));
    ASSERT_EQ(GetDIBits(screen, bitmap, 0, UINT(height), rows.data(), info, DIB_RGB_COLORS), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const BYTE index = rows[std::size_t(y * ((width + 3) / 4 * 4) + x)];
            // The static colours sit at both ends of the system palette, 0 to 9 and 246 to 255;
            // everything between belongs to whichever palette is realised.
            ASSERT_TRUE(index < 10 || index >= 246) << "pixel " << x << "," << y << " uses slot " << int(index);
        }

    DeleteObject(bitmap);
    // The palette has to be selected out of the device context before it can be deleted.
    SelectPalette(screen, old, FALSE);
    DeleteObject(whites);
    DeleteDC(screen);
}

TEST(LoadString, CopiesWithinTheBufferAndLeavesEmptyTextForMissingStrings)
{
    char buffer[8];
    EXPECT_EQ(LoadString(ProgramInstance(), 7, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Seven");
    // "Opens a movie" has 13 characters; seven fit beside the terminator, and the result counts
    // the seven without it.
    EXPECT_EQ(LoadString(ProgramInstance(), 24332, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Opens a");
    // The old text shows that a missing string clears the buffer and does not just return 0.
    std::strcpy(buffer, "stale");
    EXPECT_EQ(LoadString(ProgramInstance(), 24333, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // With size 0 there is no room even for a terminator.
    EXPECT_EQ(LoadString(ProgramInstance(), 7, buffer, 0), 0);
}

}  // namespace

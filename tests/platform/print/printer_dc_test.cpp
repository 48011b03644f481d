// Printer contexts of the PDF driver: the page each paper gives, and the documents the escapes
// make, read back with poppler's tools.
#include "platform/print/printer_dc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/gdi/device_context.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/pdf_peer.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::PdfPages;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a comparison with expected text still fails.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PdfPrinter : public testing::Test {
protected:
    // The output file takes the place of the port, written as a DOS path. The caller has to delete
    // the context.
    HDC Open(const fs::path& pdf, const DEVMODE* settings = nullptr)
    {
        return CreateDC("PDF", "PDF", rtl::DosPath(pdf).c_str(), settings);
    }

    tolvarin::test::TempDir dir_{"print"};
};

TEST_F(PdfPrinter, ThePageHasThePapersSizeAt300DotsPerInch)
{
    struct Case {
        std::int16_t paper;
        std::int16_t orientation;
        int width;
        int height;
    };
    // Letter is 8.5 x 11 inches, so 2550 x 3300 dots. A4 taken as 595 x 842 whole points gives 595
    // * 300 / 72 = 2479 and 842 * 300 / 72 = 3508, rounded down. Landscape swaps the two.
    const Case cases[] = {
        {DMPAPER_A4, DMORIENT_PORTRAIT, 2479, 3508},
        {DMPAPER_A4, DMORIENT_LANDSCAPE, 3508, 2479},
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 2550, 3300},
    };
    for (const Case& c : cases) {
        DEVMODE settings;
        settings.dmPaperSize = c.paper;
        settings.dmOrientation = c.orientation;
        const HDC dc = Open(dir_.path() / "page.pdf", &settings);
        ASSERT_TRUE(dc);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.width) << c.paper << "/" << c.orientation;
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.height) << c.paper << "/" << c.orientation;
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
        EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT, 0);
        DeleteDC(dc);
    }
}

TEST_F(PdfPrinter, OnlyPagesThatNewFrameEndedArePrinted)
{
    struct Case {
        const char* what;
        int frames;
        int pages;
    };
    const Case cases[] = {{"one page", 1, 1}, {"three pages", 3, 3}, {"no page: no file", 0, 0}};
    for (const Case& c : cases) {
        const fs::path pdf = dir_.path() / (std::string(c.what) + ".pdf");
        const HDC dc = Open(pdf);
        ASSERT_TRUE(dc);
        // The count is the length of the document's name, 8 for "Tree.bmp".
        EXPECT_GT(Escape(dc, STARTDOC, 8, "Tree.bmp", nullptr), 0);
        for (int frame = 0; frame < c.frames; ++frame)
            EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        // Ending a document without pages still succeeds; it just leaves no file, and PdfPages is
        // expected to give 0 for that.
        EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
        DeleteDC(dc);
        EXPECT_EQ(PdfPages(pdf), c.pages) << c.what;
        EXPECT_EQ(fs::exists(pdf), c.pages > 0) << c.what;
    }
}

TEST_F(PdfPrinter, ADroppedDocumentLeavesTheOldFile)
{
    const fs::path pdf = dir_.path() / "old.pdf";
    std::ofstream(pdf) << "an old file";
    // Both passes use the same path, so the first must leave the old text in place for the second
    // to find.
    for (bool by_abort : {true, false}) {
        const HDC dc = Open(pdf);
        // A document with a finished page comes first, so that there is output to throw away.
        ASSERT_GT(Escape(dc, STARTDOC, 3, "Job", nullptr), 0);
        ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        if (by_abort) {
            EXPECT_GT(Escape(dc, ABORTDOC, 0, nullptr, nullptr), 0);
        }
        // In the first pass the document is already gone and this only releases the context; in
        // the second, the deletion itself drops the document.
        DeleteDC(dc);  // without ENDDOC
        EXPECT_EQ(ReadText(pdf), "an old file") << (by_abort ? "ABORTDOC" : "DeleteDC");
    }
    // The one entry left in the directory is old.pdf itself, which is why this test needs a
    // directory of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1)
        << "no temporary file stays behind";
}

TEST_F(PdfPrinter, EscapesOutOfOrderOrOnOtherContextsFail)
{
    // One context goes through its states in order: no document, one open, ended, another open,
    // deleted. A refused escape must not disturb the state: after "Second" is turned away, the
    // ENDDOC for "First" still succeeds.
    const HDC dc = Open(dir_.path() / "order.pdf");
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_ERROR) << "no document yet";
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), SP_ERROR);
    ASSERT_GT(Escape(dc, STARTDOC, 5, "First", nullptr), 0);
    EXPECT_EQ(Escape(dc, STARTDOC, 6, "Second", nullptr), SP_ERROR) << "one document at a time";
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    EXPECT_GT(Escape(dc, STARTDOC, 6, "Second", nullptr), 0) << "a context takes one document after another";
    DeleteDC(dc);
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), SP_ERROR) << "a deleted context";

    // A memory context has no printer behind it, so even the first escape of a document is
    // refused.
    const HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(Escape(memory, STARTDOC, 3, "Job", nullptr), SP_ERROR);
    DeleteDC(memory);
}

TEST_F(PdfPrinter, UnknownDriversDevicesAndPortsGiveNoContext)
{
    EXPECT_FALSE(CreateDC("QUBRIX", "QUBRIX", "COMX", nullptr));
    EXPECT_FALSE(CreateDC("PDF", "Fax", "Z:\\OUT.PDF", nullptr));
    EXPECT_FALSE(CreateDC("PDF", "PDF", "", nullptr));
    EXPECT_FALSE(CreateDC("QTPRINT", "no such printer", "CUPS:", nullptr));
    DEVMODE odd;
    // The orientation is neither portrait nor landscape, and such settings give no context at all.
    odd.dmOrientation = 3;
    EXPECT_FALSE(Open(dir_.path() / "odd.pdf", &odd));

    // The directory does not exist, yet the context is made: the failure comes only with STARTDOC,
    // so callers must check that result as well.
    const HDC unwritable = CreateDC("PDF", "PDF", rtl::DosPath(dir_.path() / "missing" / "x.pdf").c_str(), nullptr);
    ASSERT_TRUE(unwritable);
    EXPECT_EQ(Escape(unwritable, STARTDOC, 3, "Job", nullptr), SP_ERROR) << "the file cannot be made";
    DeleteDC(unwritable);
}

}  // namespace

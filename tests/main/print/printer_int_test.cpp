// The printer interface on the layer's print dialog and its PDF driver: where documents go
// (the fax cover page, the printer of an accepted Printer Setup, the printer of WIN.INI), a
// driver that refuses its settings, and text lines filling pages.
#include "main/print/printer_int.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "tests/common/program_start.h"
#include "tests/platform/commdlg/file_dialog_driver.h"
#include "tests/support/message_boxes_shown.h"
#include "tests/support/pdf_peer.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
namespace automation = platform::user::automation;
using namespace test_file_dialog;
using tolvarin::test::MessageBoxesShown;
using tolvarin::test::PdfPages;

class PrinterIntTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tolvarin::test::StartLikeTheProgram());
        automation::ClearBoxesShown();
        automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
        UseProfilePrinter(first);
    }
    void TearDown() override
    {
        automation::SetResponder(nullptr);
        platform::dialog::automation::SetModalDialogResponder({});
    }

    void UseProfilePrinter(const fs::path& pdf)
    {
        WriteProfileString("windows", "device", ("PDF,PDF," + rtl::DosPath(pdf)).c_str());
    }

    // Printer Setup, answered with the starting printer in landscape, or cancelled.
    static void SetupLandscape(TPrinterInt& printer)
    {
        platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
            EXPECT_TRUE(platform::dialog::automation::ClickControl(GetDlgItem(dialog, print_setup_id::kLandscape)));
            Notify(dialog, IDOK, BN_CLICKED);
        });
        printer.Setup(HWND());
    }
    static void SetupCancelled(TPrinterInt& printer)
    {
        platform::dialog::automation::SetModalDialogResponder(
            [](HWND dialog) { Notify(dialog, IDCANCEL, BN_CLICKED); });
        printer.Setup(HWND());
    }

    // A document of one line; whether its page was wider than high.
    static bool PrintOneLine(TPrinterInt& printer, const char* name = "Tree.bmp")
    {
        EXPECT_EQ(printer.BeginDocument(name), 1);
        const bool landscape = GetDeviceCaps(printer.GetPrinterDC(), HORZRES) >
                               GetDeviceCaps(printer.GetPrinterDC(), VERTRES);
        printer.PrintLine("A line of text");
        printer.EndDocument();
        EXPECT_EQ(printer.Started, 0);
        return landscape;
    }

    tolvarin::test::TempDir dir{"printer-int"};
    const fs::path first = dir.path() / "first.pdf";
    const fs::path second = dir.path() / "second.pdf";
};

TEST_F(PrinterIntTest, DocumentsGoToTheProfilesPrinterUntilASetupIsAcceptedAndAfterOneIsCancelled)
{
    TPrinterInt printer{HWND()};
    EXPECT_EQ(printer.MinLines, 7);
    EXPECT_EQ(printer.SetupChosen, 0);
    ASSERT_NE(printer.DevNames, nullptr) << "the default printer";
    ASSERT_NE(printer.DevMode, nullptr);

    // The profile's printer changes after the default was taken: documents follow the profile.
    UseProfilePrinter(second);
    EXPECT_FALSE(PrintOneLine(printer));
    EXPECT_EQ(PdfPages(second), 1);
    EXPECT_FALSE(fs::exists(first));

    // Setup starts from the default printer (first.pdf); accepted, it holds with its settings.
    SetupLandscape(printer);
    EXPECT_EQ(printer.SetupChosen, 1);
    EXPECT_TRUE(PrintOneLine(printer)) << "the chosen orientation";
    EXPECT_EQ(PdfPages(first), 1);

    // A cancelled setup sends the next document to the profile's printer again.
    fs::remove(second);
    SetupCancelled(printer);
    EXPECT_EQ(printer.SetupChosen, 0);
    EXPECT_FALSE(PrintOneLine(printer));
    EXPECT_EQ(PdfPages(second), 1);
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(PrinterIntTest, TheFaxCoverPageGoesToTheFaxDriverWhichIsNotHere)
{
    TPrinterInt printer{HWND()};
    SetupLandscape(printer);  // the cover page goes before the chosen printer, too
    for (const char* name : {"QuBRIXM 3.1 - (COVER.PG)", "qubrixm 3.1 - (cover.pg)"}) {
        SCOPED_TRACE(name);
        automation::ClearBoxesShown();
        EXPECT_EQ(printer.BeginDocument(name), 0);
        EXPECT_EQ(printer.Started, 0);
        const auto boxes = MessageBoxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Printer initialization failed.");
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(boxes[0].style, UINT(MB_ICONSTOP | MB_OK));
        EXPECT_FALSE(boxes[0].owner);
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(PrinterIntTest, ADriverThatRefusesTheChosenSettingsStopsTheDocumentWithoutABox)
{
    TPrinterInt printer{HWND()};
    SetupLandscape(printer);
    ASSERT_EQ(printer.SetupChosen, 1);
    printer.DevMode->dmPaperSize = 999;  // a paper no driver has
    EXPECT_EQ(printer.BeginDocument("Tree.bmp"), 0);
    EXPECT_EQ(printer.Started, 0);
    EXPECT_TRUE(MessageBoxesShown().empty());
    EXPECT_FALSE(fs::exists(first));

    // A profile printer without a driver fails when its context is made, with the box.
    WriteProfileString("windows", "device", "Laser,NODRIVER,LPT1:");
    SetupCancelled(printer);
    EXPECT_EQ(printer.BeginDocument("Tree.bmp"), 0);
    ASSERT_EQ(MessageBoxesShown().size(), 1u);
    EXPECT_EQ(MessageBoxesShown()[0].text, "Printer initialization failed.");
}

TEST_F(PrinterIntTest, TextLinesStartOnTheFourthLineAndAPageHoldsSixLinesLessThanItHasRoom)
{
    TPrinterInt printer{HWND()};
    ASSERT_EQ(printer.BeginDocument("Lines"), 1);
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(printer.GetPrinterDC(), &metrics));
    EXPECT_EQ(printer.LineHeight, metrics.tmHeight + metrics.tmHeight / 2);
    EXPECT_EQ(printer.LinesPerPage, GetDeviceCaps(printer.GetPrinterDC(), VERTRES) / printer.LineHeight);
    EXPECT_EQ(printer.Line, 3);
    const int per_page = printer.LinesPerPage - 6;
    for (int i = 0; i < per_page; ++i)
        printer.PrintLine("line");
    EXPECT_EQ(printer.Line, 3) << "the full page was ended";
    printer.EndDocument();
    EXPECT_EQ(PdfPages(first), 1) << "no blank page after a full one";

    ASSERT_EQ(printer.BeginDocument("Lines"), 1);
    for (int i = 0; i <= per_page; ++i)
        printer.PrintLine("line");
    printer.EndDocument();
    EXPECT_EQ(PdfPages(first), 2);

    // The first line's top is at (3 + 1) line heights.
    ASSERT_EQ(printer.BeginDocument("Lines"), 1);
    printer.PrintLine("WWWWWWWWWW");
    const int top = 4 * printer.LineHeight;
    printer.EndDocument();
    const tolvarin::test::RgbPicture page = tolvarin::test::RenderPdfPage(first, dir.path() / "page.ppm");
    int first_dark_row = -1;
    for (int y = 0; y < page.height && first_dark_row < 0; ++y)
        for (int x = 0; x < 400; ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(page.width) + std::size_t(x)) * 3;
            if (page.rgb[i] + page.rgb[i + 1] + page.rgb[i + 2] < 300) {
                first_dark_row = y;
                break;
            }
        }
    EXPECT_GE(first_dark_row, top);
    EXPECT_LT(first_dark_row, top + metrics.tmHeight);
}

}  // namespace

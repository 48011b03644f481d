// Print and Printer Setup on TOLVARIN's frame: the active picture printed on one page of a PDF
// file at (20, 20), scaled to the page in either orientation and never off it, the boxes of
// every failure, and the same picture printed through the system's print service to a private
// CUPS queue, found on the page the queue received.
// TOLVARIN_SCREENSHOT_DIR keeps a printed page as a PNG for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/print/print_size.h"
#include "main/print/printer_int.h"
#include "main/windows/color_wnd.h"
#include "main/windows/velks_wnd.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/kernel/profile.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/windows/picture_frame.h"
#include "tests/platform/commdlg/file_dialog_driver.h"
#include "tests/support/message_boxes_shown.h"
#include "tests/support/pdf_peer.h"
#include "tests/support/private_print_queue.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
namespace automation = platform::user::automation;
namespace dialogs = platform::dialog::automation;
using namespace tolvarin::test;

constexpr int kFileMenu = 0;
constexpr int kGraphicsMenu = 2;
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

std::uint32_t At(const RgbPicture& page, int x, int y)
{
    // Rows lie one after another with three bytes to a pixel and no padding: on a page 100 pixels
    // wide, (20, 20) starts at byte (20 * 100 + 20) * 3 = 6060. Nothing here checks the range, so
    // the caller keeps x and y on the page.
    const std::size_t i = (std::size_t(y) * std::size_t(page.width) + std::size_t(x)) * 3;
    return std::uint32_t(page.rgb[i]) << 16 | page.rgb[i + 1] << 8 | page.rgb[i + 2];
}

// The picture's red left half and blue right half fill the rectangle of that size at (20, 20)
// and nothing else of the page is printed. Poppler's page may differ from ours by a pixel, so
// the points lie a few pixels inside or outside the edges.
void ExpectPrintedAt(const RgbPicture& page, int width, int height)
{
    SCOPED_TRACE(testing::Message() << width << " x " << height << " on " << page.width << " x " << page.height);
    // The farthest points read below lie 4 pixels past the picture, so these two checks keep the
    // reads on the page. They end this helper only; the test that called it goes on.
    ASSERT_LE(20 + width + 6, page.width);
    ASSERT_LE(20 + height + 6, page.height);
    // For a picture 2440 wide the middle is 20 + 1220 = 1240, so red is looked for at 1236 and
    // blue at 1244.
    const int middle_x = 20 + width / 2, middle_y = 20 + height / 2;
    EXPECT_EQ(At(page, 16, 16), kWhite) << "the margin stays blank";
    EXPECT_EQ(At(page, 24, 24), kRed) << "top-left corner";
    EXPECT_EQ(At(page, middle_x - 4, middle_y), kRed);
    EXPECT_EQ(At(page, middle_x + 4, middle_y), kBlue) << "the halves meet in the middle";
    EXPECT_EQ(At(page, 20 + width - 4, 20 + height - 4), kBlue) << "bottom-right corner";
    EXPECT_EQ(At(page, 20 + width + 4, middle_y), kWhite) << "right of the picture";
    EXPECT_EQ(At(page, middle_x, 20 + height + 4), kWhite) << "below the picture";
}

// A test calls MakeFrame first, since SetUp makes nothing and the other helpers use frame. From
// then on message boxes are answered with OK as they appear, and a modal dialog gets the answer
// last given to PrinterSetup.
class PrintCommandTest : public FrameTest {
protected:
    // The frame is made by each test, after it has chosen its printer.
    void SetUp() override {}
    void TearDown() override
    {
        // The box responder holds this fixture's address, so it must be gone before the fixture
        // is; the dialog responder would otherwise stay set for the next test.
        automation::SetResponder(nullptr);
        dialogs::SetModalDialogResponder({});
    }

    void MakeFrame(const std::optional<fs::path>& profile_pdf)
    {
        // The device entry has to be in the profile before the frame is made, because the frame
        // takes its printer from there. Without a path the entry is left as it is, which the print
        // service test relies on.
        if (profile_pdf)
            WriteProfileString("windows", "device", ("PDF,PDF," + rtl::DosPath(*profile_pdf)).c_str());
        FrameTest::SetUp();
        automation::ClearBoxesShown();
        automation::SetResponder([this](const automation::BoxShown&) {
            // The caption is read while the box is up, since the command puts the old caption back
            // before it returns.
            captions_at_boxes.push_back(Caption());
            return IDOK;
        });
    }

    // A saved picture window, its left half red and its right half blue.
    TVelksWnd* OpenPicture(const char* path, int width, int height)
    {
        auto* window = new TVelksWnd(*frame->GetClientWindow(), path, frame->HWindow, HBITMAP(), 200, 20, 16,
                                     &frame->Settings);
        window->Create();
        window->Palette = MakePalette({{255, 0, 0, 0}, {0, 0, 255, 0}});
        // A pixel is an index into the two colours above: at width 400, columns 0 to 199 get 0,
        // red, and columns 200 to 399 get 1, blue.
        window->SetBitmap(MakeBitmap(width, height, [width](int x, int) { return std::uint8_t(x >= width / 2); }));
        window->SetSaved(1);
        return window;
    }

    bool Choose(int popup, UINT id)
    {
        const bool chosen = automation::ChooseMenuItem(frame->HWindow, popup, id);
        PumpAllSawQuit();
        return chosen;
    }

    void PrinterSetup(const std::function<void(HWND)>& user)
    {
        // The answer must be in place before the menu item is chosen, because the command runs a
        // modal dialog and does not return until that is closed.
        dialogs::SetModalDialogResponder(user);
        ASSERT_TRUE(Choose(kFileMenu, CM_PRINTERSETUP));
    }

    std::string Caption() const
    {
        char caption[64] = {};
        GetWindowText(frame->HWindow, caption, sizeof caption);
        return caption;
    }

    RgbPicture Render(const fs::path& pdf, const std::string& look_name)
    {
        const RgbPicture page = RenderPdfPage(pdf, dir.path() / "page.ppm");
        // The kept PNG is made apart from the page under test, at 40 dots per inch; pdftoppm adds
        // the .png to look_name itself.
        if (const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR"))
            std::system(("pdftoppm -r 40 -png -singlefile '" + pdf.string() + "' '" +
                         (fs::path(keep) / look_name).string() + "'")
                            .c_str());
        return page;
    }

    // Stands before pdf, whose initializer calls dir.path(): members are initialized in the order
    // they are declared.
    TempDir dir{"print-command"};
    const fs::path pdf = dir.path() / "printed.pdf";
    std::vector<std::string> captions_at_boxes;
};

TEST_F(PrintCommandTest, APictureFillsAPortraitAndALandscapePageAcrossFromTheMargin)
{
    MakeFrame(pdf);
    ASSERT_NE(frame->Printer, nullptr);
    OpenPicture("C:\\PICS\\HALVES.BMP", 400, 300);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    EXPECT_EQ(PdfPages(pdf), 1);
    RgbPicture page = Render(pdf, "printed-portrait");
    ASSERT_LT(page.width, page.height);
    TPrintSize size = PrintSize(400, 300, page.width, page.height);
    // The expected size comes from the program's own PrintSize, so this line ties it to the page:
    // a margin of 20 on both sides. On a page 2480 wide, 400 x 300 becomes 2440 x 1830.
    EXPECT_EQ(size.width, page.width - 40) << "set by the width";
    ExpectPrintedAt(page, size.width, size.height);

    PrinterSetup([](HWND dialog) {
        EXPECT_TRUE(dialogs::ClickControl(GetDlgItem(dialog, print_setup_id::kLandscape)));
        test_file_dialog::Notify(dialog, IDOK, BN_CLICKED);
    });
    EXPECT_EQ(frame->Printer->SetupChosen, 1);
    // The toolbar's Print button runs the same command.
    SendMessage(frame->HWindow, WM_COMMAND, IDB_PRINT, MAKELPARAM(GetDlgItem(frame->HWindow, IDB_PRINT).value, BN_CLICKED));
    PumpAllSawQuit();
    page = Render(pdf, "printed-landscape");
    // Both prints go to the same path, so a page wider than high also shows that the second one
    // replaced the first.
    ASSERT_GT(page.width, page.height);
    size = PrintSize(400, 300, page.width, page.height);
    EXPECT_EQ(size.height, page.height - 40) << "set by the height";
    ExpectPrintedAt(page, size.width, size.height);
    EXPECT_TRUE(MessageBoxesShown().empty());
    EXPECT_EQ(Caption(), "Tolvarin 3.5");
}

TEST_F(PrintCommandTest, ATallPictureIsScaledByItsHeightAndStaysOnThePage)
{
    MakeFrame(pdf);
    OpenPicture("C:\\PICS\\TALL.BMP", 200, 3000);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    const RgbPicture page = Render(pdf, "printed-tall");
    // The height is the tighter limit here: on a page 3508 high the picture becomes 3468 high and
    // a fifteenth of that, about 231, wide.
    const TPrintSize size = PrintSize(200, 3000, page.width, page.height);
    EXPECT_EQ(size.height, page.height - 40);
    ExpectPrintedAt(page, size.width, size.height);
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(PrintCommandTest, APictureNotSmallerThanThePageIsReducedAfterABox)
{
    MakeFrame(pdf);
    OpenPicture("C:\\PICS\\WIDE.BMP", 2480, 100);  // as wide as an A4 page at 300 dots per inch
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    const auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Image does not fit on the page.  Adjusting to fit.");
    EXPECT_EQ(boxes[0].caption, "Printing");
    EXPECT_EQ(boxes[0].style, UINT(MB_ICONINFORMATION));
    EXPECT_EQ(boxes[0].owner, frame->HWindow);
    EXPECT_EQ(captions_at_boxes.back(), "Tolvarin 3.5 - Spooling ...");
    EXPECT_EQ(Caption(), "Tolvarin 3.5");
    const RgbPicture page = Render(pdf, "printed-wide");
    ASSERT_EQ(page.width, 2480);
    // Written as numbers and not taken from PrintSize: 2480 - 40 = 2440, and 100 * 2440 / 2480 =
    // 98.4, cut to 98. They hold for a page 2480 wide only, hence the check above.
    ExpectPrintedAt(page, 2440, 98);
}

TEST_F(PrintCommandTest, APrinterThatCannotStartOrADriverThatRefusesGivesBoxesAndNoPage)
{
    MakeFrame(pdf);
    // The fax product's cover page goes to its driver, which is not here.
    OpenPicture("C:\\FAX\\QuBRIXM 3.1 - (COVER.PG)", 40, 30);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Printer initialization failed.");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[1].text, "Printer is not responding.  Please Check Printer Setup");
    EXPECT_EQ(boxes[1].caption, "Driver Error");
    EXPECT_EQ(boxes[1].style, UINT(MB_ICONINFORMATION));
    EXPECT_EQ(boxes[1].owner, frame->HWindow);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(Caption(), "Tolvarin 3.5");

    // Settings the driver refuses at print time: one box, nothing printed.
    OpenPicture("C:\\PICS\\TREE.BMP", 40, 30);
    PrinterSetup([](HWND dialog) { test_file_dialog::Notify(dialog, IDOK, BN_CLICKED); });
    // Stops the test if the setup was not accepted, before DevMode is dereferenced and changed.
    ASSERT_EQ(frame->Printer->SetupChosen, 1);
    frame->Printer->DevMode->dmPaperSize = 999;
    // Without this the two boxes of the fax page would still be counted, and the size below would
    // be 3.
    automation::ClearBoxesShown();
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Printer is not responding.  Please Check Printer Setup");
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(PrintCommandTest, PrinterSetupCancelledAfterASuccessfulOneSendsTheNextPageToTheProfilesPrinter)
{
    MakeFrame(pdf);
    const fs::path chosen = dir.path() / "chosen.pdf";
    OpenPicture("C:\\PICS\\TREE.BMP", 40, 30);
    // The setup starts from the default printer; it is moved to another file after that.
    WriteProfileString("windows", "device", ("PDF,PDF," + rtl::DosPath(chosen)).c_str());
    PrinterSetup([](HWND dialog) { test_file_dialog::Notify(dialog, IDOK, BN_CLICKED); });
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    EXPECT_EQ(PdfPages(pdf), 1) << "the accepted setup's printer";
    EXPECT_FALSE(fs::exists(chosen));

    PrinterSetup([](HWND dialog) { test_file_dialog::Notify(dialog, IDCANCEL, BN_CLICKED); });
    // Cancelling drops the setup accepted earlier, so the next print goes by the profile again and
    // ends in chosen.pdf.
    EXPECT_EQ(frame->Printer->SetupChosen, 0);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    EXPECT_EQ(PdfPages(chosen), 1) << "WIN.INI's printer";
}

TEST_F(PrintCommandTest, NothingPrintsWithoutAPictureOrWithTheColourTableActive)
{
    MakeFrame(pdf);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    OpenPicture("C:\\PICS\\TREE.BMP", 40, 30);
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_COLORTABLE));
    // If the picture were still active the next print would make a page, so the test must not go
    // on.
    ASSERT_EQ(frame->GetActiveChild(), frame->ColorWnd);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(PrintCommandTest, ThroughTheSystemsPrintServiceThePageReachesTheQueue)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a private print scheduler needs root";
    // The queue must run before MakeFrame, because the default printer is looked up and written to
    // the profile from then on.
    const PrivatePrintQueue queue;
    ASSERT_TRUE(queue.Running()) << queue.Why();
    MakeFrame(std::nullopt);
    EXPECT_EQ(kernel::GetPrivateProfileString("windows", "device", "", "WIN.INI"), "TestQueue,QTPRINT,CUPS:")
        << "the system's default printer, written at first use";

    PrinterSetup([](HWND dialog) {
        const auto printers = test_file_dialog::ListEntries(dialog, print_setup_id::kPrinters);
        // EXPECT and not ASSERT: a failed ASSERT would leave the lambda before Notify, and the
        // dialog would stay open. The queue is searched for in the list because other printers may
        // stand there too.
        EXPECT_NE(std::find(printers.begin(), printers.end(), "TestQueue on CUPS:"), printers.end());
        test_file_dialog::Notify(dialog, IDCANCEL, BN_CLICKED);
    });

    OpenPicture("C:\\PICS\\HALVES.BMP", 400, 300);
    ASSERT_TRUE(Choose(kFileMenu, CM_PRINT));
    EXPECT_TRUE(MessageBoxesShown().empty());
    // The print command can return before the scheduler has delivered the job, so the captured
    // file is read only after this wait.
    ASSERT_TRUE(queue.WaitForJob()) << "the queue received the job";
    EXPECT_EQ(PdfPages(queue.CapturedJob()), 1);
    const RgbPicture page = Render(queue.CapturedJob(), "printed-cups");
    const TPrintSize size = PrintSize(400, 300, page.width, page.height);
    ExpectPrintedAt(page, size.width, size.height);
}

}  // namespace

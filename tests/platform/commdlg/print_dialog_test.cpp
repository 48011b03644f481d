/*
 * Drives PrintDlg through its return-default and printer-setup modes and checks the two global
 * memory blocks, device names and device mode, that it leaves in the record. Apart from the first
 * test, each test writes the device entry of WIN.INI's windows section to fix the starting
 * printer. A record filled with PD_RETURNDEFAULT is then passed again with PD_PRINTSETUP, so the
 * blocks of one call are the input of the next. A responder installed before the call works the
 * modal dialog's controls and ends it. The tests free the blocks they receive.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/commdlg/print_dialog.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/library.h"
#include "platform/kernel/profile.h"
#include "platform/print/devmode.h"
#include "platform/user/window.h"
#include "tests/platform/commdlg/file_dialog_driver.h"

namespace {

using namespace test_file_dialog;
namespace id = print_setup_id;

// Holds copies of the strings, so they stay valid after the block is unlocked, moved or freed.
struct Names {
    std::string driver, device, port;
    UINT is_default;
};

// The three offsets count bytes from the start of the block, each to a zero-terminated string. The
// strings must be copied before GlobalUnlock, as the pointer holds only while the block is locked.
Names NamesOf(HGLOBAL block)
{
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    const auto* head = reinterpret_cast<const DEVNAMES*>(bytes);
    Names names{bytes + head->wDriverOffset, bytes + head->wDeviceOffset, bytes + head->wOutputOffset, head->wDefault};
    GlobalUnlock(block);
    return names;
}

// Returns a copy, so changing it does not change the block. Driver data that may follow the
// DEVMODE structure is not copied.
DEVMODE ModeOf(HGLOBAL block)
{
    const DEVMODE mode = *static_cast<const DEVMODE*>(GlobalLock(block));
    GlobalUnlock(block);
    return mode;
}

class PrintDialog : public testing::Test {
protected:
    // The responder outlives a test, so it is reset here; otherwise the next test's dialog would
    // be answered by this test's lambda.
    void TearDown() override { platform::dialog::automation::SetModalDialogResponder({}); }
};

TEST_F(PrintDialog, ReturnDefaultWritesTheProfilePrinterAtFirstUseAndGivesItsBlocks)
{
    PRINTDLG record;
    record.Flags = PD_RETURNDEFAULT;
    platform::dialog::automation::SetModalDialogResponder([](HWND) { ADD_FAILURE() << "no dialog expected"; });
    ASSERT_TRUE(PrintDlg(&record));
    // Read only after the call, because PrintDlg itself may have just written the entry.
    const std::string device = kernel::GetPrivateProfileString("windows", "device", "", "WIN.INI");
    const Names names = NamesOf(record.hDevNames);
    // The profile entry is ordered device, driver, port, while the block is read driver first.
    EXPECT_EQ(device, names.device + "," + names.driver + "," + names.port);
    EXPECT_EQ(names.is_default, DN_DEFAULTPRN);
    const DEVMODE mode = ModeOf(record.hDevMode);
    // dmDeviceName is a fixed array with room for the terminator, so a longer name is expected cut
    // to CCHDEVICENAME - 1 characters.
    EXPECT_EQ(std::string(mode.dmDeviceName), names.device.substr(0, CCHDEVICENAME - 1));
    // The mask lets the driver set further field bits; only these two are required.
    EXPECT_EQ(mode.dmFields & (DM_ORIENTATION | DM_PAPERSIZE), DM_ORIENTATION | DM_PAPERSIZE);
    GlobalFree(record.hDevNames);
    GlobalFree(record.hDevMode);
}

TEST_F(PrintDialog, PrinterSetupRoundTripChangesTheBlocksInPlaceAndTheDriverAcceptsThem)
{
    WriteProfileString("windows", "device", "PDF,PDF,C:\\OUT.PDF");
    PRINTDLG record;
    record.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlg(&record));
    // Kept to compare the handles after the setup: the same printer and port need no more room, so
    // no new block is expected.
    const HGLOBAL names_block = record.hDevNames, mode_block = record.hDevMode;
    EXPECT_EQ(ModeOf(mode_block).dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(ModeOf(mode_block).dmPaperSize, DMPAPER_A4);

    record.Flags = PD_PRINTSETUP;
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        const auto printers = ListEntries(dialog, id::kPrinters);
        ASSERT_GE(ComboSelection(dialog, id::kPrinters), 0);
        EXPECT_EQ(printers[size_t(ComboSelection(dialog, id::kPrinters))], "PDF on C:\\OUT.PDF");
        EXPECT_EQ(IsDlgButtonChecked(dialog, id::kPortrait), BST_CHECKED);
        EXPECT_EQ(ListEntries(dialog, id::kPapers)[size_t(ComboSelection(dialog, id::kPapers))], "A4 210 x 297 mm");
        EXPECT_TRUE(platform::dialog::automation::ClickControl(GetDlgItem(dialog, id::kLandscape)));
        // Entry 0 is the Letter paper, as the check of dmPaperSize below shows.
        Choose(dialog, id::kPapers, 0);
        Notify(dialog, IDOK, BN_CLICKED);
    });
    ASSERT_TRUE(PrintDlg(&record));
    EXPECT_EQ(record.hDevNames, names_block);
    EXPECT_EQ(record.hDevMode, mode_block);
    const Names names = NamesOf(record.hDevNames);
    EXPECT_EQ(names.driver, "PDF");
    EXPECT_EQ(names.device, "PDF");
    EXPECT_EQ(names.port, "C:\\OUT.PDF");
    DEVMODE chosen = ModeOf(record.hDevMode);
    EXPECT_EQ(chosen.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(chosen.dmPaperSize, DMPAPER_LETTER);

    // The driver takes the chosen settings, as a program checks them before printing.
    const HINSTANCE driver = LoadLibrary((names.driver + ".DRV").c_str());
    // In 16-bit Windows a LoadLibrary result below 32 is an error code, not a module handle.
    ASSERT_GE(driver.value, 32);
    const auto ext_device_mode = reinterpret_cast<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"));
    ASSERT_NE(ext_device_mode, nullptr);
    // The mode is DM_MODIFY without DM_COPY, so chosen is input only and nothing is read from this
    // structure.
    DEVMODE unread;
    EXPECT_GT(ext_device_mode(HWND(), driver, &unread, names.device.c_str(), names.port.c_str(), &chosen, nullptr,
                              DM_MODIFY),
              0);
    FreeLibrary(driver);

    // The next setup starts from them; Cancel leaves the blocks as they were.
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, id::kLandscape), BST_CHECKED);
        EXPECT_EQ(ComboSelection(dialog, id::kPapers), 0);
        // Another paper is picked before Cancel, so a choice written to the block too early would
        // show as something other than Letter.
        Choose(dialog, id::kPapers, 4);
        Notify(dialog, IDCANCEL, BN_CLICKED);
    });
    EXPECT_FALSE(PrintDlg(&record));
    // PrintDlg returns FALSE for both Cancel and failure; error 0 is what marks a Cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(ModeOf(record.hDevMode).dmPaperSize, DMPAPER_LETTER);
    GlobalFree(record.hDevNames);
    GlobalFree(record.hDevMode);
}

TEST_F(PrintDialog, ALongerChoiceComesInANewBlockAndTheCallersBlockStaysItsOwn)
{
    WriteProfileString("windows", "device", "PDF,PDF,C:\\A.PDF");
    PRINTDLG record;
    record.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlg(&record));
    const HGLOBAL old_names = record.hDevNames;
    record.Flags = PD_PRINTSETUP;
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        // The drivers' PDF printer prints to a file in the home folder; the starting one, which
        // the drivers do not list, comes first.
        const auto printers = ListEntries(dialog, id::kPrinters);
        // Two entries at least, so that front and back are different printers.
        ASSERT_GE(printers.size(), 2u);
        EXPECT_EQ(printers.front(), "PDF on C:\\A.PDF");
        EXPECT_EQ(printers.back().substr(0, 9), "PDF on Z:");
        Choose(dialog, id::kPrinters, static_cast<int>(printers.size() - 1));
        Notify(dialog, IDOK, BN_CLICKED);
    });
    ASSERT_TRUE(PrintDlg(&record));
    // The new port's path is longer than C:\A.PDF. Reading the old handle afterwards shows that
    // its block was neither freed nor overwritten.
    EXPECT_NE(record.hDevNames, old_names);
    EXPECT_EQ(NamesOf(old_names).port, "C:\\A.PDF");
    const Names names = NamesOf(record.hDevNames);
    EXPECT_TRUE(names.port.ends_with("\\TOLVARIN.PDF"));
    EXPECT_EQ(names.is_default, 0u);
    for (const HGLOBAL block : {old_names, record.hDevNames, record.hDevMode})
        GlobalFree(block);
}

TEST_F(PrintDialog, FailuresSayWhy)
{
    // Serves only as a handle that is not null: PD_RETURNDEFAULT requires both handles to be empty
    // on entry.
    const HGLOBAL block = GlobalAlloc(GHND, 16);
    // Each row fails for one reason: a size one byte short, a handle already given, flags that ask
    // for neither mode, a device entry whose printer cannot be used, and an entry lacking driver
    // and port.
    const struct {
        const char* profile_device;
        DWORD size, flags;
        HGLOBAL given;
        DWORD error;
    } cases[] = {
        {"PDF,PDF,C:\\OUT.PDF", sizeof(PRINTDLG) - 1, PD_RETURNDEFAULT, HGLOBAL(), CDERR_STRUCTSIZE},
        {"PDF,PDF,C:\\OUT.PDF", sizeof(PRINTDLG), PD_RETURNDEFAULT, block, PDERR_RETDEFFAILURE},
        {"PDF,PDF,C:\\OUT.PDF", sizeof(PRINTDLG), 0, HGLOBAL(), CDERR_INITIALIZATION},
        {"FAX,QUBRIX,COMX", sizeof(PRINTDLG), PD_RETURNDEFAULT, HGLOBAL(), PDERR_NODEFAULTPRN},
        {"FAX,QUBRIX,COMX", sizeof(PRINTDLG), PD_PRINTSETUP, HGLOBAL(), PDERR_NODEFAULTPRN},
        {"PDF", sizeof(PRINTDLG), PD_RETURNDEFAULT, HGLOBAL(), PDERR_NODEFAULTPRN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        WriteProfileString("windows", "device", c.profile_device);
        PRINTDLG record;
        record.lStructSize = c.size;
        record.Flags = c.flags;
        record.hDevMode = c.given;
        EXPECT_FALSE(PrintDlg(&record));
        EXPECT_EQ(CommDlgExtendedError(), c.error);
        EXPECT_EQ(record.hDevMode, c.given);
    }
    GlobalFree(block);
}

}  // namespace

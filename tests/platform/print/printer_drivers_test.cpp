/*
 * Checks the printer drivers the way a Windows program reaches them: loaded by file name, asked
 * for ExtDeviceMode by name, and called with settings records. It also checks that creating a
 * printer context records a default printer in WIN.INI, but only when none has been chosen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/device_context.h"
#include "platform/kernel/library.h"
#include "platform/kernel/profile.h"
#include "platform/print/devmode.h"
#include "platform/print/printer_dc.h"
#include "platform/print/printers.h"

namespace {

// GetProcAddress returns a pointer without the real signature, so the cast must match what the
// driver exports. The result is null when there is no such function.
LPFNDEVMODE ExtDeviceModeOf(HINSTANCE driver)
{
    return reinterpret_cast<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"));
}

TEST(PrinterDrivers, OnlyTheBuiltInDriversLoad)
{
    // Neither letter case nor a leading directory matters in finding a driver.
    for (const char* name : {"PDF.DRV", "qtprint.drv", "C:\\WINDOWS\\SYSTEM\\PDF.DRV"}) {
        const HINSTANCE driver = LoadLibrary(name);
        // In 16-bit Windows LoadLibrary reports errors as values below 32, so a check for null
        // would miss most of them.
        ASSERT_GE(driver.value, 32) << name;
        EXPECT_NE(ExtDeviceModeOf(driver), nullptr) << name;
        FreeLibrary(driver);
    }
    EXPECT_LT(LoadLibrary("QUBRIX.DRV").value, 32);
}

TEST(PrinterDrivers, ExtDeviceModeAcceptsOnlyDevicesAndSettingsTheDriverHas)
{
    const HINSTANCE pdf = LoadLibrary("PDF.DRV");
    const LPFNDEVMODE ext_device_mode = ExtDeviceModeOf(pdf);
    ASSERT_NE(ext_device_mode, nullptr);

    DEVMODE out;
    DEVMODE landscape_letter;
    landscape_letter.dmOrientation = DMORIENT_LANDSCAPE;
    landscape_letter.dmPaperSize = DMPAPER_LETTER;
    DEVMODE odd_paper;
    odd_paper.dmPaperSize = 999;
    // The paper is still 999, but dmFields now names only the orientation. That turns the answer
    // from -1 into 1.
    DEVMODE odd_paper_not_asked = odd_paper;
    odd_paper_not_asked.dmFields = DM_ORIENTATION;

    // Mode 0 without records asks how large a settings record must be.
    EXPECT_EQ(ext_device_mode(nullptr, pdf, nullptr, "PDF", "Z:\\OUT.PDF", nullptr, nullptr, 0), int(sizeof(DEVMODE)));
    EXPECT_EQ(ext_device_mode(nullptr, pdf, &out, "PDF", "Z:\\OUT.PDF", &landscape_letter, nullptr, DM_MODIFY), 1);
    EXPECT_EQ(ext_device_mode(nullptr, pdf, &out, "Fax", "COMX", &landscape_letter, nullptr, DM_MODIFY), -1);
    EXPECT_EQ(ext_device_mode(nullptr, pdf, &out, "PDF", "Z:\\OUT.PDF", &odd_paper, nullptr, DM_MODIFY), -1);
    EXPECT_EQ(ext_device_mode(nullptr, pdf, &out, "PDF", "Z:\\OUT.PDF", &odd_paper_not_asked, nullptr, DM_MODIFY), 1)
        << "fields the record does not carry are not looked at";

    // DM_COPY is what has the merged settings written to out; the calls above use DM_MODIFY alone
    // and look only at the result.
    ASSERT_EQ(ext_device_mode(nullptr, pdf, &out, "PDF", "Z:\\OUT.PDF", &landscape_letter, nullptr, DM_MODIFY | DM_COPY), 1);
    EXPECT_STREQ(out.dmDeviceName, "PDF");
    EXPECT_EQ(out.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(out.dmPaperSize, DMPAPER_LETTER);
    FreeLibrary(pdf);

    const HINSTANCE system = LoadLibrary("QTPRINT.DRV");
    EXPECT_EQ(ExtDeviceModeOf(system)(nullptr, system, &out, "no such printer", "CUPS:", nullptr, nullptr, DM_MODIFY), -1);
    FreeLibrary(system);
}

TEST(PrinterDrivers, FirstUseWritesTheDefaultPrinterToWinIni)
{
    char before[200];
    // This is a precondition: with an entry already present, the check below would not show that
    // CreateDC wrote it.
    EXPECT_EQ(GetProfileString("windows", "device", "", before, sizeof before), 0);

    const platform::print::PrinterName expected = platform::print::DefaultPrinter();
    // The directory need not exist, because no document is started. The entry must name the
    // default printer, not the port given here.
    const HDC dc = CreateDC("PDF", "PDF", "Z:\\NOWHERE\\OUT.PDF", nullptr);
    ASSERT_TRUE(dc);
    DeleteDC(dc);
    const std::string entry = kernel::GetPrivateProfileString("windows", "device", "", "WIN.INI");
    EXPECT_EQ(entry, expected.device + "," + expected.driver + "," + expected.port);

    WriteProfileString("windows", "device", "PDF,PDF,C:\\MINE.PDF");
    // This context is made only for its effect on WIN.INI, which must now be none.
    DeleteDC(CreateDC("PDF", "PDF", "Z:\\NOWHERE\\OUT.PDF", nullptr));
    EXPECT_EQ(kernel::GetPrivateProfileString("windows", "device", "", "WIN.INI"), "PDF,PDF,C:\\MINE.PDF")
        << "a choice already made stays";
}

}  // namespace

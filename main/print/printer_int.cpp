/*
 * Opens a printer, prints text line by line with page breaks, and keeps the printer chosen in the
 * setup dialog. Setup stores a pair of locked global blocks once the driver accepts them;
 * BeginDocument uses them while SetupChosen is 1 and otherwise falls back to the WIN.INI printer,
 * except for one document name with a fixed driver. PrintLine, NewPage and EndDocument depend on a
 * BeginDocument that returned 1. They share PrinterDC, the Line counter and EscResult, which holds
 * the outcome of the document start or latest page feed.
 */
#include "main/print/printer_int.h"

#include <cstring>

#include "platform/bwcc/bwcc.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/library.h"
#include "platform/kernel/profile.h"
#include "platform/print/printer_dc.h"
#include "platform/rtl/string_case.h"
#include "platform/user/cursor.h"
#include "platform/user/message_box.h"

namespace {

// The fax product's cover page goes to its own driver.
constexpr char kCoverPageDocument[] = "QuBRIXM 3.1 - (COVER.PG)";
constexpr char kFaxDriver[] = "QUBRIX";
constexpr char kFaxDevice[] = "QUBRIX";
constexpr char kFaxPort[] = "COMX";

constexpr int kFirstLine = 3;
constexpr int kLineLeft = 10;
constexpr std::int16_t kFallbackLineHeight = 10;
constexpr WORD kFirstValidInstance = 32;

std::string DriverFile(const std::string& driver) { return driver + ".DRV"; }

// The field of a comma-separated list at the index; empty when there are fewer.
std::string Field(const std::string& list, int index)
{
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = list.find(',', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    // For "Laser,PSCRIPT,LPT1:" index 1 starts at 6 and ends before the comma at 13, giving
    // "PSCRIPT". After the last field find returns npos, and substr cuts the oversized count at
    // the end of the string.
    return list.substr(start, list.find(',', start) - start);
}

}  // namespace

TPrinterInt::TPrinterInt(HWND owner) : owner_(owner)
{
    PrintDlgRec = PRINTDLG{};
    PrintDlgRec.hwndOwner = owner;
    // PD_RETURNDEFAULT fetches the default printer's blocks without showing a dialog. It requires
    // both handles to be null on entry, which the cleared record ensures.
    PrintDlgRec.Flags = PD_RETURNDEFAULT;
    if (PrintDlg(&PrintDlgRec)) {
        DevNames = static_cast<DEVNAMES*>(GlobalLock(PrintDlgRec.hDevNames));
        DevMode = static_cast<DEVMODE*>(GlobalLock(PrintDlgRec.hDevMode));
    }
}

TPrinterInt::~TPrinterInt()
{
    // The locks are undone before the blocks are freed.
    ReleaseLocks();
    GlobalFree(PrintDlgRec.hDevNames);
    GlobalFree(PrintDlgRec.hDevMode);
}

void TPrinterInt::ReleaseLocks()
{
    // A non-null pointer means that a lock is held. Clearing both pointers afterwards makes a
    // second call do nothing.
    if (DevNames != nullptr)
        GlobalUnlock(PrintDlgRec.hDevNames);
    if (DevMode != nullptr)
        GlobalUnlock(PrintDlgRec.hDevMode);
    DevNames = nullptr;
    DevMode = nullptr;
}

TPrinterInt::PrinterNames TPrinterInt::NamesOf(const DEVNAMES* block)
{
    // DEVNAMES holds offsets from its own start, so the strings are valid only while the block
    // stays locked; the returned names are what to keep.
    const char* bytes = reinterpret_cast<const char*>(block);
    return {bytes + block->wDriverOffset, bytes + block->wDeviceOffset, bytes + block->wOutputOffset};
}

TPrinterInt::PrinterNames TPrinterInt::ProfilePrinter()
{
    const std::string device = kernel::GetPrivateProfileString("windows", "device", ",,", "WIN.INI");
    // WIN.INI lists device, driver, port, while PrinterNames wants the driver first. Without an
    // entry the default ",," yields three empty names.
    return {Field(device, 1), Field(device, 0), Field(device, 2)};
}

// Asks the driver itself whether it accepts the settings. The answer is -1 when the driver cannot
// be loaded or lacks ExtDeviceMode, otherwise the driver's own result; the DEVMODE it may fill is
// not used.
int TPrinterInt::CheckSettings(HWND owner, const PrinterNames& printer, const DEVMODE* settings)
{
    const HINSTANCE driver = LoadLibrary(DriverFile(printer.driver).c_str());
    // LoadLibrary signals failure with a value below 32, not only with null.
    if (driver.value < kFirstValidInstance)
        return -1;
    int result = -1;
    if (const auto entry = reinterpret_cast<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"))) {
        DEVMODE unread;
        result = entry(owner, driver, &unread, printer.device.c_str(), printer.port.c_str(), settings, nullptr,
                       DM_MODIFY);
    }
    FreeLibrary(driver);
    return result;
}

std::int16_t TPrinterInt::BeginDocument(const char* document)
{
    PrinterNames printer;
    const DEVMODE* settings = nullptr;
    // Tested first, so this document goes to its fixed driver even after another printer was
    // chosen. Settings stays null here and for the WIN.INI printer, which selects the driver's
    // defaults.
    if (rtl::EqualNoCase(document, kCoverPageDocument)) {
        printer = {kFaxDriver, kFaxDevice, kFaxPort};
    } else if (SetupChosen == 1 && DevNames != nullptr && DevMode != nullptr) {
        printer = NamesOf(DevNames);
        if (CheckSettings(owner_, printer, DevMode) < 0)
            return 0;
        settings = DevMode;
    } else {
        printer = ProfilePrinter();
    }

    PrinterDC = CreateDC(printer.driver.c_str(), printer.device.c_str(), printer.port.c_str(), settings);
    Started = 0;
    if (PrinterDC) {
        EscResult = static_cast<std::int16_t>(
            Escape(PrinterDC, STARTDOC, static_cast<int>(std::strlen(document)), document, nullptr));
        Started = EscResult > 0 ? 1 : 0;
        // EndDocument returns at once while Started is 0, so a context whose document did not
        // start must be deleted here.
        if (!Started) {
            DeleteDC(PrinterDC);
            PrinterDC = HDC();
        }
    }
    if (Started) {
        SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
        ComputeMetrics();
    } else {
        BWCCMessageBox(HWND(), "Printer initialization failed.", "Error", MB_ICONSTOP | MB_OK);
    }
    return Started;
}

void TPrinterInt::ComputeMetrics()
{
    TEXTMETRIC metrics;
    GetTextMetrics(PrinterDC, &metrics);
    // Lines are one and a half font heights apart: a height of 16 gives 24, and a page 3000 pixels
    // high then holds 125 lines.
    LineHeight = static_cast<std::int16_t>(metrics.tmHeight + metrics.tmHeight / 2);
    if (LineHeight <= 0)
        LineHeight = kFallbackLineHeight;
    LinesPerPage = static_cast<std::int16_t>(GetDeviceCaps(PrinterDC, VERTRES) / LineHeight);
    if (LinesPerPage < MinLines)
        LinesPerPage = MinLines;
    Line = kFirstLine;
}

void TPrinterInt::PrintLine(const char* text)
{
    TextOut(PrinterDC, kLineLeft, (Line + 1) * LineHeight, text, static_cast<int>(std::strlen(text)));
    ++Line;
    // Three lines stay free at the bottom. With 125 lines a page, Line runs from 3 to 121, so 119
    // lines are printed before the feed.
    if (Line >= LinesPerPage - kFirstLine)
        NewPage();
}

void TPrinterInt::NewPage()
{
    // After a failed page feed EscResult stays at 0 or below, so no further feed is sent.
    if (Started != 1 || EscResult <= 0)
        return;
    EscResult = static_cast<std::int16_t>(Escape(PrinterDC, NEWFRAME, 0, nullptr, nullptr));
    Line = kFirstLine;
}

void TPrinterInt::EndDocument()
{
    if (Started == 0)
        return;
    // Line still at its starting value means nothing was printed since the last feed, so no blank
    // page is added. This feed may change EscResult, which decides whether ENDDOC is sent.
    if (Line > kFirstLine)
        NewPage();
    if (EscResult > 0)
        Escape(PrinterDC, ENDDOC, 0, nullptr, nullptr);
    SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW));
    DeleteDC(PrinterDC);
    PrinterDC = HDC();
    Started = 0;
}

void TPrinterInt::Setup(HWND owner)
{
    PRINTDLG record{};
    record.hwndOwner = owner;
    record.Flags = PD_PRINTSETUP;
    // The dialog works on a separate record that starts from the current blocks, so PrintDlgRec is
    // unchanged until the choice is accepted.
    record.hDevMode = PrintDlgRec.hDevMode;
    record.hDevNames = PrintDlgRec.hDevNames;
    // Cleared before the dialog opens: after a cancel or a refused choice, BeginDocument uses the
    // WIN.INI printer.
    SetupChosen = 0;
    if (!PrintDlg(&record))
        return;

    // The dialog may return the same handles or new ones, so the old locks go first. If the choice
    // is refused, DevNames and DevMode stay null.
    ReleaseLocks();
    auto* names = static_cast<DEVNAMES*>(GlobalLock(record.hDevNames));
    auto* mode = static_cast<DEVMODE*>(GlobalLock(record.hDevMode));
    const auto drop_returned = [&] {
        if (names != nullptr)
            GlobalUnlock(record.hDevNames);
        if (mode != nullptr)
            GlobalUnlock(record.hDevMode);
        // Blocks the dialog made anew are nobody's once refused; those filled in place stay ours.
        if (record.hDevNames != PrintDlgRec.hDevNames)
            GlobalFree(record.hDevNames);
        if (record.hDevMode != PrintDlgRec.hDevMode)
            GlobalFree(record.hDevMode);
    };
    if (names == nullptr || mode == nullptr) {
        drop_returned();
        return;
    }
    if (CheckSettings(owner, NamesOf(names), mode) <= 0) {
        drop_returned();
        return;
    }
    // An old block is freed only when the dialog replaced it; freeing an equal handle would
    // destroy the block just accepted.
    if (record.hDevNames != PrintDlgRec.hDevNames)
        GlobalFree(PrintDlgRec.hDevNames);
    if (record.hDevMode != PrintDlgRec.hDevMode)
        GlobalFree(PrintDlgRec.hDevMode);
    PrintDlgRec.hDevNames = record.hDevNames;
    PrintDlgRec.hDevMode = record.hDevMode;
    // The new locks stay held, keeping these pointers valid until ReleaseLocks runs.
    DevNames = names;
    DevMode = mode;
    SetupChosen = 1;
}

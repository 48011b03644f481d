// TPrinterInt, the printer interface of the main program: remembers the default printer as
// Printer Setup's starting point, lets the user choose a printer and its settings there, opens
// a printer device context for a document and prints plain text lines on its pages.
//
// A document goes, in this order of precedence: to the fax driver when its name is the fax
// product's cover page; to the printer chosen in the last Printer Setup when the driver
// accepted its settings; else to the printer of WIN.INI's "[windows] device=" line. Driver,
// device and port names are used whole, however long.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/wintypes.h"
#include "platform/commdlg/print_dialog.h"
#include "platform/print/devmode.h"

class TPrinterInt {
public:
    // Asks the print dialog for the default printer only, without showing a dialog.
    explicit TPrinterInt(HWND owner);
    virtual ~TPrinterInt();
    TPrinterInt(const TPrinterInt&) = delete;
    TPrinterInt& operator=(const TPrinterInt&) = delete;

    HDC GetPrinterDC() const { return PrinterDC; }
    // Opens a printer device context and starts a document of that name: 1 when it started,
    // else 0 (after a box, unless the chosen driver refused its settings).
    std::int16_t BeginDocument(const char* document);
    // Line height and lines per page from the printer's font and page; back to the first line.
    void ComputeMetrics();
    // Writes the line at the current line and moves on, starting a new page near the page's end.
    void PrintLine(const char* text);
    // Ends the page while the document is healthy.
    void NewPage();
    // Ends the last page if it holds lines, closes the document and deletes the context.
    void EndDocument();
    // Runs the Printer Setup dialog; the choice holds when the driver accepts its settings.
    void Setup(HWND owner);

    PRINTDLG PrintDlgRec;
    HDC PrinterDC;
    std::int16_t MinLines = 7;
    std::int16_t EscResult = 0;
    std::int16_t LineHeight = 0;
    std::int16_t Line = 0;
    std::int16_t LinesPerPage = 0;
    std::int16_t Started = 0;
    std::int16_t SetupChosen = 0;
    DEVNAMES* DevNames = nullptr;  // locked while held
    DEVMODE* DevMode = nullptr;    // locked while held

private:
    struct PrinterNames {
        std::string driver, device, port;
    };
    // The three names a locked device-names block holds.
    static PrinterNames NamesOf(const DEVNAMES* block);
    // The printer of WIN.INI's "device" line ("device,driver,port").
    static PrinterNames ProfilePrinter();
    // Loads the driver and has its "ExtDeviceMode" check the settings for the device: the
    // entry's result, or -1 when the driver cannot be loaded or has no such entry.
    static int CheckSettings(HWND owner, const PrinterNames& printer, const DEVMODE* settings);
    // Unlocks the held blocks and clears the pointers.
    void ReleaseLocks();

    HWND owner_;
};

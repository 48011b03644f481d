// Printer Setup: the printers of the drivers in a drop-down list ("<device> on <port>"), the
// orientation as two radio buttons and the paper in a drop-down list. Choosing another printer
// shows that device's own settings.
#include "platform/commdlg/printer_setup_dialog.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/commdlg/standard_templates.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/user/window.h"

namespace platform::commdlg {

namespace {

namespace id = print_setup_id;

struct PaperName {
    std::int16_t paper;
    const char* text;
};

// The dialog adds these entries in this order to a list without CBS_SORT, so a list index is also
// an index here. ShowSettings and TakeSettings rely on that.
constexpr std::array<PaperName, 5> kPaperNames = {{
    {DMPAPER_LETTER, "Letter 8 1/2 x 11 in"},
    {DMPAPER_LEGAL, "Legal 8 1/2 x 14 in"},
    {DMPAPER_A3, "A3 297 x 420 mm"},
    {DMPAPER_A4, "A4 210 x 297 mm"},
    {DMPAPER_A5, "A5 148 x 210 mm"},
}};

struct SetupRun {
    PrinterChoice choice;
    std::vector<print::PrinterName> printers;
};

// The run whose dialog is open. DialogBoxParam gets 0 as its parameter, so the dialog procedure
// finds its state through this pointer.
SetupRun* active_run = nullptr;

void ShowSettings(HWND dialog, const print::PageSetup& setup)
{
    CheckRadioButton(dialog, id::kPortrait, id::kLandscape,
                     setup.orientation == DMORIENT_LANDSCAPE ? id::kLandscape : id::kPortrait);
    // Selects by paper code; a paper outside the table leaves the list's selection alone.
    for (std::size_t index = 0; index < kPaperNames.size(); ++index) {
        if (kPaperNames[index].paper == setup.paper)
            SendDlgItemMessage(dialog, id::kPapers, CB_SETCURSEL, WPARAM(index), 0);
    }
}

// Fills both lists before showing the settings, since a selection needs its entry to exist.
// run.printers keeps the order of the drop-down list, which lets ChoosePrinter go from index to
// printer.
void Initialize(HWND dialog, SetupRun& run)
{
    run.printers = print::AvailablePrinters();
    // A starting printer that the drivers no longer list still shows, first.
    const auto listed = std::find_if(run.printers.begin(), run.printers.end(),
                                     [&run](const print::PrinterName& p) { return SamePrinter(p, run.choice.printer); });
    if (listed == run.printers.end())
        run.printers.insert(run.printers.begin(), run.choice.printer);
    for (const print::PrinterName& printer : run.printers) {
        const std::string text = printer.device + " on " + printer.port;
        SendDlgItemMessage(dialog, id::kPrinters, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The address difference is the printer's position in the vector: the third element gives
        // 2.
        if (SamePrinter(printer, run.choice.printer))
            SendDlgItemMessage(dialog, id::kPrinters, CB_SETCURSEL, WPARAM(&printer - run.printers.data()), 0);
    }
    for (const PaperName& paper : kPaperNames)
        SendDlgItemMessage(dialog, id::kPapers, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(paper.text));
    ShowSettings(dialog, run.choice.setup);
}

void ChoosePrinter(HWND dialog, SetupRun& run)
{
    const LRESULT index = SendDlgItemMessage(dialog, id::kPrinters, CB_GETCURSEL, 0, 0);
    if (index < 0 || std::size_t(index) >= run.printers.size())
        return;
    const print::PrinterName& printer = run.printers[std::size_t(index)];
    // A printer without settings of its own takes over those of the previous choice.
    run.choice = {printer, DeviceSettings(printer).value_or(run.choice.setup)};
    ShowSettings(dialog, run.choice.setup);
}

// Runs on OK, so changes to orientation and paper reach the choice only then and a cancel drops
// them.
void TakeSettings(HWND dialog, SetupRun& run)
{
    run.choice.setup.orientation = IsDlgButtonChecked(dialog, id::kLandscape) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const LRESULT paper = SendDlgItemMessage(dialog, id::kPapers, CB_GETCURSEL, 0, 0);
    // With no paper selected the index is -1 and the choice keeps its paper, even one the table
    // lacks.
    if (paper >= 0 && std::size_t(paper) < kPaperNames.size())
        run.choice.setup.paper = kPaperNames[std::size_t(paper)].paper;
}

BOOL PrinterSetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (active_run == nullptr)
        return FALSE;
    SetupRun& run = *active_run;
    if (message == WM_INITDIALOG) {
        Initialize(dialog, run);
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    // WM_COMMAND carries the control's id in wParam and the notification code in the high word of
    // lParam.
    const WORD code = HIWORD(static_cast<DWORD>(lParam));
    switch (wParam) {
    case IDOK:
        TakeSettings(dialog, run);
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    case id::kPrinters:
        if (code == CBN_SELCHANGE)
            ChoosePrinter(dialog, run);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

std::optional<PrinterChoice> RunPrinterSetup(HWND owner, const PrinterChoice& start)
{
    SetupRun run{start, {}};
    // A run may start while another is open; putting the outer pointer back afterwards gives the
    // outer dialog its state again. The run can live on this stack frame because DialogBoxParam
    // returns after the dialog has closed.
    SetupRun* const outer = active_run;
    active_run = &run;
    const int result = DialogBoxParam(CommonDialogInstance(), kPrinterSetupTemplate, owner, PrinterSetupProc, 0);
    active_run = outer;
    // A dialog that could not be created also ends here as no choice.
    if (result != IDOK)
        return std::nullopt;
    return run.choice;
}

}  // namespace platform::commdlg

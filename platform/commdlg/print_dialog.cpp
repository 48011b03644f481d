/*
 * Checks a print request, finds a starting printer and stores the result in the caller's record.
 * PrintDlg tests PD_RETURNDEFAULT before PD_PRINTSETUP, so a record with both flags gets the
 * default printer without a dialog. Failures pass through Fail, which sets the extended error and
 * returns FALSE in one step.
 */
#include "platform/commdlg/print_dialog.h"

#include "platform/commdlg/printer_choice.h"
#include "platform/commdlg/printer_setup_dialog.h"
#include "platform/print/default_printer.h"

namespace platform::commdlg {

namespace {

BOOL Fail(DWORD error)
{
    SetExtendedError(error);
    return FALSE;
}

}  // namespace

}  // namespace platform::commdlg

BOOL PrintDlg(PRINTDLG* record)
{
    using namespace platform::commdlg;
    SetExtendedError(0);
    if (record == nullptr || record->lStructSize != sizeof(PRINTDLG))
        return Fail(CDERR_STRUCTSIZE);
    platform::print::EnsureDefaultPrinterEntry();
    if (record->Flags & PD_RETURNDEFAULT) {
        if (record->hDevNames || record->hDevMode)
            return Fail(PDERR_RETDEFFAILURE);
        const auto choice = DefaultPrinterChoice();
        if (!choice)
            return Fail(PDERR_NODEFAULTPRN);
        return StoreChoice(*choice, *record) ? TRUE : Fail(CDERR_MEMALLOCFAILURE);
    }
    if (!(record->Flags & PD_PRINTSETUP))
        return Fail(CDERR_INITIALIZATION);
    auto start = ChoiceOfBlocks(record->hDevNames, record->hDevMode);
    if (!start)
        start = DefaultPrinterChoice();
    if (!start)
        return Fail(PDERR_NODEFAULTPRN);
    const auto chosen = RunPrinterSetup(record->hwndOwner, *start);
    // A cancel leaves the extended error at the 0 set on entry, which tells it from a failure.
    if (!chosen)
        return FALSE;
    return StoreChoice(*chosen, *record) ? TRUE : Fail(CDERR_MEMALLOCFAILURE);
}

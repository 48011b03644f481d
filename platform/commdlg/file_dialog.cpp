/*
 * Checks the caller's record, picks the dialog template, runs the modal dialog and turns its
 * result into TRUE or FALSE. Both entry points share this path and differ only in the standard
 * template. A FileDialogRun lives on the stack around the modal loop, where the static dialog
 * procedure finds it.
 */
#include "platform/commdlg/file_dialog.h"

#include <string>

#include "platform/commdlg/file_dialog_run.h"
#include "platform/commdlg/standard_templates.h"
#include "platform/dialog/dialog.h"
#include "platform/resource/module_resources.h"
#include "platform/rtl/directory.h"

namespace platform::commdlg {

namespace {

BOOL RunFileDialog(OPENFILENAME* ofn, WORD standard_template)
{
    // Cleared first, so a cancelled dialog does not leave the reason of an earlier failure.
    SetExtendedError(0);
    if (ofn == nullptr || ofn->lStructSize != sizeof(OPENFILENAME)) {
        SetExtendedError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    const bool own_template = (ofn->Flags & OFN_ENABLETEMPLATE) != 0;
    const HINSTANCE instance = own_template ? ofn->hInstance : CommonDialogInstance();
    const resource::ResourceName name = own_template ? resource::ResourceName(ofn->lpTemplateName)
                                                     : resource::ResourceName(standard_template);
    if (resource::FindDialog(instance, name) == nullptr) {
        SetExtendedError(CDERR_FINDRESFAILURE);
        return FALSE;
    }
    const std::string start = rtl::getcwd();
    // Must exist before DialogBoxParam, whose first message looks for a run to bind.
    FileDialogRun run(*ofn);
    const int result = DialogBoxParam(instance, name, ofn->hwndOwner, FileDialogRun::Procedure, 0);
    if (ofn->Flags & OFN_NOCHANGEDIR) {
        rtl::chdir(start.c_str());
        // Drives count from 1, so a start of "C:\" gives 'C' - 'A' + 1 = 3.
        rtl::_chdrive(start[0] - 'A' + 1);
    }
    if (run.buffer_too_small)
        SetExtendedError(FNERR_BUFFERTOOSMALL);
    return result == IDOK ? TRUE : FALSE;
}

}  // namespace

}  // namespace platform::commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn)
{
    return platform::commdlg::RunFileDialog(ofn, platform::commdlg::kOpenTemplate);
}

BOOL GetSaveFileName(OPENFILENAME* ofn)
{
    return platform::commdlg::RunFileDialog(ofn, platform::commdlg::kSaveTemplate);
}

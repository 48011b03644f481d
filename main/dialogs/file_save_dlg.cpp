/*
 * Extends the common Save dialog with a button that creates a subdirectory from the text in the
 * file name edit. The response table sends the button's command to CmNewDirectory and passes other
 * commands on to the base dialog's table. After creating the directory, the handler makes the
 * directory list reopen its selected entry, so the new name appears without the dialog being
 * closed.
 */
#include "main/dialogs/file_save_dlg.h"

#include <string>

#include "common/btn_bits.h"
#include "common/path_parts.h"
#include "common/window_text.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/controls/controls.h"
#include "platform/kernel/message_beep.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/string_case.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"

namespace {

constexpr UINT kNewButton = 222;

}  // namespace

const TResponseTable<TFileSaveDlg> TFileSaveDlg::Responses{&TFileSaveDialog::Responses, {
    owl::OnCommand(kNewButton, &TFileSaveDlg::CmNewDirectory),
}};

TFileSaveDlg::TFileSaveDlg(TWindow* parent, TData& data, TResId template_id)
    : TFileSaveDialog(parent, data, std::move(template_id))
{
}

TFileSaveDlg::~TFileSaveDlg()
{
    delete NewBtnBits;
}

void TFileSaveDlg::SetupWindow()
{
    TFileSaveDialog::SetupWindow();
    // Made after the base setup, and once only, so a repeated setup does not lose the first
    // object.
    if (NewBtnBits == nullptr)
        NewBtnBits = new TBtnBits(this, kNewButton, 1000, 3000);
}

void TFileSaveDlg::CmNewDirectory()
{
    // The dialog keeps the current directory where it shows.
    std::string path = rtl::getcwd();
    std::string name = WindowText(GetDlgItem(file_dialog_id::kFileName));
    rtl::strlwr(name.data());
    AppendPathPart(path, name);
    if (rtl::mkdir(path.c_str()) != 0) {
        MessageBox("Unable to create new directory", "Error", MB_OK | MB_ICONHAND);
        return;
    }
    const LRESULT selected = SendDlgItemMessage(file_dialog_id::kDirectories, LB_GETCURSEL);
    // The list box answers -1 when nothing is selected. The directory already exists by then; just
    // the refresh is left out.
    if (selected < 0) {
        MessageBeep(0);
        return;
    }
    // A double click on the selected entry, where the list shows it, opens it again, and the
    // list then holds the new subdirectory.
    const LRESULT top = SendDlgItemMessage(file_dialog_id::kDirectories, LB_GETTOPINDEX);
    const LRESULT height = SendDlgItemMessage(file_dialog_id::kDirectories, LB_GETITEMHEIGHT);
    // The click falls two pixels inside the selected row, counted from the first visible one:
    // selection 5, top 2 and height 16 give 3 * 16 + 2 = 50, within the row from 48 to 63.
    SendDlgItemMessage(file_dialog_id::kDirectories, WM_LBUTTONDBLCLK, MK_LBUTTON,
                       MAKELPARAM(2, static_cast<WORD>((selected - top) * height + 2)));
}

/*
 * Runs the common open or save dialog for a framework dialog object. Execute copies the data
 * record into the platform's structure, publishes the object for the hook, runs the dialog and
 * writes the results back. During the run the hook passes each message to TDialog::Receive, so the
 * response table can act on it. OK and Cancel fall through to default processing here.
 */
#include "platform/owl/open_save_dialog.h"

#include <algorithm>

#include "platform/commdlg/commdlg_error.h"
#include "platform/commdlg/file_dialog.h"
#include "platform/owl/application.h"
#include "platform/owl/module.h"

namespace {

// The object whose file dialog is being made: attached at the dialog's first message.
TDialog* file_dialog_being_created = nullptr;

// "desc|pattern|..." as the common dialog takes it: NUL-separated, ended by a second NUL.
std::string CommonFilter(const std::string& filter)
{
    // "Text|*.txt|" becomes Text, NUL, *.txt, NUL, NUL. If the last bar is missing its NUL is
    // added first, so both forms end alike.
    std::string common = filter;
    std::replace(common.begin(), common.end(), '|', '\0');
    if (common.empty() || common.back() != '\0')
        common.push_back('\0');
    common.push_back('\0');
    return common;
}

}  // namespace

// FileBuffer is declared before FileName, so the pointer is taken from a buffer that already
// exists. A max_path below 1 counts as 1, which leaves room for the NUL.
TOpenSaveDialog::TData::TData(DWORD flags, const char* filter, const char* initial_dir, const char* default_extension,
                              int max_path)
    : Flags(flags), FileBuffer(static_cast<std::size_t>(std::max(max_path, 1)), '\0'), FileName(FileBuffer.data()),
      Filter(filter != nullptr ? filter : ""), InitialDir(initial_dir != nullptr ? initial_dir : ""),
      DefExt(default_extension != nullptr ? default_extension : ""), MaxPath(std::max(max_path, 1))
{
}

const TResponseTable<TOpenSaveDialog> TOpenSaveDialog::Responses{&TDialog::Responses, {
    owl::OnCommand(IDOK, &TOpenSaveDialog::CmOk),
    owl::OnCommand(IDCANCEL, &TOpenSaveDialog::CmCancel),
}};

TOpenSaveDialog::TOpenSaveDialog(TWindow* parent, TData& data, TResId template_id, bool save,
                                 TModule* module)
    : TDialog(parent, std::move(template_id), module), Data(data), save_(save)
{
}

// The common dialog's own processing of OK and Cancel.
void TOpenSaveDialog::CmOk()
{
    DefaultProcessing();
}

void TOpenSaveDialog::CmCancel()
{
    DefaultProcessing();
}

int TOpenSaveDialog::Execute()
{
    IsModal = true;
    // The structure keeps a pointer into this string, so it must live until the dialog returns.
    const std::string filter = CommonFilter(Data.Filter);
    OPENFILENAME ofn;
    ofn.hwndOwner = Parent != nullptr ? Parent->HWindow : HWND();
    ofn.hInstance = GetModule()->GetInstance();
    ofn.lpstrFilter = Data.Filter.empty() ? nullptr : filter.data();
    ofn.nFilterIndex = static_cast<DWORD>(std::max(Data.FilterIndex, 0));
    // The dialog reads the starting name from this buffer and writes the chosen path into it,
    // limited by nMaxFile.
    ofn.lpstrFile = Data.FileName;
    ofn.nMaxFile = static_cast<DWORD>(Data.MaxPath);
    ofn.lpstrInitialDir = Data.InitialDir.empty() ? nullptr : Data.InitialDir.c_str();
    ofn.lpstrTitle = Title;
    // The hook flag is added to the caller's flags because the dialog ignores lpfnHook without it.
    ofn.Flags = Data.Flags | OFN_ENABLEHOOK;
    ofn.lpstrDefExt = Data.DefExt.empty() ? nullptr : Data.DefExt.c_str();
    ofn.lpfnHook = FileDialogHook;
    // Only the number 0 selects the standard template; a text name always counts as the program's
    // own.
    const bool own_template = !(Resource.IsNumber() && Resource.Number() == 0);
    if (own_template) {
        ofn.Flags |= OFN_ENABLETEMPLATE;
        ofn.lpTemplateName = Resource.IsNumber() ? MAKEINTRESOURCE(Resource.Number()) : Resource.Text().c_str();
    }
    // The previous value is kept and put back after the call, so a file dialog started while
    // another is running does not lose the outer one's object.
    TDialog* const outer = file_dialog_being_created;
    file_dialog_being_created = this;
    const BOOL chosen = save_ ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
    file_dialog_being_created = outer;
    Data.FilterIndex = static_cast<int>(ofn.nFilterIndex);
    // Cancelling and failing both return IDCANCEL; a nonzero Error tells a failure apart.
    Data.Error = chosen ? 0 : CommDlgExtendedError();
    return chosen ? IDOK : IDCANCEL;
}

BOOL FileDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The hook's arguments do not name the object, so it comes from the variable that Execute set.
    return TDialog::Receive(file_dialog_being_created, dialog, message, wParam, lParam);
}

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TData& data, TResId template_id,
                                 const char* title, TModule* module)
    : TOpenSaveDialog(parent, data, std::move(template_id), false, module)
{
    // A null title leaves the caption as the base constructor set it.
    if (title != nullptr)
        SetCaption(title);
}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TData& data, TResId template_id,
                                 const char* title, TModule* module)
    : TOpenSaveDialog(parent, data, std::move(template_id), true, module)
{
    if (title != nullptr)
        SetCaption(title);
}

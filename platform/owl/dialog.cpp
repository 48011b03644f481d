/*
 * Runs dialog objects on the platform's dialog functions. Execute and Create put the object in a
 * pending slot, and Receive binds it to the window when the first message arrives. Later messages
 * find their object through the window handle: Receive deals with setup and destruction itself and
 * passes the rest to WindowProc, whose outcome it turns into the dialog procedure's answer.
 * Closing ends in Destroy, which treats modal and modeless dialogs differently.
 */
#include "platform/owl/dialog.h"

#include "platform/dialog/dialog.h"
#include "platform/owl/application.h"
#include "platform/owl/control.h"
#include "platform/owl/current_message.h"
#include "platform/owl/module.h"
#include "platform/owl/window_events.h"

namespace {

// The dialog object whose window is being made: attached at its window's first message.
TDialog* dialog_being_created = nullptr;

}  // namespace

const TResponseTable<TDialog> TDialog::Responses{&TWindow::Responses, {
    owl::OnCommand(IDOK, &TDialog::CmOk),
    owl::OnCommand(IDCANCEL, &TDialog::CmCancel),
    owl::OnMessageNoArgs(WM_CLOSE, &TDialog::EvClose),
}};

TDialog::TDialog(TWindow* parent, TResId resource, TModule* module)
    : TWindow(parent, nullptr, module), Resource(std::move(resource))
{
    Attr.Style = WS_POPUP;
}

TDialog::~TDialog()
{
    if (TApplication* application = GetApplication())
        application->RemoveModeless(this);
}

int TDialog::Execute()
{
    IsModal = true;
    // Saving the previous pending object lets a dialog start while another still waits for its
    // first message. Restoring it also takes this object out of the slot if no window was ever
    // made.
    TDialog* const outer = dialog_being_created;
    dialog_being_created = this;
    const int result = DialogBoxParam(GetModule()->GetInstance(), Resource, Parent != nullptr ? Parent->HWindow : HWND(),
                                      FrameworkDialogProc, 0);
    dialog_being_created = outer;
    return result;
}

bool TDialog::Create()
{
    if (HWindow)
        return true;
    IsModal = false;
    TDialog* const outer = dialog_being_created;
    dialog_being_created = this;
    CreateDialogParam(GetModule()->GetInstance(), Resource, Parent != nullptr ? Parent->HWindow : HWND(),
                      FrameworkDialogProc, 0);
    dialog_being_created = outer;
    // The handle is filled in during creation by way of Receive, so it tells whether a window was
    // made.
    if (HWindow)
        GetApplication()->AddModeless(this);
    return bool(HWindow);
}

void TDialog::CloseWindow(int result)
{
    if (CanClose())
        Destroy(result);
}

// Does not ask CanClose, as CloseWindow does, so CmCancel closes without that check. For a
// modeless dialog the result is dropped.
void TDialog::Destroy(int result)
{
    if (!HWindow)
        return;
    if (IsModal)
        EndDialog(HWindow, result);
    else
        DestroyWindow(HWindow);
}

void TDialog::CommandRoute(std::vector<TEventHandler*>& route)
{
    route.push_back(this);
}

void TDialog::CmOk()
{
    CloseWindow(IDOK);
}

void TDialog::CmCancel()
{
    Destroy(IDCANCEL);
}

void TDialog::EvClose()
{
    CmCancel();
}

void TDialog::SetDlgItemText(int id, const char* text)
{
    ::SetDlgItemText(HWindow, id, text);
}

int TDialog::GetDlgItemText(int id, char* buffer, int size)
{
    return ::GetDlgItemText(HWindow, id, buffer, size);
}

LRESULT TDialog::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendDlgItemMessage(HWindow, id, message, wParam, lParam);
}

HWND TDialog::GetDlgItem(int id) const
{
    return ::GetDlgItem(HWindow, id);
}

void TDialog::Detached()
{
    // Only control objects lose their handles here; other child windows are left as they are.
    for (TWindow* child : Children()) {
        if (dynamic_cast<TControl*>(child) != nullptr)
            child->HWindow = HWND();
    }
}

// The dialog procedure's "not handled": the platform's dialog processing goes on.
LRESULT TDialog::DefWindowProcedure(UINT, WPARAM, LPARAM)
{
    return 0;
}

BOOL TDialog::Receive(TDialog*& being_created, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* object = dynamic_cast<TDialog*>(GetWindowPtr(dialog));
    if (object == nullptr) {
        object = being_created;
        if (object == nullptr)
            return FALSE;
        // The slot is emptied at once so that a message for another dialog window cannot bind the
        // same object again.
        being_created = nullptr;
        object->Attach(dialog);
    }
    // The scope must stay open until the defaulted flag has been read below.
    owl::CurrentMessageScope scope(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG) {
        object->SetupWindow();
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        object->HWindow = HWND();
        object->Detached();
        return FALSE;
    }
    // A handler may delete the object, so from here on only the window handle is used.
    const LRESULT result = object->WindowProc(message, wParam, lParam);
    if (owl::CurrentMessageOf(dialog).defaulted)
        return FALSE;
    // A result of 0 still means handled, but FALSE would let the platform's processing go on, so 0
    // becomes TRUE while 5 stays 5.
    return result != 0 ? static_cast<BOOL>(result) : TRUE;
}

BOOL FrameworkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TDialog::Receive(dialog_being_created, dialog, message, wParam, lParam);
}

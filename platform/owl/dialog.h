// TDialog: a dialog made from a dialog template of its module, found by name or number. Execute
// runs it modally and answers the result it was closed with; Create makes it modeless. OK
// (IDOK) runs CmOk, which closes it with IDOK when CanClose agrees; Cancel (IDCANCEL), Esc and
// the system menu's Close run CmCancel, which closes it with IDCANCEL. SetupWindow runs while
// the dialog initialises (WM_INITDIALOG), after its controls exist. Commands go to the dialog's
// own table only.
#pragma once

#include "platform/dialog/dialog.h"
#include "platform/owl/window.h"
#include "platform/owl/res_id.h"

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, TResId resource, TModule* module = nullptr);
    ~TDialog() override;

    static const TResponseTable<TDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    virtual int Execute();
    bool Create() override;
    void CloseWindow(int result = IDOK) override;
    void Destroy(int result = IDCANCEL) override;
    void CommandRoute(std::vector<TEventHandler*>& route) override;

    virtual void CmOk();
    virtual void CmCancel();

    // Control texts by id, as the platform's dialog functions do.
    void SetDlgItemText(int id, const char* text);
    int GetDlgItemText(int id, char* buffer, int size);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    HWND GetDlgItem(int id) const;

    TResId Resource;
    bool IsModal = false;

    // A message for a dialog's window, from the dialog procedure or a common dialog's hook: the
    // object (the pending one on the first message) handles it; FALSE when it left the message
    // to the platform's processing.
    static BOOL Receive(TDialog*& being_created, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    LRESULT DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The controls went with the dialog's window, so a later Execute or Create finds them anew.
    void Detached() override;
    void EvClose();

};

BOOL FrameworkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

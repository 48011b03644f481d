// TFileSaveDlg: the Save dialog of the picture files, the common Save dialog on TOLVARIN's
// template 1537 with an added bitmap button New (222) that makes a subdirectory, named by the
// file name edit in lower case, in the directory shown, and lists it.
#pragma once

#include "platform/owl/open_save_dialog.h"

class TBtnBits;

class TFileSaveDlg : public TFileSaveDialog {
public:
    TFileSaveDlg(TWindow* parent, TData& data, TResId template_id);
    ~TFileSaveDlg() override;

    static const TResponseTable<TFileSaveDlg> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    void CmNewDirectory();

    TBtnBits* NewBtnBits = nullptr;  // the bitmaps of button 222 once the dialog is set up; owned

protected:
    void SetupWindow() override;
};

// TAboutDialog: the About dialog "ABOUT", shown as its template gives it: the splash picture on
// a bitmap button in a frame, the program's icon in a small frame, and OK.
#pragma once

#include "platform/owl/dialog.h"

class TAboutDialog : public TDialog {
public:
    TAboutDialog(TWindow* parent, TResId resource);
    ~TAboutDialog() override;
};

// TSettDialog: the settings dialog "SETT". It edits the frame's one stereogram settings record
// in place: picture size, gap, displacements, depth range, depth source, markers, the open
// picture as texture and the scan method. Checking "Restore Defaults" writes the defaults into
// the record at once (Cancel does not undo that) and shows them; OK with the box unchecked reads
// every control and brings each value into its range without a word.
#pragma once

#include "platform/owl/dialog.h"

struct TVelksSettings;

class TSettDialog : public TDialog {
public:
    TSettDialog(TWindow* parent, TResId resource, TVelksSettings* settings);
    ~TSettDialog() override;

    static const TResponseTable<TSettDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Any notification of the "Restore Defaults" box.
    void EvRestoreDefaults();
    void CmOk() override;

    TVelksSettings* Settings;  // the frame's; not owned

protected:
    void SetupWindow() override;

private:
    // Shows the record in the controls.
    void FillControls();
    // The number in an edit, as the dialog reads it: its low 16 bits.
    std::int16_t ReadNumber(int id);
};

// TPattDialog: the pattern dialog "PATT". It shows the collection's current pattern on a bitmap
// button with its number above it; Next and Prev step through the patterns, going round at
// either end, and each step makes the pattern current at once. OK keeps the pattern shown,
// Cancel makes the pattern current at opening current again. Add and Delete do nothing.
//
// The pattern's palette is realised while it shows, so the screen holds its colours; the button
// shows a copy of the picture in the screen's colours, for the button draws what it is given
// through the screen's palette, while the collection's bitmaps hold indices of their own
// palettes.
#pragma once

#include <cstdint>

#include "platform/owl/dialog.h"

class TVelkPatt;

class TPattDialog : public TDialog {
public:
    TPattDialog(TWindow* parent, TResId resource, TVelkPatt* patterns);
    ~TPattDialog() override;

    static const TResponseTable<TPattDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    void CmOk() override;
    void CmCancel() override;
    void CmNext();
    void CmPrev();
    void CmAdd();
    void CmDelete();

    TVelkPatt* PattSet;  // not owned
    std::int16_t OldIndex;
    std::int16_t ShownIndex;

protected:
    void SetupWindow() override;

private:
    // Shows the current pattern in the screen's colours: its number in control 311 and its
    // picture on button 501.
    void ShowPattern();

    HBITMAP Shown = HBITMAP();  // the copy button 501 shows; owned
};

/*
 * Lets the user page through the loaded patterns and choose the current one. Next and Prev change
 * the choice in the shared pattern set at once, and ShowPattern then draws whatever the set calls
 * current. The dialog therefore remembers the index it opened with, which Cancel puts back, while
 * OK keeps the one shown. For display, each pattern is converted to a separate bitmap in screen
 * colours, which the dialog owns and deletes.
 */
#include "main/dialogs/patt_dialog.h"

#include <string>
#include <vector>

#include "main/engine/velk_patt.h"
#include "platform/bwcc/bwcc.h"
#include "platform/gdi/gdi.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace {

constexpr int kNumberText = 311;
constexpr int kPicture = 501;
constexpr UINT kNext = 301;
constexpr UINT kPrev = 302;
constexpr UINT kAdd = 303;
constexpr UINT kDelete = 304;

// A copy of the picture whose indices are those of the screen's palette as it stands: each pixel
// the entry nearest to its colour through the picture's own palette. Null for no picture.
HBITMAP InScreenColours(HBITMAP picture, HPALETTE palette)
{
    BITMAP bm;
    if (!picture || !GetObject(picture, sizeof bm, &bm))
        return HBITMAP();
    // Room for the header and the 256 colours that GetDIBits writes after it for an 8-bit picture.
    std::vector<unsigned char> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader = {};
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = bm.bmWidth;
    info->bmiHeader.biHeight = bm.bmHeight;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 8;
    // Rows of a device-independent bitmap are padded to a multiple of four bytes: a width of 101
    // takes 104 / 4 * 4 = 104 bytes.
    std::vector<unsigned char> rows(std::size_t((bm.bmWidth + 3) / 4 * 4) * std::size_t(bm.bmHeight));
    const HDC memory = CreateCompatibleDC(HDC());
    const HPALETTE previous = palette ? SelectPalette(memory, palette, FALSE) : HPALETTE();
    // The colour table is filled from the palette selected in the context, so the picture's
    // palette has to go in first.
    GetDIBits(memory, picture, 0, UINT(bm.bmHeight), rows.data(), info, DIB_RGB_COLORS);
    if (previous)
        SelectPalette(memory, previous, FALSE);
    // A context without a palette of its own maps colours to the screen's palette.
    const HDC screen = GetDC(HWND());
    // Made from the screen's context, because a fresh memory context holds a monochrome bitmap and
    // would give a monochrome copy.
    const HBITMAP copy = CreateCompatibleBitmap(screen, bm.bmWidth, bm.bmHeight);
    ReleaseDC(HWND(), screen);
    SetDIBits(memory, copy, 0, UINT(bm.bmHeight), rows.data(), info, DIB_RGB_COLORS);
    DeleteDC(memory);
    return copy;
}

}  // namespace

const TResponseTable<TPattDialog> TPattDialog::Responses{&TDialog::Responses, {
    owl::OnCommand(kAdd, &TPattDialog::CmAdd),
    owl::OnCommand(kDelete, &TPattDialog::CmDelete),
    owl::OnCommand(kNext, &TPattDialog::CmNext),
    owl::OnCommand(kPrev, &TPattDialog::CmPrev),
    owl::OnCommand(IDCANCEL, &TPattDialog::CmCancel),
    owl::OnCommand(IDOK, &TPattDialog::CmOk),
}};

// The pattern set is read here at once, so it must not be null. It is borrowed, and the destructor
// leaves it alone.
TPattDialog::TPattDialog(TWindow* parent, TResId resource, TVelkPatt* patterns)
    : TDialog(parent, std::move(resource)), PattSet(patterns), OldIndex(patterns->GetCurrent()),
      ShownIndex(OldIndex)
{
}

TPattDialog::~TPattDialog()
{
    if (Shown)
        DeleteObject(Shown);
}

void TPattDialog::SetupWindow()
{
    TDialog::SetupWindow();
    ShowPattern();
}

void TPattDialog::ShowPattern()
{
    // The button shows its bitmap in the screen's colours, so the pattern's palette goes there.
    const HDC dc = GetDC(HWindow);
    const HPALETTE palette = PattSet->GetPalette();
    const HPALETTE previous = palette ? SelectPalette(dc, palette, FALSE) : HPALETTE();
    // Realized before the conversion below, which matches colours against the screen's palette as
    // it then stands.
    if (palette)
        RealizePalette(dc);
    SetDlgItemText(kNumberText, ("Pattern No. " + std::to_string(PattSet->GetCurrent() + 1)).c_str());
    const HBITMAP shown = InScreenColours(PattSet->GetBitmap(), palette);
    // One bitmap serves all three of the button's states, so it must be deleted once, not three
    // times.
    HBITMAP bits[3] = {shown, shown, shown};
    SendDlgItemMessage(kPicture, BBM_SETBITS, 0, reinterpret_cast<LPARAM>(bits));
    InvalidateRect(GetDlgItem(kPicture), nullptr, TRUE);
    // The old copy goes after the button has been given the new one, so the button is not left
    // with a deleted bitmap.
    if (Shown)
        DeleteObject(Shown);
    Shown = shown;
    if (previous)
        SelectPalette(dc, previous, FALSE);
    ReleaseDC(HWindow, dc);
}

void TPattDialog::CmNext()
{
    // Wraps past the end: with three patterns, 2 is followed by 0. An empty set also gives 0.
    ShownIndex = ShownIndex + 1 < PattSet->GetCount() ? std::int16_t(ShownIndex + 1) : std::int16_t(0);
    PattSet->SetCurrent(ShownIndex);
    ShowPattern();
}

void TPattDialog::CmPrev()
{
    // Wraps the other way: with three patterns, 0 is followed by 2.
    ShownIndex = ShownIndex <= 0 ? std::int16_t(PattSet->GetCount() - 1) : std::int16_t(ShownIndex - 1);
    PattSet->SetCurrent(ShownIndex);
    ShowPattern();
}

void TPattDialog::CmAdd() {}

void TPattDialog::CmDelete() {}

void TPattDialog::CmOk()
{
    PattSet->SetCurrent(ShownIndex);
    TDialog::CmOk();
}

void TPattDialog::CmCancel()
{
    // Paging has already moved the set's current pattern, so closing alone would not undo it.
    PattSet->SetCurrent(OldIndex);
    TDialog::CmCancel();
}

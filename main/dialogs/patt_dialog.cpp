#include "main/dialogs/patt_dialog.h"

#include <string>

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

}  // namespace

const TResponseTable<TPattDialog> TPattDialog::Responses{&TDialog::Responses, {
    owl::OnCommand(kAdd, &TPattDialog::CmAdd),
    owl::OnCommand(kDelete, &TPattDialog::CmDelete),
    owl::OnCommand(kNext, &TPattDialog::CmNext),
    owl::OnCommand(kPrev, &TPattDialog::CmPrev),
    owl::OnCommand(IDCANCEL, &TPattDialog::CmCancel),
    owl::OnCommand(IDOK, &TPattDialog::CmOk),
}};

TPattDialog::TPattDialog(TWindow* parent, platform::resource::ResourceName resource, TVelkPatt* patterns)
    : TDialog(parent, std::move(resource)), PattSet(patterns), OldIndex(patterns->GetCurrent()),
      ShownIndex(OldIndex)
{
}

TPattDialog::~TPattDialog() = default;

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
    if (palette)
        RealizePalette(dc);
    SetDlgItemText(kNumberText, ("Pattern No. " + std::to_string(PattSet->GetCurrent() + 1)).c_str());
    HBITMAP bits[3] = {PattSet->GetBitmap(), PattSet->GetBitmap(), PattSet->GetBitmap()};
    SendDlgItemMessage(kPicture, BBM_SETBITS, 0, reinterpret_cast<LPARAM>(bits));
    InvalidateRect(GetDlgItem(kPicture), nullptr, TRUE);
    if (previous)
        SelectPalette(dc, previous, FALSE);
    ReleaseDC(HWindow, dc);
}

void TPattDialog::CmNext()
{
    ShownIndex = ShownIndex + 1 < PattSet->GetCount() ? std::int16_t(ShownIndex + 1) : std::int16_t(0);
    PattSet->SetCurrent(ShownIndex);
    ShowPattern();
}

void TPattDialog::CmPrev()
{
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
    PattSet->SetCurrent(OldIndex);
    TDialog::CmCancel();
}

/*
 * Moves the settings record into the dialog's controls and back. Opening the dialog fills the scan
 * method list and shows the record; checking the restore box overwrites the record and shows it
 * again by the same path. OK reads the controls back, passing numbers through a 16-bit parser and
 * then range helpers. The record belongs to the caller and is written in place, so there is no
 * private copy to throw away.
 */
#include "main/dialogs/sett_dialog.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "main/engine/velks_settings.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"

namespace {

constexpr int kDx = 101;
constexpr int kDy = 102;
constexpr int kZmin = 103;
constexpr int kWidth = 104;
constexpr int kHeight = 105;
constexpr int kRestoreDefaults = 106;
constexpr int kGap = 107;
constexpr int kDepthByColour = 108;
constexpr int kMarkers = 109;
constexpr int kDa = 110;
constexpr int kUseOpenBitmap = 111;
constexpr int kDepthByBrightness = 112;
constexpr int kScanMethods = 113;
constexpr int kZmax = 114;

// The scan methods in list order; position p is ShiftDir p + 1.
constexpr const char* kScanMethodNames[] = {"Left-To-Right", "Orvenil", "Tashkel"};

// How many characters of an edit are read as a number.
constexpr int kNumberLength = 19;

// A decimal number after leading blanks and an optional sign, up to the first other character;
// no digits give 0. The result is the number's low 16 bits, kept exactly however long it is.
std::int16_t LowBitsOfNumber(const char* text)
{
    while (*text == ' ')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    std::uint32_t low = 0;
    // Masking at each digit keeps the product within 32 bits and cannot alter the low 16 bits of
    // the result: "70000" gives 70000 - 65536 = 4464.
    for (; *text >= '0' && *text <= '9'; ++text)
        low = (low * 10 + std::uint32_t(*text - '0')) & 0xFFFFu;
    // Negation modulo 65536: "-5" becomes 0xFFFB, which reads as -5 when signed. The mask turns
    // the 0x10000 that a zero would give back into 0.
    if (negative)
        low = (0x10000u - low) & 0xFFFFu;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low));
}

// A displacement outside -limit..limit becomes 0.
std::int16_t WithinOrZero(std::int16_t value, std::int16_t limit)
{
    // The value is dropped, not clamped: with limit 200, 200 stays and 201 gives 0.
    return value < -limit || value > limit ? 0 : value;
}

}  // namespace

const TResponseTable<TSettDialog> TSettDialog::Responses{&TDialog::Responses, {
    owl::OnChildNotifyAny(kRestoreDefaults, &TSettDialog::EvRestoreDefaults),
    owl::OnCommand(IDOK, &TSettDialog::CmOk),
}};

TSettDialog::TSettDialog(TWindow* parent, TResId resource, TVelksSettings* settings)
    : TDialog(parent, std::move(resource)), Settings(settings)
{
}

TSettDialog::~TSettDialog() = default;

void TSettDialog::SetupWindow()
{
    TDialog::SetupWindow();
    for (const char* name : kScanMethodNames)
        SendDlgItemMessage(kScanMethods, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The list must be filled by now, for selecting a scan method needs its entry to exist.
    FillControls();
}

void TSettDialog::FillControls()
{
    const struct {
        int id;
        std::int16_t value;
    } numbers[] = {
        {kWidth, Settings->w}, {kHeight, Settings->h}, {kDx, Settings->dx},  {kDy, Settings->dy},
        {kZmax, Settings->zmax}, {kZmin, Settings->zmin}, {kDa, Settings->da}, {kGap, Settings->gapValue},
    };
    for (const auto& number : numbers)
        SetDlgItemText(number.id, std::to_string(number.value).c_str());
    // Any DepthSel other than 1 shows as brightness, and OK then stores it as 2. The other button
    // of the pair is not cleared here.
    CheckDlgButton(HWindow, Settings->DepthSel == 1 ? kDepthByColour : kDepthByBrightness, BST_CHECKED);
    // A method outside 1..3 selects nothing (position -1).
    const int method = Settings->ShiftDir >= 1 && Settings->ShiftDir <= 3 ? Settings->ShiftDir - 1 : -1;
    SendDlgItemMessage(kScanMethods, CB_SETCURSEL, WPARAM(method), 0);
    CheckDlgButton(HWindow, kMarkers, Settings->Marker ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(HWindow, kUseOpenBitmap, Settings->UseBMP ? BST_CHECKED : BST_UNCHECKED);
}

void TSettDialog::EvRestoreDefaults()
{
    // Notifications also arrive when the box is unchecked; the record then stays as it is, and the
    // earlier values do not come back.
    if (!IsDlgButtonChecked(HWindow, kRestoreDefaults))
        return;
    // The choice of the open picture as texture survives the reset, so it is saved around the
    // assignment.
    const std::int16_t use_bmp = Settings->UseBMP;
    *Settings = TVelksSettings{};
    Settings->UseBMP = use_bmp;
    // FillControls checks one depth button without clearing the other, so an old brightness check
    // could otherwise stay beside a new colour check.
    CheckDlgButton(HWindow, kDepthByBrightness, BST_UNCHECKED);
    FillControls();
}

std::int16_t TSettDialog::ReadNumber(int id)
{
    // Room for the characters read and the terminating zero; an empty edit reads as 0.
    char text[kNumberLength + 1] = {};
    GetDlgItemText(id, text, sizeof text);
    return LowBitsOfNumber(text);
}

void TSettDialog::CmOk()
{
    // With the box checked the record already holds the defaults, and whatever was typed since is
    // ignored.
    if (!IsDlgButtonChecked(HWindow, kRestoreDefaults)) {
        TVelksSettings& s = *Settings;
        s.DepthSel = IsDlgButtonChecked(HWindow, kDepthByColour) ? 1 : 2;
        // With nothing selected the list answers -1, so ShiftDir becomes 0, which FillControls
        // again shows as no selection.
        s.ShiftDir = static_cast<std::int16_t>(SendDlgItemMessage(kScanMethods, CB_GETCURSEL) + 1);
        s.Marker = IsDlgButtonChecked(HWindow, kMarkers) ? 1 : 0;
        s.UseBMP = IsDlgButtonChecked(HWindow, kUseOpenBitmap) ? 1 : 0;
        s.dx = WithinOrZero(ReadNumber(kDx), 200);
        s.dy = WithinOrZero(ReadNumber(kDy), 200);
        s.da = WithinOrZero(ReadNumber(kDa), 180);
        const std::int16_t a = ReadNumber(kZmin);
        const std::int16_t b = ReadNumber(kZmax);
        // The two depth ends may be typed in either order: 40 and 10 are stored as zmin 10 and
        // zmax 40.
        s.zmin = std::min(a, b);
        s.zmax = std::max(a, b);
        // The gap must be settled before the width, whose range check takes the corrected gap.
        s.gapValue = GapInRange(ReadNumber(kGap));
        s.w = WidthInRange(ReadNumber(kWidth), s.gapValue);
        s.h = HeightInRange(ReadNumber(kHeight));
    }
    TDialog::CmOk();
}

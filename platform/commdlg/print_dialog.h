// The print dialog function: the default printer without a dialog (PD_RETURNDEFAULT), or the
// Printer Setup dialog (PD_PRINTSETUP) that chooses a printer among those the printer drivers
// offer, its orientation and its paper. The choice comes back as a device-names block (DEVNAMES
// and the three names after it) and a device-mode block (DEVMODE), both global memory of the
// kernel that the caller owns. Blocks the caller passes in are Printer Setup's starting values;
// they are filled in place when large enough, else new blocks come back and the old ones stay
// the caller's. The print dialog proper (page ranges, copies) is not offered.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/commdlg/commdlg_error.h"

inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;

struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner;
    HGLOBAL hDevMode;   // DEVMODE
    HGLOBAL hDevNames;  // DEVNAMES
    HDC hDC;
    DWORD Flags = 0;
};

// The head of a device-names block: where each name starts, counted from the block's start.
struct DEVNAMES {
    UINT wDriverOffset = 0;
    UINT wDeviceOffset = 0;
    UINT wOutputOffset = 0;
    UINT wDefault = 0;  // DN_DEFAULTPRN for the printer of WIN.INI's "device=" line
};
inline constexpr UINT DN_DEFAULTPRN = 0x0001;

// TRUE with the blocks filled; FALSE when the dialog was cancelled (CommDlgExtendedError 0) or
// failed (PDERR_NODEFAULTPRN: no printer; PDERR_RETDEFFAILURE: PD_RETURNDEFAULT with blocks
// given; CDERR_STRUCTSIZE; CDERR_INITIALIZATION without either flag).
BOOL PrintDlg(PRINTDLG* record);

// The ids of Printer Setup's controls.
namespace print_setup_id {
inline constexpr int kPortrait = 1056;
inline constexpr int kLandscape = 1057;
inline constexpr int kPrinters = 1136;
inline constexpr int kPapers = 1137;
}  // namespace print_setup_id

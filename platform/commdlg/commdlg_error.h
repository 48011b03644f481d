// The reason the last common dialog call of the program failed (0 when it was cancelled or
// succeeded), as the common dialog functions report it.
#pragma once

#include "platform/base/wintypes.h"

inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
inline constexpr DWORD CDERR_MEMALLOCFAILURE = 0x0009;
inline constexpr DWORD PDERR_NODEFAULTPRN = 0x1008;
inline constexpr DWORD PDERR_RETDEFFAILURE = 0x100C;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

DWORD CommDlgExtendedError();

namespace platform::commdlg {

// Sets what CommDlgExtendedError answers next.
void SetExtendedError(DWORD error);

}  // namespace platform::commdlg

// Private: BWCC's window classes.
#pragma once

#include "platform/base/wintypes.h"

namespace bwcc {

// Registers "BorBtn", "BorStatic", "BorShade" and "BorDlg" for the library's instance.
void RegisterClasses(HINSTANCE library);
void RegisterButtonClass(HINSTANCE library);
void RegisterStaticClass();
void RegisterShadeClass();

}  // namespace bwcc

// Private: the layer's own dialog templates of the common dialogs, in the module "COMMDLG", for
// callers that bring no template of their own.
#pragma once

#include "platform/base/wintypes.h"

namespace platform::commdlg {

inline constexpr char kCommonDialogModule[] = "COMMDLG";
inline constexpr WORD kOpenTemplate = 1536;
inline constexpr WORD kSaveTemplate = 1537;
inline constexpr WORD kPrinterSetupTemplate = 1539;

HINSTANCE CommonDialogInstance();

}  // namespace platform::commdlg

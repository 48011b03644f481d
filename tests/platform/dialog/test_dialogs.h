// Ids of the test program's dialog templates: "SETT", shaped like a settings dialog, and "SIZE",
// two edits and OK.
#pragma once

namespace test_dialog {
inline constexpr int kWidth = 104, kHeight = 105, kMarkers = 109, kUseBitmap = 111, kRestore = 106, kByColour = 108,
                     kByBrightness = 112, kMethod = 113, kFiles = 120, kLabel = 200, kName = 130, kKeep = 131;
}  // namespace test_dialog

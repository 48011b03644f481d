// What a user does to a file dialog, done through the dialog's own messages, and what it shows.
#pragma once

#include <string>
#include <vector>

#include "platform/base/wintypes.h"

namespace test_file_dialog {

// Types the text into the file name edit and presses OK.
void TypeAndOk(HWND dialog, const std::string& text);
// The control's notification, as a user's action on it sends it.
void Notify(HWND dialog, int id, WORD code);
// Selects an entry of a list or combo control and notifies the dialog as a user's choice does.
void Choose(HWND dialog, int id, int index);
// Double-clicks the entry of a list box at that index, as a user would.
void DoubleClick(HWND dialog, int id, int index);

std::string ItemText(HWND dialog, int id);
// The entries of a list box or combo box.
std::vector<std::string> ListEntries(HWND dialog, int id);
int ListSelection(HWND dialog, int id);
int ComboSelection(HWND dialog, int id);

}  // namespace test_file_dialog

// The layer's seam for tests: what a user does to windows, menus and message boxes, done
// through the same Qt paths a real click takes, and pictures of windows. The programs' own code
// never uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/gdi/surface.h"

namespace platform::user::automation {

// A message box or dialog of the layer as it was about to be shown: its kind ("MessageBox",
// "BWCCMessageBox", or a dialog's name), owner, text, caption and style.
struct BoxShown {
    std::string kind;
    HWND owner;
    std::string text;
    std::string caption;
    UINT style = 0;
};

// The responder answers in the user's place with the button's result (IDOK, IDYES ...); with
// none set the box waits for a real user. Every box is recorded, answered or not.
using Responder = std::function<int(const BoxShown&)>;
void SetResponder(Responder responder);
// For tools without a user: every box is written to standard error as "CAPTION: TEXT" and
// answered Yes (or OK).
void AnswerBoxesOnStandardError();
const std::vector<BoxShown>& BoxesShown();
void ClearBoxesShown();
// For the layer's boxes and dialogs: records the box and gives the responder's answer, or
// nothing when a user must answer.
std::optional<int> Respond(const BoxShown& box);

// The message box that waits for a real user (no responder): its text as shown (line breaks as
// "\n"), and pressing its button with the given answer; nothing and false when none is open.
std::optional<std::string> OpenBoxText();
// Where it stands on the screen.
std::optional<RECT> OpenBoxRect();
bool PressOpenBoxButton(int answer);
bool SaveOpenBoxScreenshot(const std::string& png_path);

// Clicks the close button of a top-level window or MDI child.
void ClickClose(HWND window);
// Opens the popup at the position of the window's menu bar (WM_INITMENUPOPUP reaches the
// window) and chooses the item with the command id in it, as a user would; false when the item
// is not there or is grayed.
bool ChooseMenuItem(HWND window, int popup_position, UINT command);
// The user's mouse and keyboard on a window's client area, through Qt's events: the button is
// MK_LBUTTON, MK_RBUTTON or 0 for a move; key_states add MK_SHIFT and MK_CONTROL (and the
// buttons held during a move). Keys are virtual key codes (letters, digits, Escape, Enter,
// F1 to F12), with MK_SHIFT and MK_CONTROL held as key_states say.
enum class MouseAction { Move, Press, Release, DoubleClick };
void SendMouse(HWND window, MouseAction action, int x, int y, WPARAM button, WPARAM key_states);
void SendKey(HWND window, int virtual_key, bool down, WPARAM key_states = 0);

// The user's click on a window's scroll bar (SB_HORZ or SB_VERT): a line or page step (SB_LINEUP
// ... SB_PAGEDOWN) or a drag of the thumb to the position, let go there (SB_THUMBPOSITION).
void ScrollBarAction(HWND window, int bar, WPARAM code, int position);

// Moves the highlight onto the item with the command id in the popup at the position of the
// window's menu bar, as the user's pointer does (WM_MENUSELECT reaches the window), and closes
// the menu again when close is set.
bool HighlightMenuItem(HWND window, int popup_position, UINT command, bool close);

// Runs Qt's pending events once, as a pump does when the queue is empty.
void ProcessPendingEvents();

// Writes a picture of the window as it shows on the screen (its frame's menu bar, MDI children
// and controls included) to a PNG file; false when it cannot.
bool SaveScreenshot(HWND window, const std::string& png_path);
// The same picture as RGB pixels; 0 x 0 when there is none.
gdi::RgbSurface Screenshot(HWND window);
// The colour (0x00RRGGBB) of a pixel of the window's client area as it shows, or 0xFFFFFFFF
// outside it.
std::uint32_t ShownPixel(HWND window, int x, int y);
// The width and height of the window's backing store: 0 x 0 before its first paint.
std::pair<int, int> BackingStoreSize(HWND window);

// The clipboard as other programs see it: another program puts an RGB image there, and the RGB
// image there now (0 x 0 when there is none).
void PutImageOnClipboard(const gdi::RgbSurface& image);
gdi::RgbSurface ClipboardImage();

}  // namespace platform::user::automation

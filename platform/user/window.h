// Windows of the layer: classes, creation and destruction, showing, placement, texts, enabling,
// focus and the relations between windows. A window is known by its 16-bit handle; top-level
// windows and MDI children are real Qt windows, child windows live inside their parent.
// Coordinates follow the platform: a window rectangle is in screen coordinates and includes the
// frame, a client rectangle starts at (0, 0).
#pragma once

#include "platform/base/wintypes.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

// The record whose address WM_CREATE carries in its second parameter.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// Classes. Names compare without regard to case; a second registration of a name fails (0).
ATOM RegisterClass(const WNDCLASS* window_class);
BOOL GetClassInfo(HINSTANCE instance, const char* class_name, WNDCLASS* window_class);
int GetClassName(HWND window, char* buffer, int size);
// The class cursor, background brush or icon (GCW_HCURSOR ...), and setting them.
inline constexpr int GCW_HBRBACKGROUND = -10;
inline constexpr int GCW_HCURSOR = -12;
inline constexpr int GCW_HICON = -14;
inline constexpr int GCW_STYLE = -26;
WORD GetClassWord(HWND window, int index);
WORD SetClassWord(HWND window, int index, WORD value);

// Creation sends WM_CREATE (a result of -1 refuses the window), then WM_SIZE and WM_MOVE, and
// shows the window when the style has WS_VISIBLE (maximised with WS_MAXIMIZE). For a child
// window the menu argument is its control id.
HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindow(const char* class_name, const char* window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Sends WM_DESTROY to the window and then to its children, destroys the children first and
// WM_NCDESTROY last; the handle is invalid afterwards.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// Returns whether the window was visible before. Sends WM_SHOWWINDOW and, when the state
// changes the size, WM_SIZE (SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_RESTORED).
BOOL ShowWindow(HWND window, int show_state);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);

// Placement in the parent's client coordinates (screen coordinates for top-level windows),
// outer size. Sends WM_MOVE and WM_SIZE when they change; repaint invalidates the window.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags);
void GetWindowRect(HWND window, RECT* rect);
void GetClientRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
// The desktop: a window as large as the display, parent of no window of the program.
HWND GetDesktopWindow();

// Relations. A top-level window has no parent (0).
HWND GetParent(HWND window);
HWND SetParent(HWND child, HWND new_parent);
HWND GetWindow(HWND window, UINT relation);
BOOL IsChild(HWND parent, HWND window);
int GetDlgCtrlID(HWND window);
HWND GetDlgItem(HWND parent, int id);

// Texts: the caption of a top-level window or MDI child, the text of a control.
void SetWindowText(HWND window, const char* text);
int GetWindowText(HWND window, char* buffer, int size);
int GetWindowTextLength(HWND window);

// Enabling sends WM_ENABLE; a disabled window gets no mouse and keyboard input.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Focus: sends WM_KILLFOCUS to the window that loses it and WM_SETFOCUS to the one that gets it;
// returns the window that had it.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);

// The per-window slots (GWL_STYLE, GWL_WNDPROC, GWW_ID, GWL_USERDATA ...), and at offsets of 0 and
// above the extra bytes of the class's cbWndExtra. Changing GWL_WNDPROC subclasses the window;
// the previous procedure is returned.
LPARAM GetWindowLong(HWND window, int index);
LPARAM SetWindowLong(HWND window, int index, LPARAM value);

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The default processing of every message a window procedure does not handle itself:
// WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE (unless the system menu's Close is grayed), WM_CLOSE
// destroys the window, WM_PAINT validates, WM_ERASEBKGND fills with the class brush, texts ...
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

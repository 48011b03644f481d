// TWindow: the framework's window object. It owns a window of the layer (HWindow) made from its
// creation attributes and window class, receives that window's messages through its response
// table, and owns the child window objects made with it as parent.
//
// Creation: Create() registers the class (GetClassName, GetWindowClass) when needed, makes the
// window, and runs SetupWindow while the window is being created; SetupWindow creates the child
// windows. Closing: WM_CLOSE asks CanClose; a main window then ends the application, any other
// window is destroyed and its object deleted (ShutDownWindow). Painting: WM_PAINT calls Paint;
// with a scroller, Paint draws in view coordinates, offset by position x unit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"
#include "platform/owl/event_handler.h"
#include "platform/owl/geometry.h"
#include "platform/owl/res_id.h"
#include "platform/user/window.h"

class TApplication;
class TModule;
class TScroller;
class TDC;
class TPaintDC;

// The creation attributes of a window.
struct TWindowAttr {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Id = 0;
    std::optional<TResId> Menu;  // a frame's menu resource
    void* Param = nullptr;
};

class TWindow : public TEventHandler {
public:
    // A null module means the application's.
    TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    static const TResponseTable<TWindow> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Makes the window (and, through SetupWindow, its children); false when it cannot be made.
    virtual bool Create();
    virtual bool CanClose();
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    virtual const char* GetClassName();
    virtual void GetWindowClass(WNDCLASS& window_class);
    // Handles one message: WM_COMMAND by routing, the rest by the response table, then the
    // default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT DefaultProcessing();

    // Closes the window as its user would: CanClose first.
    virtual void CloseWindow(int result = 0);
    // Destroys the window and deletes this object.
    void ShutDownWindow(int result = 0);
    // Destroys the window; the object stays.
    virtual void Destroy(int result = 0);

    TWindowAttr Attr;
    HWND HWindow;
    TWindow* Parent;
    TScroller* Scroller = nullptr;  // owned; deleted with the window object
    char* Title = nullptr;          // owned copy of the window's title

    // The window's module: the one it was given, else the application.
    TModule* GetModule() const;
    TApplication* GetApplication() const;
    HWND GetHandle() const { return HWindow; }
    operator HWND() const { return HWindow; }
    const std::vector<TWindow*>& Children() const { return children_; }
    TWindow* ChildWithId(int id) const;
    // Makes the object a child of another parent (the window too, when it exists).
    void Reparent(TWindow* new_parent);

    // Thin forms of the platform's window functions on HWindow.
    void Invalidate(bool erase = true);
    void UpdateWindow();
    bool Show(int show_state);
    void SetCaption(const char* title);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    TRect GetClientRect() const;
    TRect GetWindowRect() const;
    bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
    bool EnableWindow(bool enable);
    HWND SetFocus();
    // The window's cursor from now on: the module's cursor resource (a null module: a standard
    // cursor such as IDC_ARROW).
    void SetCursor(TModule* module, TResId cursor);
    // The platform's message box owned by this window; the caption defaults to the
    // application's name.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = 0);

    // Command routing: the objects a command from this window's menu or tool bar visits, in
    // order. A plain window asks itself and then the application.
    virtual void CommandRoute(std::vector<TEventHandler*>& route);
    // Enables or grays the items of a popup menu by asking the command route.
    void EnableMenuCommands(HMENU popup);
    // Idle processing, run by the application's message loop; the base asks the children.
    virtual bool IdleAction(long idle_count);

protected:
    // Runs while the window is being created: the place for set-up that needs HWindow. The
    // base creates the child windows.
    virtual void SetupWindow();
    // The platform's default window procedure for this kind of window.
    virtual LRESULT DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam);
    // Makes the window of the layer; MDI children and dialogs are made differently.
    virtual HWND PerformCreate();
    // WM_COMMAND: a control's notification or a command.
    virtual LRESULT EvCommand(UINT id, HWND control, UINT notify_code);
    // The window's handle went away (WM_NCDESTROY).
    virtual void Detached() {}

    void EvPaint();
    void PaintScrolled(TPaintDC& dc, const TRect& invalid);
    void EvSize(UINT size_type, TSize& size);
    void EvHScroll(UINT code, UINT position, HWND control);
    void EvVScroll(UINT code, UINT position, HWND control);
    void EvClose();
    void EvDestroy();
    void EvInitMenuPopup(HMENU popup, UINT index, bool system_menu);

    // The owner of the layer's window procedure for framework windows.
    friend LRESULT FrameworkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);

private:
    void CreateChildren();

    TModule* module_;
    std::vector<TWindow*> children_;
    std::string class_name_;
};

LRESULT FrameworkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The framework object that owns a window of the layer, or null.
TWindow* GetWindowPtr(HWND window);

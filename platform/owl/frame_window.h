// TFrameWindow: a top-level window with a menu, an icon and, optionally, a client window that
// fills its client area. Its commands go to itself, then to the client window, then to the
// application. The exit command (CM_EXIT) closes the main window. The frame passes the keyboard
// focus on: to the window inside it that had the focus when it was last deactivated, else to the
// client window.
#pragma once

#include "platform/owl/window.h"

inline constexpr UINT CM_EXIT = 24310;

// A menu resource with the group counts of its popups (File, Edit, Container, Object, Window,
// Help); the frame shows the menu as it is.
struct TMenuDescr {
    TMenuDescr(TResId name, int file, int edit, int container, int object, int window,
               int help);
    TResId Name;
    int GroupCount[6];
};

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* client = nullptr,
                 bool shrink_to_client = false, TModule* module = nullptr);

    static const TResponseTable<TFrameWindow> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    TWindow* GetClientWindow() const { return ClientWnd; }
    // Makes the window the client (child of the frame); answers the previous client.
    TWindow* SetClientWindow(TWindow* client);

    bool AssignMenu(TResId menu);
    void SetMenuDescr(const TMenuDescr& descr);
    bool SetIcon(TModule* module, TResId icon);

    void CommandRoute(std::vector<TEventHandler*>& route) override;
    const char* GetClassName() override;

protected:
    void SetupWindow() override;
    void EvSize(UINT size_type, TSize& size);
    void EvActivate(UINT active, bool minimized, HWND other);
    void EvSetFocus(HWND lost);
    void CmExit();
    // Places the client window over the whole client area.
    virtual void LayoutClientWindow();

    TWindow* ClientWnd;
    HWND HWndRestoreFocus;

private:
    HICON icon_;
};

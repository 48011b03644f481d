// The framework's MDI classes. TMDIFrame holds a TMDIClient, which holds the TMDIChild windows.
// A command from the frame's menu goes to the active MDI child first, then to the frame, then
// to the client (which handles the window commands: cascade, tile, arrange icons, close all,
// enabled while children exist) and last to the application. The client lists its children at
// the end of the frame's window menu: the popup that holds the cascade command.
#pragma once

#include "platform/owl/frame_window.h"

inline constexpr UINT CM_CASCADECHILDREN = 24361;
inline constexpr UINT CM_TILECHILDREN = 24362;
inline constexpr UINT CM_ARRANGEICONS = 24364;
inline constexpr UINT CM_CLOSECHILDREN = 24365;

class TMDIChild;

class TMDIClient : public TWindow {
public:
    explicit TMDIClient(TModule* module = nullptr);

    static const TResponseTable<TMDIClient> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    bool Create() override;
    // The active child's object, or null.
    TMDIChild* GetActiveMDIChild() const;
    // Closes every child that agrees (CanClose); false when one refused.
    bool CloseChildren();

    void CmCascadeChildren();
    void CmTileChildren();
    void CmArrangeIcons();
    void CmCloseChildren();

private:
    void CeChildrenExist(TCommandEnabler& enabler);
};

class TMDIFrame : public TFrameWindow {
public:
    TMDIFrame(const char* title, TResId menu, TMDIClient& client, TModule* module = nullptr);

    TMDIClient* GetClientWindow() const { return static_cast<TMDIClient*>(ClientWnd); }
    void CommandRoute(std::vector<TEventHandler*>& route) override;
    const char* GetClassName() override { return "OwlMDIFrame"; }

protected:
    LRESULT DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class TMDIChild : public TFrameWindow {
public:
    TMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* client = nullptr, bool shrink_to_client = false,
              TModule* module = nullptr);

    void Destroy(int result = 0) override;
    const char* GetClassName() override { return "OwlMDIChild"; }

protected:
    HWND PerformCreate() override;
    LRESULT DefWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;
};

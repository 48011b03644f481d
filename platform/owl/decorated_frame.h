// TDecoratedFrame: a frame with decorations (tool bars, status bars) inserted at its top, left,
// right or bottom edge, laid out around its client window. With menu tracking on, while a menu
// is open the status bar's hint text is the string resource numbered like the highlighted item
// (empty when there is none), and the hint is removed when the menu closes.
#pragma once

#include <map>

#include "platform/owl/frame_window.h"

class TStatusBar;

class TDecoratedFrame : public TFrameWindow {
public:
    enum TLocation { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool track_menu_selection = false,
                    TModule* module = nullptr);

    static const TResponseTable<TDecoratedFrame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Inserts the decoration (a child window) at the edge, or moves it there.
    void Insert(TWindow& decoration, TLocation location = Top);
    // Places the decorations and the client window anew.
    void Layout();
    TLocation LocationOf(const TWindow& decoration) const;
    const char* GetClassName() override { return "OwlDecoratedFrame"; }

protected:
    void LayoutClientWindow() override;
    void EvMenuSelect(UINT item, UINT flags, HMENU menu);

private:
    TStatusBar* StatusBar() const;

    bool track_menu_selection_;
    std::vector<std::pair<TWindow*, TLocation>> decorations_;  // in insertion order
};

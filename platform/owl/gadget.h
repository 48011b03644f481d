// Gadgets: the parts of a tool bar or status bar. A gadget has an id, a border, a place in its
// window and a size it wants; button gadgets show a glyph bitmap and issue their command when
// clicked, separators leave room, text gadgets show a text.
#pragma once

#include <string>

#include "platform/base/wintypes.h"
#include "platform/owl/geometry.h"
#include "platform/owl/res_id.h"

class TGadgetWindow;

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };

    explicit TGadget(int id = 0, TBorderStyle border = None);
    virtual ~TGadget() = default;
    TGadget(const TGadget&) = delete;
    TGadget& operator=(const TGadget&) = delete;

    int GetId() const { return id_; }
    // The size the gadget wants when its window tiles horizontally or vertically; 0 in the
    // other direction means "as thick as the window".
    virtual TSize DesiredSize(bool horizontal, HDC dc) const;
    virtual void Paint(HDC dc) const;
    // The gadget joined a window, or its window was made; may run more than once.
    virtual void Inserted() {}

    void SetEnabled(bool enabled);
    bool GetEnabled() const { return enabled_; }

    TBorderStyle Border;
    TRect Bounds;  // in the window's client coordinates, set by the window's layout
    TGadgetWindow* Window = nullptr;

protected:
    void PaintBorder(HDC dc) const;

private:
    int id_;
    bool enabled_ = true;
};

class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size = 6);
    TSize DesiredSize(bool horizontal, HDC dc) const override;

private:
    int size_;
};

class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };

    // The glyph is the bitmap resource of the window's module, loaded when the gadget is
    // inserted (each button its own copy).
    TButtonGadget(TResId glyph, int id, TType type = Command, bool enabled = false,
                  TState state = Up, bool shared_glyph = false);
    ~TButtonGadget() override;

    TSize DesiredSize(bool horizontal, HDC dc) const override;
    void Paint(HDC dc) const override;
    void Inserted() override;

    void SetPressed(bool pressed);
    bool IsPressed() const { return pressed_; }
    TState GetButtonState() const { return state_; }

private:
    TResId glyph_name_;
    HBITMAP glyph_;
    TState state_;
    bool pressed_ = false;
};

class TTextGadget : public TGadget {
public:
    // Room for `chars` average characters (0: it takes what the window has left).
    TTextGadget(int id = 0, TBorderStyle border = Recessed, int chars = 10, const char* text = nullptr);
    TSize DesiredSize(bool horizontal, HDC dc) const override;
    void Paint(HDC dc) const override;

    void SetText(const char* text);
    const std::string& GetText() const { return text_; }
    int Chars() const { return chars_; }
    // Shown in gray when false (a mode indicator that is off).
    bool Lit = true;

private:
    int chars_;
    std::string text_;
};

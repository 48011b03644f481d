// The framework's control objects. A control is either made by its parent with a position and
// size (created with the parent's window), or stands for a control of the parent dialog's
// template, given by its id (it takes that control's window when the dialog is set up).
#pragma once

#include <string>

#include "platform/controls/controls.h"
#include "platform/owl/window.h"

class TControl : public TWindow {
public:
    // A control made by the parent: class, text, id, place and style bits beyond WS_CHILD and
    // WS_VISIBLE.
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module = nullptr);
    // The parent dialog's control with this id.
    TControl(TWindow* parent, int resource_id, TModule* module = nullptr);
    ~TControl() override;

    bool Create() override;
    bool IsFromResource() const { return from_resource_; }

    // The control's text, at most size - 1 characters; and setting it.
    int GetText(char* buffer, int size) const;
    void SetText(const char* text);

protected:
    // The control's window class ("BUTTON", "BorBtn" ...).
    virtual const char* ControlClassName() = 0;

private:
    bool from_resource_ = false;
};

class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool is_default = false,
            TModule* module = nullptr);
    TButton(TWindow* parent, int resource_id, TModule* module = nullptr) : TControl(parent, resource_id, module) {}

protected:
    const char* ControlClassName() override { return "BUTTON"; }
};

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module = nullptr);
    TCheckBox(TWindow* parent, int resource_id, TModule* module = nullptr) : TControl(parent, resource_id, module) {}

    UINT GetCheck() const;
    void SetCheck(UINT check);
    void Check() { SetCheck(1); }
    void Uncheck() { SetCheck(0); }

protected:
    const char* ControlClassName() override { return "BUTTON"; }
};

class TRadioButton : public TCheckBox {
public:
    TRadioButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module = nullptr);
    TRadioButton(TWindow* parent, int resource_id, TModule* module = nullptr) : TCheckBox(parent, resource_id, module) {}
};

class TGroupBox : public TControl {
public:
    TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module = nullptr);
    TGroupBox(TWindow* parent, int resource_id, TModule* module = nullptr) : TControl(parent, resource_id, module) {}

protected:
    const char* ControlClassName() override { return "BUTTON"; }
};

class TStatic : public TControl {
public:
    // A text limit of 0 means none; a longer text is cut to the limit.
    TStatic(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT text_limit = 0,
            TModule* module = nullptr);
    TStatic(TWindow* parent, int resource_id, UINT text_limit = 0, TModule* module = nullptr);

    void SetText(const char* text);

    UINT TextLimit;

protected:
    const char* ControlClassName() override { return "STATIC"; }
};

class TEdit : public TStatic {
public:
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT text_limit = 0,
          TModule* module = nullptr);
    TEdit(TWindow* parent, int resource_id, UINT text_limit = 0, TModule* module = nullptr);

protected:
    const char* ControlClassName() override { return "EDIT"; }
    void SetupWindow() override;
};

class TListBox : public TControl {
public:
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    TListBox(TWindow* parent, int resource_id, TModule* module = nullptr) : TControl(parent, resource_id, module) {}

    int AddString(const char* text);
    void ClearList();
    int GetCount() const;
    int GetSelIndex() const;
    int SetSelIndex(int index);
    int GetString(char* buffer, int index) const;

protected:
    const char* ControlClassName() override { return "LISTBOX"; }
    // The control's numbers for the string-list messages.
    virtual const StringListMessages& Messages() const { return kListBoxMessages; }
};

class TComboBox : public TListBox {
public:
    TComboBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    TComboBox(TWindow* parent, int resource_id, TModule* module = nullptr) : TListBox(parent, resource_id, module) {}

protected:
    const char* ControlClassName() override { return "COMBOBOX"; }
    const StringListMessages& Messages() const override { return kComboBoxMessages; }
};

// BWCC's push button ("BorBtn") and static text ("BorStatic") made in code.
class TBButton : public TButton {
public:
    using TButton::TButton;

protected:
    const char* ControlClassName() override { return "BorBtn"; }
};

class TBStatic : public TStatic {
public:
    using TStatic::TStatic;

protected:
    const char* ControlClassName() override { return "BorStatic"; }
};

/*
 * Wraps the standard controls as window objects. Constructors only fill in Attr; the window comes
 * later, when Create makes a new one or finds the one a dialog template already made. After that
 * the methods talk to the control by window messages, so they need a valid HWindow.
 */
#include "platform/owl/control.h"

#include <string>

#include "platform/controls/controls.h"
#include "platform/owl/application.h"
#include "platform/owl/module.h"
#include "platform/user/message_queue.h"

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h, TModule* module)
    : TWindow(parent, title, module)
{
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

// Stands for a control of a dialog template: no position or style is set, since the existing
// window has its own.
TControl::TControl(TWindow* parent, int resource_id, TModule* module)
    : TWindow(parent, nullptr, module), from_resource_(true)
{
    Attr.Id = resource_id;
}

TControl::~TControl()
{
    // A template's control belongs to its dialog; a window no longer this object's is not ours.
    if (HWindow && (from_resource_ || GetWindowPtr(HWindow) != this))
        HWindow = HWND();
}

bool TControl::Create()
{
    // A second call changes nothing and does not run SetupWindow again.
    if (HWindow)
        return true;
    const HWND parent = Parent != nullptr ? Parent->HWindow : HWND();
    HWND made;
    if (from_resource_) {
        // The parent dialog's window must exist by now, or there is nothing to find.
        made = GetDlgItem(parent, Attr.Id);
    } else {
        platform::controls::RegisterControlClasses();
        // For a child window the menu argument carries the control's id, cut to 16 bits: -1
        // becomes 65535.
        made = CreateWindowEx(Attr.ExStyle, ControlClassName(), Title, Attr.Style, Attr.X, Attr.Y, Attr.W, Attr.H,
                              parent, HMENU(static_cast<WORD>(Attr.Id)), GetModule()->GetInstance(), Attr.Param);
    }
    if (!made)
        return false;
    // Attach comes before SetupWindow, whose overrides send messages to HWindow.
    Attach(made);
    SetupWindow();
    return true;
}

int TControl::GetText(char* buffer, int size) const
{
    return GetWindowText(HWindow, buffer, size);
}

void TControl::SetText(const char* text)
{
    SetWindowText(HWindow, text != nullptr ? text : "");
}

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool is_default,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | (is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

TCheckBox::TCheckBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | BS_AUTOCHECKBOX;
}

UINT TCheckBox::GetCheck() const
{
    return static_cast<UINT>(::SendMessage(HWindow, BM_GETCHECK, 0, 0));
}

void TCheckBox::SetCheck(UINT check)
{
    ::SendMessage(HWindow, BM_SETCHECK, check, 0);
}

TRadioButton::TRadioButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TCheckBox(parent, id, text, x, y, w, h, module)
{
    // The button kind is a number in the low four bits, not a set of flags. Adding the radio kind
    // 9 to the check box's 3 would give 11, another kind, so the old one is cleared first.
    Attr.Style = (Attr.Style & ~0x0Fu) | BS_AUTORADIOBUTTON;
}

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style |= BS_GROUPBOX;
}

TStatic::TStatic(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT text_limit,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module), TextLimit(text_limit)
{
    Attr.Style |= SS_LEFT;
}

TStatic::TStatic(TWindow* parent, int resource_id, UINT text_limit, TModule* module)
    : TControl(parent, resource_id, module), TextLimit(text_limit)
{
}

void TStatic::SetText(const char* text)
{
    std::string shown(text != nullptr ? text : "");
    // The limit counts the terminating null: with 10, nine characters stay and a tenth is cut. A
    // limit of 0 means none.
    if (TextLimit > 0 && shown.size() >= TextLimit)
        shown.resize(TextLimit - 1);
    TControl::SetText(shown.c_str());
}

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT text_limit, TModule* module)
    : TStatic(parent, id, text, x, y, w, h, text_limit, module)
{
    // Clears the low 16 bits, which hold styles particular to the control class, so that static
    // styles are not read as edit styles. WS_CHILD and WS_VISIBLE lie above them and stay.
    Attr.Style = (Attr.Style & ~0xFFFFu) | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
}

TEdit::TEdit(TWindow* parent, int resource_id, UINT text_limit, TModule* module)
    : TStatic(parent, resource_id, text_limit, module)
{
}

void TEdit::SetupWindow()
{
    TStatic::SetupWindow();
    // EM_LIMITTEXT counts characters without the null, hence one less, which holds typing to the
    // same length as SetText.
    if (TextLimit > 0)
        ::SendMessage(HWindow, EM_LIMITTEXT, static_cast<WPARAM>(TextLimit - 1), 0);
}

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
}

int TListBox::AddString(const char* text)
{
    // The message number comes from Messages() rather than a fixed list box constant, as in the
    // other list methods; TComboBox inherits them all.
    return static_cast<int>(::SendMessage(HWindow, Messages().add, 0, reinterpret_cast<LPARAM>(text)));
}

void TListBox::ClearList()
{
    ::SendMessage(HWindow, Messages().reset, 0, 0);
}

int TListBox::GetCount() const
{
    return static_cast<int>(::SendMessage(HWindow, Messages().count, 0, 0));
}

int TListBox::GetSelIndex() const
{
    return static_cast<int>(::SendMessage(HWindow, Messages().get_selection, 0, 0));
}

int TListBox::SetSelIndex(int index)
{
    return static_cast<int>(::SendMessage(HWindow, Messages().set_selection, static_cast<WPARAM>(index), 0));
}

// No size is passed on, so the buffer must have room for the whole item and its null.
int TListBox::GetString(char* buffer, int index) const
{
    return static_cast<int>(
        ::SendMessage(HWindow, Messages().get_text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module)
    : TListBox(parent, id, x, y, w, h, module)
{
    // Assigned whole rather than added to, which drops the border, scroll bar and notify styles
    // set by the list box constructor.
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST;
}

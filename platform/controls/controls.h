// The standard controls of dialogs and windows: buttons, edits, statics, list boxes and combo
// boxes, each a window class of the layer backed by a Qt widget. Their styles, messages and
// notification codes are those of the 16-bit platform. A user's action on a control posts its
// notification (WM_COMMAND with the id, and the control and code in the second parameter) to
// the parent; messages the program sends act at once and notify nobody, except a double click
// sent to a list box, which sends LBN_DBLCLK as the platform does.
#pragma once

#include "platform/base/wintypes.h"

namespace platform::controls {
// Registers the classes "BUTTON", "EDIT", "STATIC", "LISTBOX" and "COMBOBOX"; later calls do
// nothing. The program entry and the dialog functions call it.
void RegisterControlClasses();
}  // namespace platform::controls

// Buttons.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
inline constexpr UINT BM_GETCHECK = 0x0400;
inline constexpr UINT BM_SETCHECK = 0x0401;
inline constexpr UINT BM_GETSTATE = 0x0402;
inline constexpr UINT BM_SETSTATE = 0x0403;
inline constexpr UINT BM_SETSTYLE = 0x0404;
inline constexpr WORD BN_DOUBLECLICKED = 5;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// Edits.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_LOWERCASE = 0x0010;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_OEMCONVERT = 0x0400;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr UINT EM_GETSEL = 0x0400;
inline constexpr UINT EM_SETSEL = 0x0401;
inline constexpr UINT EM_LIMITTEXT = 0x0415;
// A control's answer to WM_GETDLGCODE; DLGC_HASSETSEL: the dialog selects its text when it gives
// it the focus.
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;

// Statics.
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_BLACKRECT = 0x4;
inline constexpr DWORD SS_GRAYRECT = 0x5;
inline constexpr DWORD SS_WHITERECT = 0x6;
inline constexpr DWORD SS_BLACKFRAME = 0x7;
inline constexpr DWORD SS_GRAYFRAME = 0x8;
inline constexpr DWORD SS_WHITEFRAME = 0x9;
inline constexpr DWORD SS_SIMPLE = 0xB;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
inline constexpr DWORD SS_NOPREFIX = 0x80;

// List boxes.
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr UINT LB_ADDSTRING = 0x0401;
inline constexpr UINT LB_INSERTSTRING = 0x0402;
inline constexpr UINT LB_DELETESTRING = 0x0403;
inline constexpr UINT LB_RESETCONTENT = 0x0405;
inline constexpr UINT LB_SETCURSEL = 0x0407;
inline constexpr UINT LB_GETCURSEL = 0x0409;
inline constexpr UINT LB_GETTEXT = 0x040A;
inline constexpr UINT LB_GETTEXTLEN = 0x040B;
inline constexpr UINT LB_GETCOUNT = 0x040C;
inline constexpr UINT LB_SELECTSTRING = 0x040D;
inline constexpr UINT LB_GETTOPINDEX = 0x040F;
inline constexpr UINT LB_FINDSTRING = 0x0410;
inline constexpr UINT LB_SETTOPINDEX = 0x0418;
inline constexpr UINT LB_GETITEMDATA = 0x041A;
inline constexpr UINT LB_SETITEMDATA = 0x041B;
inline constexpr UINT LB_GETITEMHEIGHT = 0x0422;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x0423;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;

// Combo boxes.
inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;
inline constexpr UINT CB_ADDSTRING = 0x0403;
inline constexpr UINT CB_DELETESTRING = 0x0404;
inline constexpr UINT CB_GETCOUNT = 0x0406;
inline constexpr UINT CB_GETCURSEL = 0x0407;
inline constexpr UINT CB_GETLBTEXT = 0x0408;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0409;
inline constexpr UINT CB_INSERTSTRING = 0x040A;
inline constexpr UINT CB_RESETCONTENT = 0x040B;
inline constexpr UINT CB_FINDSTRING = 0x040C;
inline constexpr UINT CB_SELECTSTRING = 0x040D;
inline constexpr UINT CB_SETCURSEL = 0x040E;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WORD CBN_SELCHANGE = 1;

// The messages that list boxes and combo boxes share, in each one's numbering.
struct StringListMessages {
    UINT add, insert, remove, reset, count, set_selection, get_selection, get_text, get_text_length, find_prefix,
        select_prefix;
    DWORD sort_style;
};
inline constexpr StringListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,   LB_SETCURSEL,
    LB_GETCURSEL, LB_GETTEXT,      LB_GETTEXTLEN,   LB_FINDSTRING,   LB_SELECTSTRING, LBS_SORT};
inline constexpr StringListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,   CB_SETCURSEL,
    CB_GETCURSEL, CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_FINDSTRING,   CB_SELECTSTRING, CBS_SORT};

// TTolvarinWnd: the frame window, its layout and toolbar, closing, and the frame's own messages.
#include <algorithm>

#include "common/messages.h"
#include "common/status_message.h"
#include "common/welcome.h"
#include "figures/numbelor.h"
#include "main/app/tolvarin_commands.h"
#include "main/app/tolvarin_wnd.h"
#include "main/engine/velk_patt.h"
#include "main/print/printer_int.h"
#include "platform/gdi/gdi.h"
#include "platform/help/winhelp.h"
#include "platform/owl/control.h"
#include "platform/owl/dc.h"
#include "platform/owl/gauge.h"
#include "platform/owl/module.h"
#include "platform/owl/window_events.h"
#include "platform/resource/load_resources.h"
#include "platform/user/menu.h"
#include "platform/user/system_colours.h"

namespace {

constexpr int kStripHeight = 40;  // toolbar and status area above the MDI client
constexpr int kButtonTop = 2;
constexpr int kButtonSize = 32;
constexpr int kButtonStep = 33;
// Exit lands at 630 - 33 = 597 and Help to its left at 564.
constexpr int kRightEdge = 630;   // Help and Exit are placed from it

// A toolbar button, its place and the menu command whose frame handler it runs (0: a handler of
// its own). In the order the buttons are made.
struct ToolbarButton {
    int id;
    int x;
    UINT command;
};
// The first eight buttons stand 33 pixels apart, so Print is at 2 + 7 * 33 = 233 and Stop follows
// at the next step, 266. The order also fixes the indexes in Buttons: Stop is left out there,
// which makes Exit number 8 and Help number 9.
constexpr ToolbarButton kToolbar[] = {
    {IDB_OPEN, 2 + 0 * kButtonStep, CM_FILEOPEN},
    {IDB_SAVE, 2 + 1 * kButtonStep, CM_FILESAVE},
    {IDB_ZOOMIN, 2 + 2 * kButtonStep, CM_ZOOMIN},
    {IDB_ZOOMOUT, 2 + 3 * kButtonStep, CM_ZOOMOUT},
    {IDB_MAKEVELKS, 2 + 4 * kButtonStep, CM_MAKEVELKS},
    {IDB_PLAYMOVIE, 2 + 5 * kButtonStep, CM_PLAYMOVIE},
    {IDB_COPY, 2 + 6 * kButtonStep, CM_EDITCOPY},
    {IDB_PRINT, 2 + 7 * kButtonStep, CM_PRINT},
    {IDB_STOP, 266, 0},
    {IDB_EXIT, kRightEdge - 1 * kButtonStep, 0},
    {IDB_HELP, kRightEdge - 2 * kButtonStep, CM_HELPINDEX},
};

// Gives 0 both for a button with a handler of its own and for an id that is not in the table.
UINT CommandOfButton(int id)
{
    const auto found = std::find_if(std::begin(kToolbar), std::end(kToolbar),
                                    [id](const ToolbarButton& button) { return button.id == id; });
    return found != std::end(kToolbar) ? found->command : 0;
}

// Any notification of the toolbar button runs the frame's handler of its menu command.
TResponseEntry RunsCommand(int button)
{
    // Looked up once, while the response table is built; the handler carries the command by value.
    // kToolbar is a compile-time constant, so it is ready by then.
    const UINT command = CommandOfButton(button);
    return {.kind = TResponseEntry::Kind::AnyNotification,
            .first_id = static_cast<UINT>(button),
            .last_id = static_cast<UINT>(button),
            .handler = [command](TEventHandler& frame, WPARAM, LPARAM) -> LRESULT {
                frame.DispatchCommand(command);
                return 0;
            }};
}

}  // namespace

// Stop and Exit have command 0 in kToolbar, so they are bound to CmStop and CmExit directly
// instead of through RunsCommand.
const TResponseTable<TTolvarinWnd> TTolvarinWnd::Responses{&TMDIFrame::Responses, {
    RunsCommand(IDB_OPEN),
    RunsCommand(IDB_SAVE),
    RunsCommand(IDB_ZOOMIN),
    RunsCommand(IDB_ZOOMOUT),
    RunsCommand(IDB_MAKEVELKS),
    RunsCommand(IDB_PLAYMOVIE),
    RunsCommand(IDB_COPY),
    RunsCommand(IDB_PRINT),
    RunsCommand(IDB_HELP),
    owl::OnCommand(CM_MAKEVELKS, &TTolvarinWnd::CmMakeVelks),
    owl::OnCommandRange(CM_MATHFIGURE_FIRST, CM_MATHFIGURE_LAST, &TTolvarinWnd::CmMathFigure),
    owl::OnCommand(CM_MATHVERSION, &TTolvarinWnd::CmMathVersion),
    owl::OnCommand(CM_ZOOMIN, &TTolvarinWnd::CmZoomIn),
    owl::OnCommand(CM_ZOOMOUT, &TTolvarinWnd::CmZoomOut),
    owl::OnCommand(CM_GRAYIMAGE, &TTolvarinWnd::CmGrayImage),
    owl::OnCommandEnable(CM_MAKEVELKS, &TTolvarinWnd::CeNotWhileRunning),
    owl::OnCommandEnable(CM_GRAYIMAGE, &TTolvarinWnd::CeNotWhileRunning),
    owl::OnCommand(CM_PATTERNS, &TTolvarinWnd::CmPatterns),
    owl::OnCommand(CM_COLORTABLE, &TTolvarinWnd::CmColorTable),
    owl::OnCommand(CM_SETTINGS, &TTolvarinWnd::CmSettings),
    owl::OnCommand(CM_PRINT, &TTolvarinWnd::CmPrint),
    owl::OnCommand(CM_PRINTERSETUP, &TTolvarinWnd::CmPrinterSetup),
    owl::OnCommand(CM_EDITMOVIE, &TTolvarinWnd::CmEditMovie),
    owl::OnCommand(CM_PLAYMOVIE, &TTolvarinWnd::CmPlayMovie),
    owl::OnCommand(CM_HELPINDEX, &TTolvarinWnd::CmHelpIndex),
    owl::OnCommand(CM_HELPTOPIC, &TTolvarinWnd::CmHelpTopic),
    owl::OnCommand(CM_GRAPHICSLIB, &TTolvarinWnd::CmGraphicsLib),
    owl::OnCommand(CM_ABOUT, &TTolvarinWnd::CmAbout),
    owl::OnCommand(CM_FILEOPEN, &TTolvarinWnd::CmFileOpen),
    owl::OnCommand(CM_FILESAVE, &TTolvarinWnd::CmFileSave),
    owl::OnCommand(CM_EDITCOPY, &TTolvarinWnd::CmEditCopy),
    owl::OnCommand(CM_EDITPASTE, &TTolvarinWnd::CmEditPaste),
    owl::OnChildNotifyAny(IDB_STOP, &TTolvarinWnd::CmStop),
    owl::OnChildNotifyAny(IDB_EXIT, &TTolvarinWnd::CmExit),
    owl::OnCtlColor(&TTolvarinWnd::EvCtlColor),
    owl::OnSize(&TTolvarinWnd::EvSize),
    owl::OnMessage(WM_STATUSMSG, &TTolvarinWnd::EvStatusMsg),
    owl::OnMessage(WM_COLORWNDCLOSED, &TTolvarinWnd::EvColorWndClosed),
    owl::OnMessage(WM_UPDATEFRAME, &TTolvarinWnd::EvUpdateFrame),
    owl::OnMessage(WM_GETPATTERNS, &TTolvarinWnd::EvGetPatterns),
    owl::OnMessage(WM_SAVECHILD, &TTolvarinWnd::EvSaveChild),
}};

TTolvarinWnd::TTolvarinWnd(const char* title, TResId menu, TWelcome* splash)
    : TMDIFrame(title, std::move(menu), *new TMDIClient), Splash(splash)
{
    int next = 0;
    for (const ToolbarButton& place : kToolbar) {
        auto* button = new TBButton(this, place.id, "*", place.x, kButtonTop, kButtonSize, kButtonSize);
        if (place.id == IDB_STOP)
            StopButton = button;
        else
            Buttons[next++] = button;
    }
    Font = CreateFont(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    // The stored placement goes into the creation attributes, so it must be read before the window
    // is created.
    StoreWinSize(0);
}

// CanClose has released everything already when the frame closed the usual way; this call covers a
// frame destroyed without it.
TTolvarinWnd::~TTolvarinWnd()
{
    ReleaseResources();
}

const char* TTolvarinWnd::GetClassName()
{
    return "Tolvarin Class";
}

void TTolvarinWnd::GetWindowClass(WNDCLASS& window_class)
{
    TMDIFrame::GetWindowClass(window_class);
    window_class.hIcon = LoadIcon(GetModule()->GetInstance(), "I1");
    // The same brush paints the class background and is handed out by EvCtlColor, so it has to
    // last as long as the window paints.
    GrayBrush = CreateSolidBrush(RGB(192, 192, 192));
    window_class.hbrBackground = GrayBrush;
}

// The order matters: the status controls exist only after LayoutClient, so the font is sent after
// it. The splash window is waited for last and so can stay up while StoreSettings loads the
// patterns.
void TTolvarinWnd::SetupWindow()
{
    TMDIFrame::SetupWindow();
    Menu = GetMenu(HWindow);
    BuildMathMenu();
    Show(SW_SHOWNORMAL);
    LayoutClient();
    // The last argument, 1, makes each control redraw at once with the new font.
    for (TWindow* control : {static_cast<TWindow*>(Gauge), static_cast<TWindow*>(StatusText),
                             static_cast<TWindow*>(PercentText)})
        control->SendMessage(WM_SETFONT, Font.value, 1);
    StopButton->EnableWindow(false);
    StoreSettings(0);
    Printer = std::make_unique<TPrinterInt>(HWindow);
    if (Splash != nullptr)
        Splash->WaitAndClose();
}

// Runs from SetupWindow and again at each size message; only the first run gets past the Gauge
// test and makes the three status controls.
void TTolvarinWnd::LayoutClient()
{
    const TRect client = GetClientRect();
    // A client area 480 high leaves 440 for the MDI client; one only 30 high gives 0, where the
    // plain difference would be -10.
    GetClientWindow()->MoveWindow(client.left, client.top + kStripHeight, client.Width(),
                                  std::max(0, client.Height() - kStripHeight), true);
    UpdateWindow();
    StopButton->EnableWindow(false);
    if (Gauge != nullptr)
        return;
    StatusText = new TBStatic(this, -1, "", 310, 3, 104, 14, 40);
    StatusText->Create();
    Gauge = new TGauge(this, "", 401, 310, 20, 200, 14, true, 0);
    Gauge->Create();
    // ShowProgress reports percentages, hence 0 to 100.
    Gauge->SetRange(0, 100);
    // No text limit: the percentage shows whole, and the control's width clips what does not fit.
    PercentText = new TBStatic(this, -1, "", 514, 20, 30, 14);
    PercentText->Create();
}

void TTolvarinWnd::Paint(TDC& dc, bool erase, TRect& rect)
{
    TMDIFrame::Paint(dc, erase, rect);
    MoveTo(dc, 0, kStripHeight - 1);
    // LineTo leaves out its end point, so a client 640 wide is drawn from x = 0 to 639, in the
    // last row above the MDI client.
    LineTo(dc, GetClientRect().right, kStripHeight - 1);
}

TMDIChild* TTolvarinWnd::GetActiveChild() const
{
    return GetClientWindow()->GetActiveMDIChild();
}

// The question comes first because only it can keep the frame open; after it nothing may be
// undone. The settings include the pattern choice, so they are written before ReleaseResources
// deletes PatternSet. After a true result the brush and the font are gone, so the frame must
// really close.
bool TTolvarinWnd::CanClose()
{
    if (!AskSaveChildren())
        return false;
    WinHelp(HWindow, "tolvarin.hlp", HELP_QUIT, 0);
    StoreSettings(1);
    StoreWinSize(1);
    ReleaseResources();
    return true;
}

// Each handle is cleared once deleted, so the destructor can call this again after CanClose;
// deleting the null PatternSet does nothing.
void TTolvarinWnd::ReleaseResources()
{
    if (GrayBrush) {
        DeleteObject(GrayBrush);
        GrayBrush = HBRUSH();
    }
    if (Font) {
        DeleteObject(Font);
        Font = HFONT();
    }
    _UnloadFigureTitles();
    delete PatternSet;
    PatternSet = nullptr;
}

void TTolvarinWnd::CmExit()
{
    // Goes the way of the system menu's Close, so CanClose still asks about unsaved pictures.
    SendMessage(WM_CLOSE);
}

HBRUSH TTolvarinWnd::EvCtlColor(HDC dc, HWND, UINT)
{
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // The control paints its background with this brush, but the frame goes on owning it.
    return GrayBrush;
}

void TTolvarinWnd::EvSize(UINT, TSize&)
{
    LayoutClient();
}

LRESULT TTolvarinWnd::EvColorWndClosed(WPARAM, LPARAM)
{
    // ColorWnd is not owned, so it must be cleared when the table closes; CmColorTable then makes
    // a new one instead of sending to a window that is gone.
    ColorWnd = nullptr;
    return 0;
}

LRESULT TTolvarinWnd::EvUpdateFrame(WPARAM, LPARAM)
{
    // UpdateWindow paints pending areas at once, without waiting for the message loop to get to
    // them.
    UpdateWindow();
    GetClientWindow()->UpdateWindow();
    return 0;
}

LRESULT TTolvarinWnd::EvGetPatterns(WPARAM, LPARAM)
{
    // The pointer travels as the message result and the collection stays the frame's. It is null
    // before the patterns are loaded and after ReleaseResources.
    return reinterpret_cast<LRESULT>(PatternSet);
}

LRESULT TTolvarinWnd::EvSaveChild(WPARAM picture, LPARAM)
{
    // CmFileSave works on the active picture, so the window has to be activated first. The result
    // 0 does not tell whether the file was written; the picture's saved mark, set by CmFileSave,
    // does.
    GetClientWindow()->SendMessage(WM_MDIACTIVATE, picture);
    DispatchCommand(CM_FILESAVE);
    return 0;
}

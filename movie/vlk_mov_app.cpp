/*
 * Builds the player's windows and turns its commands into calls on the movie window.
 * InitMainWindow makes the movie window, the frame, the tool bar and the status bar, and the
 * command handlers use the pointers it stores, so none of them may run before it. Play and Stop
 * also switch the tool bar's buttons, through SetPlayingButtons.
 */
#include "movie/vlk_mov_app.h"

#include "movie/kindavo_commands.h"
#include "movie/mov_wnd.h"
#include "movie/vlk_mov_frame.h"
#include "platform/bwcc/bwcc.h"
#include "platform/help/winhelp.h"
#include "platform/kernel/message_beep.h"

// A command without an entry here, such as CM_EXIT, is looked up in the base table named first.
const TResponseTable<TVlkMovApp> TVlkMovApp::Responses{&TEventHandler::Responses, {
    owl::OnCommand(CM_FILEOPEN, &TVlkMovApp::CmFileOpen),
    owl::OnCommand(CM_FILESAVE, &TVlkMovApp::CmFileSave),
    owl::OnCommand(CM_STOP, &TVlkMovApp::CmStop),
    owl::OnCommand(CM_PLAY, &TVlkMovApp::CmPlay),
    owl::OnCommand(CM_NEXTFRAME, &TVlkMovApp::CmNextFrame),
    owl::OnCommand(CM_EDIT, &TVlkMovApp::CmEdit),
    owl::OnCommand(CM_TOOLBARPOSITION, &TVlkMovApp::CmToolbarPosition),
    owl::OnCommand(CM_HELP, &TVlkMovApp::CmHelp),
}};

TVlkMovApp::TVlkMovApp(const char* name, std::string movie_file) : TApplication(name), CmdFile(std::move(movie_file))
{
}

void TVlkMovApp::InitMainWindow()
{
    // The movie window comes first because the frame takes it as its client; it is then given the
    // frame in return.
    MovWnd = new TMovWnd(nullptr, "Book Window", "Untitled", HWND());
    Frame = new TVlkMovFrame(nullptr, GetName(), MovWnd, true);
    MovWnd->SetFrameWindow(Frame);
    if (!CmdFile.empty())
        MovWnd->SetMovieFile(CmdFile.c_str());
    SetMainWindow(Frame);
    Frame->SetMenuDescr(TMenuDescr("MM", 1, 0, 0, 1, 1, 0));
    Frame->SetIcon(this, "I1");

    ControlBar = CreateControlBar(Frame);
    ToolbarPos = 0;
    Frame->Insert(*ControlBar, TDecoratedFrame::Top);

    // The last argument, 100, is the gauge's width, which the bar also adds to its left margin.
    Frame->StatusBar = new TXStatusBar(nullptr, TGadget::Recessed,
                                       TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::Overtype,
                                       new TGadgetWindowFont(10), nullptr, 100);
    Frame->Insert(*Frame->StatusBar, TDecoratedFrame::Bottom);

    EnableCtl3d(true);
    BWCCStartup();
    EnableBWCC(true);
}

TControlBar* TVlkMovApp::CreateControlBar(TVlkMovFrame* frame)
{
    auto* bar = new TControlBar(frame, TGadgetWindow::Horizontal, new TGadgetWindowFont(10, false, false));
    // The command id serves as the bitmap's resource id too, so each button needs a bitmap
    // numbered like its command.
    const auto button = [bar](UINT id) {
        bar->Insert(*new TButtonGadget(static_cast<int>(id), static_cast<int>(id), TButtonGadget::Command, false,
                                       TButtonGadget::Up, false));
    };
    button(CM_FILEOPEN);
    button(CM_FILESAVE);
    bar->Insert(*new TSeparatorGadget(6));
    button(CM_STOP);
    button(CM_PLAY);
    button(CM_NEXTFRAME);
    button(CM_EDIT);
    button(CM_EDITCOPY);
    bar->Insert(*new TSeparatorGadget(12));
    button(CM_TOOLBARPOSITION);
    button(CM_HELP);
    button(CM_EXIT);
    // Keeps the bar from painting over sibling windows that overlap it.
    bar->Attr.Style |= WS_CLIPSIBLINGS;
    bar->Attr.Id = kControlBarId;
    return bar;
}

void TVlkMovApp::CmFileOpen()
{
    if (MovWnd->Open() != 0)
        MessageBeep(0);
}

void TVlkMovApp::CmFileSave() {}

void TVlkMovApp::SetPlayingButtons(bool playing)
{
    // The gadgets found are used directly, so each id named in this method must belong to a button
    // that CreateControlBar inserts.
    for (const UINT id : {CM_PLAY, CM_NEXTFRAME, CM_EDIT, CM_EXIT})
        ControlBar->GadgetWithId(static_cast<int>(id))->SetEnabled(!playing);
    ControlBar->GadgetWithId(CM_STOP)->SetEnabled(playing);
}

void TVlkMovApp::CmStop()
{
    MovWnd->Stop();
    SetPlayingButtons(false);
}

void TVlkMovApp::CmPlay()
{
    SetPlayingButtons(true);
    if (MovWnd->Play() != 0)
        MessageBeep(0);
}

void TVlkMovApp::CmNextFrame()
{
    // Tested here as well as by the disabled button, since the command need not come from the tool
    // bar.
    if (!MovWnd->Playing)
        MovWnd->SetCurrentFrame(static_cast<std::int16_t>(MovWnd->GetCurrentFrame() + 1));
}

void TVlkMovApp::CmEdit()
{
    MovWnd->Edit();
}

void TVlkMovApp::CmToolbarPosition()
{
    // Left (1) and right (2) both need a vertical bar, and from 2 the step gives 3 % 3 = 0, the
    // top again. The order of `places` must match these numbers.
    ToolbarPos = static_cast<std::int16_t>((ToolbarPos + 1) % 3);
    ControlBar->SetDirection(ToolbarPos != 0 ? TGadgetWindow::Vertical : TGadgetWindow::Horizontal);
    static constexpr TDecoratedFrame::TLocation places[] = {TDecoratedFrame::Top, TDecoratedFrame::Left,
                                                            TDecoratedFrame::Right};
    Frame->Insert(*ControlBar, places[ToolbarPos]);
    Frame->Layout();
}

void TVlkMovApp::CmHelp()
{
    WinHelp(Frame->HWindow, "tolvarin.hlp", HELP_KEY, reinterpret_cast<LPARAM>("VELKS Movies"));
}

/*
 * Checks how the frame routes toolbar and menu commands, and when it grays them. A derived frame
 * replaces three command handlers with ones that just log their command, so no dialog opens and no
 * stereogram is made. The tests start this frame through a small application class, send clicks or
 * menu choices, and compare the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/status_message.h"
#include "main/app/tolvarin_commands.h"
#include "platform/owl/control.h"
#include "platform/resource/module_resources.h"
#include "platform/user/automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"

namespace {

using namespace tolvarin::test;

// The commands handled so far, in order. Nothing here empties it, so the exact comparisons need it
// empty when a test starts.
std::vector<UINT> ran;

// The frame with handlers for some commands, as the later command sets give them.
class FrameWithCommands : public TTolvarinWnd {
public:
    FrameWithCommands() : TTolvarinWnd("Tolvarin 3.5", "MM", nullptr) {}
    void CmFileOpen() { ran.push_back(CM_FILEOPEN); }
    void CmMakeVelks() { ran.push_back(CM_MAKEVELKS); }
    void CmGrayImage() { ran.push_back(CM_GRAYIMAGE); }
    static const TResponseTable<FrameWithCommands> Responses;
    // Makes the frame look up messages in the derived table; without it the logging handlers would
    // not be found.
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
// The link to the base table keeps TTolvarinWnd's other handlers reachable.
const TResponseTable<FrameWithCommands> FrameWithCommands::Responses{&TTolvarinWnd::Responses, {
    owl::OnCommand(CM_FILEOPEN, &FrameWithCommands::CmFileOpen),
    owl::OnCommand(CM_MAKEVELKS, &FrameWithCommands::CmMakeVelks),
    owl::OnCommand(CM_GRAYIMAGE, &FrameWithCommands::CmGrayImage),
}};

class ApplicationWithCommands : public TApplication {
public:
    ApplicationWithCommands() : TApplication("Tolvarin 3.5") {}
    // InitInstance calls this, so the logging frame becomes the main window.
    void InitMainWindow() override { SetMainWindow(new FrameWithCommands); }
};

void Click(const TTolvarinWnd& frame, int id)
{
    // The 16-bit layout of WM_COMMAND: the control's id in wParam, its window and the notification
    // code in lParam. It is sent, so the handler has run on return.
    SendMessage(frame.HWindow, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(ControlOf(frame, id).value, BN_CLICKED));
}

TEST(Toolbar, EveryButtonIsEnabledAndRunsTheFramesHandlerOfItsCommand)
{
    ASSERT_TRUE(StartLikeTheProgram());
    ApplicationWithCommands application;
    application.InitInstance();
    auto& frame = static_cast<TTolvarinWnd&>(*application.MainWindow);
    StatusMsgRec record;
    for (WPARAM code : {kStatusBegin, kStatusEnd})
        SendMessage(frame.HWindow, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record));

    for (const int id : {IDB_OPEN, IDB_SAVE, IDB_ZOOMIN, IDB_ZOOMOUT, IDB_MAKEVELKS, IDB_PLAYMOVIE, IDB_COPY, IDB_PRINT,
                         IDB_HELP})
        EXPECT_TRUE(IsWindowEnabled(ControlOf(frame, id))) << id;
    Click(frame, IDB_OPEN);
    EXPECT_EQ(ran, (std::vector<UINT>{CM_FILEOPEN}));
    // The menu choice goes through the queue and needs the pump before the log is read.
    ASSERT_TRUE(platform::user::automation::ChooseMenuItem(frame.HWindow, 0, CM_FILEOPEN));
    PumpAllSawQuit();
    EXPECT_EQ(ran, (std::vector<UINT>{CM_FILEOPEN, CM_FILEOPEN}));
}

TEST(StereogramRun, GraysMakeAndGrayImageUntilTheLastRunEnds)
{
    ASSERT_TRUE(StartLikeTheProgram());
    ApplicationWithCommands application;
    application.InitInstance();
    auto& frame = static_cast<TTolvarinWnd&>(*application.MainWindow);
    // Tests an item by choosing it, so an available command is also queued to run.
    const auto available = [&frame](UINT command) {
        return platform::user::automation::ChooseMenuItem(frame.HWindow, 2, command);
    };

    frame.BeginStereogramRun();
    frame.BeginStereogramRun();
    EXPECT_TRUE(frame.StereogramRunning());
    EXPECT_FALSE(available(CM_MAKEVELKS));
    EXPECT_FALSE(available(CM_GRAYIMAGE));
    frame.EndStereogramRun();
    // One of the two runs is still open: runs are counted, not flagged.
    EXPECT_FALSE(available(CM_MAKEVELKS));
    frame.EndStereogramRun();
    EXPECT_FALSE(frame.StereogramRunning());
    EXPECT_TRUE(available(CM_MAKEVELKS));
    EXPECT_TRUE(available(CM_GRAYIMAGE));
    PumpAllSawQuit();
    // The refused attempts have left no entry; just the last two choices ran.
    EXPECT_EQ(ran, (std::vector<UINT>{CM_MAKEVELKS, CM_GRAYIMAGE}));
}

}  // namespace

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

std::vector<UINT> ran;

// The frame with a handler for the Open command, as the file commands give it.
class FrameWithOpen : public TTolvarinWnd {
public:
    FrameWithOpen() : TTolvarinWnd("Tolvarin 3.5", "MM", nullptr) {}
    void CmFileOpen() { ran.push_back(CM_FILEOPEN); }
    static const TResponseTable<FrameWithOpen> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<FrameWithOpen> FrameWithOpen::Responses{&TTolvarinWnd::Responses, {
    owl::OnCommand(CM_FILEOPEN, &FrameWithOpen::CmFileOpen),
}};

class ApplicationWithOpen : public TApplication {
public:
    ApplicationWithOpen() : TApplication("Tolvarin 3.5") {}
    void InitMainWindow() override { SetMainWindow(new FrameWithOpen); }
};

void Click(const TTolvarinWnd& frame, int id)
{
    SendMessage(frame.HWindow, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(ControlOf(frame, id).value, BN_CLICKED));
}

TEST(Toolbar, AButtonRunsTheFramesHandlerOfItsCommandAndStaysGrayedWithoutOne)
{
    ASSERT_TRUE(StartLikeTheProgram());
    ApplicationWithOpen application;
    application.InitInstance();
    auto& frame = static_cast<TTolvarinWnd&>(*application.MainWindow);
    StatusMsgRec record;
    for (WPARAM code : {kStatusBegin, kStatusEnd})
        SendMessage(frame.HWindow, WM_STATUSMSG, code, reinterpret_cast<LPARAM>(&record));

    EXPECT_TRUE(IsWindowEnabled(ControlOf(frame, IDB_OPEN)));
    for (const int id : {IDB_SAVE, IDB_ZOOMIN, IDB_ZOOMOUT, IDB_MAKEVELKS, IDB_PLAYMOVIE, IDB_COPY, IDB_PRINT, IDB_HELP})
        EXPECT_FALSE(IsWindowEnabled(ControlOf(frame, id))) << id;
    Click(frame, IDB_OPEN);
    Click(frame, IDB_SAVE);
    EXPECT_EQ(ran, (std::vector<UINT>{CM_FILEOPEN}));
    ASSERT_TRUE(platform::user::automation::ChooseMenuItem(frame.HWindow, 0, CM_FILEOPEN));
    PumpAllSawQuit();
    EXPECT_EQ(ran, (std::vector<UINT>{CM_FILEOPEN, CM_FILEOPEN}));
}

}  // namespace

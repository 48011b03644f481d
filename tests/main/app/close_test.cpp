/*
 * Clicks the frame's close button with unsaved pictures open and checks the questions asked and
 * what the answers lead to. A responder set beforehand answers each box, and the log of boxes
 * shown is read once the message queue has been pumped. The first test answers No on the fixture's
 * frame. The second answers Yes on a frame of its own, whose response table adds a Save command
 * that only marks the active picture as saved, so no file or Save dialog is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/gdi.h"
#include "platform/resource/module_resources.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/paint.h"
#include "tests/main/app/frame_fixture.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

TVelksWnd* OpenPicture(TTolvarinWnd& frame, const char* title, bool saved)
{
    // The screen's DC only lends its format to the bitmap, so it can be released before the window
    // takes the handle.
    const HDC screen = GetDC(HWND());
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 10);
    ReleaseDC(HWND(), screen);
    auto* picture = new TVelksWnd(*frame.GetClientWindow(), title, frame.HWindow, bitmap, 20, 10, 16, &frame.Settings);
    EXPECT_TRUE(picture->Create());
    picture->SetSaved(saved ? 1 : 0);
    return picture;
}

void Activate(TTolvarinWnd& frame, const TWindow& child)
{
    frame.GetClientWindow()->SendMessage(WM_MDIACTIVATE, child.HWindow.value);
}

// Checks the form of each logged box and returns the texts in the order shown. The log is not
// cleared here, so the callers' counts cover whatever it holds.
std::vector<std::string> QuestionsAsked()
{
    std::vector<std::string> texts;
    for (const automation::BoxShown& box : automation::BoxesShown()) {
        EXPECT_EQ(box.kind, "BWCCMessageBox");
        EXPECT_EQ(box.caption, "Confirm");
        EXPECT_EQ(box.style, MB_YESNO | MB_ICONQUESTION);
        texts.push_back(box.text);
    }
    return texts;
}

TEST_F(FrameTest, ClosingAsksForEachUnsavedPictureActiveFirstAndClosesWhenAllAreAnsweredNo)
{
    OpenPicture(*frame, "A.BMP", false);
    TVelksWnd* b = OpenPicture(*frame, "B.BMP", false);
    OpenPicture(*frame, "C.BMP", false);
    OpenPicture(*frame, "SAVED.BMP", true);
    // A child that is no picture, like the saved picture before it, must add no question: five
    // children, three boxes.
    auto* other = new TMDIChild(*frame->GetClientWindow(), "Not a picture");
    ASSERT_TRUE(other->Create());
    Activate(*frame, *b);
    automation::SetResponder([](const automation::BoxShown&) { return IDNO; });

    automation::ClickClose(frame->HWindow);
    EXPECT_TRUE(PumpAllSawQuit());
    const std::vector<std::string> asked = QuestionsAsked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "Save\r B.BMP\r before closing?");
    // Only the active picture's place is fixed; A and C may follow in either order.
    for (const char* name : {"A.BMP", "C.BMP"})
        EXPECT_TRUE(asked[1].find(name) != std::string::npos || asked[2].find(name) != std::string::npos) << name;
    EXPECT_FALSE(frame->Font);
}

// The frame with a Save command that saves the active picture, as the file commands give it.
class FrameThatSaves : public TTolvarinWnd {
public:
    FrameThatSaves() : TTolvarinWnd("Tolvarin 3.5", "MM", nullptr) {}
    void CmFileSave()
    {
        // With no child active, or one that is not a picture, the cast gives null and the command
        // does nothing.
        if (auto* picture = dynamic_cast<TVelksWnd*>(GetActiveChild()))
            picture->SetSaved(1);
    }
    static const TResponseTable<FrameThatSaves> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
// Chaining to the base table keeps the frame's own commands working; the GetResponseTable override
// is what brings this table into use.
const TResponseTable<FrameThatSaves> FrameThatSaves::Responses{&TTolvarinWnd::Responses, {
    owl::OnCommand(CM_FILESAVE, &FrameThatSaves::CmFileSave),
}};

class ApplicationThatSaves : public TApplication {
public:
    ApplicationThatSaves() : TApplication("Tolvarin 3.5") {}
    void InitMainWindow() override { SetMainWindow(new FrameThatSaves); }
};

TEST(Closing, YesSavesEachPictureThroughTheFramesSaveCommandAndThenCloses)
{
    ASSERT_TRUE(StartLikeTheProgram());
    ApplicationThatSaves application;
    // This has to run before MainWindow is used, since InitMainWindow is what supplies the frame.
    application.InitInstance();
    auto& frame = static_cast<TTolvarinWnd&>(*application.MainWindow);
    TVelksWnd* a = OpenPicture(frame, "A.BMP", false);
    TVelksWnd* b = OpenPicture(frame, "B.BMP", false);
    // With B active, a Save that did not switch windows first would leave A unsaved.
    Activate(frame, *b);
    automation::SetResponder([](const automation::BoxShown&) { return IDYES; });

    // Each picture is made active before the Save command runs on it.
    automation::ClickClose(frame.HWindow);
    EXPECT_TRUE(PumpAllSawQuit());
    EXPECT_EQ(QuestionsAsked().size(), 2u);
    EXPECT_FALSE(IsWindow(frame.HWindow));
    EXPECT_EQ(a->IsSaved(), 1);
    EXPECT_EQ(b->IsSaved(), 1);
}

}  // namespace

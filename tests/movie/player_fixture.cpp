/*
 * Starts the player inside the test process and lets tests send it commands and read the state of
 * its buttons and first menu; Start must come before the other helpers, which use the application
 * and frame that it makes.
 */
#include "tests/movie/player_fixture.h"

#include "movie/kindavo_commands.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "tests/common/program_start.h"

namespace tolvarin::test {

void PlayerTest::SetUp()
{
    ASSERT_TRUE(StartLikeTheProgram());
}

void PlayerTest::TearDown()
{
    platform::user::automation::SetResponder(nullptr);
    platform::dialog::automation::SetModalDialogResponder({});
}

void PlayerTest::Start(const std::string& command_file)
{
    application = std::make_unique<TVlkMovApp>("Tolvarin Movie Player 3.2", command_file);
    application->InitInstance();
    frame = application->Frame;
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->HWindow);
    Idle();
}

void PlayerTest::Idle()
{
    application->IdleAction(0);
}

void PlayerTest::Command(UINT id)
{
    // Sent rather than posted, so the handler has finished when this returns; for Play that means
    // the whole play loop.
    SendMessage(frame->HWindow, WM_COMMAND, id, 0);
}

bool PlayerTest::ButtonEnabled(UINT id) const
{
    const TGadget* button = application->ControlBar->GadgetWithId(static_cast<int>(id));
    return button != nullptr && button->GetEnabled();
}

bool PlayerTest::MenuItemEnabled(UINT id) const
{
    const HMENU file = GetSubMenu(GetMenu(frame->HWindow), 0);
    // Brings the item states up to date as opening the menu would, before they are read.
    frame->EnableMenuCommands(file);
    const int state = GetMenuState(file, id, MF_BYCOMMAND);
    // GetMenuState gives -1 for an item that the menu lacks; it counts as not enabled, like a
    // missing button in ButtonEnabled.
    return state != -1 && (state & MF_GRAYED) == 0;
}

}  // namespace tolvarin::test

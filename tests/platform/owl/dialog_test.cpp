/*
 * Runs modal dialogs through Execute and checks the result, what was read from the controls and
 * that the window handles are gone afterwards. In each run SetupWindow fills the controls, a
 * responder plays the user by entering a name and posting a key, and CmOk copies the controls into
 * members that outlive the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/owl/application.h"
#include "platform/owl/control.h"
#include "platform/owl/dialog.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"

namespace {

// A dialog that reads its controls when OK is chosen, through control objects that stand for
// the template's controls.
class NameDialog : public TDialog {
public:
    explicit NameDialog(TWindow* parent) : TDialog(parent, "NAME"), markers(new TCheckBox(this, 102)) {}
    void SetupWindow() override
    {
        TDialog::SetupWindow();
        SetDlgItemText(101, "untitled");
        markers->Check();
    }
    void CmOk() override
    {
        char text[20];
        // The controls are read before the base CmOk ends the dialog. A longer text would be cut
        // to 19 characters and the null.
        GetDlgItemText(101, text, sizeof text);
        name = text;
        checked = markers->GetCheck() != 0;
        TDialog::CmOk();
    }
    std::string name;
    bool checked = false;
    TCheckBox* markers;
};

TEST(TDialog, ExecuteRunsModallyAndOkReadsTheControlsWhileEscReadsNothing)
{
    TApplication application("Dialog Test");
    const struct {
        UINT key;
        int result;
        const char* name;
    } cases[] = {{VK_RETURN, IDOK, "frame1.bmp"}, {VK_ESCAPE, IDCANCEL, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        platform::dialog::automation::SetModalDialogResponder([&c](HWND dialog) {
            SetDlgItemText(dialog, 101, "frame1.bmp");
            // Posted, so the dialog's own loop handles the key after the responder has returned.
            PostMessage(GetDlgItem(dialog, 101), WM_KEYDOWN, c.key, 1);
        });
        NameDialog dialog(nullptr);
        for (int run = 0; run < 2; ++run) {  // a second run finds its controls anew
            dialog.name.clear();
            EXPECT_EQ(dialog.Execute(), c.result);
            EXPECT_EQ(dialog.name, c.name);
            // SetupWindow checks the box, so OK reads true; Escape does not get to CmOk, and
            // checked keeps its initial false.
            EXPECT_EQ(dialog.checked, c.result == IDOK);
            EXPECT_FALSE(dialog.HWindow);
            EXPECT_FALSE(dialog.markers->HWindow);
        }
    }
    // The responder stays set across tests, and its lambda refers to a loop variable that is gone
    // by now, so it is removed.
    platform::dialog::automation::SetModalDialogResponder({});
}

TEST(TDialog, AMissingTemplateGivesMinusOne)
{
    TApplication application("Dialog Test");
    TDialog dialog(nullptr, "NOSUCH");
    EXPECT_EQ(dialog.Execute(), -1);
}

}  // namespace

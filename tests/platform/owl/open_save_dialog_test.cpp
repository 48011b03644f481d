/*
 * Runs a derived file dialog modally with a scripted user. A responder installed before Execute
 * posts a command, fills in a name and presses OK. The derived object's table must see both
 * commands, and the base's CmOk must then leave the full path and the filter index in the TData
 * that the caller still holds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialog/dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/owl/application.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/rtl/prefix.h"
#include "platform/user/message_queue.h"

namespace {

std::vector<std::string> calls;

// A derived file dialog: its own command, and OK that does its work and then the base's.
class MovieDialog : public TFileOpenDialog {
public:
    MovieDialog(TData& data) : TFileOpenDialog(nullptr, data) {}
    void CmNext() { calls.push_back("next"); }
    void CmOk() override
    {
        calls.push_back("ok");
        TFileOpenDialog::CmOk();
    }
    static const TResponseTable<MovieDialog> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }
};
const TResponseTable<MovieDialog> MovieDialog::Responses{&TFileOpenDialog::Responses, {
    owl::OnCommand(211, &MovieDialog::CmNext),
    owl::OnCommand(IDOK, &MovieDialog::CmOk),
}};

TEST(TFileOpenDialog, TheObjectSeesCommandsFirstAndTheCommonDialogEndsWithThePath)
{
    TApplication application("File Dialog Test");
    std::ofstream(rtl::DriveCDirectory() / "frame1.bmp") << "BM";
    platform::dialog::automation::SetModalDialogResponder([](HWND dialog) {
        // The commands are posted and so wait their turn in the queue, while the text is set at
        // once: the name is already in control 1152 when OK is handled.
        PostMessage(dialog, WM_COMMAND, 211, 0);
        SetDlgItemText(dialog, 1152, "frame1.bmp");
        PostMessage(dialog, WM_COMMAND, IDOK, MAKELPARAM(GetDlgItem(dialog, IDOK).value, BN_CLICKED));
    });
    TOpenSaveDialog::TData data(0x1804, "Bitmap Files (*.BMP)|*.bmp|PCX Files (*.PCX)|*.pcx|", "C:\\", "BMP");
    data.FilterIndex = 7;  // out of range: the first filter
    MovieDialog dialog(data);
    EXPECT_EQ(dialog.Execute(), IDOK);
    // An empty responder replaces the scripted one, so it does not answer dialogs opened later.
    platform::dialog::automation::SetModalDialogResponder({});
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "ok"}));
    EXPECT_STRCASEEQ(data.FileName, "C:\\frame1.bmp");
    EXPECT_EQ(data.FilterIndex, 1);
}

}  // namespace

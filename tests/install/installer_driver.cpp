/*
 * Plays INSTALL's user from within its own message loop by posting messages to a hidden probe
 * window. Run creates the probe and starts the application; the first modal dialog triggers the
 * first message, Procedure passes it to RunNextStep, and that runs one step and posts the next
 * message. Procedure is static and finds its driver through a global pointer, so only one Run can
 * be active at a time. Look reads the dialog's controls while its window exists.
 */
#include "tests/install/installer_driver.h"

#include <gtest/gtest.h>

#include "install/installer/install_ids.h"
#include "install/installer/setup_app.h"
#include "install/installer/setup_dialog.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/owl/gauge.h"
#include "platform/user/automation.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace tolvarin::test {

namespace {

constexpr UINT kNextStep = WM_USER + 1;
constexpr const char* kProbeClass = "InstallerDriverProbe";
// Set only during Run; a step message that arrives outside it finds null and is dropped.
InstallerDriver* running = nullptr;

std::string TextOf(HWND window)
{
    char text[512] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

}  // namespace

LRESULT InstallerDriver::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kNextStep) {
        if (running != nullptr && wParam == running->run_number_)
            running->RunNextStep();
        return 0;
    }
    // Answered here because the default handling of a close message would destroy the probe and
    // end the chain of steps.
    if (message == WM_CLOSE)
        return 0;  // only there to end a pump of the copy loop
    return DefWindowProc(window, message, wParam, lParam);
}

void InstallerDriver::PostNextStep()
{
    // While copying, a close message ends the running pump, so the next step waits for the
    // pump after the next entry.
    if (Look().state == TSetupDialog::StateCopying)
        PostMessage(probe_, WM_CLOSE, 0, 0);
    // Posted after the close message, so the running pump meets the close first and leaves this
    // one in the queue.
    PostMessage(probe_, kNextStep, run_number_, 0);
}

void InstallerDriver::RunNextStep()
{
    // With no steps left, a vanished dialog ends the chain because nothing more is posted. Rounds
    // during copying are not counted; the fourth round with the dialog idle fails the test.
    if (next_ < steps_.size()) {
        steps_[next_++](*this);
    } else if (!IsWindow(dialog_)) {
        return;  // INSTALL is ending
    } else if (Look().state != TSetupDialog::StateCopying && ++rounds_after_last_step_ > 3) {
        // A few rounds let the close messages that INSTALL posted itself arrive.
        ADD_FAILURE() << "INSTALL still runs after the last step";
        PostQuitMessage(1);
        return;
    }
    // A click is a posted notification, so the next step comes after what this one did.
    PostNextStep();
}

int InstallerDriver::Run(std::vector<Step> steps)
{
    // Shared by all drivers, so two of them in one process never use the same number.
    static WPARAM runs = 0;
    run_number_ = ++runs;
    steps_ = std::move(steps);
    next_ = 0;
    rounds_after_last_step_ = 0;
    running = this;
    // A static initialiser runs once in the process, so later runs do not register the class
    // again.
    static const ATOM registered = [] {
        WNDCLASS probe_class;
        probe_class.lpfnWndProc = Procedure;
        probe_class.lpszClassName = kProbeClass;
        return RegisterClass(&probe_class);
    }();
    (void)registered;
    probe_ = CreateWindow(kProbeClass, "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
    platform::dialog::automation::SetModalDialogResponder([this](HWND dialog) {
        // Only the first modal dialog is taken as INSTALL's. Nothing resets dialog_, so a driver
        // serves one run and tests that run INSTALL again create another.
        if (!dialog_) {
            dialog_ = dialog;
            PostMessage(probe_, kNextStep, run_number_, 0);
        }
    });
    const int result = TSetupApp().Run();
    // The responder captures this driver, so it has to go before the driver can.
    platform::dialog::automation::SetModalDialogResponder(nullptr);
    DestroyWindow(probe_);
    running = nullptr;
    return result;
}

SetupLook InstallerDriver::Look() const
{
    SetupLook look;
    // Once the dialog is gone the defaults are returned, with gauge -1 and state 0.
    if (!IsWindow(dialog_))
        return look;
    look.caption = TextOf(dialog_);
    look.line1 = TextOf(GetDlgItem(dialog_, IDC_LINE1));
    look.line2 = TextOf(GetDlgItem(dialog_, IDC_LINE2));
    look.line3 = TextOf(GetDlgItem(dialog_, IDC_LINE3));
    look.edit = TextOf(GetDlgItem(dialog_, IDC_DESTDIR));
    look.edit_shown = IsWindowVisible(GetDlgItem(dialog_, IDC_DESTDIR));
    look.go = IsWindowEnabled(GetDlgItem(dialog_, IDC_GO));
    look.stop = IsWindowEnabled(GetDlgItem(dialog_, IDC_STOP));
    look.exit = IsWindowEnabled(GetDlgItem(dialog_, IDC_EXIT));
    // The cast gives null when the control is not a TGauge, and the gauge then stays at -1.
    if (auto* gauge = dynamic_cast<TGauge*>(GetWindowPtr(GetDlgItem(dialog_, IDC_GAUGE))))
        look.gauge = gauge->GetValue();
    if (auto* dialog = dynamic_cast<TSetupDialog*>(GetWindowPtr(dialog_)))
        look.state = dialog->State;
    return look;
}

void InstallerDriver::Click(int id)
{
    platform::dialog::automation::ClickControl(GetDlgItem(dialog_, id));
}

void InstallerDriver::PressEscape()
{
    platform::user::automation::SendKey(dialog_, VK_ESCAPE, true);
    platform::user::automation::SendKey(dialog_, VK_ESCAPE, false);
}

void InstallerDriver::TypeDestination(const std::string& text)
{
    SetDlgItemText(dialog_, IDC_DESTDIR, text.c_str());
}

}  // namespace tolvarin::test

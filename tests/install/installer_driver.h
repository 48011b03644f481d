// Runs INSTALL's application in the test's process and acts as its user at chosen moments:
// the first step once the dialog has read its script, each later one at the next pump of the
// copy loop (that is, after the next entry) while files are being copied, or right after the
// step before while the dialog waits. Boxes are answered with OK and recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/wintypes.h"

namespace tolvarin::test {

// What the dialog shows.
struct SetupLook {
    std::string caption, line1, line2, line3, edit;
    bool edit_shown = false;
    bool go = false, stop = false, exit = false;  // enabled
    int gauge = -1;
    int state = 0;
};

class InstallerDriver {
public:
    using Step = std::function<void(InstallerDriver&)>;

    // Runs the application until it ends; its exit code. Steps left when it ends do not run;
    // when INSTALL still waits after the last step, the test fails and INSTALL is ended.
    int Run(std::vector<Step> steps);

    HWND Dialog() const { return dialog_; }
    SetupLook Look() const;
    // A user's click on a control (nothing happens when it is disabled), Esc on the dialog,
    // and typing a destination into the edit.
    void Click(int id);
    void PressEscape();
    void TypeDestination(const std::string& text);
    // The steps that ran.
    int StepsRun() const { return next_; }

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RunNextStep();
    void PostNextStep();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int rounds_after_last_step_ = 0;
    WPARAM run_number_ = 0;  // a step message of an earlier run is ignored
    HWND dialog_;
    HWND probe_;
};

}  // namespace tolvarin::test

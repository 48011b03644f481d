// TApplication: the program's application object. Run() calls InitInstance (which calls
// InitMainWindow, creates the main window and shows it with the start's show state), then runs
// the message loop until WM_QUIT and answers the exit status. When the queue runs empty the loop
// does its idle processing once (command enabling of tool-bar buttons) and then waits; message
// pumps of the program's own never reach it, so enabling never runs inside them. The
// application's response table takes the commands that the main window's route hands on.
#pragma once

#include <vector>

#include "platform/owl/event_handler.h"
#include "platform/owl/module.h"

class TFrameWindow;
class TWindow;

class TApplication : public TModule, public TEventHandler {
public:
    // The program's module, named `name`, with the start's show state.
    explicit TApplication(const char* name = nullptr);
    // As WinMain gives the start.
    TApplication(const char* name, HINSTANCE instance, HINSTANCE previous, const char* command_line, int show);
    ~TApplication() override;

    // The application object of the program (the last one made), or null.
    static TApplication* Current();

    virtual int Run();
    virtual bool CanClose();
    // Makes the main window; the base makes a frame window titled with the application's name.
    virtual void InitMainWindow();
    virtual void InitInstance();
    // Runs once each time the queue runs empty; the base asks the main window.
    virtual bool IdleAction(long idle_count);
    // Offers a message to the modeless dialogs' keyboard handling first; true when taken.
    virtual bool ProcessAppMsg(MSG& msg);

    TFrameWindow* SetMainWindow(TFrameWindow* window);
    TFrameWindow* GetMainWindow() const { return MainWindow; }

    // The framework's switches for the control libraries. CTL3D takes effect only when one of its
    // libraries is present; both change nothing on screen here.
    void EnableCtl3d(bool enable = true);
    void EnableCtl3dAutosubclass(bool enable);
    void EnableBWCC(bool enable = true, UINT language = 0);
    bool Ctl3dEnabled() const { return ctl3d_enabled_; }
    bool BWCCEnabled() const { return bwcc_enabled_; }

    // The platform's message box; the caption defaults to the application's name.
    int MessageBox(HWND owner, const char* text, const char* caption = nullptr, UINT type = 0);

    // Modeless dialogs whose keyboard handling the loop applies.
    void AddModeless(TWindow* dialog);
    void RemoveModeless(TWindow* dialog);

    TFrameWindow* MainWindow = nullptr;
    HINSTANCE hPrevInstance;
    const char* lpCmdLine = "";
    int nCmdShow;
    int Status = 0;

protected:
    int MessageLoop();

private:
    bool ctl3d_enabled_ = false;
    bool bwcc_enabled_ = false;
    std::vector<TWindow*> modeless_;
};

/*
 * Drives a program from start to exit status. Constructing an application makes it the current
 * one; Run then sets up the main window through the overridable Init methods and pumps messages
 * until WM_QUIT. Each message is offered to the registered modeless dialogs before normal
 * dispatch, and an empty queue triggers one idle pass before the loop sleeps.
 */
#include "platform/owl/application.h"

#include <algorithm>

#include "platform/kernel/library.h"
#include "platform/kernel/startup_signal.h"
#include "platform/owl/frame_window.h"
#include "platform/resource/module_resources.h"
#include "platform/dialog/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"

namespace {

TApplication* current_application = nullptr;

// Calls a CTL3D switch (CTL3DV2.DLL, else CTL3D.DLL) with the program's instance; false when no
// CTL3D library is present.
bool Ctl3dSwitch(const char* procedure, HINSTANCE instance)
{
    using SwitchProc = BOOL (*)(HINSTANCE);
    for (const char* file_name : {"ctl3dv2.dll", "ctl3d.dll"}) {
        // The first library that has the procedure decides; if its switch answers false, the
        // second one is not tried.
        if (auto entry = reinterpret_cast<SwitchProc>(kernel::LibraryProcedure(file_name, procedure)); entry != nullptr)
            return entry(instance) != 0;
    }
    return false;
}

}  // namespace

TApplication::TApplication(const char* name)
    : TApplication(name, platform::resource::ProgramInstance(), HINSTANCE(), "", kernel::StartupShowState())
{
}

// Keeps the command line's pointer, not a copy, so the text must live as long as the application.
TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE previous, const char* command_line,
                           int show)
    : TModule(name, instance ? instance : platform::resource::ProgramInstance()), hPrevInstance(previous),
      lpCmdLine(command_line != nullptr ? command_line : ""), nCmdShow(show)
{
    current_application = this;
}

TApplication::~TApplication()
{
    // The application owns its main window. It is deleted while Current() can still answer this
    // object.
    delete MainWindow;
    // An older application must not clear the pointer of one made after it.
    if (current_application == this)
        current_application = nullptr;
}

TApplication* TApplication::Current()
{
    return current_application;
}

// The replaced window is not deleted; it goes back to the caller.
TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window)
{
    TFrameWindow* previous = MainWindow;
    MainWindow = window;
    return previous;
}

void TApplication::InitMainWindow()
{
    SetMainWindow(new TFrameWindow(nullptr, GetName()));
}

void TApplication::InitInstance()
{
    InitMainWindow();
    if (MainWindow != nullptr && MainWindow->Create())
        MainWindow->Show(nCmdShow);
}

int TApplication::Run()
{
    InitInstance();
    // Covers an InitMainWindow that set no window as well as a failed Create.
    if (MainWindow == nullptr || !MainWindow->HWindow)
        return Status = -1;
    return Status = MessageLoop();
}

int TApplication::MessageLoop()
{
    MSG msg;
    long idle_count = 0;
    for (;;) {
        if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            // Tested before the dialogs see the message, so none can swallow the quit. The cast
            // keeps 16 bits with sign: 0xFFFF becomes -1.
            if (msg.message == WM_QUIT)
                return static_cast<std::int16_t>(msg.wParam);
            // IsDialogMessage has already processed a message it takes; dispatching it again would
            // handle it twice.
            if (!ProcessAppMsg(msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            idle_count = 0;
        } else if (idle_count == 0) {
            // The count goes from 0 to 1 here, so if the queue is still empty the next turn waits.
            // Any message, or the end of a wait, sets it back to 0 and allows another idle pass.
            IdleAction(idle_count++);
        } else {
            WaitMessage();
            idle_count = 0;
        }
    }
}

bool TApplication::IdleAction(long idle_count)
{
    return MainWindow != nullptr && MainWindow->IdleAction(idle_count);
}

bool TApplication::ProcessAppMsg(MSG& msg)
{
    return std::any_of(modeless_.begin(), modeless_.end(),
                       [&msg](TWindow* dialog) { return dialog->HWindow && IsDialogMessage(dialog->HWindow, &msg); });
}

bool TApplication::CanClose()
{
    return MainWindow == nullptr || MainWindow->CanClose();
}

int TApplication::MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    return ::MessageBox(owner, text, caption != nullptr ? caption : GetName(), type);
}

// The list only borrows the pointer; the dialog must be removed before it is deleted.
void TApplication::AddModeless(TWindow* dialog)
{
    modeless_.push_back(dialog);
}

void TApplication::RemoveModeless(TWindow* dialog)
{
    std::erase(modeless_, dialog);
}

void TApplication::EnableCtl3d(bool enable)
{
    ctl3d_enabled_ = enable && Ctl3dSwitch("Ctl3dRegister", GetInstance());
}

void TApplication::EnableCtl3dAutosubclass(bool enable)
{
    // Has an effect only after EnableCtl3d has succeeded.
    if (ctl3d_enabled_)
        Ctl3dSwitch(enable ? "Ctl3dAutoSubclass" : "Ctl3dUnAutoSubclass", GetInstance());
}

void TApplication::EnableBWCC(bool enable, UINT)
{
    bwcc_enabled_ = enable;
}

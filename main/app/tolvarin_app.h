// TTolvarinApp: TOLVARIN's application object. Its main window is the MDI frame, made while
// the splash window shows.
#pragma once

#include "platform/owl/application.h"

class TTolvarinApp : public TApplication {
public:
    TTolvarinApp(const char* name, HINSTANCE instance, HINSTANCE previous, const char* command_line, int show);

    // Shows the splash window, makes the frame, starts BWCC and switches the CTL3D look on.
    void InitMainWindow() override;
};

// TSetupApp: INSTALL's application object, with BWCC and CTL3D switched on; its main window is
// the backdrop.
#pragma once

#include "platform/owl/application.h"

class TSetupApp : public TApplication {
public:
    TSetupApp();

    void InitMainWindow() override;
};

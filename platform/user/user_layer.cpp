#include "platform/user/user_layer.h"

#include <QApplication>

#include "platform/gdi/display.h"
#include "platform/host/qt_application.h"
#include "platform/kernel/message_beep.h"
#include "platform/user/exit_teardown.h"
#include "platform/user/layer_style.h"
#include "platform/user/mdi_client.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_parts.h"

namespace platform::user {

void EnsureUserLayer()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    host::EnsureApplication();
    UseLayerStyle();
    ReleaseWindowsAtExit();
    const QRect screen = ScreenRect();
    gdi::SetScreenSize(screen.width(), screen.height());
    RegisterMdiClientClass();
    kernel::SetMessageBeepSound([](UINT) { QApplication::beep(); });
    QObject::connect(qApp, &QApplication::focusChanged,
                     [](QWidget*, QWidget* now) { FocusMovedByUser(WindowOfWidget(now)); });
}

}  // namespace platform::user

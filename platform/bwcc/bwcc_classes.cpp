/*
 * Registers the window classes of BWCC in one call, after the platform's own control classes; only
 * the button class is handed the library's instance.
 */
#include "platform/bwcc/bwcc_classes.h"

#include "platform/bwcc/bwcc.h"
#include "platform/controls/controls.h"
#include "platform/dialog/dialog.h"
#include "platform/gdi/device_context.h"

namespace bwcc {

void RegisterClasses(HINSTANCE library)
{
    platform::controls::RegisterControlClasses();
    RegisterButtonClass(library);
    RegisterStaticClass();
    RegisterShadeClass();
    platform::dialog::RegisterDialogClass(BWCC_DIALOG_CLASS, HBRUSH(GetStockObject(LTGRAY_BRUSH)));
}

}  // namespace bwcc

/*
 * Registers the five control classes once: the initialiser of a function-local static runs on the
 * first call only, so later calls find the work done.
 */
#include "platform/controls/controls.h"

namespace platform::controls {

void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();

void RegisterControlClasses()
{
    static const bool registered = [] {
        RegisterButtonClass();
        RegisterEditClass();
        RegisterStaticClass();
        RegisterListBoxClass();
        RegisterComboBoxClass();
        return true;
    }();
    (void)registered;
}

}  // namespace platform::controls

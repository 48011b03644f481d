/*
 * Records the route's answer; graying a command also counts as handling it.
 */
#include "platform/owl/command_enabler.h"

void TCommandEnabler::Enable(bool enable)
{
    enabled_ = enable;
    handled_ = true;
}

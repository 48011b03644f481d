/*
 * Keeps two flags shared by every caller: the register and subclass calls write them, the queries
 * read them, and the instance handle is ignored.
 */
#include "platform/ctl3d/ctl3d.h"

namespace {

bool registered = false;
bool automatic = false;

}  // namespace

extern "C" int LibMain(HINSTANCE)
{
    return 1;
}

extern "C" BOOL Ctl3dRegister(HINSTANCE)
{
    registered = true;
    return TRUE;
}

extern "C" BOOL Ctl3dUnregister(HINSTANCE)
{
    registered = automatic = false;
    return TRUE;
}

extern "C" BOOL Ctl3dAutoSubclass(HINSTANCE)
{
    // Without a prior registration the flag becomes false, though the answer is still TRUE.
    automatic = registered;
    return TRUE;
}

extern "C" BOOL Ctl3dUnAutoSubclass(HINSTANCE)
{
    automatic = false;
    return TRUE;
}

extern "C" BOOL Ctl3dEnabled()
{
    return registered;
}

extern "C" BOOL Ctl3dAutoSubclassed()
{
    return automatic;
}

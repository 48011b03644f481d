// The three-dimensional control library CTL3D (ctl3d.dll and ctl3dv2.dll, the same code): the
// switches the framework calls. Qt draws every control with its own look, so they record the
// request and change nothing on screen.
#pragma once

#include "platform/base/wintypes.h"

extern "C" {
// Each answers TRUE.
BOOL Ctl3dRegister(HINSTANCE program);
BOOL Ctl3dUnregister(HINSTANCE program);
// Automatic 3-D look for the program's dialogs, on and off.
BOOL Ctl3dAutoSubclass(HINSTANCE program);
BOOL Ctl3dUnAutoSubclass(HINSTANCE program);
// Whether a program registered and whether its dialogs get the look automatically.
BOOL Ctl3dEnabled();
BOOL Ctl3dAutoSubclassed();
}

// Private: the one-time set-up of the window layer: the Qt application, the display size the
// GDI reports, the layer's own window classes and the sound of the beep.
#pragma once

namespace platform::user {

void EnsureUserLayer();

}  // namespace platform::user

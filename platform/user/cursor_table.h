// Private: the Qt cursors behind cursor handles.
#pragma once

#include <QCursor>

#include "platform/base/wintypes.h"

namespace platform::user {

// The Qt cursor of a handle; the arrow for an unknown one.
QCursor CursorOf(HCURSOR cursor);

}  // namespace platform::user

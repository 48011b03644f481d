// Private: the layer's part of the process's end.
#pragma once

namespace platform::user {

// Arranges that the windows still alive when the process exits let go of Qt while Qt is whole;
// called on the main thread.
void ReleaseWindowsAtExit();

}  // namespace platform::user

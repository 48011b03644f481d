// The layer's one Qt application object. Modules that need Qt (fonts, windows, clipboard,
// printing) call EnsureApplication() first; the program entry records the real arguments.
#pragma once

namespace platform::host {

// Records the process's arguments for the application object made later.
void SetCommandLine(int argc, char** argv);

// Creates the application object on first use; later calls do nothing.
void EnsureApplication();

}  // namespace platform::host

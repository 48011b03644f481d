// The layer's one Qt application object. Modules that need Qt (fonts, windows, clipboard,
// printing) call EnsureApplication() first; the program entry records the real arguments.
#pragma once

namespace platform::host {

// Records the process's arguments for the application object made later.
void SetCommandLine(int argc, char** argv);

// Creates the application object on first use; later calls do nothing. Qt's own messages are
// kept out of the program's output from then on. A program that cannot reach its display ends
// here, with the layer's message on standard error and status 1.
void EnsureApplication();

}  // namespace platform::host

// The display the layer's windows go to. Programs need an X11 display; tools that work without
// one (picture converters, builders, benchmarks) choose the layer's offscreen display with the
// switch below before they use the layer.
#pragma once

#include <optional>
#include <string>

namespace platform::host {

// Windows, fonts and pictures go to an offscreen display of the screen's usual size.
void UseOffscreenDisplay();
bool OffscreenDisplayChosen();

// Why the program cannot reach its display, in the layer's words ("needs an X11 display, and
// DISPLAY is not set"); none when it can, or when it does not need one.
std::optional<std::string> DisplayProblem();

}  // namespace platform::host

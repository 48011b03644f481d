// Private: Qt's own messages (warnings about the session, the offscreen plugin's notes) never reach
// a program's output; only Qt's critical and fatal messages do, under the program's name, and a
// fatal one ends the program with status 1.
#pragma once

namespace platform::host {

void KeepQtQuiet(const char* program_name);

}  // namespace platform::host

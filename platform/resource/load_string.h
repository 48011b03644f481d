// LoadString: a text of a module's string table.
#pragma once

#include "platform/base/wintypes.h"

// Copies string `id` of the module into `buffer` (at most size - 1 characters and a NUL) and
// returns the number of characters copied; a missing string leaves "" and returns 0.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

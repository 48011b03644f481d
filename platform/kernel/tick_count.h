// Milliseconds since the system started, as an unsigned 32-bit count that wraps after about 49.7
// days. Compare tick counts by unsigned difference (now - start >= wait), never by order.
#pragma once

#include "platform/base/wintypes.h"

DWORD GetTickCount();

namespace kernel {

// Makes the count read `now` at this moment and run on from there (tests use it to cross the
// wrap).
void SetTickCount(DWORD now);

}  // namespace kernel

/*
 * Forwards to the host's clock, including the optional out pointer.
 */
#include "platform/rtl/wall_clock.h"

namespace rtl {

std::time_t time(std::time_t* out) { return std::time(out); }

}  // namespace rtl

// The run-time's calendar time: seconds since 1970, as the movie player seeds its generator.
#pragma once

#include <ctime>

namespace rtl {

// The current time; also stored through `out` when it is not null.
std::time_t time(std::time_t* out);

}  // namespace rtl

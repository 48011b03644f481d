/*
 * Steps one process-wide state; after srand(1) the first value is 22695478 >> 16 = 346.
 */
#include "platform/rtl/random.h"

#include <cstdint>

namespace rtl {

namespace {
std::uint32_t state = 1;
}  // namespace

void srand(unsigned seed) { state = seed; }

int rand()
{
    state = state * 22695477u + 1u;
    return int((state >> 16) & 0x7FFFu);
}

}  // namespace rtl

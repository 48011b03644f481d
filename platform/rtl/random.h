// The pseudo-random generator of the 16-bit run-time: state = state * 22695477 + 1 (mod 2^32),
// each value the state's bits 16 to 30, so 0 to 32767. The sequence after srand(s) is the same
// on every run; the start state is that of srand(1).
#pragma once

namespace rtl {

inline constexpr int kRandMax = 32767;

void srand(unsigned seed);
int rand();

}  // namespace rtl

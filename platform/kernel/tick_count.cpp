#include "platform/kernel/tick_count.h"

#include <atomic>
#include <ctime>

namespace {

// Milliseconds of the monotonic clock, which counts from the system's start.
std::uint64_t MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
}

std::atomic<DWORD> offset{0};

}  // namespace

DWORD GetTickCount() { return DWORD(MonotonicMilliseconds()) + offset.load(); }

namespace kernel {

void SetTickCount(DWORD now) { offset = now - DWORD(MonotonicMilliseconds()); }

}  // namespace kernel

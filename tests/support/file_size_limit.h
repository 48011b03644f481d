// Runs code in a child process whose files cannot grow past a limit, so that writes fail for
// real (as on a full disk) even for root, whom read-only folders do not stop.
#pragma once

#include <cstdint>
#include <functional>

namespace tolvarin::test {

// Forks, limits the child's file size to `bytes` (writes past it fail with EFBIG), runs `body`
// there and answers what it answered. A child that crashed or was killed answers false.
bool RunWithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& body);

}  // namespace tolvarin::test

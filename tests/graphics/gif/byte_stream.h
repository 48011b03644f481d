// The GIF tests' byte vectors and the shared temporary-file stream they are read from.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/byte_stream.h"

namespace gif_test {

using Bytes = std::vector<std::uint8_t>;
using tolvarin::test::ByteStream;

}  // namespace gif_test

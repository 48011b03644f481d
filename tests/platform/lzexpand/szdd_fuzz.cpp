// Fuzz target: any bytes given to the LZ copy either fail with a negative result or write
// exactly as many bytes as the result says.
#include <cstdint>
#include <cstdlib>

#include "platform/lzexpand/lz_copy.h"
#include "tests/platform/lzexpand/memory_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lzexpand::test::MemorySource source(data, size);
    lzexpand::test::MemorySink sink;
    const LONG result = lzexpand::CopyExpanding(source, sink);
    if (result >= 0 && std::size_t(result) != sink.bytes().size())
        std::abort();
    return 0;
}

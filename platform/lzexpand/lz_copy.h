// The copy behind LZCopy, on byte streams: expands compressed data, passes any other data on.
#pragma once

#include "platform/base/wintypes.h"
#include "platform/lzexpand/byte_streams.h"

namespace lzexpand {

// Copies the source into the sink, expanded when it starts with the compressed format's
// signature: the bytes written, or a negative LZERROR_ value.
LONG CopyExpanding(ByteSource& source, ByteSink& sink);

}  // namespace lzexpand

#pragma once

#include <optional>

#include "platform/services/Bytes.h"

/// Whole buffers in the zlib format.
namespace compression {

/// From level 0, stored as it is, to 9, the smallest; a higher level counts as 9.
Bytes Compress(ByteView bytes, int level);
/// Nothing unless `packed` is one whole stream that unpacks to at most `limit` bytes.
std::optional<Bytes> Decompress(ByteView packed, std::size_t limit);

}  // namespace compression

/*
 * Packs and unpacks through zlib's one-call functions, into buffers sized for the largest allowed
 * result and then cut to fit.
 */
#include "platform/services/Compression.h"

#include <zlib.h>

#include <new>

namespace compression {

Bytes Compress(ByteView bytes, int level) {
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    // A level of -1, which zlib itself takes as its default, becomes 0 here and compresses
    // nothing.
    level = std::clamp(level, Z_NO_COMPRESSION, Z_BEST_COMPRESSION);
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), level) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

std::optional<Bytes> Decompress(ByteView packed, std::size_t limit) {
    Bytes bytes(limit);
    uLongf size = limit;
    uLong consumed = packed.size();
    if (uncompress2(bytes.data(), &size, packed.data(), &consumed) != Z_OK) return std::nullopt;
    // Bytes left over after the stream make the whole input invalid.
    if (consumed != packed.size()) return std::nullopt;
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

}  // namespace compression

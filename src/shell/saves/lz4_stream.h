#pragma once

#include <string>
#include <string_view>

/// The framing of compressed chunk files: raw LZ4 blocks, each behind its flags and lengths (docs/saves.md).
namespace Vornhold::Lz4Stream {

std::string Compress(std::string_view bytes);

/// Throws `CMalformedRecordError` for a broken stream, and for one that holds more than `maxSize` bytes.
std::string Decompress(std::string_view stream, size_t maxSize);

}  // namespace Vornhold::Lz4Stream

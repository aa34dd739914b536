/*
 * Cuts bytes into pieces, packs each one as an LZ4 block of its own and puts the pieces back
 * together. Each piece starts with its flags and content length, and a packed one also has its
 * packed length. Reading consumes the stream from the front and checks each length before using
 * it.
 */
#include "shell/saves/lz4_stream.h"

#include <lz4.h>

#include <cstdint>

#include "shell/saves/json_serializable_base.h"

namespace Vornhold::Lz4Stream {
namespace {

constexpr size_t kPieceSize = 65536;
constexpr std::uint64_t kCompressedFlag = 1;
constexpr std::uint64_t kFirstPassFlag = 4;

// Seven bits go into each byte, the lowest first, and the top bit says that more follow: 300
// becomes 0xAC 0x02.
void AppendVarInt(std::string& stream, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) stream += static_cast<char>(value | 0x80);
    stream += static_cast<char>(value);
}

std::string_view Take(std::string_view& stream, std::uint64_t count) {
    if (count > stream.size()) throw CMalformedRecordError("the file is cut short");
    const std::string_view taken = stream.substr(0, count);
    stream.remove_prefix(count);
    return taken;
}

std::uint64_t TakeVarInt(std::string_view& stream) {
    std::uint64_t value = 0;
    // Nine bytes give at most 63 bits, so the shift stays below the width of `value`; a ninth byte
    // that still announces more is refused.
    for (int shift = 0; shift < 63; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(Take(stream, 1).front());
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) return value;
    }
    throw CMalformedRecordError("a length is too long");
}

void AppendPiece(std::string& stream, std::string_view piece) {
    const int size = static_cast<int>(piece.size());
    std::string packed(piece.size(), '\0');
    // With only `size` bytes of room, LZ4 returns 0 for data that does not shrink enough, and the
    // piece is then stored as it is.
    const int packedSize = LZ4_compress_default(piece.data(), packed.data(), size, size);
    const bool compressed = packedSize > 0 && packedSize < size;

    AppendVarInt(stream, compressed ? kCompressedFlag : 0);
    AppendVarInt(stream, size);
    if (compressed) AppendVarInt(stream, packedSize);
    stream += compressed ? std::string_view(packed).substr(0, packedSize) : piece;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    std::string stream;
    for (size_t start = 0; start < bytes.size(); start += kPieceSize) {
        AppendPiece(stream, bytes.substr(start, kPieceSize));
    }
    return stream;
}

std::string Decompress(std::string_view stream, size_t maxSize) {
    std::string bytes;
    while (!stream.empty()) {
        const std::uint64_t flags = TakeVarInt(stream);
        const std::uint64_t size = TakeVarInt(stream);
        // `bytes` never outgrows `maxSize`, so the subtraction cannot wrap. With 90 of 100 bytes
        // used, a piece of 11 is refused before any memory is reserved for it.
        if (size > maxSize - bytes.size()) throw CMalformedRecordError("the content is too long");
        if ((flags & kCompressedFlag) == 0) {
            bytes += Take(stream, size);
            continue;
        }

        const std::uint64_t packedSize = TakeVarInt(stream);
        if (packedSize > size) throw CMalformedRecordError("a compressed piece is longer than its content");
        const std::string_view packed = Take(stream, packedSize);
        if (flags >= kFirstPassFlag) throw CMalformedRecordError("Chunks with multiple passes are not supported.");
        // The packed length is then 0 as well, so there is nothing to decode.
        if (size == 0) continue;

        const size_t start = bytes.size();
        bytes.resize(start + size);
        const int decoded =
            LZ4_decompress_safe(packed.data(), &bytes[start], static_cast<int>(packedSize), static_cast<int>(size));
        if (decoded != static_cast<int>(size)) throw CMalformedRecordError("a compressed piece does not decode");
    }
    return bytes;
}

}  // namespace Vornhold::Lz4Stream

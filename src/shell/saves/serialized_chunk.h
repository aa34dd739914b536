#pragma once

#include <string_view>

#include "shell/saves/json_serializable_base.h"
#include "world/chunks/world_records.h"

namespace Vornhold {

/// One chunk file, in the form that its world uses: JSON, a binary block list, or that list compressed.
///
/// The readers give only records whose every block has been checked, and throw `CMalformedRecordError` otherwise.
/// Reading and writing the gzip form throw a plain `std::runtime_error`: such a file is unsupported, not damaged.
struct CSerializedChunk : JsonSerializableBase, SChunkRecord {
    static constexpr size_t BLOCK_SIZE = 15;  ///< Bytes of one entry of the block list.

    bool binnary;
    CompressionMethod compressionMethod;

    CSerializedChunk(SChunkRecord record, bool binnary, CompressionMethod compressionMethod)
        : SChunkRecord(std::move(record)), binnary(binnary), compressionMethod(compressionMethod) {}

    std::string Serialize() const override;

    static SChunkRecord Parse(std::string_view file, bool binnary, CompressionMethod compressionMethod);
    static SChunkRecord Load(const std::string& path, bool binnary, CompressionMethod compressionMethod);
    /// Reads an uncompressed block list.
    static SChunkRecord LoadFromBytes(std::string_view bytes);

private:
    // To and from the content of a file in the binary form.
    std::string SaveBinnary() const;
    static SChunkRecord LoadBinnary(std::string_view file, CompressionMethod compressionMethod);
};

}  // namespace Vornhold

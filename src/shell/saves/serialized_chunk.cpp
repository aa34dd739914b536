/*
 * Turns a chunk record into the bytes of its file and back, as JSON or as a list of 15-byte block
 * entries closed by one flag byte, plain or LZ4-compressed. The form is not detected from the
 * bytes: the caller names it, and reading in another form than the file was written in can look
 * like damage. Both ways of reading, JSON and binary, end in `Checked`, which is what lets callers
 * use a returned record's cells and blocks without testing them again.
 */
#include "shell/saves/serialized_chunk.h"

#include "shell/saves/json_fields.h"
#include "shell/saves/lz4_stream.h"
#include "world/blocks/block_bytes.h"
#include "world/chunks/chunk.h"

namespace Vornhold {
namespace SaveJson {

void Fields(auto& field, Is<SBlockInfo> auto& block) {
    field("t", block.t);
    field("f", block.f);
    field("y", block.y);
    field("x", block.x);
    field("z", block.z);
    field("h", block.h);
}

void Fields(auto& field, Is<SChunkRecord> auto& chunk) {
    field("k", chunk.k);
    field("v", chunk.v);
    field("p", chunk.p);
}

}  // namespace SaveJson

namespace {

using SaveJson::Require;

constexpr size_t kMaxBlocks = CChunk::TOTAL_BLOCK_COUNT;
/// Bytes that fill no whole entry may follow the last one.
constexpr size_t kMaxListSize = (kMaxBlocks + 1) * CSerializedChunk::BLOCK_SIZE - 1;
/// A full chunk takes about 70 KB in the longest form, JSON.
constexpr size_t kMaxFileSize = 1 << 20;

// `ReadChunk` moves a file aside only on `CMalformedRecordError`, so this plain error leaves the
// file where it is.
void RefuseGzip(CompressionMethod method) {
    if (method == CompressionMethod::Gzip) throw std::runtime_error("Gzip saves are not supported");
}

bool IsLocal(int coordinate) {
    return coordinate >= 0 && coordinate < CChunk::CHUNK_SIZE;
}

SChunkRecord Checked(SChunkRecord chunk) {
    // Equal lengths come first: the limit on `k` then holds for `v` too, and the two can be walked
    // with one index.
    Require(chunk.k.size() == chunk.v.size(), "the cells and their blocks differ in number");
    Require(chunk.k.size() <= kMaxBlocks, "there are more blocks than cells");
    for (const CPosition3 cell : chunk.k) {
        Require(IsLocal(cell.x) && IsLocal(cell.y) && IsLocal(cell.z), "a block lies outside the chunk");
    }
    for (const SBlockInfo& block : chunk.v)
        Require(BlockBytes::IsValid(block), "a block's type or direction is unknown");
    return chunk;
}

// A chunk without blocks still gives one byte, the flag `p`.
std::string ToBlockList(const SChunkRecord& chunk) {
    std::string bytes;
    bytes.reserve(chunk.k.size() * CSerializedChunk::BLOCK_SIZE + 1);
    for (size_t i = 0; i < chunk.k.size(); ++i) BlockBytes::Append<std::uint16_t>(bytes, chunk.k[i], chunk.v[i]);
    bytes += static_cast<char>(chunk.p);
    return bytes;
}

}  // namespace

std::string CSerializedChunk::Serialize() const {
    // The explicit type limits the JSON to the record's own `k`, `v` and `p`; the form fields stay
    // out of it.
    return binnary ? SaveBinnary() : SaveJson::SaveToJson<SChunkRecord>(*this);
}

std::string CSerializedChunk::SaveBinnary() const {
    RefuseGzip(compressionMethod);
    const std::string list = ToBlockList(*this);
    return compressionMethod == CompressionMethod::ZL4 ? Lz4Stream::Compress(list) : list;
}

SChunkRecord CSerializedChunk::Parse(std::string_view file, bool binnary, CompressionMethod compressionMethod) {
    return binnary ? LoadBinnary(file, compressionMethod) : Checked(SaveJson::LoadFromJson<SChunkRecord>(file));
}

SChunkRecord CSerializedChunk::LoadBinnary(std::string_view file, CompressionMethod compressionMethod) {
    RefuseGzip(compressionMethod);
    if (compressionMethod == CompressionMethod::None) return LoadFromBytes(file);
    // Even a chunk without blocks has its flag byte; an empty file is what an interrupted write leaves.
    Require(!file.empty(), "the file is empty");
    return LoadFromBytes(Lz4Stream::Decompress(file, kMaxListSize));
}

SChunkRecord CSerializedChunk::Load(const std::string& path, bool binnary, CompressionMethod compressionMethod) {
    RefuseGzip(compressionMethod);
    return Parse(ReadFile(path, kMaxFileSize), binnary, compressionMethod);
}

SChunkRecord CSerializedChunk::LoadFromBytes(std::string_view bytes) {
    // The limit is `kMaxBlocks` entries and 14 spare bytes; one byte more would complete an entry
    // too many.
    Require(bytes.size() <= kMaxListSize, "there are more blocks than cells");
    SChunkRecord chunk;
    BlockBytes::ReadAll<std::uint16_t>(bytes, chunk.k, chunk.v);
    // Exactly one byte must be left over for a flag: 31 bytes are two entries and the flag, while
    // 30 or 32 bytes give false. Empty input leaves 0 over, so `back()` is not reached.
    chunk.p = bytes.size() % BLOCK_SIZE == 1 && bytes.back() == 1;
    return Checked(std::move(chunk));
}

}  // namespace Vornhold

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "world/blocks/position.h"

namespace Vornhold {

class CChunk;

/// The loaded chunks by key (origin / 10).
using ChunkMap = std::pmr::unordered_map<CPosition3, CChunk*, CPosition3Comparer>;

/// A quick way to the loaded chunks by key (origin / 10), beside the world's map of them, which every frame asks
/// thousands of times: rain and snow for each drop, the shading and the mesher for the chunks around one, the streamer
/// for every chunk of the square.
///
/// A table with one slot for each key modulo 64 x 32 x 64 chunks holds the ground around the player without a clash.
/// Beside each slot's chunk, a tag holds the rest of its key, so that a lookup reads no chunk; and the slots of a
/// column lie side by side. A chunk whose slot is taken by another, or whose key is too far out for a tag, is found in
/// the map, and while there is none such, a key that is not in the table is known not to be loaded without a look into
/// the map.
class CChunkIndex {
public:
    CChunkIndex() : tags(kSlots, kFree), chunks(kSlots), done(kSlots) {}

    /// For a chunk that has just been put into the map under that key, and whether its status is `Generated`.
    void Add(CPosition3 key, CChunk& chunk, bool processed) {
        const std::size_t slot = SlotOf(key);
        const std::uint16_t tag = TagOf(key);
        if (tag == kFree || tags[slot] != kFree) {
            ++outside;
        } else {
            tags[slot] = tag;
            chunks[slot] = &chunk;
            done[slot] = processed;
        }
    }

    /// For a chunk in the map whose status has changed.
    void SetProcessed(CPosition3 key, const CChunk& chunk, bool processed) {
        if (const std::size_t slot = SlotOf(key); chunks[slot] == &chunk) done[slot] = processed;
    }

    /// For a chunk that has just been taken out of the map.
    void Remove(CPosition3 key, const CChunk& chunk) {
        const std::size_t slot = SlotOf(key);
        if (chunks[slot] == &chunk) {
            tags[slot] = kFree;
            chunks[slot] = nullptr;
        } else {
            --outside;
        }
    }

    /// The chunk that the map holds under that key, or null.
    CChunk* Find(CPosition3 key, const ChunkMap& map) const {
        const std::size_t slot = SlotOf(key);
        if (const std::uint16_t tag = tags[slot]; tag != kFree && tag == TagOf(key)) return chunks[slot];
        return outside == 0 ? nullptr : FindOutside(key, map);
    }

    /// Whether the map holds a chunk under that key whose status is `Generated`. The streamer asks this of every chunk
    /// of the square at each column crossing, and the table answers without a visit to the chunk.
    bool IsProcessed(CPosition3 key, const ChunkMap& map) const {
        const std::size_t slot = SlotOf(key);
        if (const std::uint16_t tag = tags[slot]; tag != kFree && tag == TagOf(key)) return done[slot];
        return outside != 0 && IsProcessedOutside(key, map);
    }

private:
    static constexpr int kColumns = 64;  ///< On x and on z; a power of two.
    static constexpr int kLevels = 32;   ///< On y: the world's height in chunks; a power of two.
    static constexpr std::size_t kSlots = std::size_t{kColumns} * kLevels * kColumns;
    /// A tag packs the key divided by the table's size on x, y and z, in 6, 3 and 6 bits, plus one: keys from -2,048 to
    /// 2,047 chunks on x and z and from -128 to 127 on y. The world's limits lie well inside.
    static constexpr std::uint16_t kFree = 0;

    static std::size_t SlotOf(CPosition3 key) {
        return static_cast<std::size_t>(((key.x & (kColumns - 1)) * kColumns + (key.z & (kColumns - 1))) * kLevels +
                                        (key.y & (kLevels - 1)));
    }
    /// Free for a key too far out.
    static std::uint16_t TagOf(CPosition3 key) {
        // Shifts of negative values round down, as the slot's bits assume.
        const int x = (key.x >> 6) + 32, y = (key.y >> 5) + 4, z = (key.z >> 6) + 32;
        if (static_cast<unsigned>(x) >= 64u || static_cast<unsigned>(y) >= 8u || static_cast<unsigned>(z) >= 64u)
            return kFree;
        return static_cast<std::uint16_t>(((x << 3 | y) << 6 | z) + 1);
    }
    CChunk* FindOutside(CPosition3 key, const ChunkMap& map) const;
    bool IsProcessedOutside(CPosition3 key, const ChunkMap& map) const;

    std::vector<std::uint16_t> tags;
    std::vector<CChunk*> chunks;
    std::vector<std::uint8_t> done;  ///< Of each slot's chunk: whether its status is `Generated`.
    int outside = 0;                 ///< Chunks in the map that have no slot.
};

}  // namespace Vornhold

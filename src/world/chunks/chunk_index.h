#pragma once

#include <cstddef>
#include <vector>

#include "world/blocks/position.h"

namespace Vornhold {

class CChunk;

/// A quick way to the loaded chunks by key (origin / 10), beside the world's map of them, which every frame asks
/// thousands of times: rain and snow for each drop, the shading and the mesher for the chunks around one.
///
/// A table with one slot for each key modulo 64 x 32 x 64 chunks holds the ground around the player without a clash.
/// A chunk whose slot is taken by another is found in the map, and while there is none such, a key that is not in the
/// table is known not to be loaded without a look into the map.
class CChunkIndex {
public:
    CChunkIndex() : slots(kColumns * kLevels * kColumns) {}

    /// For a chunk that has just been put into the map under that key.
    void Add(CPosition3 key, CChunk& chunk) {
        CChunk*& slot = slots[SlotOf(key)];
        if (slot) {
            ++outside;
        } else {
            slot = &chunk;
        }
    }

    /// For a chunk that has just been taken out of the map.
    void Remove(CPosition3 key, const CChunk& chunk) {
        CChunk*& slot = slots[SlotOf(key)];
        if (slot == &chunk) {
            slot = nullptr;
        } else {
            --outside;
        }
    }

    /// The chunk that the map holds under that key, or null.
    CChunk* Find(CPosition3 key, const Position3Map<CChunk*>& map) const;

private:
    static constexpr int kColumns = 64;  ///< On x and on z; a power of two.
    static constexpr int kLevels = 32;   ///< On y: the world's height in chunks.

    static std::size_t SlotOf(CPosition3 key) {
        return static_cast<std::size_t>(((key.x & (kColumns - 1)) * kLevels + (key.y & (kLevels - 1))) * kColumns +
                                        (key.z & (kColumns - 1)));
    }
    std::vector<CChunk*> slots;
    int outside = 0;  ///< Chunks in the map whose slot another one holds.
};

}  // namespace Vornhold

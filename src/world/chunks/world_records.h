#pragma once

#include <cstdint>
#include <vector>

#include "world/blocks/direction.h"
#include "world/blocks/position.h"
#include "world/chunks/object_chest.h"
#include "world/world_types.h"

namespace Vornhold {

/// A chest is saved as a copy of itself.
using CSerializedChest = CObjectChest;

/// The content of one chunk file. The field names are the keys of its text form.
struct SChunkRecord {
    std::vector<CPosition3> k;  ///< Local cells of the stored blocks, each axis 0..9, in x, then y, then z order.
    std::vector<SBlockInfo> v;  ///< The stored blocks, parallel to `k`.
    bool p = false;             ///< The chunk was fully generated.

    bool operator==(const SChunkRecord&) const = default;
};

/// What the block world keeps in the world file. The field names are the file's keys.
struct SWorldRecord {
    static constexpr int kCurrentVersion = 12;

    int version = kCurrentVersion;
    int chunk_version = 0;
    std::vector<CPosition2> map2D;                             ///< The known chunk columns, in chunks.
    std::vector<std::uint64_t> map2D_chunkBitArray;            ///< Versions 6 to 10: generated chunks per column.
    std::vector<std::vector<GeneratorStatus>> map2D_statuses;  ///< From version 11; parallel to `map2D`.
    EGameMode gameMode = EGameMode::SurvivalMode;
    ETexturePack texturePack = ETexturePack::Normal;
    int seed = 0;
    int chunkSize = 0;
    CPosition3 minWorldSize;  ///< In chunks.
    CPosition3 maxWorldSize;  ///< In chunks.
    CPosition3 mapSize;       ///< Of an editor map.
    SMinMax<int> generatorLimits;
    std::vector<CPosition3> doors_k;
    std::vector<bool> doors_v;  ///< Open flags, parallel to `doors_k`.
    std::vector<CSerializedChest> serializedChests;
    std::vector<CPosition3> bedPositions;
    std::vector<CPosition3> flagPositions;

    bool operator==(const SWorldRecord&) const = default;
};

}  // namespace Vornhold

#pragma once

#include <cstdint>
#include <string>

namespace Vornhold {

/// Who creates or removes a block. It decides whether an occupied cell is replaced, whether the chunk counts as
/// generated afterwards and whether it is saved.
enum class ESource {
    PlayerOrNPC,
    ChunkRecycler,
    WorldGenerator,
    BushGenerator,
    TreeGenerator,
    PoiGenerator,
    PoiTerrainGenerator,
    DiskLoader,
    FastBuilder,
    InitWorldGenerator,
    InitDiskLoader,
    RespawnLoader,
    PlayerGod,
};

/// Whether a person placed the block by hand, rather than a generator, a loader or a tool.
constexpr bool IsPlayerSource(ESource source) {
    return source == ESource::PlayerOrNPC || source == ESource::PlayerGod;
}

/// How far one chunk has been generated. `NeedsToGenerate` holds only what spilled over from its neighbours.
enum class GeneratorStatus : std::uint8_t { NotGenerated, Generated, NeedsToGenerate };

enum class EGameMode { SurvivalMode, CreativeMode, EditorPoi, EditorMap, None };

/// A look of the blocks. The member's name is the pack's folder under "TexturePacks/".
enum class ETexturePack : std::uint8_t { Normal, Realistic, Savanna, None = 255 };

enum class EBiomeType { None, Desert, Field, Tundra, All = 2147483647 };

/// How a chunk file is packed. `ZL4` is a stream of LZ4 blocks.
enum class CompressionMethod { None, Gzip, ZL4 };

/// Ids of the player's sounds, among them those of a block being hit.
enum class EPlayerSound {
    None,
    BuildBlock,
    DestroyBlockSoft,
    DestroyBlockWood,
    DestroyBlockHard,
    CraftingComplete,
    NpcKilled,
    PlayerDamaged,
    EatFood,
    MeltingComplete,
    Diving,
};

template <class T>
struct SMinMax {
    T min{};
    T max{};

    constexpr bool operator==(const SMinMax&) const = default;
};

/// 64 flags; old saves keep the generated chunks of a column in one.
struct CBitField64 {
    std::uint64_t value = 0;

    /// Throws `std::out_of_range` for an index outside 0..63.
    bool GetBit(int index) const;
    /// Uses only the low 6 bits of the index.
    constexpr bool GetBitInternal(int index) const { return (value >> (index & 63)) & 1; }
    /// The binary digits, then the decimal value in parentheses.
    std::string ToString() const;
};

std::string ToString(ETexturePack pack);

}  // namespace Vornhold

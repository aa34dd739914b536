#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "world/blocks/block_type.h"
#include "world/blocks/position.h"
#include "world/game_behaviour.h"
#include "world/world_types.h"

namespace Engine {
class BoxCollider;
}

namespace Vornhold {

class CChunkGenerator;
class CWorld;

/// Plain is the flat square of the editor modes, Dynamic the endless ground of played worlds.
enum class ETerrainType { Plain, Dynamic };

/// Builds the level around the player behind the loading screen, and places the walls at the world's limits and the
/// guides of the editor modes.
class CLevelGenerator : public CGameBehaviour {
public:
    Engine::Ref<CWorld> world;
    Engine::Ref<Engine::SceneObject> editorHelpers;   ///< Its children 1 and 2 are the guides along x and z.
    Engine::Ref<Engine::SceneObject> groundCollider;  ///< The map editor's ground plate, 10 m square when unscaled.
    Engine::Ref<Engine::BoxCollider> northCollider;
    Engine::Ref<Engine::BoxCollider> southCollider;
    Engine::Ref<Engine::BoxCollider> eastCollider;
    Engine::Ref<Engine::BoxCollider> westCollider;

    /// The radius of the first level, in chunks.
    int ChunksVisibility() const { return chunksVisibility; }
    void SetChunkVisibility(int radius) { chunksVisibility = radius; }
    int LineChunksCount() const { return 2 * chunksVisibility + 1; }
    /// Chunk columns of the first level.
    int TotalChunksCount() const { return LineChunksCount() * LineChunksCount(); }
    ETerrainType GeneratorType() const { return terrainType; }

    /// Why the level around a block column cannot be built, if it cannot: the column lies outside the world's limits,
    /// the limits leave out the ground, or the level would need more chunks than the widest played one holds.
    std::optional<std::string> WhyNotBuildable(int x, int z) const;
    /// Builds the level around a block column, one chunk column per step, and yields the percentage done after each.
    Engine::Generator<float> GenerateLevel(int x, int z, ESource source);
    /// Shows and sizes the guides, if the debug settings name an editor mode.
    void SetEditorHelpers();
    /// Moves the four walls to the world's limits.
    void ComputeBorders();

protected:
    void OnStart() override;

private:
    /// A flat level around the world's origin.
    struct SPlain {
        CPosition3 size;  ///< x and z reach to either side; y is the number of layers.
        EBlockType inside;
        EBlockType top;
    };

    /// That of the current world's mode.
    SPlain Plain() const;
    Engine::Generator<float> GenerateDynamicLevel(int x, int z, ESource source);
    Engine::Generator<float> GeneratePlainLevel(SPlain plain);
    /// Lays the flat ground of one chunk column, or only its layers from `firstY` up to but not including `endY`.
    void GeneratePlainColumn(CPosition2 origin, const SPlain& plain, int firstY = 0, int endY = INT_MAX);
    /// Loads the saved chunks of a column, top down. A damaged one gets its flat ground anew; one that cannot be read
    /// now is left to the generation queue.
    void LoadVerticalChunks(CPosition2 origin, std::vector<GeneratorStatus> statuses, const SPlain& plain);

    int chunksVisibility = 0;
    ETerrainType terrainType = ETerrainType::Dynamic;
    CChunkGenerator* chunkGenerator = nullptr;  ///< The start biome's; it makes the whole first level.
};

}  // namespace Vornhold

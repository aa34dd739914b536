#pragma once

#include <vector>

#include "world/blocks/block_type.h"
#include "world/blocks/position.h"
#include "world/world_types.h"

namespace Vornhold {

class CWorld;

/// Grows trees: a straight trunk, a sparse skirt of leaves, and a crown of diamond-shaped layers that shrink upward.
class CTreeGenerator {
public:
    struct STreeType {
        int trunkHeight;
        int leafStep;  ///< By how much each layer's radius is smaller than the one below.
    };

    static constexpr float smallTreeProbability = 0.6f;
    static constexpr float mediumTreeProbability = 0.85f;  ///< Among the trees that are not small.

    explicit CTreeGenerator(CWorld& world) : world(&world) {}

    /// A tree of a random size and of the biome's woods, whose lowest log is at `base`. The desert has none.
    void GenerateRandomTree(CPosition3 base, EBiomeType biome);
    static STreeType GetTreeType();
    /// Places the whole tree, or nothing if any of its cells is taken. Cells of chunks that are not loaded are free.
    void GenerateTree(CPosition3 base, STreeType type, EBlockType log, EBlockType leaf);

private:
    /// Claims a cell for the tree being built; false when the world has a block there.
    bool AddToListIfBlockNotExist(CPosition3 cell, std::vector<CPosition3>& list);
    bool AddSkirt(CPosition3 centre, int radius);
    bool AddCrownLayer(CPosition3 centre, int radius);

    CWorld* world;
    std::vector<CPosition3> woods;
    std::vector<CPosition3> leafs;
    Position3Set blocks;  ///< The cells of both lists.
};

}  // namespace Vornhold

/*
 * Plans a tree cell by cell and touches the world only when the whole plan fits.
 * GenerateRandomTree picks the size and the blocks, then GenerateTree gathers the cells in two
 * lists, trunk first. A cell that is taken makes AddToListIfBlockNotExist return false, which the
 * layer helpers pass up to end the plan. The lists are members that are cleared at the start of
 * the next tree, so one generator can plan only one tree at a time.
 */
#include "worldgen/tree_generator.h"

#include <algorithm>
#include <span>

#include "engine/math/random.h"
#include "framework/core/debug.h"
#include "tables/config_debug.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

namespace Random = Engine::Random;
using enum EBlockType;

// clang-format off
constexpr CTreeGenerator::STreeType treeTypes[] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2},
    {5, 1}, {5, 2}, {6, 1},
    {6, 2}, {7, 1}, {7, 2}, {8, 1}, {8, 2},
};
// clang-format on
constexpr auto smallTrees = std::span(treeTypes).first(5);
// The groups are cut by index, here entries 5 to 7 and below 8 to 12, so inserting a type into the
// table means adjusting these bounds.
constexpr auto mediumTrees = std::span(treeTypes).subspan(5, 3);
constexpr auto largeTrees = std::span(treeTypes).subspan(8);

constexpr EBlockType fieldLogs[] = {Oak, BigOak, Birch, TreeJungle, Spruce};
constexpr EBlockType fieldLeaves[] = {Leafs1, Leafs2, Leafs3};
constexpr EBlockType tundraLogs[] = {Birch, Spruce};
constexpr EBlockType tundraLeaves[] = {SnowLeaf, SnowLeaf2};

struct SForest {
    EBiomeType biome;
    std::span<const EBlockType> logBlocks;
    std::span<const EBlockType> leafBlocks;
};

constexpr SForest forests[] = {
    {EBiomeType::Field, fieldLogs, fieldLeaves},
    {EBiomeType::Tundra, tundraLogs, tundraLeaves},
};

// The upper bound of the range has to be exclusive, since the size itself would index past the
// end.
auto AnyOf(const auto& choices) {
    return choices[Random::Range(0, static_cast<int>(std::size(choices)))];
}

/// Offers the cells of a level diamond to `visit` until it refuses one. Cells off the centre line come twice.
bool ForEachInDiamond(CPosition3 centre, int radius, auto visit) {
    const auto at = [&](int dx, int dz) { return visit(centre + CPosition3(dx, 0, dz)); };
    for (int dz = -radius; dz <= radius; ++dz) {
        if (!at(0, dz)) return false;
    }
    // dz already runs through both signs and is mirrored as well, hence the repeats. Radius 1
    // makes 7 calls for 5 cells, so `visit` must accept a cell it has seen before.
    for (int dx = 1; dx <= radius; ++dx) {
        for (int dz = dx - radius; dz <= radius - dx; ++dz) {
            if (!(at(dx, dz) && at(dx, -dz) && at(-dx, dz) && at(-dx, -dz))) return false;
        }
    }
    return true;
}

}  // namespace

void CTreeGenerator::GenerateRandomTree(CPosition3 base, EBiomeType biome) {
    if (CConfigDebug::Instance().noGenerateTrees) return;
    const STreeType type = GetTreeType();
    const SForest* forest = std::ranges::find(forests, biome, &SForest::biome);
    if (forest == std::end(forests)) {
        KorvoEngine::CDebug::LogWarning("Neni zadefinovany typ listi pro generovany biom");
        return;
    }
    // This draw has its own statement because C++ leaves the order of evaluating arguments open;
    // two draws inside the call could swap places in the random sequence.
    const EBlockType log = AnyOf(forest->logBlocks);
    GenerateTree(base, type, log, AnyOf(forest->leafBlocks));
}

// The second draw happens only if the first rules out a small tree. That makes 60 % small, 0.4 *
// 0.85 = 34 % medium and 6 % large.
CTreeGenerator::STreeType CTreeGenerator::GetTreeType() {
    if (Random::Value() <= smallTreeProbability) return AnyOf(smallTrees);
    return Random::Value() <= mediumTreeProbability ? AnyOf(mediumTrees) : AnyOf(largeTrees);
}

void CTreeGenerator::GenerateTree(CPosition3 base, STreeType type, EBlockType log, EBlockType leaf) {
    woods.clear();
    leafs.clear();
    blocks.clear();

    CPosition3 layer = base;
    for (int i = 0; i < type.trunkHeight; ++i, ++layer.y) {
        if (!AddToListIfBlockNotExist(layer, woods)) return;
    }
    // With trunk height 4, leaf step 2 and a draw of 1, the radius starts at 3. Logs fill heights
    // 0 to 3, the skirt surrounds the top log at 3, crown layers of radius 3 and 1 lie at 4 and 5,
    // and a single leaf tops the tree at 6.
    int radius = std::max(type.trunkHeight - Random::Range(0, 4), 1);
    if (type.trunkHeight >= 3 && !AddSkirt(layer + CPosition3::down, radius)) return;
    for (; radius > 0; radius -= type.leafStep, ++layer.y) {
        if (!AddCrownLayer(layer, radius)) return;
    }
    if (!AddToListIfBlockNotExist(layer, leafs)) return;

    for (const CPosition3 cell : woods) world->CreateBlock(log, cell, {}, ESource::TreeGenerator);
    for (const CPosition3 cell : leafs) world->CreateBlock(leaf, cell, {}, ESource::TreeGenerator);
}

bool CTreeGenerator::AddToListIfBlockNotExist(CPosition3 cell, std::vector<CPosition3>& list) {
    if (world->GetBlock(cell, true)) return false;
    // A cell claimed before still counts as success but stays in its first list. This is why the
    // centre of the skirt remains a log.
    if (blocks.insert(cell).second) list.push_back(cell);
    return true;
}

bool CTreeGenerator::AddSkirt(CPosition3 centre, int radius) {
    return ForEachInDiamond(centre, radius, [this](CPosition3 cell) {
        // One offer in four becomes a leaf. Cells off the centre line are offered twice, so their
        // chance is 7 in 16 instead of 1 in 4.
        return Random::Range(0, 4) != 0 || AddToListIfBlockNotExist(cell, leafs);
    });
}

bool CTreeGenerator::AddCrownLayer(CPosition3 centre, int radius) {
    const auto addLeaf = [this](CPosition3 cell) { return AddToListIfBlockNotExist(cell, leafs); };
    if (!ForEachInDiamond(centre, radius, addLeaf)) return false;

    // A few leaves just outside the diamond roughen its outline.
    for (int dx = 1; dx <= radius; ++dx) {
        // These cells lie one step beyond the edge: for radius 3 they are (1, 3), (2, 2) and (3,
        // 1), each mirrored into one random quadrant.
        const int dz = radius + 1 - dx;
        const int quarter = Random::Range(0, 4);
        if (!addLeaf(centre + CPosition3(quarter % 2 == 0 ? dx : -dx, 0, quarter < 2 ? dz : -dz))) return false;
    }
    return true;
}

}  // namespace Vornhold

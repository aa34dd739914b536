#include "world/blocks/fence_utility.h"

#include <array>

#include "world/chunks/chunk.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

using enum EDirection;
using enum EFenceModel;

/// Bit i of an index into `kArrangements` stands for a fence on side i.
constexpr std::array kSides{CPosition3::right, CPosition3::left, CPosition3::forward, CPosition3::back};

struct SArrangement {
    EFenceModel model;
    EDirection facing;  ///< `None` where the model looks the same in every direction.
};

constexpr std::array<SArrangement, 16> kArrangements{{
    {NoSide, None},      //
    {OneSide, Right},    // +x
    {OneSide, Left},     // -x
    {TwoSide, Left},     // +x -x
    {OneSide, Front},    // +z
    {TwoSide90, Right},  // +x +z
    {TwoSide90, Front},  // -x +z
    {ThreeSide, Right},  // +x -x +z
    {OneSide, Back},     // -z
    {TwoSide90, Back},   // +x -z
    {TwoSide90, Left},   // -x -z
    {ThreeSide, Left},   // +x -x -z
    {TwoSide, Back},     // +z -z
    {ThreeSide, Back},   // +x +z -z
    {ThreeSide, Front},  // -x +z -z
    {FourSide, None},    // all
}};

CBlock* FenceAt(CWorld& world, CPosition3 position) {
    CBlock* block = world.GetBlock(position, true);
    return block && block->type == EBlockType::Fence01 ? block : nullptr;
}

}  // namespace

void CFenceUtility::ComputeFenceDirection(CWorld& world, CPosition3 position) {
    ActualizeFence(world, position);
    for (const CPosition3 side : kSides) ActualizeFence(world, position + side);
}

void CFenceUtility::ActualizeFence(CWorld& world, CPosition3 position) {
    CBlock* fence = FenceAt(world, position);
    if (!fence) return;

    std::size_t neighbours = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        if (FenceAt(world, position + kSides[side])) neighbours |= 1u << side;
    }
    const SArrangement arms = kArrangements[neighbours];
    fence->SetFenceDirection(arms.model, arms.facing);
    fence->chunk->UpdateNext();
}

}  // namespace Vornhold

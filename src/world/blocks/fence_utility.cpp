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
/// How each side is named when a neighbour there is told of a change: +x, -x, +z, -z.
constexpr std::array kSideNames{Right, Left, Front, Back};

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

/// The sides, as bits of an index into `kArrangements`, toward which a model shows arms when it faces `facing`.
constexpr std::size_t ArmsShown(EFenceModel model, EDirection facing) {
    constexpr std::array<std::size_t, 6> kUnturned{0b0000, 0b0100, 0b1100, 0b1110, 0b1111, 0b0110};  // By model.
    std::size_t arms = kUnturned[static_cast<std::size_t>(model)];
    for (int turn = 0; turn < YawOf(facing) / 90; ++turn) {
        // A quarter turn clockwise seen from above: +z to +x, +x to -z, -z to -x, -x to +z.
        arms = (arms >> 2 & 1) | (arms << 3 & 0b1000) | (arms >> 2 & 0b0010) | (arms << 1 & 0b0100);
    }
    return arms;
}

constexpr bool ArrangementsShowTheirArms() {
    for (std::size_t neighbours = 0; neighbours < kArrangements.size(); ++neighbours) {
        const auto [model, facing] = kArrangements[neighbours];
        if (facing != None && ArmsShown(model, facing) != neighbours) return false;
    }
    return true;
}
static_assert(ArrangementsShowTheirArms());

/// The facings that a neighbour takes when it loses the fence on one of its sides, by that side's name as seen from
/// the removed fence. Which one applies depends on the arms that it had and those that it keeps, and on whether a
/// fence stands at `control`.
struct SRemovalFacings {
    CPosition3 control;
    EDirection cornerFromThreeControlled;  ///< Three arms became a corner.
    EDirection cornerFromThree;
    EDirection straightFromThree;
    EDirection other;                    ///< Also for the last arm lost, and for four arms that became three.
    EDirection oneFromCornerControlled;  ///< A corner kept one arm; without the control fence, the opposite.
    EDirection oneFromStraight;
};

constexpr SRemovalFacings RemovalFacings(EDirection side) {
    switch (side) {
        case Front: return {CPosition3::right, Right, Front, Right, Right, Right, Front};
        case Back: return {CPosition3::left, Left, Back, Right, Left, Left, Back};
        case Left: return {CPosition3::back, Left, Front, Back, Front, Back, Left};
        default: return {CPosition3::forward, Right, Back, Back, Back, Front, Right};
    }
}

constexpr EDirection Opposite(EDirection side) {
    switch (side) {
        case Front: return Back;
        case Back: return Front;
        case Left: return Right;
        case Right: return Left;
        default: return side;
    }
}

CBlock* FenceAt(CWorld& world, CPosition3 position) {
    CBlock* block = world.GetBlock(position, true);
    return block && block->type == EBlockType::Fence01 ? block : nullptr;
}

std::size_t NeighboursOf(CWorld& world, CPosition3 position) {
    std::size_t neighbours = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
        if (FenceAt(world, position + kSides[side])) neighbours |= 1u << side;
    }
    return neighbours;
}

/// The facing of a fence that has gained an arm toward a new fence; `side` names the fence's own place as seen from
/// the new one.
EDirection FacingAfterAddition(CWorld& world, CPosition3 position, EDirection side, EFenceModel model,
                               EDirection facing) {
    if (model == OneSide) return Opposite(side);
    const bool three = model == ThreeSide;
    switch (side) {
        case Front: return facing == Right ? Back : facing;
        case Back:
            if (facing != Left) return facing;
            return three && FenceAt(world, position + CPosition3::right) ? Right : Front;
        case Left:
            if (facing != Front) return facing;
            return three && !FenceAt(world, position + CPosition3::left) ? Back : Right;
        default:
            if (facing == Right) return three ? Right : Left;
            if (facing == Back) return three && FenceAt(world, position + CPosition3::forward) ? Front : Left;
            return facing;
    }
}

/// The facing of a fence that has lost the arm toward a removed fence; `side` names the fence's own place as seen
/// from the removed one.
EDirection FacingAfterRemoval(CWorld& world, CPosition3 position, EDirection side, EFenceModel before,
                              EFenceModel after) {
    const SRemovalFacings facings = RemovalFacings(side);
    const bool controlled = FenceAt(world, position + facings.control) != nullptr;
    if (after == OneSide) {
        if (before != TwoSide90) return facings.oneFromStraight;
        return controlled ? facings.oneFromCornerControlled : Opposite(facings.oneFromCornerControlled);
    }
    if (before == ThreeSide) {
        if (after == TwoSide90) return controlled ? facings.cornerFromThreeControlled : facings.cornerFromThree;
        return facings.straightFromThree;
    }
    return facings.other;
}

/// Brings the fence beside a changed cell in line. Its arms always follow the neighbours that are loaded. Its facing
/// follows the rules for one arm more or less, which decide what a fence without arms stores, unless they would show
/// arms where there are no neighbours: they presume the arms that the fence had to be true, which they are not once
/// a neighbour's chunk has gone away, and a straight fence that lost the stem of a tee faces the other way along it.
void UpdateNeighbour(CWorld& world, CPosition3 position, EDirection side, bool removed) {
    CBlock* fence = FenceAt(world, position);
    if (!fence) return;

    const std::size_t neighbours = NeighboursOf(world, position);
    SArrangement arms = kArrangements[neighbours];
    const EDirection ruled =
        removed ? FacingAfterRemoval(world, position, side, fence->fenceModel, arms.model)
                : FacingAfterAddition(world, position, side, arms.model, fence->directions.blockDirection);
    if (ArmsShown(arms.model, ruled) == neighbours) arms.facing = ruled;
    fence->SetFenceDirection(arms.model, arms.facing);
    fence->chunk->UpdateNext();
}

}  // namespace

void CFenceUtility::ComputeFenceDirection(CWorld& world, CPosition3 position) {
    const bool removed = !FenceAt(world, position);
    if (!removed) ActualizeFence(world, position);
    for (std::size_t side = 0; side < kSides.size(); ++side)
        UpdateNeighbour(world, position + kSides[side], kSideNames[side], removed);
}

void CFenceUtility::ActualizeFence(CWorld& world, CPosition3 position) {
    CBlock* fence = FenceAt(world, position);
    if (!fence) return;

    const SArrangement arms = kArrangements[NeighboursOf(world, position)];
    fence->SetFenceDirection(arms.model, arms.facing);
    fence->chunk->UpdateNext();
}

}  // namespace Vornhold

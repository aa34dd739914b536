// What the world knows beyond its cells: doors, chests, beds, flags, and places to stand.

#include <algorithm>

#include "engine/math/random.h"
#include "world/blocks/config_blocks.h"
#include "world/blocks/fence_utility.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

constexpr float kTooltipSeconds = 2.f;
constexpr int kRespawnSearchRange = 2;  ///< Columns around a bed.
constexpr float kDepthBelowPlayer = 5.f;

// A cell that is already listed keeps its old place. The last entry is read as the newest one, so
// adding a known bed again does not make it the respawn point if another was added after it.
void AddOnce(std::vector<CPosition3>& cells, CPosition3 cell) {
    if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
}

// Erasing shifts the later cells down without reordering them, so after the newest bed or flag is
// removed, the one added before it becomes the last entry again.
void RemoveFirst(std::vector<CPosition3>& cells, CPosition3 cell) {
    if (const auto found = std::ranges::find(cells, cell); found != cells.end()) cells.erase(found);
}

Engine::Vector3 LastOr(const std::vector<CPosition3>& cells, Engine::Vector3 fallback) {
    return cells.empty() ? fallback : cells.back().ToVector3();
}

}  // namespace

// Beds and flags are listed whatever the source, with a tooltip only for the player's own. A door
// gets an entry only when the player placed it; one without an entry counts as closed, so both
// kinds start shut.
void CWorld::OnMultiBlocksSucceded(const CBlock& mainBlock, ESource source) {
    const CPosition3 cell = mainBlock.GlobalPosition();
    const bool byPlayer = IsPlayerSource(source);

    if (mainBlock.type == EBlockType::Bed) {
        AddOnce(bedPositions, cell);
        if (byPlayer) Host().AddTooltip("Respawn point was set.", kTooltipSeconds);
    } else if (mainBlock.type == EBlockType::Flag) {
        AddOnce(flagPositions, cell);
        if (byPlayer) Host().AddTooltip("Flag icon was set.", kTooltipSeconds);
    } else if (CConfigBlocks::IsBlockDoor(mainBlock.type) && byPlayer) {
        doorStateMap[cell] = false;
    }
}

void CWorld::OnBlockRemoved(CPosition3 cell, EBlockType type) {
    if (CConfigBlocks::IsBlockDoor(type)) {
        doorStateMap.erase(cell);
    } else if (type == EBlockType::Fence01) {
        CFenceUtility::ComputeFenceDirection(*this, cell);
    } else if (type == EBlockType::Chest) {
        // The chest has to be looked up before the erase, because afterwards `GetChest` would find
        // nothing under this cell.
        currentChest = GetChest(cell);
        chestMap.erase(cell);
    } else if (type == EBlockType::Flag) {
        RemoveFirst(flagPositions, cell);
    } else if (type == EBlockType::Bed) {
        RemoveFirst(bedPositions, cell);
    }
}

bool CWorld::IsDoorOpen(CPosition3 mainCell) const {
    const auto door = doorStateMap.find(mainCell);
    return door != doorStateMap.end() && door->second;
}

// A door without an entry counts as closed, so its first toggle stores true. The flag changes even
// when the door's chunk is not in the world; the chunk update is merely left out then.
void CWorld::InverseDoorOpen(CPosition3 mainCell) {
    doorStateMap[mainCell] = !IsDoorOpen(mainCell);
    if (CChunk* chunk = GetChunkByWorldPosition(mainCell)) chunk->UpdateNext();
}

std::shared_ptr<CObjectChest> CWorld::GetChest(CPosition3 cell) const {
    const auto chest = chestMap.find(cell);
    return chest == chestMap.end() ? nullptr : chest->second;
}

std::optional<CPosition3> CWorld::TryGetLastBedPosition() const {
    if (bedPositions.empty()) return std::nullopt;
    return bedPositions.back();
}

Engine::Vector3 CWorld::GetLastBedPosition(Engine::Vector3 fallback) const {
    return LastOr(bedPositions, fallback);
}

Engine::Vector3 CWorld::GetLastFlagPosition(Engine::Vector3 fallback) const {
    return LastOr(flagPositions, fallback);
}

// Tests the cell and the one above it, so a gap one block high is not enough.
bool CWorld::HasSpace(CPosition3 cell) const {
    return !GetBlock(cell, true) && !GetBlock(cell + CPosition3::up, true);
}

// Tries the cell on top of the newest bed, then the columns around it at the bed's own height. For
// a bed at (10, 5, 10) that is (10, 6, 10) first, then cells with y = 5. Older beds are not tried:
// when the newest is walled in, a random column is used.
Engine::Vector3 CWorld::GetRespawnPosition() const {
    if (const std::optional<CPosition3> bed = TryGetLastBedPosition()) {
        if (HasSpace(*bed + CPosition3::up)) return (*bed + CPosition3::up).ToVector3();
        for (const CPosition2 column : CUtility::GetNearPositionsToRange(bed->ToPosition2(), kRespawnSearchRange)) {
            const CPosition3 beside(column.x, bed->y, column.y);
            if (HasSpace(beside)) return beside.ToVector3();
        }
    }

    // Only x and z of this position matter while the column has a highest block. Its own y may lie
    // in a cave or be -1, so it serves just as the last resort.
    const CPosition3 anywhere = RandomExistingPositionOnTop();
    const CBlock* top = GetHighestBlock(anywhere.x, anywhere.z);
    return (top ? top->GlobalPosition() + CPosition3::up : anywhere).ToVector3();
}

// A hidden chunk counts as filled throughout, because its blocks have not been read. A cell whose
// chunk does not exist counts as empty.
bool CWorld::IsGround(CPosition3 cell) const {
    const CChunk* chunk = GetChunkByWorldPosition(cell);
    return chunk && (chunk->Hidden() || chunk->HasBlockAt(cell - chunk->position));
}

// Scans from the bottom, so a cave wins over the surface: with ground at 0 to 9, a gap at 10 and
// more ground above, the result is 10. A column without a gap gives -1, which callers receive as a
// height.
int CWorld::GetLowestEmptyBlockHeight(int x, int z) const {
    for (int y = 0; y < MaxWorldSizeBlocks().y; ++y) {
        if (!IsGround({x, y, z})) return y;
    }
    return -1;
}

// Passes over gaps more than five blocks below the player, so that deep caves are not chosen: with
// the player at height 40, no result is under 35. Returns -1 when nothing fits.
int CWorld::GetLowestEmptyBlockHeightOnTop(int x, int z) const {
    const float lowest = playerTransform->Position().y - kDepthBelowPlayer;
    for (int y = 0; y < MaxWorldSizeBlocks().y; ++y) {
        if (IsGround({x, y, z})) continue;
        if (static_cast<float>(y) >= lowest) return y;
        ++y;
    }
    return -1;
}

// Draws a chunk first and then a position in it, so a chunk with one block counts as much as a
// full one. It throws when the world has no chunks, but returns nothing when there are chunks and
// none qualifies.
std::optional<CPosition3> CWorld::RandomBlockPosition(bool onlyProcessed) const {
    if (currentChunks.empty()) throw std::logic_error("Collection is empty");

    // The chunks are listed first, and each one's flags are fetched a few chunks ahead, so that the misses on
    // thousands of scattered chunk objects overlap instead of coming one after another.
    std::vector<const CChunk*> candidates;
    candidates.reserve(currentChunks.size());
    for (const auto& [key, chunk] : currentChunks) candidates.push_back(chunk);
    constexpr std::size_t kAhead = 8;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i + kAhead < candidates.size()) __builtin_prefetch(&candidates[i + kAhead]->blocksCount);
        const CChunk* chunk = candidates[i];
        // Filters the list in place. `kept` never passes `i`, so a write cannot overwrite an entry
        // still to be read or prefetched. From A, an empty B and C, C moves to slot 1 and the list
        // is cut to two.
        if (!chunk->Empty() && (chunk->processed || !onlyProcessed)) candidates[kept++] = chunk;
    }
    candidates.resize(kept);
    if (candidates.empty()) return std::nullopt;
    return candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))]->RandomPosition();
}

// Falls back to the player's cell when no chunk holds blocks. The height can be -1 if the chosen
// column is filled to the top.
CPosition3 CWorld::RandomExistingPositionOnTop() const {
    const std::optional<CPosition3> block = RandomBlockPosition(false);
    if (!block) return CPosition3(playerTransform->Position());
    return {block->x, GetLowestEmptyBlockHeight(block->x, block->z), block->z};
}

CPosition3 CWorld::RandomPositionOnTop() const {
    const std::optional<CPosition3> block = RandomBlockPosition(true);
    if (!block) return CPosition3(playerTransform->Position());
    return {block->x, GetLowestEmptyBlockHeightOnTop(block->x, block->z), block->z};
}

}  // namespace Vornhold

// How blocks get into the world and out of it again.

#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/utility.h"
#include "worldgen/biome_controller.h"
#include "worldgen/chunk_generator.h"
#include "worldgen/config_terrain.h"

namespace Vornhold {
namespace {

constexpr CPosition3 kSides[] = {CPosition3::right, CPosition3::left,    CPosition3::up,
                                 CPosition3::down,  CPosition3::forward, CPosition3::back};

const CBlockDataBase& PlaceholderShape() {
    return *CConfigBlocks::GetBlockData(EBlockType::Placeholder);
}

/// Where the part with that index lies, for an object that was placed at `cell`. Tilts do not move the parts.
CPosition3 PartCell(const CObjectBlockData& shape, std::size_t index, CPosition3 cell, SDirectionInfo directions) {
    directions.blockRotationX = directions.blockRotationZ = ERotation::R0;
    return cell + CUtility::Rotate2(shape.blockPositions[index], directions);
}

// Undoes the placement: the main cell lies at the placing cell plus an unrotated offset, while the
// other parts are rotated around the placing cell. A main block at (12, 5, 7) with the offset (1,
// 0, 0) was placed at (11, 5, 7). The block must be an object's, because of the cast.
bool IsPartOf(const CBlock& mainBlock, CPosition3 cell) {
    const auto& shape = static_cast<const CObjectBlockData&>(*mainBlock.blockData);
    const CPosition3 placedAt = mainBlock.GlobalPosition() - shape.MainBlockPosition();
    for (std::size_t i = 1; i < shape.blockPositions.size(); ++i) {
        if (PartCell(shape, i, placedAt, mainBlock.directions) == cell) return true;
    }
    return false;
}

/// Decides whether a new block may take an occupied cell, and removes the old one where it has to go first.
bool MakeRoom(CBlock& old, EBlockType newType, ESource source) {
    switch (source) {
        case ESource::PoiGenerator:
        case ESource::DiskLoader:
        // Removal goes through the main block where there is one, so that an object goes as a
        // whole and leaves no loose parts.
        case ESource::PlayerGod: (old.ParentBlock() ? *old.ParentBlock() : old).Remove(source); return true;
        case ESource::PoiTerrainGenerator:
            if (CConfigBlocks::IsBlockPlantOrMushroom(old.type)) old.Remove(source);
            // Any other old block stays here until SetBlock writes over it.
            return true;
        default:
            // A part that stayed while its main cell's chunk was away gives way to the object when that returns.
            return old.type == EBlockType::Placeholder && !old.ParentBlock() && newType == EBlockType::Placeholder;
    }
}

}  // namespace

CBlock* CWorld::CreateBlock(EBlockType type, CPosition3 cell, const SDirectionInfo& directions, ESource source,
                            CChunkHandle handle, std::int16_t health) {
    const CBlockDataBase* shape = CConfigBlocks::GetBlockData(type);
    // Placeholders come from CreateObject and RejoinObject alone. A saved one is therefore passed
    // over here while a chunk is read, and CreateBlocksFromSave sees to it afterwards.
    if (!shape || type == EBlockType::Placeholder) return nullptr;

    const SPlacement placement{directions, source, handle, health};
    if (shape->IsObject()) return CreateObject(static_cast<const CObjectBlockData&>(*shape), cell, placement);
    return CreateOneBlock(*shape, cell, placement);
}

CBlock* CWorld::CreateObject(const CObjectBlockData& shape, CPosition3 cell, const SPlacement& placement) {
    // The main cell goes first, because the parts are laid out by the directions that its block
    // ended up with.
    CBlock* mainBlock = CreateOneBlock(shape, cell + shape.MainBlockPosition(), placement);
    if (!mainBlock || shape.blockPositions.size() == 1) return mainBlock;

    std::vector<CBlock*> parts;
    for (std::size_t i = 1; i < shape.blockPositions.size(); ++i) {
        CBlock* part = CreateOneBlock(PlaceholderShape(), PartCell(shape, i, cell, mainBlock->directions), placement);
        if (!part) {
            // The parts are not joined to the main block yet, so each has to be removed by itself
            // for the object to vanish completely.
            for (CBlock* made : parts) made->Remove(placement.source);
            mainBlock->Remove(placement.source);
            return nullptr;
        }
        parts.push_back(part);
    }

    for (CBlock* part : parts) mainBlock->AppendPart(*part);
    // Called after the parts are joined, so that it gets a complete object.
    OnMultiBlocksSucceded(*mainBlock, placement.source);
    return mainBlock;
}

CBlock* CWorld::CreateOneBlock(const CBlockDataBase& shape, CPosition3 cell, const SPlacement& placement) {
    // This comes before the test for an old block, because it may read the chunk's file and so
    // bring in a block at this very cell.
    CChunk* chunk = ChunkForPlacement(cell, placement);
    if (!chunk) return nullptr;

    const ESource source = placement.source;
    const CPosition3 local = cell - chunk->position;
    if (chunk->HasBlockAt(local) && !MakeRoom(chunk->At(local), shape.type, source)) return nullptr;

    CBlock& block = chunk->SetBlock(shape, local, placement.directions, source, placement.health);
    if (shape.type == EBlockType::Water01) UpdateNearNeighbourChunks(chunk->position, local);
    chunk->UpdateNext();

    const bool fromDisk = source == ESource::DiskLoader || source == ESource::InitDiskLoader;
    // Blocks from disk are in the file already, so placing them is no reason to write it again.
    if (!fromDisk && gameMode != EGameMode::EditorMap) chunk->SaveNext();
    return &block;
}

CChunk* CWorld::ChunkForPlacement(CPosition3 cell, const SPlacement& placement) {
    CChunk* chunk = placement.handle;
    // A part of an object that reaches out of the chunk being filled says nothing about the chunk that it lands in.
    const bool reachesOut = chunk && !CChunk::IsLocal(cell - chunk->position);
    const bool completesChunk = !reachesOut && CConfigTerrain::CanSetProcessedState(placement.source);

    if (!chunk || reachesOut) {
        // With a chunk at (0, 0, 0) being filled, a part at x 10 has the local x 10, outside 0 to
        // 9, and so lands in the chunk at (10, 0, 0).
        chunk = GetChunkByWorldPosition(cell);
        // This source works on loaded chunks and does not bring in new ones.
        if (!chunk && placement.source == ESource::PoiTerrainGenerator) return nullptr;
        if (!chunk || chunk->Hidden()) {
            if (!chunk) chunk = chunkRecycler->ReceiveNewChunk(GetClosestChunkPosition(cell));
            if (!chunk) return nullptr;
            RestoreForPlacement(*chunk, placement.source);
        }
    }

    if (completesChunk && !chunk->processed) chunk->SetStatus(GeneratorStatus::Generated);
    return chunk;
}

/// The chunk is about to get a block and be saved with it, so whatever its file holds has to be brought in first.
void CWorld::RestoreForPlacement(CChunk& chunk, ESource source) {
    GeneratorStatus status = GetChunkGeneratorStatus(chunk.position);
    // With no status on record the file is not looked for; the chunk is marked as still to be
    // generated and takes the block.
    if (status == GeneratorStatus::NotGenerated) return chunk.SetStatus(GeneratorStatus::NeedsToGenerate);

    // A player's source would turn torches and shut doors; levelling could not reach into the next chunk.
    if (IsPlayerSource(source) || source == ESource::PoiTerrainGenerator) source = ESource::DiskLoader;
    chunk.SetStatus(status);
    try {
        // A missing file counts like a failed read: the chunk stays marked as waiting, and the
        // request below tries again later. A damaged file instead sends the chunk back to be
        // generated.
        chunk.needsToLoad = !LoadChunk(chunk.position, source);
    } catch (const CDamagedChunkError&) {
        status = GeneratorStatus::NeedsToGenerate;
    } catch (const std::exception&) {
        chunk.needsToLoad = true;
    }
    // Set a second time because the blocks just placed may have turned the status to Generated on
    // their way through ChunkForPlacement, and because a damaged file changes it.
    chunk.SetStatus(status);
    if (chunk.needsToLoad) AddChunkToLoadQueue(chunk.position, source);
}

bool CWorld::LoadChunk(CPosition3 origin, ESource source) {
    // Without a store the result is the same as for a missing file.
    const std::optional<SChunkRecord> record = store ? store->LoadChunkFromDisk(origin, ChunkFolder()) : std::nullopt;
    if (record) CreateBlocksFromSave(*record, origin, source);
    return record.has_value();
}

void CWorld::CreateBlocksFromSave(const SChunkRecord& record, CPosition3 origin, ESource source) {
    CChunk* chunk = GetChunkByChunkPosition(origin);
    if (!chunk || chunk->Hidden()) {
        if (!chunk) chunk = chunkRecycler->ReceiveNewChunk(origin);
        if (!chunk) return;
        // Applies to a new or hidden chunk; one that is already shown keeps the status that its
        // caller gave it.
        chunk->SetStatus(record.p ? GeneratorStatus::Generated : GeneratorStatus::NeedsToGenerate);
    }

    chunk->needsToLoad = false;
    // Positions and blocks are paired by index, so entries beyond the shorter list are ignored: 5
    // positions with 4 blocks give 4 placements.
    const std::size_t count = std::min(record.k.size(), record.v.size());
    for (std::size_t i = 0; i < count; ++i) CreateBlock(record.v[i], origin + record.k[i], source, chunk);
    // A second pass, because the main cells in this record must have made their own parts first.
    // What is still empty then belongs to an object whose main cell lies elsewhere.
    for (std::size_t i = 0; i < count; ++i) {
        if (record.v[i].t == EBlockType::Placeholder) RejoinObject(*chunk, record.k[i], source);
    }
}

/// Parts are made by their main cell. One whose main cell stayed loaded in a neighbouring chunk is put back here.
void CWorld::RejoinObject(CChunk& chunk, CPosition3 localCell, ESource source) {
    if (!CChunk::IsLocal(localCell) || chunk.HasBlockAt(localCell)) return;

    const CPosition3 cell = chunk.position + localCell;
    for (const CPosition2 column : CUtility::GetNearPositionsToRange(cell.ToPosition2(), 1)) {
        // The main cell is sought at the part's own height and one below, so for a part at y 6 the
        // rows 6 and 5 are tried.
        for (const int y : {cell.y, cell.y - 1}) {
            CBlock* block = GetBlock(column.x, y, column.y, true);
            // Passes over single blocks, the parts of other objects, and objects that do not cover
            // this cell. The multipleBlocks test must stay ahead of IsPartOf, which casts the
            // block's data to an object's.
            if (!block || !block->multipleBlocks || block->ParentBlock() || !IsPartOf(*block, cell)) continue;
            block->AppendPart(chunk.SetBlock(PlaceholderShape(), localCell, block->directions, source, 0));
            return chunk.UpdateNext();
        }
    }
}

bool CWorld::RemoveBlock(CPosition3 cell, ESource source) {
    CChunk* chunk = GetChunkByWorldPosition(cell);
    return !chunk || chunk->RemoveBlock(cell - chunk->position, source);
}

void CWorld::UpdateNearNeighbourChunks(CPosition3 origin, CPosition3 localCell) {
    for (const CPosition3 side : kSides) {
        if (CChunk::IsLocal(localCell + side)) continue;
        // The same vector serves twice: above as a step of one cell, here as a step of one chunk.
        // A local cell (9, 4, 4) thus reaches one neighbour, and one inside the chunk reaches
        // none.
        if (CChunk* neighbour = GetChunkByChunkPosition(origin, side)) neighbour->UpdateNext();
    }
}

void CWorld::RevealNeighbourChunks(CPosition3 cell) {
    for (const CPosition3 side : kSides) {
        const CChunk* neighbour = GetChunkByWorldPosition(cell + side);
        if (!neighbour || !neighbour->Hidden()) continue;

        const CPosition3 origin = neighbour->position;
        // The chunk is made right here, so its waiting request has to go, from the set as well as
        // from the list. The set tells whether the list needs searching at all.
        if (chunksToGenerateHashSet.Erase(origin)) {
            std::erase_if(chunksToGenerateList, [&](const auto& request) { return request.position == origin; });
        }
        // Made at once instead of queued, since the dug cell has just opened the view to it. The
        // recorded status is handed on to the generator.
        chunkRecycler->biomeController->GetRandomGenerator(origin.ToPosition2())
            .CreateChunkContent(origin, ESource::WorldGenerator, GetChunkGeneratorStatus(origin));
    }
}

}  // namespace Vornhold

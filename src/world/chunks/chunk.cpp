/*
 * Holds one pooled cube of blocks together with the lights, stuck arrows and box colliders filed
 * under its cells. Init starts a use at a new origin and Disable ends it, saving first and then
 * emptying everything. Meshing and saving are deferred: a change enters the chunk once in the
 * world's update or save list. RemoveBlock queues both itself, while SetBlock leaves that to its
 * caller. Reads and removals outside the cube go on to the world, and a light placed or removed
 * queues chunks around it as well.
 */
#include "world/chunks/chunk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "tables/config_debug.h"
#include "world/chunks/world.h"
#include "world/meshing/chunk_shading.h"
#include "world/meshing/torch_light.h"

namespace Vornhold {
namespace {

constexpr float kTorchLightHeight = 0.5f;  ///< Above the centre of its cell.
constexpr float kTorchLightIntensity = 2.f;
constexpr float kTorchLightRange = 15.f;
constexpr float kRelightRadius = 10.f;  ///< As far as a torch lights faces.

/// Visits all cells in the order x, y, z, with z varying fastest.
template <class Cells, class Visit>
void ForEachCell(Cells& blocks, Visit visit) {
    for (auto& slice : blocks) {
        for (auto& row : slice) {
            for (auto& block : row) visit(block);
        }
    }
}

/// Switches the collider off first: queries later in this frame must not find it any more.
void Discard(Engine::BoxCollider* collider) {
    if (!collider) return;
    collider->SetEnabled(false);
    collider->Destroy();
}

}  // namespace

CChunk::CChunk() : saveState(std::make_shared<std::atomic<SaveState>>(SaveState::None)) {
    for (std::int16_t x = 0; x < CHUNK_SIZE; ++x) {
        for (std::int16_t y = 0; y < CHUNK_SIZE; ++y) {
            for (std::int16_t z = 0; z < CHUNK_SIZE; ++z) {
                CBlock& block = blocks[x][y][z];
                // The owner and the local coordinates are set only here. They survive a move to
                // another origin because they are relative to it, but the chunk itself must stay
                // at its address.
                block.chunk = this;
                block.x = x;
                block.y = y;
                block.z = z;
            }
        }
    }
}

// Resets flags, colliders and place, but neither the cells nor `blocksCount` nor the attached
// objects: a reused chunk relies on Disable having cleared those.
void CChunk::Init(CPosition3 origin) {
    position = origin;
    poiY = -1;
    processed = visible = needsToLoad = registeredToUpdate = hidden = hasPassableBlocks = false;
    firstUpdate = onlyFullBlocks = notCreated = true;
    *saveState = SaveState::None;

    meshCollider->SetEnabled(false);
    mainBoxCollider->SetEnabled(false);
    transform->SetPosition(origin.ToVector3());
    object->SetActive(true);
}

void CChunk::Disable() {
    if (GetSaveState() == SaveState::WantsToSave) {
        // Taken off the list so that the world does not later save a chunk that is back in the
        // pool. The save has to come before ResetAllBlocks, since the record is read from the
        // cells.
        std::erase(world->chunksToSave, this);
        if (world->gameMode != EGameMode::EditorMap) Save(false);
    }

    RemoveAllChildrenObjects();
    ResetAllBlocks();
    ClearMesh();
    visible = registeredToUpdate = false;
    object->SetActive(false);
    // A pooled chunk keeps nothing of its last place: of a hundred or more waiting, the triangles, search trees and
    // paint of each would add up to many megabytes. The next mesh hands over its triangles and is painted afresh.
    meshCollider->SetTriangles({}, {});
    shading->Release();
}

void CChunk::ResetAllBlocks() {
    if (Empty()) return;
    ForEachCell(blocks, [](CBlock& block) {
        if (!block.IsEmpty()) block.SetEmpty();
    });
    blocksCount = 0;
}

CBlock* CChunk::GetBlock(CPosition3 cell, bool onlyNonEmpty) {
    // A cell such as {-1, 0, 0} becomes a world position, so the result may belong to another
    // chunk.
    if (!IsLocal(cell)) return world->GetBlock(position + cell, onlyNonEmpty);
    // Without `onlyNonEmpty` an empty cell is returned as an object, not as null.
    return onlyNonEmpty && !HasBlockAt(cell) ? nullptr : &At(cell);
}

CBlock& CChunk::SetBlock(const CBlockDataBase& shape, CPosition3 cell, const SDirectionInfo& directions, ESource source,
                         std::int16_t health) {
    CBlock& block = At(cell);
    // Must be asked before the cell is filled; replacing a block leaves the count as it is.
    if (block.IsEmpty()) ++blocksCount;
    block.SetBlock(shape, directions, source, health);

    // Both flags move one way only: a single partial shape clears the first, a single shape
    // without a mesh collider sets the second, and RemoveBlock does not turn them back.
    onlyFullBlocks = onlyFullBlocks && shape.IsFullCube();
    hasPassableBlocks = hasPassableBlocks || !shape.hasMeshCollider;
    notCreated = hidden = false;
    return block;
}

bool CChunk::RemoveBlock(CPosition3 cell, ESource source) {
    if (!IsLocal(cell)) return world->RemoveBlock(position + cell, source);
    CBlock& block = At(cell);
    if (block.IsEmpty()) return false;

    // Read before the cell is emptied, for the report to the world below.
    const EBlockType type = block.type;
    block.SetEmpty();
    --blocksCount;
    RemoveChild(cell);

    world->UpdateNearNeighbourChunks(position, cell);
    // Needed even after a torch was removed: ProcessLights passes over an empty chunk, so it would
    // miss this one when its last block goes.
    UpdateNext();
    SaveNext();
    world->OnBlockRemoved(position + cell, type);
    if (IsPlayerSource(source) || source == ESource::FastBuilder) world->RevealNeighbourChunks(position + cell);
    return true;
}

bool CChunk::HasAllBlocks(EDirection side) const {
    constexpr int kLayerCells = CHUNK_SIZE * CHUNK_SIZE;
    // A side has this many cells, so fewer blocks cannot cover it. The cheap tests spare most of
    // the walk below; a full chunk answers true for any `side`, even a diagonal, which otherwise
    // matches no cell.
    if (blocksCount < kLayerCells) return false;
    if (Full()) return true;

    const auto onSide = [side](const CBlock& block) {
        switch (side) {
            case EDirection::Up: return block.y == LAST_BLOCK;
            case EDirection::Down: return block.y == 0;
            case EDirection::Front: return block.z == 0;
            case EDirection::Back: return block.z == LAST_BLOCK;
            case EDirection::Left: return block.x == 0;
            case EDirection::Right: return block.x == LAST_BLOCK;
            default: return false;
        }
    };
    int filled = 0;
    ForEachCell(blocks, [&](const CBlock& block) { filled += !block.IsEmpty() && onSide(block); });
    return filled == kLayerCells;
}

int CChunk::GetMaxHeight(int x, int z) const {
    // The result is one above the topmost block: a top block at y 5 gives 6, an empty column 0.
    int height = CHUNK_SIZE;
    while (height > 0 && !HasBlockAt({x, height - 1, z})) --height;
    return height;
}

// Keyed by local position. The pointers lead into this chunk's own cells, so they show later
// changes and are no snapshot.
Position3Map<CBlock*> CChunk::GetAllBlocksAsDictionary() {
    Position3Map<CBlock*> found;
    ForEachCell(blocks, [&](CBlock& block) {
        if (!block.IsEmpty()) found.emplace(block.LocalPosition(), &block);
    });
    return found;
}

CPosition3 CChunk::RandomLocalPosition() {
    const auto draw = [] { return Engine::Random::Range(0, CHUNK_SIZE); };
    // Braces evaluate from left to right, which fixes the order of the draws as x, y, z.
    return {draw(), draw(), draw()};
}

CPosition3 CChunk::RandomPosition() const {
    // Without this check `chosen` would stay {0, 0, 0} and pass for a real block.
    if (Empty()) throw std::logic_error("randomPosition sa vola na prazdnom chunku");
    int skip = Engine::Random::Range(0, blocksCount);
    CPosition3 chosen;
    ForEachCell(blocks, [&](const CBlock& block) {
        // Counts down over occupied cells only: with a draw of 1 the first block lowers `skip` to
        // 0, the second is chosen, and from then on `skip` is negative and matches nothing more.
        if (!block.IsEmpty() && skip-- == 0) chosen = block.GlobalPosition();
    });
    return chosen;
}

void CChunk::SetStatus(GeneratorStatus status) {
    processed = status == GeneratorStatus::Generated;
    // At this point `processed` is already new, while `hidden` still has its old value.
    world->OnChunkStatusChanged(*this);
    // A hidden chunk that turns out to hold nothing would otherwise keep its box.
    if (processed && std::exchange(hidden, false)) UpdateNext();
    world->SetChunkGeneratorStatus(position, status);
}

// Swaps colliders only; the cells stay as they are. SetBlock clears both flags again.
void CChunk::SetEmptyWithBoxCollider() {
    meshCollider->SetEnabled(false);
    mainBoxCollider->SetEnabled(true);
    notCreated = hidden = true;
}

std::string CChunk::SaveFileName(CPosition3 origin) {
    return fmt::format("{}{},{},{}", SAVE_FILE_PREFIX, origin.x, origin.y, origin.z);
}

void CChunk::SaveNext() {
    // This state doubles as the mark of being listed, which prevents a second entry. A change made
    // during a running write finds `Saving` and so does queue the chunk again.
    if (GetSaveState() == SaveState::WantsToSave) return;
    *saveState = SaveState::WantsToSave;
    world->chunksToSave.push_back(this);
}

void CChunk::Save(bool async) {
    // A skipped write leaves `saveState` untouched.
    if (needsToLoad || CConfigDebug::Instance().readOnly) return;

    // Each write gets a state of its own, so that an earlier write cannot report this one as finished.
    saveState = std::make_shared<std::atomic<SaveState>>(SaveState::Saving);
    // Captures the state and not the chunk, which may have been pooled or moved by the time the
    // write ends.
    const auto done = [state = saveState](bool written) {
        SaveState expected = SaveState::Saving;
        // Replaces `Saving` only. If SaveNext has set `WantsToSave` meanwhile, the finished write
        // must not hide that newer change.
        state->compare_exchange_strong(expected, written ? SaveState::Saved : SaveState::Failed);
    };
    if (world->store) {
        // The record is built before the store is called, so a write in the background does not
        // read cells that are changing.
        world->store->SaveChunk(position, CreateSaveData(), world->ChunkFolder(), async, done);
    } else {
        done(true);
    }
}

SChunkRecord CChunk::CreateSaveData() const {
    SChunkRecord record;
    record.p = processed;
    record.k.reserve(blocksCount);
    record.v.reserve(blocksCount);
    ForEachCell(blocks, [&](const CBlock& block) {
        if (block.IsEmpty()) return;
        // `k` and `v` run in step: entry i of both describes the same block.
        record.k.push_back(block.LocalPosition());
        record.v.push_back(block.BlockInfo());
    });
    return record;
}

void CChunk::UpdateNext() {
    if (!std::exchange(registeredToUpdate, true)) world->chunksToUpdate.push_back(this);
}

void CChunk::AddLight(CPosition3 cell) {
    const Engine::Vector3 lightPosition = (position + cell).ToVector3() + Engine::Axis::up * kTorchLightHeight;
    // The lookup creates a missing entry. A second call for the same cell finds its light and
    // merely sets it up again.
    Engine::Ref<CTorchLight>& light = lights[cell];
    if (!light) light = world->CreateLight(lightPosition).Require<CTorchLight>();
    light->intensity = kTorchLightIntensity;
    light->SetRange(kTorchLightRange);
    light->TimerUpdate();
    ProcessLights(lightPosition);
}

void CChunk::RemoveLight(Engine::SceneObject& light) {
    world->ReturnObjectToPool(light);
}

void CChunk::ProcessLights(Engine::Vector3 lightPosition) {
    // By place rather than by collider: among plants or water a query would fill up before it had met every chunk.
    const CPosition3 low = CWorld::GetClosestChunkPosition(lightPosition - kRelightRadius);
    const CPosition3 high = CWorld::GetClosestChunkPosition(lightPosition + kRelightRadius);
    for (int x = low.x; x <= high.x; x += CHUNK_SIZE) {
        for (int y = low.y; y <= high.y; y += CHUNK_SIZE) {
            for (int z = low.z; z <= high.z; z += CHUNK_SIZE) {
                CChunk* chunk = world->GetChunkByChunkPosition({x, y, z});
                if (!chunk || chunk->Empty()) continue;
                const Engine::Vector3 first = chunk->position.ToVector3();
                // Spans the centres of the outermost cells, not their outer faces.
                const Engine::Bounds cells{first, first + static_cast<float>(LAST_BLOCK)};
                // The loops cover a cube, whose corners lie beyond the radius. A chunk 7 away
                // along both x and z is at 9.9 and gets a new mesh; at 8 and 8 it is 11.3 away and
                // does not.
                if (Engine::Distance(cells.ClosestPoint(lightPosition), lightPosition) < kRelightRadius) {
                    chunk->UpdateNext();
                }
            }
        }
    }
}

void CChunk::AddArrow(Engine::Transform& arrow) {
    AddArrow(GetLocalBlockPosition(CPosition3(arrow.Position())), arrow);
}

void CChunk::AddArrow(CPosition3 cell, Engine::Transform& arrow) {
    arrows[cell].emplace_back(arrow);
}

void CChunk::RemoveArrow(const Engine::Transform& arrow) {
    // Searches every cell, as the arrow's present position need not lead to the one it was filed
    // under. A list that runs empty keeps its key.
    for (auto& [cell, stuck] : arrows) {
        std::erase_if(stuck, [&](const auto& entry) { return entry.Get() == &arrow; });
    }
}

void CChunk::ReleaseArrows(const ArrowList& stuck) {
    for (auto arrow = stuck.rbegin(); arrow != stuck.rend(); ++arrow) {
        if (!*arrow) continue;
        (*arrow)->object->SetActive(false);
        (*arrow)->SetParent(nullptr);
    }
}

void CChunk::RemoveChild(CPosition3 cell) {
    if (const auto entry = lights.extract(cell); entry && entry.mapped()) {
        // Read before the light goes back to the pool. It includes the height added by AddLight,
        // so the same radius is searched around the same point.
        const Engine::Vector3 lightPosition = entry.mapped()->transform->Position();
        RemoveLight(*entry.mapped()->object);
        ProcessLights(lightPosition);
    }
    if (const auto entry = arrows.extract(cell)) ReleaseArrows(entry.mapped());
}

void CChunk::RemoveAllChildrenObjects() {
    // Each map is emptied before its entries are released, so the loop runs over a private copy.
    // Unlike RemoveChild, this queues no chunk for new lighting.
    for (const auto& [cell, light] : std::exchange(lights, {})) {
        if (light) RemoveLight(*light->object);
    }
    for (const auto& [cell, stuck] : std::exchange(arrows, {})) ReleaseArrows(stuck);
    for (const auto& [cell, collider] : std::exchange(boxColliders, {})) Discard(collider);
}

void CChunk::CreateBoxCollider(CPosition3 cell, bool isTrigger) {
    // `emplace` keeps an existing entry, so without this the old collider would stay listed and
    // the new one could not be found for removal.
    RemoveBoxCollider(cell);
    auto& collider = object->AddComponent<Engine::BoxCollider>();
    collider.SetCenter(cell.ToVector3());
    collider.SetTrigger(isTrigger);
    boxColliders.emplace(cell, collider);
}

void CChunk::RemoveBoxCollider(CPosition3 cell) {
    if (const auto entry = boxColliders.extract(cell)) Discard(entry.mapped());
}

}  // namespace Vornhold

/*
 * Decides which creatures enter the world and where, and keeps the list of those in it. The random
 * generators narrow the choice to a type and end in GenerateNPC, which also serves loading; it
 * applies the limits, takes an object from the pool, places it and spawns it. A creature whose
 * ground is not visible yet is switched off and parked by chunk column until OnChunkLoaded wakes
 * it. Removal runs the other way: the creature's own Remove calls OnNpcDied here, which clears the
 * lists and returns the object to the pool.
 */
#include "creatures/npc_manager.h"

#include "creatures/enemy_npc.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/core/debug.h"
#include "player/physics_extensions.h"
#include "shell/daycycle/day_controller.h"
#include "shell/saves/save_records.h"
#include "tables/config_debug.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "worldgen/level_generator.h"

namespace Vornhold {

using namespace Engine;
using KorvoEngine::CDebug;
using KorvoEngine::CVector3;

namespace {

// Multiplied by the chunk count this caps the whole list: 100 chunks allow 70 creatures, parked
// ones included.
constexpr float npcsPerColumn = 0.7f;
constexpr float nearDistance = 8.f;  // Metres within which a place is near the player or the bed.
constexpr int maxPlaceDraws = 300;   // For one spawn of the loop, at one a frame.
constexpr int lastVersionWithoutTypes = 5;

}  // namespace

KorvoEngine::CPoolControllerBase* CNpcPoolId::GetPoolController() {
    // Creatures go back to the pool through OnNpcDied, which has the pool manager at hand, so
    // nothing may ask the id for a controller.
    throw std::logic_error("A creature does not know its pool controller");
}

// Choosing a creature

int CNpcManager::MaxNpcCount() const {
    return RoundToInt(static_cast<float>(Game().levelGenerator->TotalChunksCount()) * npcsPerColumn);
}

ENpcCategory CNpcManager::RandomCategory() const {
    switch (Game().gameMode()) {
        case EGameMode::SurvivalMode:
            // An even draw from 0 to 0.3 reaches 0.2 in a third of the cases, so about one
            // creature in three is an enemy.
            return Random::Range(0.f, 0.3f) >= 0.2f ? ENpcCategory::Enemy : ENpcCategory::Friendly;
        case EGameMode::CreativeMode: return ENpcCategory::Friendly;
        default: return ENpcCategory::None;
    }
}

Quaternion CNpcManager::RandomHorizontalRotation() {
    return AngleAxis(static_cast<float>(Random::Range(0, 360)), Axis::up);
}

CNpcManager::Candidates CNpcManager::PossibleNpcsToGenerate() const {
    Candidates due;
    for (const auto& entry : CConfigNPC::NpcGeneratorData()) {
        // Types whose first day has not come yet are left out before any weights are added up.
        if (entry.second.minDaysCount <= Game().dayController->dayCount) due.push_back(entry);
    }
    return due;
}

ENpcType CNpcManager::GetRandomNPC(const Candidates& candidates) {
    const CDayController& day = *Game().dayController;
    float sum = 0.f;
    for (const auto& [type, data] : candidates) sum += data.GetProbability(day.isDay, day.dayCount);

    // Walks along the weights laid end to end. With weights 2, 1 and 1 and a draw of 2.5, the
    // first is passed and leaves 0.5, and the second, being larger than that, is chosen.
    float rest = Random::Range(0.f, sum);
    for (const auto& [type, data] : candidates) {
        const float weight = data.GetProbability(day.isDay, day.dayCount);
        if (weight > rest) return type;
        rest -= weight;
    }
    // Reached when there are no candidates or all weights are 0. GenerateNPC refuses None, so
    // nothing is spawned.
    return ENpcType::None;
}

CNpcBase* CNpcManager::GenerateRandomNpcOnBlock(int x, int y, int z) {
    return GenerateRandomNPC(CPosition3(x, y, z).ToVector3() + Axis::up * 0.6f,
                             {.checkDistances = true, .checkDownBlocks = true});
}

CNpcBase* CNpcManager::GenerateRandomNPC(Vector3 pPosition, SSpawnChecks checks) {
    return GenerateRandomNPC(RandomCategory(), pPosition, checks);
}

CNpcBase* CNpcManager::GenerateRandomNPC(ENpcCategory pCategory, Vector3 pPosition, SSpawnChecks checks) {
    const CChunk* chunk = Game().world->GetChunkByWorldPosition(CPosition3(pPosition));
    // A place outside the known chunks has no biome of its own and is looked up under All.
    const EBiomeType biome = chunk ? chunk->biomeType : EBiomeType::All;
    const auto natives = CConfigNPC::GetPossibleNPC(pCategory, biome);
    if (!natives) {
        CDebug::LogWarning("Nejsou specifikovane NPC pro biom", biome);
        return nullptr;
    }

    Candidates candidates = PossibleNpcsToGenerate();
    // Leaves the types that are both due by day and native to the biome for this category; the
    // list may end up empty.
    std::erase_if(candidates, [&](const auto& entry) { return std::ranges::count(*natives, entry.first) == 0; });
    return GenerateNPC(GetRandomNPC(candidates), pPosition, checks);
}

// Making a creature

CNpcBase* CNpcManager::GenerateNPC(ENpcType pNpcType, Vector3 pPosition, SSpawnChecks checks) {
    return GenerateNPC({.type = pNpcType,
                        .state = EMovingState::Standing,
                        .position = pPosition,
                        .rotation = RandomHorizontalRotation()},
                       checks);
}

// The record is taken by value because FindSupport may change its position. The refusals come
// before the pool is touched, so none of them has an object to give back.
CNpcBase* CNpcManager::GenerateNPC(CSerializedNPC record, SSpawnChecks checks) {
    // ignoreConditions lifts this switch only; the cap and the requested checks still hold.
    if (CConfigDebug::Instance().noGenerateEnemies && !checks.ignoreConditions) return nullptr;
    if (record.type == ENpcType::None) {
        CDebug::LogError("Cannot generate ", record.type);
        return nullptr;
    }
    if (std::ssize(npcList) >= MaxNpcCount()) {
        CDebug::LogWarning("Cannot generate new NPC, there is ", npcList.size(), "/", MaxNpcCount(), " NPCs in world");
        return nullptr;
    }
    if (Game().gameMode() == EGameMode::CreativeMode && CConfigNPC::GetCategory(record.type) == ENpcCategory::Enemy) {
        // Only a warning: the enemy is generated all the same, since RandomCategory never picks
        // one in this mode and the request must have been explicit.
        CDebug::LogWarning("Generating enemy (", record.type, ") in Creative mode!");
    }
    if (checks.checkDistances && !IsClearOfPlayerAndBed(record.type, record.position)) return nullptr;
    if (checks.checkDownBlocks) {
        const std::optional<Vector3> supported = FindSupport(record.type, record.position, checks.fixHeight);
        if (!supported) return nullptr;
        record.position = *supported;
    }

    auto* npc = poolManager.Get<CNpcBase>(static_cast<int>(record.type), true);
    if (!npc) return nullptr;
    // Must come before Spawn, which derives the velocity of a moving creature from its heading.
    npc->transform->SetPositionAndRotation(record.position, record.rotation);
    npc->Spawn(record.state, record.velocity, record.health, record.armor, record.climb);
    // Listed before the test for room, because a creature that fails it is removed through
    // OnNpcDied like any other.
    npcList.push_back(npc);

    const CPosition3 below = CPosition3(record.position) + CPosition3::down;
    const CChunk* ground = Game().world->GetChunkByWorldPosition(below);
    // Flying creatures need no ground and are tested at once. The others are tested only when the
    // chunk under them is visible.
    if (npc->TypeOfMove() == EMovingType::Flying || (ground && ground->visible))
        return OnNpcGenerated(*npc) ? npc : nullptr;

    // Keyed by column, as OnChunkLoaded looks it up. The caller gets a creature that is switched
    // off and may still be removed when its column loads and the place proves occupied.
    npcToActivate[CWorld::GetClosestChunkPosition(below).ToPosition2()].push_back(npc);
    npc->object->SetActive(false);
    return npc;
}

bool CNpcManager::IsClearOfPlayerAndBed(ENpcType type, Vector3 position) const {
    const Vector3 seen = Game().playeraCamera3D->WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the screen, and a positive z lies in front of
    // the camera. A place near the player but out of view passes this test.
    const bool isInView = seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f && seen.z > 0.f;
    if (isInView && CVector3::Distance2D(position, Game().playerTransform->Position()) < nearDistance) {
        CDebug::LogWarning("Cannot generate ", type, ", it will be too close to player");
        return false;
    }
    const std::optional<CPosition3> bed = Game().world->TryGetLastBedPosition();
    if (bed && CVector3::Distance2D(position, bed->ToVector3()) < nearDistance) {
        CDebug::LogWarning("Cannot generate ", type, ", it will be too close to bed");
        return false;
    }
    return true;
}

std::optional<Vector3> CNpcManager::FindSupport(ENpcType type, Vector3 position, bool fixHeight) const {
    const CWorld& world = *Game().world;
    const auto carries = [this](const CBlock& block) { return std::ranges::count(spawningBlocks, block.type) > 0; };
    const CPosition3 below = CPosition3(position) + CPosition3::down;
    const CBlock* block = world.GetBlock(below, false);
    // The position is returned untouched when the block under it already carries creatures, even
    // if fixHeight is set.
    if (block && carries(*block)) return position;

    if (!fixHeight) {
        if (block) {
            CDebug::LogWarning("Cannot generate ", type, " on unsupported block (", block->type, ")");
        } else {
            CDebug::LogWarning("Cannot generate ", type, " on empty space");
        }
        return std::nullopt;
    }
    // Searches downwards, one block lower each round, until a block carries or none is left. With
    // leaves at 12 that do not carry and grass at 7 that does, the feet end up at height 8.
    for (int start = below.y; (block = world.GetHighestBlock(below.x, below.z, start));) {
        const int height = block->GlobalPosition().y;
        if (carries(*block)) return WithY(position, static_cast<float>(height + 1));
        start = height - 1;
    }
    CDebug::LogWarning("Cannot generate ", type);
    return std::nullopt;
}

bool CNpcManager::OnNpcGenerated(CNpcBase& npc) {
    // A chunk's collider holds only the faces between its cubes and open cells, so a body wholly inside cubes touches
    // none of them, and only the cell at its middle tells.
    const CBlock* middle = Game().world->GetBlock(CPosition3(npc.CenterPosition()), true);
    // Only a full cube with a collider buries a creature; a middle cell with some other kind of
    // block is left to the sweep below.
    const bool isBuried = middle && middle->blockData->IsFullCube() && middle->blockData->hasMeshCollider;
    // A sweep of length 0 asks whether the body touches something where it stands. Triggers do not
    // count.
    if (!isBuried && !ExtensionForRigidbody::SweepTest(*npc.rigid(), Axis::zero, 0.f, Triggers::Ignore)) return true;
    CDebug::LogWarning("Cannot generate ", npc, " in occupied space");
    // Takes the creature off the list and back to the pool, so a caller must not use it after
    // false.
    npc.Remove();
    return false;
}

void CNpcManager::OnWorldGenerated() {
    if (!CConfigDebug::Instance().noGenerateEnemies) StartRoutine(SpawningRoutine());
}

bool CNpcManager::PositionTooCloseToPlayer(Vector3 position) {
    return Distance(position, Game().playerTransform->Position()) > nearDistance;
}

Routine CNpcManager::SpawningRoutine() {
    // A timer of 0 or less ends the routine for good; it is not watched for a later change.
    while (spawningTimer > 0.f) {
        co_await Wait(spawningTimer);
        while (Game().paused()) co_await NextFrame();

        // A respawn unloads every chunk for a moment.
        for (int draw = 0; draw < maxPlaceDraws && !Game().world->currentChunks.empty(); ++draw) {
            const Vector3 place = Game().world->RandomExistingPositionOnTop().ToVector3();
            if (place.y >= 0.f && !PositionTooCloseToPlayer(place)) {
                // The result is not looked at: a refused spawn is not tried again until the next
                // wait is over.
                GenerateRandomNPC(place, {.checkDistances = true, .checkDownBlocks = true});
                break;
            }
            co_await NextFrame();
        }
    }
}

// Coming and going

void CNpcManager::OnNpcDied(CNpcBase& npc) {
    std::erase(npcList, &npc);
    // A parked creature may be removed before its chunk loads. Its entry has to go too, or
    // OnChunkLoaded would wake an object that is already back in the pool.
    for (auto& [column, parked] : npcToActivate) std::erase(parked, &npc);
    std::erase_if(npcToActivate, [](const auto& entry) { return entry.second.empty(); });
    poolManager.Return(*npc.object, false);
}

void CNpcManager::OnChunkLoaded(CPosition3 pChunkPos) {
    // The column is taken out of the map before the loop, because OnNpcGenerated may remove a
    // creature, and OnNpcDied then edits the map.
    const auto parked = npcToActivate.extract(pChunkPos.ToPosition2());
    if (!parked) return;
    for (CNpcBase* npc : parked.mapped()) {
        npc->object->SetActive(true);
        OnNpcGenerated(*npc);
    }
}

void CNpcManager::RemoveNpcsAtChunk(CPosition3 pChunkPos) {
    // Runs backwards because Remove erases the creature from npcList. Only entries already visited
    // move up, so none is skipped.
    for (auto index = std::ssize(npcList); index-- > 0;) {
        const Vector3 local = npcList[index]->Position() - pChunkPos.ToVector3();
        // The upper border is excluded, so a creature exactly between two chunks belongs to one of
        // them. Height has no upper limit: whatever is above the chunk's base goes with it.
        const auto isInside = [](float offset) { return offset >= 0.f && offset < CWorld::chunkSize; };
        if (isInside(local.x) && isInside(local.z) && local.y >= 0.f) npcList[index]->Remove();
    }
}

// What concerns them all

void CNpcManager::OnDayStart() {
    if (Game().gameMode() != EGameMode::SurvivalMode) return;
    waveManager.HideEnemies();
    for (CNpcBase* npc : npcList) npc->OnDayStart();
}

void CNpcManager::OnNightStart() {
    if (Game().gameMode() != EGameMode::SurvivalMode) return;
    waveManager.SpawnEnemies();
    for (CNpcBase* npc : npcList) npc->OnNightStart();
}

void CNpcManager::OnPause(bool pValue) {
    for (CNpcBase* npc : npcList) npc->Pause(pValue);
}

void CNpcManager::IgnorePlayerFor(float pDuration) {
    if (npcList.empty()) return;
    SetCanAttackAtPlayerToAllZombies(false);
    // An earlier countdown would otherwise run out first and end the new grace too soon.
    ignoring.Stop();
    ignoring = StartRoutine(IgnoringRoutine(pDuration));
}

Routine CNpcManager::IgnoringRoutine(float duration) {
    // The start help and the pause menu hold the creatures, so the grace must not run out behind them.
    for (float left = duration; left > 0.f;) {
        // Waits frame by frame instead of once for the whole duration, so that paused frames can
        // be left out of the count.
        co_await NextFrame();
        if (!Game().paused()) left -= Time::Delta();
    }
    StopIgnoringPlayer();
}

void CNpcManager::SetCanAttackAtPlayerToAllZombies(bool pValue) {
    // Reaches the enemies in the list at this moment; one that spawns later is not touched.
    for (CEnemyNpc* enemy : GetNpcsByType<CEnemyNpc>(true)) enemy->canAttackAtPlayer = pValue;
}

std::vector<CNpcBase*> CNpcManager::GetNpcsByType(ENpcType pType, bool pAliveOnly) const {
    std::vector<CNpcBase*> found;
    for (CNpcBase* npc : npcList) {
        if (npc->TypeOfNpc() == pType && (!pAliveOnly || npc->IsActive())) found.push_back(npc);
    }
    return found;
}

SerializedNPCs CNpcManager::Save() const {
    SerializedNPCs record;
    for (const CNpcBase* npc : npcList) {
        // A corpse stays active while it fades, so being alive is asked for as well.
        if (npc->IsActive() && npc->Alive()) record.npcs.push_back(npc->Save());
    }
    return record;
}

void CNpcManager::Load(const SerializedNPCs& pNpcData, int pVersion) {
    // A copy, because the type may be filled in below.
    for (CSerializedNPC record : pNpcData.npcs) {
        if (record.state == EMovingState::Dead) continue;
        // In records up to version 5 a missing type stands for a zombie. In a newer one None
        // stays, and GenerateNPC logs and refuses it.
        if (record.type == ENpcType::None && pVersion <= lastVersionWithoutTypes) record.type = ENpcType::Zombie;
        // Goes through the same cap as any other spawn, so records beyond MaxNpcCount are dropped
        // with a warning.
        GenerateNPC(record);
    }
}

}  // namespace Vornhold

// What the player notices of the world around, and the orientation in which blocks are built.

#include <array>

#include "player/fps_controller.h"
#include "player/hand/hand_picker.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/daycycle/day_controller.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"
#include "shell/root/vornhold.h"
#include "tables/config_debug.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/meshing/in_hand_chunk.h"
#include "worldgen/biome_controller.h"

namespace Vornhold {
namespace {

using namespace Engine;
using KorvoEngine::CDebug;
using EFootsteps = CVHFpsController::EFootstepSoundType;
using EWeather = CWeatherController::EWeatherType;
using enum EDirection;
using enum ERotation;

struct SRotationMode {
    EDirection frontSide;
    ERotation rotationX, rotationZ;
};

// The order is the order of stepping, and ERotationMode serves as the index, so Mode01 is the
// first entry of either table.
constexpr std::array<SRotationMode, 4> objectModes{{{Front, R0, R0}, {Right, R0, R0}, {Back, R0, R0}, {Left, R0, R0}}};

// clang-format off
constexpr std::array<SRotationMode, 12> blockModes{{
    {Front, R0, R0}, {Front, R90, R0}, {Front, R180, R0}, {Front, R270, R0},
    {Left, R0, R0},  {Left, R90, R0},  {Left, R180, R0},  {Left, R270, R0},
    {Up, R0, R270},  {Up, R0, R90},    {Up, R180, R90},   {Up, R180, R270},
}};
// clang-format on

const SRotationMode& Step(std::span<const SRotationMode> modes, CPlayerManager::ERotationMode& mode, bool isForward) {
    const int count = static_cast<int>(modes.size());
    // Going back adds count - 1 instead of subtracting 1, because a negative number would leave a
    // negative remainder. With 12 modes, back from 0 gives 11 % 12 = 11, and forward from 11 gives
    // 12 % 12 = 0.
    const int index = (static_cast<int>(mode) + (isForward ? 1 : count - 1)) % count;
    mode = static_cast<CPlayerManager::ERotationMode>(index);
    return modes[index];
}

// Snow and sand sound the same in any weather; other ground turns wet as soon as the weather is
// not Nothing.
EFootsteps FootstepsOn(EBlockType ground, EWeather weather) {
    switch (ground) {
        case EBlockType::SnowGround:
        case EBlockType::Snow:
        case EBlockType::SnowLeaf:
        case EBlockType::SnowLeaf2: return EFootsteps::Snow;
        case EBlockType::Sand: return EFootsteps::Sand;
        default: return weather == EWeather::Nothing ? EFootsteps::Normal : EFootsteps::Wet;
    }
}

}  // namespace

void CPlayerManager::OnUpdate() {
    // While the level is being built every column is empty, and a rescue would fail.
    if (Dead() || Game().IsLoading()) return;
    // The rescue comes first, so that the biome and the footsteps below are read at the corrected
    // position.
    if (transform->Position().y < 0) RescueFromBelowWorld();
    // Over a column without a chunk the last biome stays in force.
    if (const CChunk* chunk = Game().world->GetHighestChunkByWorldPosition(CPosition3(transform->Position())))
        Game().dayController->SetBiome(chunk->biomeType);
    UpdateWaterAndFootsteps();
}

void CPlayerManager::RescueFromBelowWorld() {
    const Vector3 position = transform->Position();
    if (const CBlock* top = Game().world->GetHighestBlock(static_cast<int>(position.x), static_cast<int>(position.z))) {
        CDebug::LogWarning("Player is under world, fixing his position");
        // The new height is half a unit above the top block's position: 40 gives 40.5.
        transform->SetPosition(WithY(position, top->GlobalVector().y + .5f));
    } else {
        CDebug::LogError("Player is under world, can not fix his position, respawning...");
        // A column without blocks offers no place to stand. This respawn has its price: half of
        // the item types are lost.
        Respawn();
    }
}

void CPlayerManager::UpdateWaterAndFootsteps() {
    const CWorld& world = *Game().world;
    const CBlock* ground = world.GetBlock(CPosition3(transform->Position() + Axis::down), true);
    // Without a block below, as where no chunk is present, nothing is changed: a diving sound goes
    // on and the last footsteps stay.
    if (!ground) return;

    const CBlock* head = world.GetBlock(CPosition3(transform->Position() + Axis::up), true);
    if (head && head->type == EBlockType::Water01) {
        // The exchange returns the old value, so what follows runs only in the frame in which the
        // head goes under. Later frames leave here, and the sound is not started again.
        if (std::exchange(isInWater, true)) return;
        fpsController->SwitchFootstepsSound(EFootsteps::None);
        waterAudioSource = audioHandle->PlaySound(EPlayerSound::Diving, true, false);
        return;
    }

    const bool surfaced = std::exchange(isInWater, false);
    // The source was kept at the dive for this moment, since the diving sound does not end with
    // the water by itself.
    if (surfaced && waterAudioSource) waterAudioSource->Stop();
    const EWeather weather = Game().dayController->nextWeather;
    // Surfacing skips this shortcut: the dive set the footsteps to None, and on the same ground in
    // the same weather they would otherwise stay silent.
    if (!surfaced && ground->type == standingBlock && weather == lastWeather) return;
    standingBlock = ground->type;
    lastWeather = weather;
    fpsController->SwitchFootstepsSound(FootstepsOn(standingBlock, weather));
}

void CPlayerManager::CheckWeatherParticles() {
    // Runs from the timer that BeginLife starts. A check left out here is made up by a later tick.
    if (Game().menuManager->IsInAnyMenu() || !CVornhold::Instance()->settings->ParticlesEnabled() ||
        CConfigDebug::Instance().noWeather)
        return;
    // The biome is looked up for the closest chunk's column, not for the player's own cell.
    const CPosition2 column = CWorld::GetClosestChunkPosition(transform->Position()).ToPosition2();
    Game().weatherController->CheckWeatherParticles(
        Game().chunkRecycler->biomeController->GetBiomeFromPosition(column));
}

bool CPlayerManager::IsBlockTypeNear(EBlockType pBlockType, int pRange) const {
    const CWorld& world = *Game().world;
    const CPosition3 centre(transform->LocalPosition());
    // The offset is subtracted, so the half-open range leans upwards: a range of 2 runs from -2 to
    // 1 and covers the centre + 2 down to the centre - 1, 64 cells in all. A range of 0 finds
    // nothing, and the cost grows with the cube.
    for (int i = -pRange; i < pRange; ++i) {
        for (int j = -pRange; j < pRange; ++j) {
            for (int k = -pRange; k < pRange; ++k) {
                const CBlock* block = world.GetBlock(centre - CPosition3(i, j, k), true);
                if (block && block->type == pBlockType) return true;
            }
        }
    }
    return false;
}

bool CPlayerManager::HasSpace(CPosition3 pPosition3) const {
    return Game().world->HasSpace(pPosition3);
}

void CPlayerManager::SwitchAxisMode(bool isForward) {
    // Objects and other blocks keep separate places in their lists, so after a change of block the
    // stepping resumes where that kind left off.
    const SRotationMode& mode = CConfigBlocks::HasBlockObjectModel(handPicker->HandedBlock())
                                    ? Step(objectModes, actualModeObject, isForward)
                                    : Step(blockModes, actualModeBlock, isForward);
    // The fields must be set first, as the next line hands them to the picker. The mesh is rebuilt
    // last, once the new direction is known.
    SetAxis(mode.frontSide, mode.rotationX, mode.rotationZ);
    handPicker->SetDirection(frontSide, rotationX, rotationZ);
    handChunk->UpdateMesh();
}

// Only stores the orientation: the picker and the mesh are not told, and the place in the lists
// stays. The next SwitchAxisMode therefore goes on from its own last step, not from what was set
// here.
void CPlayerManager::SetAxis(EDirection pFrontSide, ERotation pRotationX, ERotation pRotationZ) {
    frontSide = pFrontSide;
    rotationX = pRotationX;
    rotationZ = pRotationZ;
}

}  // namespace Vornhold

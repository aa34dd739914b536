// How the hand places blocks.

#include "framework/core/timer.h"
#include "player/hand/aim.h"
#include "player/hand/hand_picker.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

using namespace Engine;
using namespace Aiming;

bool IsAnybodyIn(CPosition3 cell) {
    constexpr Vector3 halfExtents{.51f};
    return !Physics::OverlapBox(cell.ToVector3(), halfExtents, {LayerMasks::Living, Triggers::Ignore}).empty();
}

}  // namespace

void CHandPicker::SetDirection(EDirection direction, ERotation pRotationX, ERotation pRotationZ) {
    frontSide = direction;
    rotationX = pRotationX;
    rotationZ = pRotationZ;
}

void CHandPicker::BuildHandle(const Hit& hit, bool billboard) {
    if (!canBuild) return;
    OnHandUsed(false, false);
    if (billboard) return;

    const bool replaces = IsRebuildable(hit);
    const CPosition3 cell = replaces ? HitCell(hit) : NeighbourCell(hit);
    if (!replaces && IsAnybodyIn(cell)) return;

    CWorld& world = *Game().world;
    const EBlockType type = HandedBlock();
    RememberBuiltBlock(
        world.CreateBlock(type, cell, BuildDirections(), replaces ? ESource::PlayerGod : ESource::PlayerOrNPC));
    if (lastBuiltBlock) {
        if (type == EBlockType::Chest)
            world.chestMap[cell] = std::make_shared<CObjectChest>(CObjectChest{cell.ToVector3(), {}});
        CPlayerManager& player = *Game().playerManager;
        player.RemoveItem(type, 1);
        player.audioHandle->PlaySound(EPlayerSound::BuildBlock, false, false);
        HideTargetInfo();
    }
    canDamage = canBuild = false;
}

void CHandPicker::RememberBuiltBlock(CBlock* block) {
    lastBuiltBlock = block;
    lastBuiltBlockTimer.Stop();
    if (!block) return;
    lastBuiltBlockTimer = KorvoEngine::CTimerExtensionsForComponent::Timer(
        *this, [this] { lastBuiltBlock = nullptr; }, timeInstantBlockDestroy, true);
}

SDirectionInfo CHandPicker::BuildDirections() const {
    if (handBlock->IsObject()) return {GetPlayerDirection(), frontSide, ERotation::R0, ERotation::R0};
    return {ComputeBlockDirection(frontSide), frontSide, rotationX, rotationZ};
}

EDirection CHandPicker::GetPlayerDirection() const {
    // The view's right stays level, so it gives the heading also when the player looks straight down.
    const Vector3 right = cameraTransform->Right();
    const float yaw = Repeat(std::atan2(-right.z, right.x) * radiansToDegrees, 360);
    // Each quarter ends on its edge, which belongs to it. A heading that the game set to an edge comes back a little
    // beyond it (45 as 45.0000038), so an edge is widened by far less than a finger can turn the view.
    constexpr float edgeTolerance = 1e-3f;  // Degrees.
    const auto upTo = [yaw](float edge) { return yaw <= edge + edgeTolerance; };
    if (upTo(45) || !upTo(315)) return EDirection::Front;
    return upTo(135) ? EDirection::Right : upTo(225) ? EDirection::Back : EDirection::Left;
}

EDirection CHandPicker::ComputeBlockDirection(EDirection direction) const {
    return CUtility::RotateEDirection(direction, GetPlayerDirection());
}

}  // namespace Vornhold

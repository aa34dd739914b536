/*
 * Shows what the hand holds in one of two ways: as an instantiated model, or as block faces built
 * into a mesh buffer. Changing the block first drops the old model and data, then creates a model
 * if there is one, and last rebuilds the mesh, which also turns the model. Movements are pairs of
 * tweens, out and back, gated by one flag and measured from one rest position.
 */
#include "world/meshing/in_hand_chunk.h"

#include "engine/scene/scene.h"
#include "world/blocks/config_blocks.h"
#include "world/shapes/object_block_data.h"
#include "world/shapes/object_model_component.h"

namespace Vornhold {
namespace {

constexpr Engine::Vector3 kHeldPosition{0.f, 1.f, 0.f};
constexpr float kPushDistance = 0.3f;
constexpr float kNoLight = -1.f;

}  // namespace

void CInHandChunk::SetBlock(const CBlockDataBase* shape) {
    // Clearing first means that a weapon or null leaves nothing held, rather than the previous
    // block.
    ClearHeld();
    if (shape && shape->category != EBlockCategory::Weapon) blockData = shape;
    if (blockData && blockData->IsObject()) ShowModel();
    if (torchLightObject) torchLightObject->SetActive(shape && shape->type == EBlockType::Torch);
    UpdateMesh();
}

void CInHandChunk::RemoveBlock() {
    ClearHeld();
    UpdateMesh();
}

void CInHandChunk::ClearHeld() {
    if (blockModel) {
        blockModel->SetActive(false);
        blockModel->Destroy();
    }
    blockModel = nullptr;
    blockData = nullptr;
}

// The cast relies on the caller having checked `IsObject()`. Without a recipe `blockModel` stays
// null, and `UpdateMesh` builds the block from its faces instead.
void CInHandChunk::ShowModel() {
    const auto& shape = static_cast<const CObjectBlockData&>(*blockData);
    const auto recipe = shape.Model();
    if (!recipe) return;

    blockModel = Engine::Instantiate(*recipe, transform);
    blockModel->SetLayerRecursively(object->Layer());
    blockModel->transform->SetLocalPosition(kHeldPosition);

    auto& model = blockModel->Require<CObjectModelComponent>();
    for (int i = 0; i < model.NumOfMeshes(); ++i) {
        model.SetMeshUV(i, shape.GetUVOffset(i));
        model.meshFilter[i]->SetMaterial(meshRenderer->GetMaterial());
    }
}

void CInHandChunk::UpdateMesh() {
    meshData.Clear();
    if (armObject) armObject->SetActive(blockData != nullptr);
    const SDirectionInfo directions = heldDirections ? heldDirections() : SDirectionInfo::defaultDirection;

    if (blockModel) {
        // A model takes only the yaw from the directions and keeps its own tilt about x.
        const auto yaw = static_cast<float>(CConfigBlocks::GetAngleFromDirection(directions.blockDirection));
        blockModel->transform->SetLocalEulerAngles({blockModel->transform->LocalEulerAngles().x, yaw, 0.f});
    } else if (blockData) {
        const SFaceArgs args{kHeldPosition, meshData, CBlockRotation(directions), false, kNoLight};
        blockData->FaceDataUp(args);
        blockData->FaceDataDown(args);
        blockData->FaceDataNorth(args);
        blockData->FaceDataSouth(args);
        blockData->FaceDataEast(args);
        blockData->FaceDataWest(args);
        blockData->FaceDataDiagonals(args);
    }
    // With a model or nothing held the buffer is empty here, which switches both renderers of the
    // view off. The light values are not passed on to the mesh.
    SetMesh(meshData, false);
}

void CInHandChunk::AnimateUsingObject(bool isAttacking) {
    AnimateUsingObject(*object, isAttacking ? attackUseSpeed : buildUseSpeed);
}

void CInHandChunk::AnimateUsingObject(Engine::SceneObject& target, float time) {
    // Cancelling may leave an object part way, so the flag is freed and the target put back at
    // rest before the new push starts. With 0.05 seconds for each way, the whole push takes 0.1.
    for (const Engine::Tween& move : moves) move.Cancel();
    canAnimate = true;
    target.transform->SetLocalPosition(orig);
    AnimateMovingObject(target, Engine::Axis::forward * kPushDistance, time);
}

void CInHandChunk::AnimateMovingObject(Engine::SceneObject& target, Engine::Vector3 offset, float time) {
    if (!canAnimate) return;

    // The flag is tested before the loop, not inside it, so an offset along two axes moves both.
    // Each axis then ends on its own and raises the event; a zero offset starts nothing and raises
    // none.
    for (int axis = 0; axis < 3; ++axis) {
        if (offset[axis] == 0.f) continue;
        canAnimate = false;
        const auto moveBack = [self = Engine::Ref(this), &target, axis, time] {
            // The way back replaces the finished tween in `moves`, so that a later cancel reaches
            // whichever half is running.
            self->moves[axis] = Engine::Tween::MoveLocalAxis(target, axis, self->orig[axis], time).OnComplete([self] {
                self->EndMovement();
            });
        };
        moves[axis] = Engine::Tween::MoveLocalAxis(target, axis, orig[axis] + offset[axis], time).OnComplete(moveBack);
    }
}

void CInHandChunk::EndMovement() {
    canAnimate = true;
    onMovementEnded.Raise();
}

}  // namespace Vornhold

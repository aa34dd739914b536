#pragma once

#include <array>
#include <functional>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "world/meshing/chunk_view.h"
#include "world/shapes/block_data_base.h"

namespace Vornhold {

/// Shows the held block in the first-person view, one unit above its object, and pushes and sways it. For a tool or
/// weapon it shows nothing: the hand has models of its own for those.
class CInHandChunk : public CChunkView {
public:
    Engine::Ref<Engine::SceneObject> torchLightObject;  ///< Active while a torch is held.
    Engine::Ref<Engine::SceneObject> armObject;         ///< Active while anything is shown. May be left out.
    float buildUseSpeed = 0.05f;                        ///< Seconds for each way of the push after building.
    float attackUseSpeed = 0.2f;                        ///< The same after a hit.

    /// The facing and tilts that the player has chosen for the block. Without it, the block is not turned.
    std::function<SDirectionInfo()> heldDirections;
    /// A push or sway is back at rest: the hand may build again, and hit again unless its attack timer runs.
    Engine::Event<> onMovementEnded;

    /// Takes the object's place as the rest position.
    void OnCreate() override { orig = transform->LocalPosition(); }

    /// Shows a block or item, or nothing for null.
    void SetBlock(const CBlockDataBase* shape);
    /// Empties the view, but leaves the torch's light as it is.
    void RemoveBlock();
    /// To be called when `heldDirections` has changed.
    void UpdateMesh() override;

    /// Pushes the block forward and back, cutting short any movement that is running.
    void AnimateUsingObject(bool isAttacking);
    /// The push of another object, with `time` seconds for each way.
    void AnimateUsingObject(Engine::SceneObject& target, float time);
    /// Moves the view, or another object, by an offset from the rest position and back. Dropped during a movement.
    void AnimateMovingObject(Engine::Vector3 offset, float time) { AnimateMovingObject(*object, offset, time); }
    void AnimateMovingObject(Engine::SceneObject& target, Engine::Vector3 offset, float time);

private:
    void ShowModel();
    void ClearHeld();
    void EndMovement();

    const CBlockDataBase* blockData = nullptr;
    Engine::Ref<Engine::SceneObject> blockModel;
    Engine::Vector3 orig{0.f};
    CMeshData meshData;
    bool canAnimate = true;
    std::array<Engine::Tween, 3> moves;  ///< By axis.
};

}  // namespace Vornhold

/*
 * Limits how fast the model follows its parent's turns and rises, starting from the parent's pose
 * after each enabling.
 */
#include "creatures/npc_model_lag.h"

namespace Vornhold {

using namespace Engine;

void CNpcModelLag::OnLateUpdate() {
    const Transform& body = *transform->Parent();
    const Vector3 position = body.Position();
    if (!std::exchange(hasPose, true)) {
        rotation = body.Rotation();
        height = position.y;
    }

    const float turn = turnSpeed * Time::Delta();
    const bool isTurning = Angle(rotation, body.Rotation()) > turn;
    rotation = isTurning ? RotateTowards(rotation, body.Rotation(), turn) : body.Rotation();
    // `min` lets a fall through at once; a 1 m rise takes 0.125 s at 8 m/s.
    height = std::min(height + riseSpeed * Time::Delta(), position.y);

    const bool wasLagging = std::exchange(isLagging, isTurning || height < position.y);
    // The frame that catches up still writes once, to land exactly on the body.
    if (isLagging || wasLagging) transform->SetPositionAndRotation(WithY(position, height), rotation);
}

}  // namespace Vornhold

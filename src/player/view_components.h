#pragma once

#include <memory>
#include <vector>

#include "world/game_behaviour.h"

namespace Engine {
struct AnimationClip;
}

namespace Vornhold {

/// Turns its parent towards a creature that its own object almost points at.
class CAutoaim : public CGameBehaviour {
public:
    float angleThreshold = .05f;  ///< By how much the cosine of the angle to the creature may fall short of 1.
    float cameraLerp = .2f;       ///< Share of the turn made in each physics step.

    void OnPhysicsStep() override;
};

/// Has a camera's animator play one of its flights, chosen at random, through the integer "currentAnimation".
class CCameraMovement : public CGameBehaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    std::vector<std::shared_ptr<const Engine::AnimationClip>> animations;
    int currentAnimation = 0;  ///< Counted from 1.

    void OnCreate() override;
};

}  // namespace Vornhold

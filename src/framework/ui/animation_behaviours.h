#pragma once

#include "engine/animation/animator.h"
#include "engine/math/random.h"

namespace KorvoEngine {

/// On entering its state, sets an integer parameter to one of several alternatives at random.
class AnimationPlayRandom : public Engine::StateBehaviour {
public:
    /// `withRepeating` keeps an alternative from coming twice in a row, if there are at least two.
    AnimationPlayRandom(Engine::AnimatorId animationId, int animationsCount, bool withRepeating)
        : animationId(animationId), animationsCount(animationsCount), withRepeating(withRepeating) {}

    int GetRandomId() { return withRepeating ? lastAnimId = GetNonRepeating() : Draw(); }

    int GetNonRepeating() const {
        int id = Draw();
        while (id == lastAnimId && animationsCount > 1) id = Draw();
        return id;
    }

    void OnStateEnter(Engine::Animator& animator) override { animator.SetInteger(animationId, GetRandomId()); }

private:
    int Draw() const { return Engine::Random::Range(0, animationsCount); }

    Engine::AnimatorId animationId;
    int animationsCount;
    bool withRepeating;
    int lastAnimId = 0;
};

/// Keeps a boolean parameter true while its state is playing.
class CAnimationIsPlaying : public Engine::StateBehaviour {
public:
    explicit CAnimationIsPlaying(Engine::AnimatorId activeBoolName) : activeBoolHash(activeBoolName) {}

    void OnStateEnter(Engine::Animator& animator) override { animator.SetBool(activeBoolHash, true); }
    void OnStateExit(Engine::Animator& animator) override { animator.SetBool(activeBoolHash, false); }

private:
    Engine::AnimatorId activeBoolHash;
};

}  // namespace KorvoEngine

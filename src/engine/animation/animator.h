#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/system.h"
#include "engine/scene/component.h"

namespace Engine {

/// Implemented by components, on an animator's own object, that want the events of its clips.
class AnimationEventListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationEventListener() = default;
};

/// Runs an `AnimatorController` on its object and the objects below, after each frame's updates and routines.
///
/// The objects' places when it first plays are their rest pose. Disabling or deactivating it leaves the pose as it is,
/// clears the parameters, and makes it begin again in the first state.
class Animator : public Component {
public:
    float speed = 1.f;          ///< Factor on the passing of time; 0 freezes the pose.
    bool unscaledTime = false;  ///< Ignores the time scale.

    static constexpr int Hash(std::string_view name) { return AnimatorId(name).hash; }

    Animator();
    ~Animator() override;

    /// The controller must be complete, and is not changed afterwards.
    void SetController(std::shared_ptr<const AnimatorController> newController);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(AnimatorId trigger) { SetInteger(trigger, 1); }
    void ResetTrigger(AnimatorId trigger) { SetInteger(trigger, 0); }
    void SetBool(AnimatorId parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    bool GetBool(AnimatorId parameter) const { return GetInteger(parameter) != 0; }
    void SetInteger(AnimatorId parameter, int value);
    int GetInteger(AnimatorId parameter) const;

    /// Cuts to a state and poses the objects at once. A negative time counts as 0; an unknown state is an error.
    void Play(AnimatorId stateId, float normalizedTime = 0.f);

    /// A state is current from the start of the fade into it, and only the current state raises events.
    AnimatorId CurrentState() const;
    bool IsInState(AnimatorId stateId) const { return CurrentState() == stateId; }
    /// Time in the current state, in lengths of its clip. It runs past 1, whether the clip loops or not.
    float NormalizedTime() const { return static_cast<float>(time); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    class Rig;

    void Advance();
    bool TryTransitions(const std::deque<AnimatorTransition>& transitions, bool fromAnyState);
    void Enter(AnimatorId stateId, float normalizedTime, float fadeTime);
    void Notify(void (StateBehaviour::*hook)(Animator&));
    void RaiseEvents(const AnimationClip& clip, double from, bool includeFrom);
    void Pose();
    void Rewind();

    std::shared_ptr<const AnimatorController> controller;
    std::shared_ptr<Rig> rig;  ///< Shared with running callbacks, which may replace the controller.
    std::vector<std::pair<AnimatorId, int>> parameters;
    int state = -1;       ///< Index in the controller; -1 until the first one has been entered.
    unsigned visit = 0;   ///< Changes with the state, so that a step notices when a callback has overtaken it.
    bool fresh = false;   ///< No time has passed in this state yet.
    bool listed = false;  ///< The system knows it.
    unsigned parameterChanges = 0;  ///< Moves on whenever a parameter gets another value.
    /// The visit and the parameters at the last pass through the transitions that could have taken none again.
    struct Settled {
        unsigned visit = ~0u, parameterChanges = ~0u;
    } settled;
    double time = 0;
    float fadeLength = 0.f, fadeElapsed = 0.f;
    /// What the state plays, copied from the controller when it is entered.
    struct Playing {
        const AnimationClip* clip = nullptr;
        float speed = 1.f;
    } playing;
};

/// The system that advances every running animator.
std::unique_ptr<System> MakeAnimationSystem();

}  // namespace Engine

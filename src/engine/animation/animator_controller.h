#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

class Animator;

/// Names a state or a parameter of an animator. Converts from the name and from the name's hash.
struct AnimatorId {
    int hash = 0;

    constexpr AnimatorId() = default;
    constexpr AnimatorId(int nameHash) : hash(nameHash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t fnv = 2166136261u;
        for (const char c : name) fnv = (fnv ^ static_cast<unsigned char>(c)) * 16777619u;
        hash = static_cast<int>(fnv);
    }

    constexpr bool operator==(const AnimatorId&) const = default;
};

/// Logic attached to a state. Every animator runs its own copy, so it may keep data.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A way into a state, taken as soon as all of its conditions hold.
struct AnimatorTransition {
    struct Condition {
        AnimatorId parameter;
        int value;
        bool isTrigger;
    };

    AnimatorId target;
    std::vector<Condition> conditions{};
    std::optional<float> exitTime{};
    float fadeTime = 0.1f;
    bool canRestart = false;

    /// Needs the trigger, and uses it up.
    AnimatorTransition& OnTrigger(AnimatorId trigger);
    AnimatorTransition& WhenBool(AnimatorId parameter, bool value = true);
    AnimatorTransition& WhenInteger(AnimatorId parameter, int value);
    /// Waits until the state that is left has reached this normalised time.
    AnimatorTransition& AfterExitTime(float normalizedTime = 1.f);
    /// Seconds over which the old pose blends into the new state; 0 cuts.
    AnimatorTransition& Fade(float seconds);
    /// Lets an any-state transition start its target again while that is playing. Without this it only uses up its
    /// triggers there, so that firing "Walk" at a walker neither jerks nor lingers.
    AnimatorTransition& Restart();
};

struct AnimatorState {
    std::string name;
    AnimatorId id;
    /// What only other clips animate returns to rest. Without a clip the state lasts 1 s and touches nothing.
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.f;
    std::deque<AnimatorTransition> transitions{};
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours{};

    /// Adds a transition to the named state. Earlier ones win.
    AnimatorTransition& To(AnimatorId target);

    /// Gives every animator a copy of this `StateBehaviour`.
    template <class T>
    AnimatorState& AddBehaviour(T prototype) {
        behaviours.push_back([prototype] { return std::make_unique<T>(prototype); });
        return *this;
    }
};

/// A state machine over clips, shared by any number of animators. Parameters need no declaration and start at 0.
///
///     auto controller = std::make_shared<AnimatorController>();
///     controller->AddState("Idle", model->Clip("Idle"));
///     controller->AddState("Swing", model->Clip("Swing")).To("Idle").AfterExitTime();
///     controller->AnyStateTo("Swing").OnTrigger("Swing").Fade(0.05f).Restart();
struct AnimatorController {
    std::deque<AnimatorState> states;  ///< An animator starts in the first.
    std::deque<AnimatorTransition> anyStateTransitions;

    /// The reference stays valid while more states are added.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorState& AddState(std::string name, AnimationClip clip);
    /// Adds a transition out of every state. These are tried before the current state's own.
    AnimatorTransition& AnyStateTo(AnimatorId target);
};

}  // namespace Engine

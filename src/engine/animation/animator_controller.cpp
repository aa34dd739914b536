/*
 * Builds the state machine that animators run: states and transitions go into lists in the order
 * of the calls, and the transition setters return their own object so that calls chain.
 */
#include "engine/animation/animator_controller.h"

namespace Engine {

AnimatorTransition& AnimatorTransition::OnTrigger(AnimatorId trigger) {
    // The flag makes the animator set the parameter back to 0 once all conditions hold.
    conditions.push_back({trigger, 1, true});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(AnimatorId parameter, bool value) {
    return WhenInteger(parameter, value ? 1 : 0);
}

AnimatorTransition& AnimatorTransition::WhenInteger(AnimatorId parameter, int value) {
    // Conditions add up; an unset parameter reads as 0, so waiting for 0 holds at once.
    conditions.push_back({parameter, value, false});
    return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    // Looping does not wrap the time compared: 2.5 waits two and a half cycles.
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fadeTime = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::Restart() {
    canRestart = true;
    return *this;
}

AnimatorTransition& AnimatorState::To(AnimatorId target) {
    return transitions.emplace_back(AnimatorTransition{.target = target});
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Hashed before the name is moved away. Of two equal names, lookup finds the first.
    const AnimatorId id(name);
    return states.emplace_back(AnimatorState{.name = std::move(name), .id = id, .clip = std::move(clip)});
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip) {
    return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

AnimatorTransition& AnimatorController::AnyStateTo(AnimatorId target) {
    return anyStateTransitions.emplace_back(AnimatorTransition{.target = target});
}

}  // namespace Engine

#include "engine/animation/animator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Channel = AnimationTrack::Channel;

RunLocal<std::vector<Ref<Animator>>> animators;

/// A value of any channel; each channel uses one of the two fields.
struct Value {
    Vector3 vector{};
    Quaternion rotation = noRotation;
};

}  // namespace

/// A controller bound to one animator's objects.
class Animator::Rig {
public:
    Rig(std::shared_ptr<const AnimatorController> source, Transform& root) : controller(std::move(source)) {
        for (const AnimatorState& state : controller->states) {
            auto& copies = behaviours.emplace_back();
            for (const auto& make : state.behaviours) copies.push_back(make());
            if (!state.clip) continue;
            for (const AnimationTrack& track : state.clip->tracks) {
                if (Transform* target = track.node.empty() ? &root : root.FindDeep(track.node))
                    SlotFor(*target, track).tracks[behaviours.size() - 1] = &track;
                else
                    Log::Error("State {} animates \"{}\", which {} lacks", state.name, track.node, root.object->name);
            }
        }
    }

    void BeginFade() {
        for (Slot& slot : slots) slot.fadeFrom = slot.current;
    }

    /// `weight` is the state's share, against the pose at the beginning of the fade.
    void Pose(int state, float seconds, float weight) {
        for (Slot& slot : slots) {
            const AnimationTrack* track = slot.tracks[state];
            const Channel channel = slot.first->channel;
            Transform* const target = slot.target;  // Looked up once: nothing below can end it before it is set.
            if (!target || (!track && channel == Channel::Float)) continue;

            Value value = slot.rest;
            if (track) value.vector = slot.Sample(*track, seconds);
            if (track && channel == Channel::Rotation) value.rotation = slot.Turn(value.vector);
            if (weight < 1.f && slot.fadeFrom)
                value = {Lerp(slot.fadeFrom->vector, value.vector, weight),
                         glm::slerp(slot.fadeFrom->rotation, value.rotation, weight)};
            slot.current = value;

            switch (channel) {
                case Channel::Position: target->SetLocalPosition(value.vector); break;
                case Channel::Rotation: target->SetLocalRotation(value.rotation); break;
                case Channel::Scale: target->SetLocalScale(value.vector); break;
                case Channel::Float: track->setter(*target->object, value.vector.x); break;
            }
        }
    }

    const std::shared_ptr<const AnimatorController> controller;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< By state.

private:
    /// One property that some clip of the controller animates.
    struct Slot {
        Ref<Transform> target;
        const AnimationTrack* first;
        std::vector<const AnimationTrack*> tracks;  ///< By state; null where the state has none.
        Value rest;
        std::optional<Value> current{}, fadeFrom{};

        /// The track sampled last and where its search ended, for the next frame to start there.
        const AnimationTrack* sampled = nullptr;
        std::size_t nextKey = 0;
        /// The last angles turned into a rotation: a hold, or a clip that stands still, turns by the same ones again.
        std::array<std::uint32_t, 3> turnedAngles{};
        Quaternion turn = noRotation;
        bool turned = false;

        Vector3 Sample(const AnimationTrack& track, float seconds) {
            if (std::exchange(sampled, &track) != &track) nextKey = 0;
            return track.Sample(seconds, nextKey);
        }

        /// `Euler(angles)`, worked out again only when the angles differ in any bit.
        Quaternion Turn(Vector3 angles) {
            const auto bits = std::bit_cast<std::array<std::uint32_t, 3>>(angles);
            if (!std::exchange(turned, true) || bits != turnedAngles) turn = Euler(angles);
            turnedAngles = bits;
            return turn;
        }
    };

    Slot& SlotFor(Transform& target, const AnimationTrack& track) {
        for (Slot& slot : slots)
            if (slot.target == &target && slot.first->channel == track.channel &&
                slot.first->property == track.property)
                return slot;
        const Value rest{track.channel == Channel::Scale ? target.LocalScale() : target.LocalPosition(),
                         target.LocalRotation()};
        Slot& slot = slots.emplace_back(Slot{target, &track, {}, rest});
        slot.tracks.resize(controller->states.size());
        if (track.channel != Channel::Float) slot.current = rest;
        return slot;
    }

    std::vector<Slot> slots;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    rig.reset();
    Rewind();
}

void Animator::SetInteger(AnimatorId parameter, int value) {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<AnimatorId, int>::first);
    if (found == parameters.end())
        parameters.emplace_back(parameter, value);
    else
        found->second = value;
}

int Animator::GetInteger(AnimatorId parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<AnimatorId, int>::first);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(AnimatorId stateId, float normalizedTime) {
    if (!controller) return;
    Enter(stateId, std::max(normalizedTime, 0.f), 0.f);
    Pose();
}

AnimatorId Animator::CurrentState() const {
    return controller && !controller->states.empty() ? controller->states[std::max(state, 0)].id : AnimatorId();
}

void Animator::OnEnable() {
    if (!std::exchange(listed, true)) animators->push_back(this);
}

void Animator::OnDisable() {
    Rewind();
}

void Animator::Rewind() {
    parameters.clear();
    state = -1;
    time = 0;
    ++visit;
}

void Animator::Advance() {
    if (!controller || controller->states.empty()) return;
    if (state < 0) Enter(controller->states[0].id, 0.f, 0.f);
    if (state < 0) return;
    if (!TryTransitions(controller->anyStateTransitions, true))
        TryTransitions(controller->states[state].transitions, false);
    if (state < 0) return;

    const AnimatorState& current = controller->states[state];
    const std::shared_ptr<const AnimationClip> clip = current.clip;
    const float delta = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    const double from = time;
    time += delta * current.speed / (clip ? clip->length : 1.f);
    fadeElapsed += delta;
    Pose();
    if (clip && time > from) RaiseEvents(*clip, from, std::exchange(fresh, false));
}

bool Animator::TryTransitions(const std::deque<AnimatorTransition>& transitions, bool fromAnyState) {
    const auto holds = [this](const auto& condition) { return GetInteger(condition.parameter) == condition.value; };
    for (const AnimatorTransition& transition : transitions) {
        if (transition.exitTime && time < *transition.exitTime) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;

        for (const auto& condition : transition.conditions)
            if (condition.isTrigger) ResetTrigger(condition.parameter);
        if (fromAnyState && !transition.canRestart && IsInState(transition.target)) continue;
        Enter(transition.target, 0.f, transition.fadeTime);
        return true;
    }
    return false;
}

void Animator::Enter(AnimatorId stateId, float normalizedTime, float fadeTime) {
    const auto found = std::ranges::find(controller->states, stateId, &AnimatorState::id);
    if (found == controller->states.end()) {
        Log::Error("The animator of {} has no state with the hash {}", object->name, stateId.hash);
        return;
    }
    const int next = static_cast<int>(found - controller->states.begin());
    if (!rig) rig = std::make_shared<Rig>(controller, *transform);

    const unsigned thisVisit = ++visit;
    if (state >= 0) Notify(&StateBehaviour::OnStateExit);
    if (visit != thisVisit) return;

    state = next;
    time = normalizedTime;
    fresh = true;
    fadeLength = fadeTime;
    fadeElapsed = 0.f;
    rig->BeginFade();
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Notify(void (StateBehaviour::*hook)(Animator&)) {
    const std::shared_ptr<Rig> held = rig;
    for (const auto& behaviour : held->behaviours[state]) RunHook([&] { (*behaviour.*hook)(*this); });
}

void Animator::RaiseEvents(const AnimationClip& clip, double from, bool includeFrom) {
    const unsigned thisVisit = visit;
    const int firstCycle = clip.loop ? static_cast<int>(from) : 0, lastCycle = clip.loop ? static_cast<int>(time) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : clip.events) {
            const double at = cycle + std::min(1.0, double(event.time / clip.length));
            if (at < from || (at == from && !includeFrom) || at > time) continue;
            object->Send<AnimationEventListener>([&](auto& listener) { listener.OnAnimationEvent(event.name); });
            if (visit != thisVisit) return;
        }
    }
}

void Animator::Pose() {
    if (state < 0 || !controller->states[state].clip) return;
    const AnimationClip& clip = *controller->states[state].clip;
    const float fraction = static_cast<float>(clip.loop ? time - std::floor(time) : std::min(time, 1.0));
    rig->Pose(state, fraction * clip.length, fadeLength > 0.f ? fadeElapsed / fadeLength : 1.f);
}

class AnimationSystem final : public System {
    void Animate() override {
        std::erase_if(*animators, [](const Ref<Animator>& animator) {
            if (animator) animator->listed = animator->IsActiveAndEnabled();
            return !animator || !animator->listed;
        });
        // By index, because a callback may enable further animators.
        for (size_t i = 0; i < animators->size(); ++i)
            if (Animator* animator = (*animators)[i]; animator && animator->IsActiveAndEnabled())
                animator->RunHook([animator] { animator->Advance(); });
    }
};

std::unique_ptr<System> MakeAnimationSystem() {
    return std::make_unique<AnimationSystem>();
}

}  // namespace Engine

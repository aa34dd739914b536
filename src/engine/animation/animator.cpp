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
        const std::size_t stateCount = controller->states.size();
        std::vector<std::vector<const AnimationTrack*>> tracksBySlot;
        for (const AnimatorState& state : controller->states) {
            auto& copies = behaviours.emplace_back();
            for (const auto& make : state.behaviours) copies.push_back(make());
            const std::size_t index = behaviours.size() - 1;
            const auto timed = [](const AnimatorTransition& transition) { return transition.exitTime.has_value(); };
            timedTransitions.push_back(std::ranges::any_of(controller->anyStateTransitions, timed) ||
                                       std::ranges::any_of(state.transitions, timed));
            if (!state.clip) continue;
            for (const AnimationTrack& track : state.clip->tracks) {
                if (Transform* target = track.node.empty() ? &root : root.FindDeep(track.node)) {
                    const std::size_t slot = SlotFor(*target, track);
                    if (slot == tracksBySlot.size()) tracksBySlot.emplace_back(stateCount);
                    tracksBySlot[slot][index] = &track;
                } else {
                    Log::Error("State {} animates \"{}\", which {} lacks", state.name, track.node, root.object->name);
                }
            }
        }
        // One row a state, so that a pose reads its tracks in order from one place.
        tracks.resize(stateCount * slots.size());
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            for (std::size_t state = 0; state < stateCount; ++state)
                tracks[state * slots.size() + slot] = tracksBySlot[slot][state];
    }

    void BeginFade() {
        for (Slot& slot : slots) slot.fadeFrom = slot.current;
    }

    /// `weight` is the state's share, against the pose at the beginning of the fade.
    void Pose(int state, float seconds, float weight) {
        const AnimationTrack* const* row = tracks.data() + static_cast<std::size_t>(state) * slots.size();
        for (std::size_t index = 0; index < slots.size(); ++index) {
            Slot& slot = slots[index];
            const AnimationTrack* const track = row[index];
            // The objects and keys of a rig lie all over the heap: the next slot's are fetched while this one works.
            if (index + 1 < slots.size()) slots[index + 1].Prefetch();
            const Channel channel = slot.channel;
            if (!track && channel == Channel::Float) continue;
            Transform* const target = slot.target;  // Looked up once: nothing below can end it before it is set.
            if (!target) continue;

            // A rotation uses only the turn of its value, every other channel only the vector; the other field
            // follows along unused, so only the one that is used is worked out.
            Value value = slot.rest;
            if (track) value.vector = slot.Sample(*track, seconds);
            if (track && channel == Channel::Rotation) value.rotation = slot.Turn(value.vector);
            if (weight < 1.f && slot.fadeFrom) {
                if (channel == Channel::Rotation)
                    value.rotation = glm::slerp(slot.fadeFrom->rotation, value.rotation, weight);
                else
                    value.vector = Lerp(slot.fadeFrom->vector, value.vector, weight);
            }
            slot.current = value;

            switch (channel) {
                case Channel::Position: target->SetLocalPosition(value.vector); break;
                case Channel::Rotation: target->SetLocalRotation(value.rotation); break;
                case Channel::Scale: target->SetLocalScale(value.vector); break;
                case Channel::Float: track->setter(*target->object, value.vector.x); break;
            }
        }
    }

    /// Asks the processor for what a pose in the state reads first.
    void Prefetch(int state) const {
        __builtin_prefetch(slots.data());
        if (state >= 0) __builtin_prefetch(tracks.data() + static_cast<std::size_t>(state) * slots.size());
    }

    /// Whether a transition out of the state, or out of any state, waits for an exit time.
    bool HasTimedTransitions(int state) const { return timedTransitions[state]; }

    const std::shared_ptr<const AnimatorController> controller;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< By state.

private:
    /// One property that some clip of the controller animates.
    struct Slot {
        Ref<Transform> target;
        const AnimationTrack* first;
        Channel channel;
        Value rest;
        std::optional<Value> current{}, fadeFrom{};

        /// The track sampled last and where its search ended, for the next frame to start there.
        const AnimationTrack* sampled = nullptr;
        std::size_t nextKey = 0;
        /// The last angles turned into a rotation: a hold, or a clip that stands still, turns by the same ones again.
        std::array<std::uint32_t, 3> turnedAngles{};
        Quaternion turn = noRotation;
        bool turned = false;

        /// Where the target and the keys that the last frame read lie, for the processor to fetch them early.
        const Transform* place;
        const Keyframe<Vector3>* keysRead = nullptr;

        Vector3 Sample(const AnimationTrack& track, float seconds) {
            if (std::exchange(sampled, &track) != &track) nextKey = 0;
            const Vector3 value = track.Sample(seconds, nextKey);
            keysRead = track.keys.data() + std::min(nextKey, track.keys.size() - 1);
            return value;
        }

        void Prefetch() const {
            place->Prefetch();
            if (keysRead) __builtin_prefetch(keysRead);
        }

        /// `Euler(angles)`, worked out again only when the angles differ in any bit.
        Quaternion Turn(Vector3 angles) {
            const auto bits = std::bit_cast<std::array<std::uint32_t, 3>>(angles);
            if (!std::exchange(turned, true) || bits != turnedAngles) turn = Euler(angles);
            turnedAngles = bits;
            return turn;
        }
    };

    /// The index of the slot for the property that the track animates, which is new when it is the size.
    std::size_t SlotFor(Transform& target, const AnimationTrack& track) {
        for (std::size_t index = 0; index < slots.size(); ++index)
            if (const Slot& slot = slots[index];
                slot.target == &target && slot.channel == track.channel && slot.first->property == track.property)
                return index;
        const Value rest{track.channel == Channel::Scale ? target.LocalScale() : target.LocalPosition(),
                         target.LocalRotation()};
        Slot& slot = slots.emplace_back(Slot{target, &track, track.channel, rest});
        slot.place = &target;
        if (track.channel != Channel::Float) slot.current = rest;
        return slots.size() - 1;
    }

    std::vector<Slot> slots;
    std::vector<const AnimationTrack*> tracks;  ///< By state and then by slot; null where the state has none.
    std::vector<bool> timedTransitions;         ///< By state.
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
    else if (found->second != value)
        found->second = value;
    else
        return;
    ++parameterChanges;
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
    ++parameterChanges;
    state = -1;
    time = 0;
    ++visit;
}

void Animator::Advance() {
    if (!controller) return;
    if (state < 0) {
        if (controller->states.empty()) return;
        Enter(controller->states[0].id, 0.f, 0.f);
        if (state < 0) return;
    }
    // Without an exit time the transitions depend on nothing but the state and the parameters: after a pass that
    // took none and used up no trigger, they take none again until one of the two changes.
    if (visit != settled.visit || parameterChanges != settled.parameterChanges) {
        const unsigned changesBefore = parameterChanges;
        const bool taken = TryTransitions(controller->anyStateTransitions, true) ||
                           TryTransitions(controller->states[state].transitions, false);
        if (!taken && parameterChanges == changesBefore && !rig->HasTimedTransitions(state))
            settled = {visit, parameterChanges};
    }
    if (state < 0) return;

    const AnimationClip* const clip = playing.clip;
    // A callback may replace the controller, and its clip must last while its events are raised.
    const std::shared_ptr<const AnimationClip> held =
        clip && !clip->events.empty() ? controller->states[state].clip : nullptr;
    const float delta = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    const double from = time;
    time += delta * playing.speed / (clip ? clip->length : 1.f);
    fadeElapsed += delta;
    Pose();
    if (clip && time > from) {
        const bool includeFrom = std::exchange(fresh, false);
        if (held) RaiseEvents(*held, from, includeFrom);
    }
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
    playing = {found->clip.get(), found->speed};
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
    if (state < 0 || !playing.clip) return;
    const AnimationClip& clip = *playing.clip;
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
        for (size_t i = 0; i < animators->size(); ++i) {
            // The rigs lie apart on the heap: the next two are asked for while this one works.
            if (i + 2 < animators->size())
                if (const Animator* later = (*animators)[i + 2]; later && later->rig)
                    __builtin_prefetch(later->rig.get());
            if (i + 1 < animators->size())
                if (const Animator* next = (*animators)[i + 1]; next && next->rig) next->rig->Prefetch(next->state);
            if (Animator* animator = (*animators)[i]; animator && animator->IsActiveAndEnabled())
                animator->RunHook([animator] { animator->Advance(); });
        }
    }
};

std::unique_ptr<System> MakeAnimationSystem() {
    return std::make_unique<AnimationSystem>();
}

}  // namespace Engine

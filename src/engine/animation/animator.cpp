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

/// The value of one channel: the vector of a position, a scale or a float (in x), or the turn of a rotation.
union Value {
    Vector3 vector;
    Quaternion rotation;

    Value() : rotation(noRotation) {}
};

/// `Euler(angles)` to the last bit, without the sine and cosine of an axis that does not turn, as most of a limb's do.
Quaternion EulerTurn(Vector3 angles) {
    const auto about = [](float radians, Vector3 axis) {
        // The sine of either zero is that zero, sign and all, and its cosine is 1.
        const float half = radians * 0.5f;
        return half == 0.f ? Quaternion(1.f, axis * half) : glm::angleAxis(radians, axis);
    };
    const Vector3 radians = angles * degreesToRadians;
    return about(radians.y, Axis::up) * about(radians.x, Axis::right) * about(radians.z, Axis::forward);
}

/// Asks the processor for the cache lines of a range, when it is about to be read.
template <class T>
void PrefetchAll(const T* first, std::size_t count) {
    const char* const begin = reinterpret_cast<const char*>(first);
    const char* const end = reinterpret_cast<const char*>(first + count);
    for (const char* line = begin; line < end; line += 64) __builtin_prefetch(line);
}

}  // namespace

/// A controller bound to one animator's objects.
///
/// A pose runs through every slot of the rig each frame, with the rest of the frame having pushed its data out of the
/// caches: what it reads each frame lies in two cache lines a slot and one short row a state, and the rest apart.
class Animator::Rig {
public:
    Rig(std::shared_ptr<const AnimatorController> source, Transform& root) : controller(std::move(source)) {
        const std::size_t stateCount = controller->states.size();
        std::vector<std::vector<const AnimationTrack*>> tracksBySlot;
        std::vector<const AnimationTrack*> firstTracks;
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
                    const std::size_t slot = SlotFor(*target, track, firstTracks);
                    if (slot == tracksBySlot.size()) tracksBySlot.emplace_back(stateCount);
                    tracksBySlot[slot][index] = &track;
                } else {
                    Log::Error("State {} animates \"{}\", which {} lacks", state.name, track.node, root.object->name);
                }
            }
        }
        // One row a state, so that a pose reads its keys in order from one place.
        tracks.resize(stateCount * slots.size());
        keys.resize(stateCount * slots.size());
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            for (std::size_t state = 0; state < stateCount; ++state) {
                const AnimationTrack* const track = tracksBySlot[slot][state];
                tracks[state * slots.size() + slot] = track;
                if (track)
                    keys[state * slots.size() + slot] = {
                        track->keys.data(), static_cast<std::uint32_t>(track->keys.size()), track->interpolation};
            }
        }
        fades.resize(slots.size());
    }

    void BeginFade() {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            Slot& slot = slots[index];
            fades[index] = {slot.current, slot.posed};
            // The state's tracks are others: their search starts at the beginning.
            slot.cursor = {};
        }
    }

    ~Rig() {
        for (const Slot& slot : slots)
            if (Transform* const target = slot.target; target && slot.held) holder.LetGo(*target);
    }

    /// `weight` is the state's share, against the pose at the beginning of the fade.
    void Pose(int state, float seconds, float weight) {
        const std::uint32_t changesBefore = holder.Changes();
        const std::size_t count = slots.size();
        const Keys* const row = keys.data() + static_cast<std::size_t>(state) * count;
        // The objects and keys of a rig lie all over the heap: those of a few slots on are fetched while this one
        // works, and the system has asked for those of the first few.
        const bool fading = weight < 1.f;
        for (std::size_t index = 0; index < count; ++index) {
            if (index + ahead < count) slots[index + ahead].Prefetch(row[index + ahead], seconds, fading);
            Slot& slot = slots[index];
            const Keys& track = row[index];
            const Channel channel = slot.channel;
            // Most slots of a state have no keys in it, and stay at rest once a fade into it has ended: the target of
            // one that is settled there has nothing to change while nobody else has changed it.
            if (!track.count && (channel == Channel::Float || (!fading && slot.settled && posedAt == holder.Changes())))
                continue;
            Transform* const target = slot.target;  // Looked up once: nothing below can end it before it is set.
            if (!target) continue;

            // A rotation uses only the turn of its value, every other channel only the vector.
            Value value = slot.rest;
            if (track.count) {
                const Vector3 sampled = slot.Sample(track, seconds);
                if (channel == Channel::Rotation)
                    value.rotation = slot.turn.Of(sampled);
                else
                    value.vector = sampled;
            }
            if (weight < 1.f && fades[index].posed) {
                const Value& from = fades[index].from;
                if (channel == Channel::Rotation)
                    value.rotation = glm::slerp(from.rotation, value.rotation, weight);
                else
                    value.vector = Lerp(from.vector, value.vector, weight);
            }
            slot.current = value;
            slot.posed = true;

            bool moved = false;
            switch (channel) {
                case Channel::Position:
                    moved =
                        target->SetLocalUntold(value.vector, target->LocalRotation(), target->LocalScale(), slot.held);
                    break;
                case Channel::Rotation:
                    moved = target->SetLocalUntold(target->LocalPosition(), value.rotation, target->LocalScale(),
                                                   slot.held);
                    break;
                case Channel::Scale:
                    moved = target->SetLocalUntold(target->LocalPosition(), target->LocalRotation(), value.vector,
                                                   slot.held);
                    break;
                case Channel::Float:
                    // The setter may look at anything, which is then told of every move before it.
                    NotifyMoved();
                    tracks[static_cast<std::size_t>(state) * count + index]->setter(*target->object, value.vector.x);
                    break;
            }
            if (slot.held) {
                if (!track.count && !fading)
                    Settle(slot, *target);
                else
                    Unsettle(slot, *target, value);
            }
            if (moved && (unnotified.empty() || unnotified.back() != target)) unnotified.push_back(target);
        }
        NotifyMoved();
        // A change by someone else during the pose may have come after the slot that it undid.
        if (holder.Changes() == changesBefore) posedAt = changesBefore;
    }

    /// Asks the processor for what a pose in the state reads first: the slots and the state's row of keys.
    void Prefetch(int state) const {
        PrefetchAll(slots.data(), slots.size());
        if (state >= 0) PrefetchAll(keys.data() + static_cast<std::size_t>(state) * slots.size(), slots.size());
    }
    /// Asks for what the first few slots of a pose in the state read next, once those are at hand.
    void PrefetchTargets(int state) const {
        if (state < 0) return;
        const Keys* const row = keys.data() + static_cast<std::size_t>(state) * slots.size();
        for (std::size_t index = 0; index < std::min(ahead, slots.size()); ++index) slots[index].Prefetch(row[index]);
    }

    /// Whether a transition out of the state, or out of any state, waits for an exit time.
    bool HasTimedTransitions(int state) const { return timedTransitions[state]; }

private:
    /// Where the keys of one track lie, read without visiting the track.
    struct Keys {
        const Keyframe<Vector3>* first = nullptr;
        std::uint32_t count = 0;  ///< 0 where the state has no track.
        Interpolation interpolation = Interpolation::Linear;
    };

    /// The last angles turned into a rotation: a hold, or a clip that stands still, turns by the same ones again.
    struct Turn {
        std::array<std::uint32_t, 3> angles = std::bit_cast<std::array<std::uint32_t, 3>>(Axis::zero);
        Quaternion turn = noRotation;  ///< Always made of `angles`: no angles make no rotation, to the last bit.

        /// `Euler(angles)`, worked out again only when the angles differ in any bit.
        Quaternion Of(Vector3 angles) {
            const auto bits = std::bit_cast<std::array<std::uint32_t, 3>>(angles);
            if (bits != this->angles) {
                turn = EulerTurn(angles);
                this->angles = bits;
            }
            return turn;
        }
    };

    /// One property that some clip of the controller animates: what a pose reads and writes of it each frame.
    struct alignas(64) Slot {
        Ref<Transform> target;
        const Transform* place;  ///< The target, also when it is gone, for the processor to fetch it early.
        Value current, rest;
        KeyCursor cursor;  ///< Where the last sample of the state's track fell.
        Turn turn;         ///< Rotations only.
        Channel channel;
        bool posed = false;  ///< `current` holds a value.
        bool held = false;   ///< The rig holds the target.
        /// The target holds `rest`, which the last pose set: setting it again would change nothing while the rig's
        /// count of changes stays where it was at the end of that pose.
        bool settled = false;

        Vector3 Sample(const Keys& track, float seconds) {
            return AnimationTrack::SampleKeys({track.first, track.count}, track.interpolation, seconds, cursor);
        }

        /// `track` is the state's for this slot; the key after the cursor's is fetched, which a time that has moved
        /// on past them reads first, unless the cursor holds the two around the time. The target of a slot that the
        /// pose is likely to skip is not fetched.
        void Prefetch(const Keys& track, float seconds, bool fading) const {
            if (track.count || !settled || fading) place->Prefetch();
            if (track.count && !(!(seconds < cursor.before.time) && seconds < cursor.after.time))
                __builtin_prefetch(track.first + std::min(cursor.next + 1, track.count - 1));
        }
        /// The same before the time is known.
        void Prefetch(const Keys& track) const {
            if (track.count || !settled) place->Prefetch();
            if (track.count) __builtin_prefetch(track.first + std::min(cursor.next + 1, track.count - 1));
        }
    };
    static_assert(sizeof(Slot) == 128, "Two cache lines a slot");

    /// The pose of a slot when the fade into the state began.
    struct Fade {
        Value from;
        bool posed = false;
    };

    /// Notes whether the slot is settled, after a pose has set it to rest. A target whose values fail to equal
    /// themselves would be changed by any slot: it counts as changed by someone else, for the other slots on it.
    void Settle(Slot& slot, const Transform& target) {
        const Vector3 position = target.LocalPosition(), scale = target.LocalScale();
        const Quaternion rotation = target.LocalRotation();
        const bool comparable = position == position && rotation == rotation && scale == scale;
        if (!comparable) holder.Count();
        const bool same = slot.channel == Channel::Rotation ? slot.rest.rotation == rotation
                          : slot.channel == Channel::Scale  ? slot.rest.vector == scale
                                                            : slot.rest.vector == position;
        slot.settled = comparable && same;
    }
    /// The same after a pose has set it to anything else, which can only have made the channel fail to equal itself.
    void Unsettle(Slot& slot, const Transform& target, const Value& value) {
        slot.settled = false;
        if (slot.channel == Channel::Rotation ? target.LocalRotation() != target.LocalRotation()
                                              : value.vector != value.vector)
            holder.Count();
    }

    /// Tells the watchers of the objects that the pose has moved, in the order of their first moves, each branch once.
    void NotifyMoved() {
        for (auto moved = unnotified.begin(); moved != unnotified.end(); ++moved) {
            const auto within = [&](const Transform* earlier) { return (*moved)->IsWithin(*earlier); };
            if (std::none_of(unnotified.begin(), moved, within)) (*moved)->NotifyChanged();
        }
        unnotified.clear();
    }

    /// The index of the slot for the property that the track animates, which is new when it is the size.
    std::size_t SlotFor(Transform& target, const AnimationTrack& track, std::vector<const AnimationTrack*>& first) {
        for (std::size_t index = 0; index < slots.size(); ++index)
            if (const Slot& slot = slots[index];
                slot.target == &target && slot.channel == track.channel && first[index]->property == track.property)
                return index;
        Slot& slot = slots.emplace_back(Slot{.target = target, .place = &target, .channel = track.channel});
        first.push_back(&track);
        if (track.channel != Channel::Float) slot.held = holder.Hold(target);
        if (track.channel == Channel::Rotation)
            slot.rest.rotation = target.LocalRotation();
        else
            slot.rest.vector = track.channel == Channel::Scale ? target.LocalScale() : target.LocalPosition();
        if (track.channel != Channel::Float) {
            slot.current = slot.rest;
            slot.posed = true;
        }
        return slots.size() - 1;
    }

    /// How many slots ahead a pose asks for the objects and keys of a slot.
    static constexpr std::size_t ahead = 4;

    // The lists that a pose reads come first, where the rig's first cache line holds them.
    std::vector<Slot> slots;
    std::vector<Keys> keys;  ///< By state and then by slot.
    Transform::Holder holder;
    std::uint32_t posedAt = 0;  ///< The holder's count at the end of the last pose that nobody else changed during.
    std::vector<Fade> fades;    ///< By slot.
    std::vector<const AnimationTrack*> tracks;  ///< By state and then by slot; null where the state has none.
    std::vector<bool> timedTransitions;         ///< By state.
    /// The objects with watchers that the pose has moved, in order, whose watchers have not yet been told.
    std::vector<Transform*> unnotified;

public:
    const std::shared_ptr<const AnimatorController> controller;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< By state.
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
            // The rigs lie apart on the heap, and so do their slots and the objects that these move: while this one
            // works, the processor is asked for the rig of the third after it, the slots of the second, and the first
            // objects of the next, each of which it has fetched what leads to by then.
            const auto rigged = [](std::size_t at) -> const Animator* {
                if (at >= animators->size()) return nullptr;
                const Animator* later = (*animators)[at];
                return later && later->rig ? later : nullptr;
            };
            if (const Animator* later = rigged(i + 3)) __builtin_prefetch(later->rig.get());
            if (const Animator* later = rigged(i + 2)) later->rig->Prefetch(later->state);
            if (const Animator* next = rigged(i + 1)) next->rig->PrefetchTargets(next->state);
            if (Animator* animator = (*animators)[i]; animator && animator->IsActiveAndEnabled())
                animator->RunHook([animator] { animator->Advance(); });
        }
    }
};

std::unique_ptr<System> MakeAnimationSystem() {
    return std::make_unique<AnimationSystem>();
}

}  // namespace Engine

#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <limits>

namespace Engine {

Vector3 AnimationTrack::Sample(float time) const {
    return Between(keys, interpolation, time, Search(keys, time));
}

std::size_t AnimationTrack::Search(std::span<const Keyframe<Vector3>> keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe<Vector3>::time) - keys.begin();
}

Vector3 AnimationTrack::SampleFar(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time,
                                  KeyCursor& cursor) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Such a time mostly lies before one of the next few keys, or before one of the first where a loop has gone
    // round: those are read one by one, from the key after the two that the cursor has passed or from the first, and
    // only the rest is searched. Each key that a step passes lies not after the time, so the steps stop where the
    // search would.
    const bool onwards = cursor.next < keys.size() && !(time < cursor.after.time) && cursor.after.time != -infinity;
    std::size_t next = onwards ? cursor.next + std::size_t{2} : 0;
    constexpr std::size_t steps = 4;
    for (const std::size_t last = std::min(keys.size(), next + steps); next < last && !(time < keys[next].time);)
        ++next;
    if (next < keys.size() && !(time < keys[next].time)) next = Search(keys, time);

    cursor.next = static_cast<std::uint32_t>(next);
    cursor.held = next == 0 || next == keys.size();
    cursor.before = next == 0 ? Keyframe<Vector3>{-infinity, keys.front().value} : keys[next - 1];
    cursor.after = next == keys.size() ? Keyframe<Vector3>{infinity, {}} : keys[next];
    return cursor.held ? cursor.before.value : Interpolate(cursor.before, cursor.after, interpolation, time);
}

AnimationClip& AnimationClip::Position(std::string node, std::vector<Keyframe<Vector3>> keys,
                                       Interpolation interpolation) {
    tracks.push_back({std::move(node), AnimationTrack::Channel::Position, std::move(keys), interpolation, {}, {}});
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string node, std::vector<Keyframe<Vector3>> eulerKeys,
                                       Interpolation interpolation) {
    tracks.push_back({std::move(node), AnimationTrack::Channel::Rotation, std::move(eulerKeys), interpolation, {}, {}});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string node, std::vector<Keyframe<Vector3>> keys,
                                    Interpolation interpolation) {
    tracks.push_back({std::move(node), AnimationTrack::Channel::Scale, std::move(keys), interpolation, {}, {}});
    return *this;
}

AnimationClip& AnimationClip::Float(std::string node, std::string property, AnimationTrack::FloatSetter setter,
                                    const std::vector<Keyframe<float>>& keys, Interpolation interpolation) {
    tracks.push_back(
        {std::move(node), AnimationTrack::Channel::Float, {}, interpolation, std::move(property), std::move(setter)});
    for (const auto& key : keys) tracks.back().keys.push_back({key.time, Vector3(key.value, 0.f, 0.f)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
    events.insert(std::ranges::upper_bound(events, time, {}, &AnimationEvent::time), {time, std::move(eventName)});
    return *this;
}

}  // namespace Engine

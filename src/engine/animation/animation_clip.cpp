#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace Engine {

namespace {

Vector3 Between(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time, std::size_t next) {
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const auto& previous = keys[next - 1];
    float t = (time - previous.time) / (keys[next].time - previous.time);
    if (interpolation == Interpolation::Smooth) t = t * t * (3.f - 2.f * t);
    return previous.value + (keys[next].value - previous.value) * t;
}

}  // namespace

Vector3 AnimationTrack::Sample(float time) const {
    return Between(keys, interpolation, time,
                   std::ranges::upper_bound(keys, time, {}, &Keyframe<Vector3>::time) - keys.begin());
}

Vector3 AnimationTrack::SampleKeys(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time,
                                   std::size_t& next) {
    // The one place where the keys before are not after `time` and those after are, as the binary search finds it.
    const auto fits = [&](std::size_t at) {
        return at <= keys.size() && (at == 0 || !(time < keys[at - 1].time)) &&
               (at == keys.size() || time < keys[at].time);
    };
    if (!fits(next) && !fits(++next))
        next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vector3>::time) - keys.begin();
    return Between(keys, interpolation, time, next);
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

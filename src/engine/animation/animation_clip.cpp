#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace Engine {

Vector3 AnimationTrack::Sample(float time) const {
    return Between(keys, interpolation, time, Search(keys, time));
}

std::size_t AnimationTrack::Search(std::span<const Keyframe<Vector3>> keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe<Vector3>::time) - keys.begin();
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

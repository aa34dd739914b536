#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

class SceneObject;

/// A value at a time, in seconds from the start of the clip.
template <class T>
struct Keyframe {
    float time;
    T value;
};

/// How a track gets from one key to the next.
enum class Interpolation {
    Linear,
    Smooth,  ///< Eases out of each key and into the next.
};

/// One animated property of one object. It holds its first and last values outside its keys.
struct AnimationTrack {
    enum class Channel : std::uint8_t { Position, Rotation, Scale, Float };
    using FloatSetter = std::function<void(SceneObject&, float)>;

    std::string node;  ///< Name of an object anywhere below the animator's; empty for the animator's own object.
    Channel channel = Channel::Position;
    std::vector<Keyframe<Vector3>>
        keys;  ///< Local values in order of time; Euler degrees for a rotation; x for a float.
    Interpolation interpolation = Interpolation::Linear;
    std::string property;  ///< Floats only: tracks of different clips blend when node and property are the same.
    FloatSetter setter;    ///< Floats only.

    Vector3 Sample(float time) const;
    /// The same value, found faster when `next` is still or just again the index of the first key after `time`, as
    /// it is from one frame to the next; it is left at that index for the next call.
    Vector3 Sample(float time, std::size_t& next) const { return SampleKeys(keys, interpolation, time, next); }

    /// The same for keys that are kept apart from their track. It is inline, for the animator's loop over its tracks.
    static Vector3 SampleKeys(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time,
                              std::size_t& next) {
        // The one place where the keys before are not after `time` and those after are, as the binary search finds it.
        const auto fits = [&](std::size_t at) {
            return at <= keys.size() && (at == 0 || !(time < keys[at - 1].time)) &&
                   (at == keys.size() || time < keys[at].time);
        };
        if (!fits(next) && !fits(++next)) next = Search(keys, time);
        return Between(keys, interpolation, time, next);
    }

private:
    /// The index of the first key after `time`.
    static std::size_t Search(std::span<const Keyframe<Vector3>> keys, float time);
    static Vector3 Between(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time,
                           std::size_t next) {
        if (next == 0) return keys.front().value;
        if (next == keys.size()) return keys.back().value;

        const auto& previous = keys[next - 1];
        float t = (time - previous.time) / (keys[next].time - previous.time);
        if (interpolation == Interpolation::Smooth) t = t * t * (3.f - 2.f * t);
        return previous.value + (keys[next].value - previous.value) * t;
    }
};

/// A named moment of a clip, delivered to the `AnimationEventListener`s beside the animator.
struct AnimationEvent {
    float time;  ///< Seconds.
    std::string name;
};

/// A motion of a hierarchy of objects. Clips come with a `Model`, or are built in code:
///
///     AnimationClip open{.length = 0.2f};
///     open.Scale("Panel", {{0.f, Vector3(0.8f)}, {0.2f, Vector3(1.f)}})
///         .Float("", "alpha", SetGroupAlpha, {{0.f, 0.f}, {0.2f, 1.f}});
struct AnimationClip {
    std::string name{};
    float length = 1.f;  ///< Seconds; above 0.
    bool loop = false;
    std::vector<AnimationTrack> tracks{};
    std::vector<AnimationEvent> events{};  ///< In order of time.

    AnimationClip& Position(std::string node, std::vector<Keyframe<Vector3>> keys,
                            Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Rotation(std::string node, std::vector<Keyframe<Vector3>> eulerKeys,
                            Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& Scale(std::string node, std::vector<Keyframe<Vector3>> keys,
                         Interpolation interpolation = Interpolation::Smooth);
    /// Animates anything else: an alpha, an anchored position, the intensity of a light.
    AnimationClip& Float(std::string node, std::string property, AnimationTrack::FloatSetter setter,
                         const std::vector<Keyframe<float>>& keys, Interpolation interpolation = Interpolation::Smooth);
    AnimationClip& AddEvent(float time, std::string eventName);
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <functional>
#include <limits>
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

/// Where the last sample of some keys fell: the index of the first key after its time, and copies of the keys on
/// either side, so that the next sample between the same two keys reads none of the track's.
struct KeyCursor {
    Keyframe<Vector3> before{0.f, {}};  ///< Its time is -infinity before the first key.
    Keyframe<Vector3> after{-std::numeric_limits<float>::infinity(), {}};  ///< Its time is +infinity after the last.
    std::uint32_t next = 0;
    bool held = false;  ///< Before the first key or after the last, where the value is `before`'s.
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
    /// The same, where a time between the cursor's keys is worked out from its copies. A new cursor holds no keys.
    [[gnu::always_inline]] static Vector3 SampleKeys(std::span<const Keyframe<Vector3>> keys,
                                                     Interpolation interpolation, float time, KeyCursor& cursor) {
        // The test of `fits` above, on the same two keys.
        if (!(time < cursor.before.time) && time < cursor.after.time)
            return cursor.held ? cursor.before.value : Interpolate(cursor.before, cursor.after, interpolation, time);
        constexpr float infinity = std::numeric_limits<float>::infinity();
        // Past the key after, of which the cursor holds a copy unless it is new: that key is the one before the time
        // when the next one lies after it, and only that next one is read, as the test of `fits` above reads it.
        if (const std::size_t after = cursor.next + std::size_t{1};
            cursor.next < keys.size() && !(time < cursor.after.time) && cursor.after.time != -infinity &&
            (after == keys.size() || time < keys[after].time)) {
            cursor.next = static_cast<std::uint32_t>(after);
            cursor.held = after == keys.size();
            cursor.before = cursor.after;
            cursor.after = cursor.held ? Keyframe<Vector3>{infinity, {}} : keys[after];
            return cursor.held ? cursor.before.value : Interpolate(cursor.before, cursor.after, interpolation, time);
        }
        return SampleFar(keys, interpolation, time, cursor);
    }

private:
    /// The index of the first key after `time`.
    static std::size_t Search(std::span<const Keyframe<Vector3>> keys, float time);
    /// `SampleKeys` for a time more than one key past the cursor's, before them, or for a new cursor.
    static Vector3 SampleFar(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time,
                             KeyCursor& cursor);
    static Vector3 Between(std::span<const Keyframe<Vector3>> keys, Interpolation interpolation, float time,
                           std::size_t next) {
        if (next == 0) return keys.front().value;
        if (next == keys.size()) return keys.back().value;

        return Interpolate(keys[next - 1], keys[next], interpolation, time);
    }
    static Vector3 Interpolate(const Keyframe<Vector3>& previous, const Keyframe<Vector3>& next,
                               Interpolation interpolation, float time) {
        float t = (time - previous.time) / (next.time - previous.time);
        if (interpolation == Interpolation::Smooth) t = t * t * (3.f - 2.f * t);
        return previous.value + (next.value - previous.value) * t;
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

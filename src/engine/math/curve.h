#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// Values keyed by rising time. It runs straight from key to key and is flat before the first and after the last.
template <class T>
struct Keyed {
    struct Key {
        float time;
        T value;
    };

    std::vector<Key> keys;
    bool smooth = false;  ///< Eases in and out of every key.

    Keyed() = default;
    Keyed(std::initializer_list<Key> keys) : keys(keys) {}

    static Keyed Constant(T value) { return {Key{0, value}}; }

    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time >= keys[i].time) continue;
            const float t = InverseLerp(keys[i - 1].time, keys[i].time, time);
            return Lerp(keys[i - 1].value, keys[i].value, smooth ? SmoothStep(0, 1, t) : t);
        }
        return keys.back().value;
    }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace Engine

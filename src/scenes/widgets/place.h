#pragma once

#include "engine/math/math.h"

namespace Scenes::Widgets {

/// Where a widget goes in its parent, in reference pixels. The pivot is the widget's middle, so that it pulses and
/// turns in place, unless `WithPivot` says otherwise.
struct Place {
    Engine::Vector2 anchorMin{.5f}, anchorMax{.5f};
    Engine::Vector2 position{0.f};
    Engine::Vector2 sizeDelta{100.f};
    Engine::Vector2 pivot{.5f};

    /// The same rectangle with another pivot.
    Place WithPivot(float x, float y) const {
        const Engine::Vector2 moved(x, y);
        return {anchorMin, anchorMax, position + (moved - pivot) * sizeDelta, sizeDelta, moved};
    }
};

/// Ties a widget to a point of its parent. At an edge the offset is the gap between that edge and the widget; in the
/// middle it is that of the widget's centre, to the right or up.
inline Place Pinned(Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size) {
    for (int axis = 0; axis < 2; ++axis)
        if (anchor[axis] != .5f) offset[axis] = (offset[axis] + size[axis] / 2) * (1 - 2 * anchor[axis]);
    return {anchor, anchor, offset, size};
}

// clang-format off
inline Place At(float x, float y, float w, float h)          { return Pinned({.5f, .5f}, {x, y}, {w, h}); }
inline Place Top(float x, float gap, float w, float h)       { return Pinned({.5f, 1}, {x, gap}, {w, h}); }
inline Place Bottom(float x, float gap, float w, float h)    { return Pinned({.5f, 0}, {x, gap}, {w, h}); }
inline Place Left(float gap, float y, float w, float h)      { return Pinned({0, .5f}, {gap, y}, {w, h}); }
inline Place Right(float gap, float y, float w, float h)     { return Pinned({1, .5f}, {gap, y}, {w, h}); }
inline Place TopLeft(float x, float y, float w, float h)     { return Pinned({0, 1}, {x, y}, {w, h}); }
inline Place TopRight(float x, float y, float w, float h)    { return Pinned({1, 1}, {x, y}, {w, h}); }
inline Place BottomLeft(float x, float y, float w, float h)  { return Pinned({0, 0}, {x, y}, {w, h}); }
inline Place BottomRight(float x, float y, float w, float h) { return Pinned({1, 0}, {x, y}, {w, h}); }
// clang-format on

/// In the middle; also for children of a row, column, grid or list, which places them.
inline Place Sized(float w, float h) {
    return At(0, 0, w, h);
}

/// The whole parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// A strip along one edge of the parent, `gap` away from it and `margin` short at both ends.
inline Place TopBand(float gap, float h, float margin = 0) {
    return {{0, 1}, {1, 1}, {0, -gap - h / 2}, {-2 * margin, h}};
}
inline Place BottomBand(float gap, float h, float margin = 0) {
    return {{0, 0}, {1, 0}, {0, gap + h / 2}, {-2 * margin, h}};
}
inline Place LeftBand(float gap, float w, float margin = 0) {
    return {{0, 0}, {0, 1}, {gap + w / 2, 0}, {w, -2 * margin}};
}
inline Place RightBand(float gap, float w, float margin = 0) {
    return {{1, 0}, {1, 1}, {-gap - w / 2, 0}, {w, -2 * margin}};
}

/// A share of the parent, in fractions from its lower left corner, less a margin.
inline Place Share(float left, float bottom, float right, float top, float margin = 0) {
    return {{left, bottom}, {right, top}, {0, 0}, {-2 * margin, -2 * margin}};
}

}  // namespace Scenes::Widgets

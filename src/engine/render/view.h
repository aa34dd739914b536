#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/gpu/shaders.h"

namespace Engine {

class Camera;
struct Sky;

/// One camera's look at the scene in one frame: where it stands, what it can see, and the light and air around it.
struct View {
    View() = default;
    explicit View(const Camera& camera);

    /// False only when the box is certainly outside the frustum. Inline, since cameras ask it of every renderer.
    bool MaySee(const Bounds& bounds) const {
        const Vector4 center(bounds.Center() - position, 1.f);
        const Vector3 extents = bounds.Extents();
        for (int i = 0; i < 6; ++i) {
            if (glm::dot(planes[i], center) + glm::dot(spans[i], extents) < 0.f) return false;
        }
        return true;
    }

    Vector3 position{0.f};
    Vector3 right{1.f, 0.f, 0.f};
    Vector3 up{0.f, 1.f, 0.f};
    float reach = 0.f;  ///< Metres, in any direction, beyond which nothing shows.
    bool orthographic = false;
    const Sky* sky = nullptr;  ///< Null when this camera draws none.
    float haze = 0.f;          ///< How much of the sky the fog has swallowed, 0 to 1.
    Color light;               ///< Ambient light and sun together, for things that have no normals.
    Gpu::ViewBlock block;

private:
    void FindSun();
    void MixAir();

    std::array<Vector4, 6> planes{};  ///< Relative to `position`, facing in.
    std::array<Vector3, 6> spans{};   ///< The planes' normals without their signs: how far a box reaches across each.
};

}  // namespace Engine

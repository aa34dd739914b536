#pragma once

#include <cstdint>

#include "engine/render/renderer.h"

namespace Engine {

enum class WaterMode : std::uint8_t {
    Simple,      ///< See-through near the camera.
    Refractive,  ///< The ripples also bend what lies behind the surface. Costs a copy of the picture.
};

/// An endless rippling sea at its object's height that mirrors the sky and the sun. It can be seen from below.
/// It needs no mesh and no material.
class WaterSurface : public Renderer {
public:
    WaterMode mode = WaterMode::Simple;
    Color color{0.03f, 0.50f, 0.62f, 0.66f};  ///< In full light. Alpha is the opacity when looking straight down.
    float waveHeight = 0.06f;                 ///< Metres above and below the mean level.
    float rippleSize = 6.f;                   ///< Metres after which the ripple pattern repeats.
    Vector2 flow{0.12f, 0.3f};                ///< Metres a second along x and z at which the ripples drift.

    std::optional<Bounds> WorldBounds() const override;
    void Submit(RenderQueue& queue) override;
};

}  // namespace Engine

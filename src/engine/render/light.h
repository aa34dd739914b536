#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightType : std::uint8_t {
    Directional,  ///< Shines along its object's forward axis. The brightest one is the sun.
    Point,        ///< Each mesh takes the four that matter most to it.
};

/// Lights lit materials while it is enabled. There are no shadows.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color;
    float intensity = 1.f;            ///< 0 or less is dark.
    float range = 10.f;               ///< Metres at which a point light has faded out.
    std::uint32_t cullingMask = ~0u;  ///< One bit for each layer that a point light reaches.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>

#include "engine/math/math.h"

namespace Engine::Gpu {

enum class Shader : std::uint8_t { Surface, Screen, Sky, Water, Filter };

/// Compile-time switches. Without a GPU every fragment instruction counts, so no shader branches on a uniform there.
enum Feature : unsigned {
    Textured = 1 << 0,
    Lit = 1 << 1,
    LightMapped = 1 << 2,
    AlphaTested = 1 << 3,
    Filled = 1 << 4,
    Refractive = 1 << 5,
};

enum class Uniform : std::uint8_t {
    Model,
    Color,
    UvTransform,
    Params,
    Fill,
    LightCount,
    LightPlaces,
    LightColors,
    Count
};
inline constexpr const char* uniformNames[] = {"uModel", "uColor",      "uUvTransform", "uParams",
                                               "uFill",  "uLightCount", "uLightPlaces", "uLightColors"};

inline constexpr int maxPointLights = 4;

/// What all shaders know of the camera and the air: the uniform block `View`.
struct ViewBlock {
    Matrix4 viewProjection{1.f};  ///< Of positions relative to the camera, which keeps far-off places steady.
    Vector4 camera{0.f};          ///< xyz: position. w: seconds.
    Vector4 fogRange{0.f};        ///< Fog = distance * x + y, or mist = distance squared * w. z: the sky's radius.
    Vector4 fogColor{0.f};
    Vector4 horizon{0.f};
    Vector4 zenith{0.f};
    Vector4 glow{0.f};  ///< Added to the sky around the sun.
    Vector4 toGlow{0.f};
    Vector4 ambient{0.f};
    Vector4 sunColor{0.f};
    Vector4 toSun{0.f, 1.f, 0.f, 0.f};  ///< w: how clearly sun, moon and stars show, 0 to 1.
};

std::string VertexSource(Shader shader, unsigned features);
std::string FragmentSource(Shader shader, unsigned features);

}  // namespace Engine::Gpu

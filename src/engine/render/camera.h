#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTexture;

enum class ClearMode : std::uint8_t {
    Sky,         ///< The scene's sky, or the background colour when it has none. Nothing beyond the fog is drawn.
    SolidColor,  ///< The background colour.
    DepthOnly,   ///< Draws over what earlier cameras drew.
};

/// Draws the scene along its object's forward axis, every frame while it is enabled.
/// Screen points are pixels from the lower left corner; viewport points run from 0 to 1.
class Camera : public Component {
public:
    /// The enabled camera whose object is tagged "MainCamera"; failing that, the first that draws to the window.
    static Camera* Main();

    float fieldOfView = 60.f;  ///< Degrees, vertical.
    float nearClip = 0.1f;
    float farClip = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  ///< Half the height of the view, in metres.

    int depth = 0;                    ///< Cameras draw from the lowest to the highest.
    std::uint32_t cullingMask = ~0u;  ///< One bit for each layer that is drawn.
    /// Metres beyond which the objects of each layer are left out; 0 is the far plane.
    std::array<float, 32> layerCullDistances{};
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> target;  ///< None is the window.

    /// Draws once, now, even while disabled.
    void Render();

    Vector2 PixelSize() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// Rays start on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    Ray ViewportPointToRay(Vector2 point) const;
    /// z is the distance along the view, negative behind the camera.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes the bright parts of the picture glow, while it is enabled on a camera's object.
class Bloom : public Component {
public:
    float threshold = 0.85f;  ///< Brightness, 0 to 1, above which a pixel glows.
    float intensity = 0.25f;
};

}  // namespace Engine

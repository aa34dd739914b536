#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {

class Texture;

enum class BlendMode : std::uint8_t {
    Opaque,
    Alpha,     ///< Drawn after the sky, far to near.
    Additive,  ///< Like `Alpha`, but only ever brightens.
};

/// How a surface looks: texture x colour x vertex colour x light, then fog. Renderers share materials through
/// `shared_ptr`; a change shows in the next frame.
struct Material {
    static std::shared_ptr<Material> Lit(std::shared_ptr<Texture> texture = nullptr, Color color = Color::white);
    static std::shared_ptr<Material> Unlit(std::shared_ptr<Texture> texture = nullptr, Color color = Color::white,
                                           BlendMode blend = BlendMode::Opaque);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// Fields by name, for data-driven effects. An unknown name throws.
    void SetTextureOffset(std::string_view name, Vector2 offset);  ///< "_MainTex" or "_LightMap".
    void SetColor(std::string_view name, Color value);             ///< "_Color" or "_TintColor": both are `color`.
    void SetFloat(std::string_view name, float value);             ///< "_TintWeight" or "_FillAmount".

    std::shared_ptr<Texture> texture;  ///< None is plain white.
    Vector2 textureOffset{0.f};
    Vector2 textureScale{1.f};
    Color color;

    bool lit = true;  ///< Takes ambient light, the sun and point lights. Otherwise it shows at full brightness.
    /// Looked up at each vertex's light UV plus `lightMapOffset`, and added to the other light of a lit material.
    std::shared_ptr<Texture> lightMap;
    Vector2 lightMapOffset{0.f};

    BlendMode blend = BlendMode::Opaque;
    bool alphaTest = false;  ///< Leaves out texels that are less than half opaque: leaves, plants, fences.
    /// Lets a blended surface hide what is drawn behind it later: for meshes that mix solid and see-through texels.
    bool blendWritesDepth = false;
    bool twoSided = false;
    bool fog = true;
    bool overlay = false;  ///< In front of the whole world, whatever its distance: hands and held items.
    int order = 0;         ///< Among blended surfaces, a higher order is drawn later, whatever the distances.

    float tintWeight = 1.f;  ///< Scales the opacity.
    float fillAmount = 1.f;  ///< Below 1, the part of the surface whose u is greater is cut away.
};

}  // namespace Engine

/*
 * Makes materials and sets their fields by property name. `Unlit` builds on `Lit`, so both kinds
 * are made known to the current render scene in one place. The setters share one lookup, which
 * hands back a reference to assign through.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <string>

#include "engine/render/render_scene.h"

namespace Engine {
namespace {

/// The one of two fields that goes by a name.
template <class T>
T& Named(std::string_view name, std::string_view firstName, T& first, std::string_view secondName, T& second) {
    if (name == firstName) return first;
    if (name == secondName) return second;
    // Thrown before the assignment, so an unknown name leaves the material as it was.
    throw std::invalid_argument("A material has no such property: " + std::string(name));
}

}  // namespace

std::shared_ptr<Material> Material::Lit(std::shared_ptr<Texture> texture, Color color) {
    auto material = std::make_shared<Material>();
    material->texture = std::move(texture);
    material->color = color;
    RenderScene::Current().Remember(material);
    return material;
}

std::shared_ptr<Material> Material::Unlit(std::shared_ptr<Texture> texture, Color color, BlendMode blend) {
    // `Lit` has already passed the material to the scene by now, before `lit` and `blend` get
    // their final values.
    auto material = Lit(std::move(texture), color);
    material->lit = false;
    material->blend = blend;
    return material;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Named(name, "_MainTex", textureOffset, "_LightMap", lightMapOffset) = offset;
}

void Material::SetColor(std::string_view name, Color value) {
    Named(name, "_Color", color, "_TintColor", color) = value;
}

void Material::SetFloat(std::string_view name, float value) {
    Named(name, "_TintWeight", tintWeight, "_FillAmount", fillAmount) = value;
}

}  // namespace Engine

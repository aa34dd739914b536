/*
 * Pairs a texture with a pixel rectangle and a border, and turns the rectangle into texture
 * coordinates. Both constructors pass through the one that refuses a null texture, so the first
 * can read the size afterwards.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/resources/resources.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> whole) : Sprite(std::move(whole), {}) {
    rect = Rect::MinMax(Vector2(0.f), texture->Size());
    border = texture->border;
}

Sprite::Sprite(std::shared_ptr<Texture> atlas, Rect pixels, Vector4 border)
    : texture(std::move(atlas)), rect(pixels), border(border) {
    if (!texture) throw std::invalid_argument("A sprite needs a texture");
}

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
    auto texture = Resources::TryLoad<Texture>(path);
    return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

Rect Sprite::Uv() const {
    if (rect.Size() == texture->Size()) return {0.f, 0.f, 1.f, 1.f};
    // Linear filtering mixes pixels up to half a pixel away: pixels 32 to 48 become 32.5 to 47.5
    // before the division.
    const float inset = texture->GetSampling().filter == TextureFilter::Linear ? 0.5f : 1.f / 32.f;
    return Rect::MinMax((rect.Min() + inset) / texture->Size(), (rect.Max() - inset) / texture->Size());
}

}  // namespace Engine

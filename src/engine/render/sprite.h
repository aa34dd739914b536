#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture, shown by UI images. `Resources::Load<Sprite>(path)` gives the whole texture at that path.
struct Sprite {
    /// The whole texture, with the texture's border.
    explicit Sprite(std::shared_ptr<Texture> whole);
    /// A part of an atlas, in pixels from the lower left corner.
    Sprite(std::shared_ptr<Texture> atlas, Rect pixels, Vector4 border = Vector4(0.f));

    static std::shared_ptr<Sprite> LoadResource(const std::string& path);

    /// `rect` in texture coordinates, drawn in just enough that no neighbour in the atlas shows at the edges.
    Rect Uv() const;

    std::shared_ptr<Texture> texture;
    Rect rect;       ///< Pixels.
    Vector4 border;  ///< Pixels at the left, bottom, right and top that do not stretch when sliced.
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100.f;
};

}  // namespace Engine

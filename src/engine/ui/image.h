#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/graphic.h"

namespace Engine {

struct Sprite;

/// Shows a sprite, or a plain rectangle of its colour when it has none.
class Image : public Graphic {
public:
    /// Which part is shown while the fill amount is below 1. Radial fills start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    bool sliced = false;             ///< The sprite's border keeps its size and only the middle stretches.
    float borderScale = 1.f;         ///< Canvas units per sprite pixel in the border of a sliced image.
    bool preserveAspect = false;     ///< The sprite is fitted into the rectangle without distortion.
    bool hideWithoutSprite = false;  ///< For icons that are emptied by taking their sprite away.
    Fill fill = Fill::FromLeft;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float value);

    void OnPopulateMesh(UiMesh& mesh) override;
    std::shared_ptr<Texture> MainTexture() const override;

private:
    /// Everything that the quads are made from, as bits: most images stand still from frame to frame, and then the
    /// quads of the last frame are given again.
    using Inputs = std::array<std::uint32_t, 22>;

    Inputs InputsFor(const Rect& rect) const;
    void Populate(UiMesh& mesh) const;

    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1.f;
    Inputs drawnFrom{};
    bool drawn = false;
    std::vector<UiMesh::Quad> drawnQuads;
};

/// Shows a texture or a render texture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};  ///< The part shown; move it to scroll a texture that repeats.

    void OnPopulateMesh(UiMesh& mesh) override { mesh.AddRect(mesh.rect, uvRect); }
    std::shared_ptr<Texture> MainTexture() const override { return texture; }
};

}  // namespace Engine

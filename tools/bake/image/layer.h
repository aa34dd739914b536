#pragma once

#include "bake/image/image.h"

namespace Bake::Images {

enum class Blend {
    Over,
    Behind,    ///< Shows only where nothing is drawn yet.
    Inside,    ///< Shows only on what is drawn already.
    Cut,       ///< Erases.
    Mask,      ///< Erases everything else.
    Multiply,  ///< Darkens what is drawn already.
    Overlay,   ///< Mid-grey changes nothing; lighter and darker colours lighten and darken.
    Add,
};

/// Pixels on their way into a picture, with the effects that can be applied to them. Distances are in pixels.
struct Layer {
    Image image;
    glm::ivec2 origin{0};  ///< Of its top left pixel, in the picture.
    bool wraps = false;    ///< Whether what leaves at one edge comes back at the other.

    void Blur(float radius);
    void AddShadow(glm::vec2 offset, float blur, Color color);
    void AddOutline(float width, Color color);
    /// Lights the edges that face away from `offset`, and darkens those that face it.
    void AddBevel(glm::vec2 offset, Color light, Color dark);
    void Saturate(float factor);
    void Shade(float factor);

    void Draw(const Layer& source, Blend blend, float opacity);

private:
    Color Pixel(int x, int y) const;
    float AlphaAt(glm::vec2 at) const;
};

}  // namespace Bake::Images

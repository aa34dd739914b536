#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace Engine {

/// One of nine places in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of a rectangle, (0, 0) being its lower left corner.
inline Vector2 AlignFraction(Align align) {
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return {0.5f * static_cast<float>(column), 1.f - 0.5f * static_cast<float>(row)};
}

/// How a text is set. Lengths are canvas units.
struct TextStyle {
    float fontSize = 28.f;
    float minFontSize = 0.f;  ///< Above 0, a text that does not fit shrinks as far as this.
    bool bold = false;
    bool wrap = true;  ///< Lines break at the rectangle's width: between words, and between Chinese characters.
    float lineSpacing = 1.f;
    Align align = Align::Center;
    float outlineWidth = 0.f;
    Color outlineColor{0.f, 0.f, 0.f, 1.f};
    Vector2 shadowOffset{0.f, 0.f};  ///< No shadow at zero.
    Color shadowColor{0.f, 0.f, 0.f, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

/// A UTF-8 text in the app's font. It lets touches through unless told otherwise.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    TextStyle style;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

    /// The width of the longest line when nothing wraps or shrinks.
    float PreferredWidth() const;
    /// The height of the lines at the rectangle's present width, unshrunk.
    float PreferredHeight() const;
    Vector2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

    /// Whether the lines stick out of the rectangle even after wrapping and shrinking.
    bool Overflows() const;
    /// From the bottom to the top of the last line, just behind its last character, in the object's own space.
    Rect EndOfText() const;

    void OnPopulateMesh(UiMesh& mesh) override;
    std::shared_ptr<Texture> MainTexture() const override;

private:
    const TextLayout& LayoutIn(Vector2 size) const;

    std::string text;
    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace Engine

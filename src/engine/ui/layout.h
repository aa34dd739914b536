#pragma once

#include "engine/ui/text.h"

namespace Engine {

/// Arranges the active children of its object in sibling order, every frame. Children keep their own sizes.
class Layout : public UiComponent {
public:
    enum class Kind {
        Row,
        Column,
        Grid,  ///< Left to right, then down, in cells of the largest child's size.
    };

    explicit Layout(Kind kind = Kind::Column);

    Kind kind;
    Vector2 spacing{0.f, 0.f};
    Vector2 padding{0.f, 0.f};     ///< Left and right; top and bottom.
    Align align = Align::Center;   ///< Where the children stand when there is room to spare.
    int columns = 0;               ///< Of a grid; as many as fit at 0.
    bool stretchChildren = false;  ///< A column gives its children its width, a row its height.
    bool fitContent = false;       ///< A row takes the width of its children, a column or a grid their height.

    /// Arranges the children now, for code that cannot wait for the frame's end.
    void Arrange();

private:
    /// Hangs a child from the upper left corner of `ownRect` and aligns it in a cell; `cellStart.y` counts downwards.
    static void PutInCell(RectTransform& child, Vector2 cellStart, Vector2 cellSize, Vector2 align,
                          const Rect& ownRect);
};

}  // namespace Engine

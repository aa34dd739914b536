/*
 * Measures the active children, works out the block that they fill together, and then walks a
 * cursor through that block to place them. Cells are counted downwards from the upper left corner,
 * and `PutInCell` turns them into anchored positions. With `fitContent` the layout's own size
 * follows from the block before anything is placed.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/component_kind.h"

namespace Engine {

// The anchored position is that of the pivot, with y up. A child of 20 by 10 with a centred pivot
// that starts at (5, 5) gets (15, -10).
void Layout::PutInCell(RectTransform& child, Vector2 cellStart, Vector2 cellSize, Vector2 align, const Rect& ownRect) {
    const Vector2 size = child.SizeDelta();
    const Vector2 start = cellStart + (cellSize - size) * align;
    child.SetAnchoredPosition({start.x + size.x * child.Pivot().x, -start.y - size.y * (1.f - child.Pivot().y)},
                              ownRect);
}

Layout::Layout(Kind kind) : kind(kind) {
    if (!rectTransform->layout) rectTransform->layout = this;
}

void Layout::Arrange() {
    RectTransform& own = *rectTransform;
    // The children's parent rectangle is this one, which is worked out once here rather than up the tree for each.
    const Rect ownParent = own.ParentRect();
    Rect ownRect = own.LocalRectGiven(ownParent);
    std::vector<RectTransform*> children;
    Vector2 largest(0.f), sum(0.f);
    for (Transform* node : transform->Children()) {
        auto* child = node->object->IsActiveSelf() ? FindKind<RectTransform>(*node->object) : nullptr;
        if (!child) continue;
        // A nested layout that fits its content must settle its size before that is measured
        // below.
        if (auto* inner = child->FindLayout(); inner && inner->fitContent) inner->Arrange();
        Vector2 size = child->LocalRectGiven(ownRect).Size();
        if (stretchChildren && kind != Kind::Grid) {
            const int across = kind == Kind::Row ? 1 : 0;
            size[across] = ownRect.Size()[across] - 2.f * padding[across];
        }
        // With both anchors in one corner the size delta is the size itself, so the size had to be
        // read before this.
        child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        child->SetSizeDelta(size);
        children.push_back(child);
        largest = glm::max(largest, size);
        sum += size + spacing;
    }

    const int count = static_cast<int>(children.size());
    const int along = kind == Kind::Row ? 0 : 1;
    const Vector2 pitch = largest + spacing;
    // The last cell needs no spacing, hence the one added: width 320, padding 10, cells of 90 and
    // spacing 10 give 310 / 100, so 3.
    const int fitting =
        static_cast<int>((ownRect.width - 2.f * padding.x + spacing.x + 0.01f) / std::max(pitch.x, 1.f));
    const int perRow = columns > 0 ? columns : std::max(1, fitting);
    Vector2 block = kind == Kind::Grid ? Vector2(perRow, (count + perRow - 1) / perRow) * pitch : sum;
    // Takes back the spacing after the last child: 30 and 50 with spacing 10 sum to 100 and fill
    // 90. Without children this would be negative.
    block = glm::max(block - spacing, 0.f);
    if (fitContent) {
        Vector2 size = ownRect.Size();
        size[along] = block[along] + 2.f * padding[along];
        own.SetSize(size);
        ownRect = own.LocalRectGiven(ownParent);
    }

    const Vector2 room = ownRect.Size() - 2.f * padding;
    // Across its direction a row or column fills the room, so that each child is aligned there by
    // itself.
    if (kind != Kind::Grid) block[1 - along] = room[1 - along];
    const Vector2 fraction(AlignFraction(align).x, 1.f - AlignFraction(align).y);
    Vector2 cursor = padding + (room - block) * fraction;
    for (int i = 0; i < count; ++i) {
        if (kind == Kind::Grid) {
            PutInCell(*children[i], cursor + Vector2(i % perRow, i / perRow) * pitch, largest, Vector2(0.5f), ownRect);
            continue;
        }
        Vector2 cell = block;
        cell[along] = children[i]->SizeDelta()[along];
        PutInCell(*children[i], cursor, cell, fraction, ownRect);
        cursor[along] += cell[along] + spacing[along];
    }
}

}  // namespace Engine

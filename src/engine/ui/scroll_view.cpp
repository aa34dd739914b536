/*
 * Scrolls the content by moving its anchored position. The offset is not stored: `Offset` reads it
 * back from the transforms, and drags, the wheel, the bar and `ScrollTo` all end in `SetOffset`,
 * which does not clamp. A drag moves the content at once, while `Advance` measures its speed and,
 * after the release, runs the fling or the spring. `Advance` then copies the outcome to the bar.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_local.h"

namespace Engine {
namespace {

constexpr float friction = 3.f;      // A fling loses speed by this rate, per second.
constexpr float springRate = 14.f;   // Content pulled past an end returns by this rate, per second.
constexpr float overscroll = 0.35f;  // How much of the finger's way the content follows past an end.
constexpr float restingSpeed = 8.f;  // Canvas units per second.
constexpr float smallestHandle = 0.12f;

RunLocal<std::vector<Ref<ScrollView>>> allViews;

/// A rectangle's two ends along the direction of scrolling, measured from the viewport's top (or left).
Vector2 SpanIn(const RectTransform& viewport, const RectTransform& part, bool vertical) {
    const Rect view = viewport.LocalRect();
    const auto corners = part.WorldCorners();
    const Vector3 topLeft = viewport.transform->InverseTransformPoint(corners[1]);
    const Vector3 bottomRight = viewport.transform->InverseTransformPoint(corners[3]);
    return vertical ? view.y + view.height - Vector2(topLeft.y, bottomRight.y)
                    : Vector2(topLeft.x, bottomRight.x) - view.x;
}

}  // namespace

void ScrollView::SetScrollbar(Scrollbar& bar) {
    scrollbar = &bar;
    bar.onValueChanged.Add(this, [this](float value) {
        if (!updatingScrollbar) SetNormalizedPosition(value);
    });
}

// Compares the starting edges in the parent's space: with the viewport's top at 100 and the
// content's top at 150, the offset is 50.
float ScrollView::Offset() const {
    if (!content || !content->Parent()) return 0.f;
    const Rect view = content->Parent()->LocalRect(), own = content->LocalRect();
    const Vector3 position = content->transform->LocalPosition();
    return vertical ? position.y + own.y + own.height - view.y - view.height : view.x - position.x - own.x;
}

// Zero for content that fits, so that clamping to [0, `Range()`] pins it to its start.
float ScrollView::Range() const {
    if (!content || !content->Parent()) return 0.f;
    return std::max(0.f, (content->Size() - content->Parent()->Size())[vertical ? 1 : 0]);
}

void ScrollView::SetOffset(float offset) {
    if (!content) return;
    // `Offset` reads the transform, which must first agree with the anchors.
    content->Refresh();
    const float change = offset - Offset();
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 (vertical ? Vector2(0.f, change) : Vector2(-change, 0.f)));
}

float ScrollView::NormalizedPosition() const {
    const float fraction = Range() > 0.f ? std::clamp(Offset() / Range(), 0.f, 1.f) : 0.f;
    return vertical ? 1.f - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float value) {
    velocity = 0.f;
    SetOffset(Range() * std::clamp(vertical ? 1.f - value : value, 0.f, 1.f));
}

void ScrollView::ScrollTo(const RectTransform& target) {
    if (!content || !content->Parent()) return;
    const RectTransform& viewport = *content->Parent();
    const Vector2 span = SpanIn(viewport, target, vertical);
    // In a viewport 200 long, a target at 250 to 300 gives min(250, 100) = 100, and one at -40 to
    // 10 gives -40. One already in view gives 0, and one longer than the viewport stops with its
    // start at the viewport's.
    const float way = std::min(span.x, std::max(0.f, span.y - viewport.Size()[vertical ? 1 : 0]));
    velocity = 0.f;
    SetOffset(std::clamp(Offset() + way, 0.f, Range()));
}

float ScrollView::FingerOffset(const PointerEvent& event) const {
    // Measured in the view's own space, because the content's space moves with the drag.
    const Vector2 local = rectTransform->ScreenToLocal(event.position);
    return vertical ? local.y : -local.x;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (finger >= 0) return;
    finger = event.fingerId;
    lastOffset = Offset();
    grabOffset = lastOffset - FingerOffset(event);
    velocity = 0.f;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.fingerId != finger) return;
    const float wanted = grabOffset + FingerOffset(event);
    // With a range of 300, a wanted offset of 400 becomes 300 + 0.35 * 100 = 335.
    SetOffset(std::lerp(std::clamp(wanted, 0.f, Range()), wanted, overscroll));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.fingerId == finger) finger = -1;
}

void ScrollView::OnWheel(float notches) {
    velocity = 0.f;
    SetOffset(std::clamp(Offset() - notches * wheelStep, 0.f, Range()));
}

void ScrollView::OnCreate() {
    allViews->emplace_back(this);
}

void ScrollView::OnDisable() {
    // `OnBeginDrag` refuses new fingers while one is held, so an interrupted drag must let go.
    finger = -1;
    velocity = 0.f;
}

void ScrollView::AdvanceAll(float seconds) {
    std::erase_if(*allViews, [](const Ref<ScrollView>& view) { return !view; });
    // Walks a copy, since a view created during the loop appends to `allViews` and could move its
    // elements.
    for (ScrollView* view : std::vector(*allViews))
        if (view && view->IsActiveAndEnabled()) view->RunHook([&] { view->Advance(seconds); });
}

void ScrollView::Advance(float seconds) {
    const float offset = Offset(), range = Range(), allowed = std::clamp(offset, 0.f, range);
    // A changed range makes content past an end snap back instead of springing. `lastRange` starts
    // at -1, so the first call counts as a change.
    const bool resized = std::exchange(lastRange, range) != range;
    if (finger >= 0) {
        // Blends in a third of the new speed at 60 frames per second. Holding still lets the speed
        // die away, so a late release does not fling.
        if (seconds > 0.f)
            velocity = std::lerp(velocity, (offset - lastOffset) / seconds, std::min(1.f, seconds * 20.f));
        lastOffset = offset;
    } else if (offset != allowed) {
        velocity = 0.f;
        const float excess = (offset - allowed) * std::exp(-springRate * seconds);
        SetOffset(resized || std::abs(excess) < 0.5f ? allowed : allowed + excess);
    } else if (std::abs(velocity) > restingSpeed) {
        SetOffset(offset + velocity * seconds);
        velocity *= std::exp(-friction * seconds);
    }
    UpdateScrollbar();
}

void ScrollView::UpdateScrollbar() {
    if (!scrollbar || !content) return;
    const float range = Range();
    scrollbar->object->SetActive(range > 0.5f);
    if (range <= 0.f) return;
    // `SetValue` raises the event that `SetScrollbar` listens to. Without this flag, the answer
    // would be `SetNormalizedPosition`, which stops the fling and cuts off any overscroll.
    updatingScrollbar = true;
    scrollbar->SetSize(std::max(smallestHandle, 1.f - range / content->Size()[vertical ? 1 : 0]));
    scrollbar->SetValue(NormalizedPosition());
    updatingScrollbar = false;
}

}  // namespace Engine

/*
 * Works out rectangles from anchors, pivot and size delta, and keeps the transforms in step with
 * them. A position exists twice, as the transform's local position and as `anchoredPosition`, its
 * offset from the anchor point; `placedAt` remembers the last local position seen, so that
 * `AdoptPosition` notices when the transform was moved directly. Setters that change what the
 * offset is measured from adopt first, then `Refresh` places this rectangle and all below it.
 * Sizes are not stored but calculated on demand, going up the parents for as long as the anchors
 * stretch.
 */
#include "engine/ui/rect_transform.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

/// The camera through which a rectangle on a world canvas is seen; null on a screen canvas.
const Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    // Without a camera, which includes objects on no canvas, the callers take world coordinates as
    // screen pixels.
    if (!canvas || canvas->space == Canvas::Space::Screen) return nullptr;
    return canvas->camera ? canvas->camera.Get() : Camera::Main();
}

/// The nearest rectangle at or above a node.
RectTransform* FindAbove(const Transform& start) {
    for (const Transform* node = &start; node; node = node->Parent())
        if (auto* rect = FindKind<RectTransform>(*node->object)) return rect;
    return nullptr;
}

}  // namespace

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin && max == anchorMax) return;
    // A direct move must be measured from the old anchors. The offset is then kept, so the
    // rectangle moves along: in a parent from -50 to 50, offset 10 lies at -40 with the anchors at
    // 0 and at 60 with them at 1.
    AdoptPosition(ParentRect());
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    AdoptPosition(ParentRect());
    pivot = value;
    Refresh();
}

Vector2 RectTransform::AnchoredPosition() const {
    AdoptPosition(ParentRect());
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SetAnchoredPosition(value, ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value, const Rect& parentRect) {
    // Makes `AdoptPosition` in `Place` see no outside move, which would overwrite the new value.
    placedAt = transform->LocalPosition();
    anchoredPosition = value;
    Place(parentRect);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (std::exchange(sizeDelta, value) != value) Refresh();
}

Vector2 RectTransform::Size() const {
    return LocalRect().Size();
}

void RectTransform::SetSize(Vector2 value) {
    // Solves the size formula of `LocalRectIn` for the delta: a width of 150 in a parent of 200
    // with anchors 0 and 1 needs -50.
    SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

// The offsets are those of the lower left corner from the minimum anchor and of the upper right
// from the maximum one. The size goes first because the position is derived from it: 10 and -10
// give a delta of -20 and, with a centred pivot, position 0.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect RectTransform::LocalRect() const {
    // Where the anchors coincide the parent's size is multiplied by zero, so the way up the tree
    // can be spared.
    return LocalRectIn(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Rect RectTransform::LocalRectGiven(const Rect& parentRect) const {
    return LocalRectIn(anchorMin == anchorMax ? Rect{} : parentRect);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return transform->TransformPoint({rect.Min() + rect.Size() * Vector2(x, y), 0});
    };
    // Lower left, upper left, upper right, lower right in the rectangle's own axes.
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

// The upright box around the four corners, so larger than the rectangle itself when that is
// rotated.
Rect RectTransform::ScreenRect() const {
    const Camera* camera = CameraOf(*object);
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vector3 corner : WorldCorners()) {
        const Vector2 pixel = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::MinMax(min, max);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPosition) const {
    return ScreenToLocal(screenPosition, CameraOf(*object));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPosition, const Camera* camera) const {
    if (!camera) return transform->InverseTransformPoint({screenPosition, 0});

    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const Vector3 normal = transform->Forward();
    // Where the ray meets the rectangle's plane. A ray parallel to the plane divides by zero and
    // one that points away from it gives a negative distance; both end in a point far outside.
    const float distance = glm::dot(transform->Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    if (!std::isfinite(distance) || distance < 0) return Vector2(std::numeric_limits<float>::max());
    return transform->InverseTransformPoint(ray.PointAt(distance));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPosition) const {
    return ContainsScreenPoint(screenPosition, CameraOf(*object), LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPosition, const Camera* camera, const Rect& localRect) const {
    if (!camera) {
        // The corners through the transform's matrix rule out most rectangles at little cost. The margin is far more
        // than the rounding by which this differs from the exact test below, which decides all that is near.
        constexpr float margin = 0.5f;
        const Matrix4& toScreen = transform->LocalToWorld();
        Vector2 min(std::numeric_limits<float>::max()), max = -min;
        for (const Vector2 corner : {localRect.Min(), Vector2(localRect.x, localRect.Max().y), localRect.Max(),
                                     Vector2(localRect.Max().x, localRect.y)}) {
            const Vector2 pixel = TransformPoint(toScreen, {corner, 0});
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
        if (glm::any(glm::lessThan(screenPosition, min - margin)) ||
            glm::any(glm::greaterThan(screenPosition, max + margin)))
            return false;
    }
    // Flattened to nothing, a rectangle has no area to hit and its transform cannot be inverted,
    // so this is tested before `ScreenToLocal` runs.
    const Vector3 scale = transform->WorldScale();
    return scale.x != 0 && scale.y != 0 && localRect.Contains(ScreenToLocal(screenPosition, camera));
}

// Skips ancestors without a rectangle; null if there is none above.
RectTransform* RectTransform::Parent() const {
    return transform->Parent() ? FindAbove(*transform->Parent()) : nullptr;
}

void RectTransform::Refresh() {
    Refresh(*transform, ParentRect());
}

// Works downwards with the parent's rectangle in hand, so no node has to look it up. A node
// without a rectangle passes on the one it was given, which matches what `Parent` finds from
// below.
void RectTransform::Refresh(Transform& node, Rect parent) {
    if (auto* rect = FindKind<RectTransform>(*node.object)) {
        rect->Place(parent);
        parent = rect->LocalRectIn(parent);
    }
    for (Transform* child : node.Children()) Refresh(*child, parent);
}

bool RectTransform::CoversScreen() const {
    return canvas && canvas->space == Canvas::Space::Screen && canvas->IsRoot();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

// The pivot is the local origin, hence the negative start: a width of 180 with pivot 0.5 begins at
// -90. A root screen canvas ignores anchors and delta: 1280 pixels at a scale factor of 2 are 640
// units.
Rect RectTransform::LocalRectIn(const Rect& parent) const {
    const Vector2 size =
        CoversScreen() ? Screen::Size() / canvas->ScaleFactor() : parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// Const because it only catches up with the transform, so that getters can call it as well.
void RectTransform::AdoptPosition(const Rect& parent) const {
    const Vector2 position = transform->LocalPosition();
    if (std::exchange(placedAt, position) != position) anchoredPosition = position - AnchorPoint(parent);
}

void RectTransform::Place(const Rect& parent) {
    if (CoversScreen()) {
        // In world terms, so that it does not matter what the canvas is a child of.
        const Transform* above = transform->Parent();
        const Vector3 position(Screen::Size() * pivot, 0), scale(canvas->ScaleFactor());
        if (!above) return transform->SetLocal(position, noRotation, scale);
        // The parent's rotation and scale are cancelled here, as the position is by the inverse
        // transform.
        return transform->SetLocal(above->InverseTransformPoint(position), Inverse(above->Rotation()),
                                   scale / above->WorldScale());
    }
    // Without this, a position set directly on the transform would be undone by the next refresh.
    // Depth is no part of the layout, so z is kept below.
    AdoptPosition(parent);
    placedAt = AnchorPoint(parent) + anchoredPosition;
    transform->SetLocalPosition({placedAt, transform->LocalPosition().z});
}

Layout* RectTransform::FindLayout() {
    // Only when the first one is gone can another layout on the object take its place.
    if (layout.IsSet() && !layout) layout = FindKind<Layout>(*object);
    return layout;
}

void RectTransform::OnEnable() {
    // The pointer router compares this with the frame in which a touch began: what is shown at
    // frame 10 is passed over by a touch from frame 11 and can be hit by one from frame 12.
    shownAtFrame = Time::FrameCount();
}

}  // namespace Engine

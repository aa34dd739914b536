#include "engine/ui/ui_scene.h"

#include <algorithm>
#include <ranges>

#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

RunLocal<std::vector<Ref<Canvas>>> allCanvases;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::MinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// As `Control::Interactable` and `Control::IsPressed` say, with the canvas groups above already looked at.
void ApplyLook(const Control& control, bool interactable, bool pressed, UiScene::Item& item) {
    if (!interactable) {
        item.tint = item.tint * control.disabledTint;
    } else if (pressed) {
        const Vector3 centre = control.transform->TransformPoint({item.rect.Center(), 0});
        item.tint = item.tint * control.pressedTint;
        item.pressShift += centre * (1 - control.pressedScale) * item.pressScale;
        item.pressScale *= control.pressedScale;
    }
}

/// Whether a canvas group on the object switches off the controls at and below it.
bool ForbidsControls(const SceneObject& object) {
    const auto* group = FindKind<CanvasGroup>(object);
    return group && group->IsEnabled() && !group->interactable;
}

}  // namespace

void UiScene::Register(Canvas& canvas) {
    std::erase_if(*allCanvases, [](const Ref<Canvas>& known) { return !known; });
    allCanvases->emplace_back(canvas);
}

std::vector<Canvas*> UiScene::Canvases() {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : *allCanvases)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) shown.push_back(canvas);
    std::ranges::stable_sort(shown, {}, [](const Canvas* canvas) {
        return std::pair(canvas->space == Canvas::Space::Screen, canvas->sortOrder);
    });
    return shown;
}

void UiScene::Arrange(Canvas& canvas) {
    Arrange(*canvas.transform, canvas.rectTransform->ParentRect());
}

void UiScene::Arrange(Transform& node, Rect parent) {
    if (auto* rect = FindKind<RectTransform>(*node.object)) {
        rect->Place(parent);
        if (auto* layout = rect->FindLayout(); layout && layout->IsEnabled()) layout->Arrange();
        parent = rect->LocalRectIn(parent);
    }
    // The walk waits mostly on memory. So each step from a child to what its arranging reads is sent for for all the
    // children before the next, and the trips of one step overlap: to the children's objects, to their flags and
    // lists of components, and for those that are shown to the components, among them the rectangle, and to the list
    // of their own children.
    const std::span<Transform* const> children = node.Children();
    for (const Transform* child : children) __builtin_prefetch(&child->object);
    for (const Transform* child : children) {
        const SceneObject& object = *child->object;
        __builtin_prefetch(&object.Components());
        __builtin_prefetch(&object.transform);  // Just past the flags.
    }
    for (const Transform* child : children) {
        if (!child->object->IsActiveSelf()) continue;
        __builtin_prefetch(child->object->Components().data());
        __builtin_prefetch(child->Children().data());
    }
    for (const Transform* child : children) {
        if (!child->object->IsActiveSelf()) continue;
        for (const auto& component : child->object->Components() | std::views::take(3))
            __builtin_prefetch(component.get());
    }
    for (Transform* child : children)
        if (child->object->IsActiveSelf()) Arrange(*child, parent);
}

std::vector<UiScene::Item> UiScene::Items(Canvas& canvas) {
    std::vector<Item> items;
    Items(canvas, items);
    return items;
}

void UiScene::Items(Canvas& canvas, std::vector<Item>& items) {
    items.clear();
    bool forbidden = false;
    for (const Transform* node = canvas.transform->Parent(); node; node = node->Parent())
        forbidden = forbidden || ForbidsControls(*node->object);
    Collect(*canvas.transform, {.rect = canvas.rectTransform->ParentRect()}, forbidden, items);
}

void UiScene::Collect(const Transform& node, Item item, bool forbidden, std::vector<Item>& items) {
    // Carried down, so that each control need not look for canvas groups all the way up.
    forbidden = forbidden || ForbidsControls(*node.object);
    if (const auto* rect = FindKind<RectTransform>(*node.object)) {
        if (rect->canvas && !rect->canvas->IsEnabled()) return;
        item.rect = rect->LocalRectIn(item.rect);
        item.graphic = nullptr;
        bool masks = false;
        for (const auto& owned : node.object->Components()) {
            Component* component = owned.get();
            if (component == &node || component == rect || !component->IsActiveAndEnabled()) continue;
            if (auto* graphic = AsKind<Graphic>(component)) {
                item.graphic = graphic;
            } else if (const auto* control = AsKind<Control>(component)) {
                const bool interactable = control->interactable && !forbidden;
                ApplyLook(*control, interactable, interactable && control->fingers > 0, item);
            } else if (const auto* group = AsKind<CanvasGroup>(component)) {
                item.tint.a *= Clamp01(group->alpha);
                item.blocksRaycasts &= group->blocksRaycasts;
            } else if (IsKind<RectMask>(*component)) {
                masks = true;
            }
        }
        if (item.graphic) items.push_back(item);
        if (masks) item.clip = item.clip ? Intersection(*item.clip, rect->ScreenRect()) : rect->ScreenRect();
    }
    for (const Transform* child : node.Children())
        if (child->object->IsActiveSelf()) Collect(*child, item, forbidden, items);
}

std::vector<SceneObject*> Ui::RaycastAll(Vector2 screenPosition) {
    std::vector<SceneObject*> hits;
    for (Canvas* canvas : UiScene::Canvases()) {
        if (canvas->space == Canvas::Space::World && !canvas->camera) continue;
        const Camera* camera = canvas->space == Canvas::Space::World ? canvas->camera.Get() : nullptr;
        for (const UiScene::Item& item : UiScene::Items(*canvas)) {
            const bool catches = item.graphic->raycastTarget && item.blocksRaycasts &&
                                 (!item.clip || item.clip->Contains(screenPosition));
            // The item's rectangle is the graphic's own, already worked out on the way down.
            if (catches && item.graphic->rectTransform->ContainsScreenPoint(screenPosition, camera, item.rect))
                hits.push_back(item.graphic->object);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* Ui::Raycast(Vector2 screenPosition) {
    const std::vector<SceneObject*> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

bool Ui::IsPointerOverUi(int fingerId) {
    const Touch* touch = Input::FindTouch(fingerId);
    return touch && Raycast(touch->position);
}

}  // namespace Engine

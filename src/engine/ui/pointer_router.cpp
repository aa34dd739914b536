#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <set>

#include "engine/core/run_local.h"
#include "engine/platform/screen.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

constexpr float dragThreshold = 10.f / 1280;  // Of the screen's width.

/// The ids of the fingers that came down on the UI; an id's entry is renewed whenever it comes down again.
RunLocal<std::set<int>> fingersOnUi;

/// Input is read at the start of a frame and holds what happened since the last reading, which came before the last
/// frame was shown. So a finger that shows first in frame F came down before it could see anything that appeared in
/// frame F - 1 or later. Such a menu or popup is not there for that finger, which goes on with what it began on.
bool CouldHaveSeen(const Touch& touch, const SceneObject& object) {
    for (const Transform* node = object.transform; node; node = node->Parent())
        if (const auto* rect = FindKind<RectTransform>(*node->object);
            rect && rect->ShownAtFrame() >= touch.beganAtFrame - 1)
            return false;
    return true;
}

/// The topmost UI object under the finger of those that it could have seen, or null.
SceneObject* RaycastFor(const Touch& touch) {
    for (SceneObject* hit : Ui::RaycastAll(touch.position))
        if (CouldHaveSeen(touch, *hit)) return hit;
    return nullptr;
}

bool Listens(const PointerListener&) {
    return true;
}
bool Listens(const DragListener& listener) {
    return listener.WantsDrags();
}

/// The nearest object at or above `start` that has an enabled listener of a kind.
template <class Listener>
SceneObject* ReceiverFor(SceneObject* start) {
    for (Transform* node = start ? start->transform : nullptr; node; node = node->Parent())
        for (const auto& component : node->object->Components()) {
            const auto* listener = dynamic_cast<Listener*>(component.get());
            if (listener && component->IsActiveAndEnabled() && Listens(*listener)) return node->object;
        }
    return nullptr;
}

/// The listeners are chosen first, so that a button which hides itself still lets its neighbour play the click. A
/// press or a drag is ended even on an object that has been deactivated since: else a held control would stick.
template <class Listener>
void Send(SceneObject* receiver, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!receiver) return;
    std::vector<std::pair<Ref<Component>, Listener*>> listeners;
    for (const auto& component : receiver->Components())
        if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsEnabled())
            listeners.emplace_back(component.get(), listener);
    for (const auto& entry : listeners)
        if (entry.first) entry.first->RunHook([&] { (entry.second->*hook)(event); });
}

}  // namespace

void PointerRouter::Update() {
    for (const Touch& touch : std::vector(Input::Touches().begin(), Input::Touches().end())) {
        Finger& finger = fingers[touch.id];
        finger.event.fingerId = touch.id;
        finger.event.position = touch.position;
        finger.event.delta = touch.delta;
        Hover(finger, RaycastFor(touch));

        if (touch.phase == TouchPhase::Began) {
            Press(finger);
            if (finger.event.hovered)
                fingersOnUi->insert(touch.id);
            else
                fingersOnUi->erase(touch.id);
        } else if (touch.phase != TouchPhase::Canceled && touch.delta != Vector2(0)) {
            Drag(finger);
        }
        if (touch.IsOver()) {
            Release(finger, touch.phase == TouchPhase::Ended);
            fingers.erase(touch.id);
        }
    }

    if (Input::Wheel().y == 0) return;
    if (SceneObject* under = Ui::Raycast(Input::PointerPosition()))
        if (auto* view = under->GetComponentInParent<ScrollView>(); view && view->IsEnabled())
            view->OnWheel(Input::Wheel().y);
}

bool Ui::TouchBeganOnUi(int fingerId) {
    return fingersOnUi->contains(fingerId);
}

void PointerRouter::Hover(Finger& finger, SceneObject* target) {
    finger.event.hovered = target;
    std::vector<Ref<SceneObject>> chain;
    for (Transform* node = target ? target->transform : nullptr; node; node = node->Parent())
        chain.emplace_back(node->object);

    const auto sendToThoseMissing = [&](const auto& objects, const auto& from, auto hook) {
        for (SceneObject* object : objects)
            if (std::ranges::find(from, object, &Ref<SceneObject>::Get) == from.end()) Send(object, hook, finger.event);
    };
    sendToThoseMissing(finger.entered, chain, &PointerListener::OnPointerExit);
    sendToThoseMissing(chain, finger.entered, &PointerListener::OnPointerEnter);
    finger.entered = std::move(chain);
}

void PointerRouter::Press(Finger& finger) {
    finger.event.pressPosition = finger.event.position;
    finger.pressed = ReceiverFor<PointerListener>(finger.event.hovered);
    finger.dragged = ReceiverFor<DragListener>(finger.event.hovered);
    if (InputField* field = InputField::Focused(); field && field->object != finger.pressed.Get())
        field->RunHook([field] { field->SetFocused(false); });
    if (auto* view = finger.dragged ? finger.dragged->GetComponent<ScrollView>() : nullptr) view->StopFling();
    Send(finger.pressed.Get(), &PointerListener::OnPointerDown, finger.event);
}

void PointerRouter::Drag(Finger& finger) {
    if (!finger.dragged || !finger.dragged->IsActive()) return;
    if (!finger.dragging) {
        const bool waits =
            std::ranges::all_of(finger.dragged->GetComponents<DragListener>(), &DragListener::UsesDragThreshold);
        if (waits &&
            glm::distance(finger.event.position, finger.event.pressPosition) < dragThreshold * Screen::Size().x)
            return;
        finger.dragging = true;
        if (finger.pressed.Get() != finger.dragged.Get())
            Send(std::exchange(finger.pressed, nullptr).Get(), &PointerListener::OnPointerUp, finger.event);
        Send(finger.dragged.Get(), &DragListener::OnBeginDrag, finger.event);
    }
    Send(finger.dragged.Get(), &DragListener::OnDrag, finger.event);
}

void PointerRouter::Release(Finger& finger, bool mayClick) {
    const bool clicks = mayClick && finger.pressed.Get() == ReceiverFor<PointerListener>(finger.event.hovered);
    Send(finger.pressed.Get(), &PointerListener::OnPointerUp, finger.event);
    if (clicks) Send(finger.pressed.Get(), &PointerListener::OnPointerClick, finger.event);
    if (finger.dragging) Send(finger.dragged.Get(), &DragListener::OnEndDrag, finger.event);
    Hover(finger, nullptr);
}

}  // namespace Engine

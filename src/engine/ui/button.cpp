/*
 * Decides when controls react, and keeps toggles and their groups in step. Taps check
 * Interactable, which also asks the canvas groups above, while SetIsOn called from code does not.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/component_kind.h"

namespace Engine {

bool EventTrigger::WantsDrags() const {
    return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty();
}

bool Control::Interactable() const {
    for (const Transform* node = transform; node && interactable; node = node->Parent()) {
        const auto* group = FindKind<CanvasGroup>(*node->object);
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnPointerUp(const PointerEvent&) {
    // OnDisable may have zeroed the count while a finger was down; its release must not take it
    // below 0.
    fingers = std::max(0, fingers - 1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable()) onClick.Raise();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowFace();
    if (isOn && group) {
        // Goes over a copy, as the handlers of the others may change the group. Their events come
        // before this toggle's own.
        for (const Ref<Toggle>& other : std::vector(group->toggles)) {
            if (other && other.Get() != this) other->SetIsOn(false);
        }
    }
    onValueChanged.Raise(isOn);
}

void Toggle::SetGroup(ToggleGroup& value) {
    if (group) std::erase_if(group->toggles, [&](const Ref<Toggle>& toggle) { return toggle.Get() == this; });
    group = &value;
    value.toggles.emplace_back(this);
}

void Toggle::SetFaces(Ref<SceneObject> on, Ref<SceneObject> off) {
    onFace = on;
    offFace = off;
    ShowFace();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Holds back taps only; SetIsOn(false) still turns off the last toggle.
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (Interactable() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::ShowFace() {
    if (onFace) onFace->SetActive(isOn);
    if (offFace) offFace->SetActive(!isOn);
}

}  // namespace Engine

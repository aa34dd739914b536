#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Base of the controls. Pressed and disabled looks apply to the object and all below it, and only while drawing:
/// colours and scales that the game sets are left alone.
class Control : public UiComponent, public PointerListener {
public:
    Color pressedTint{0.82f, 0.82f, 0.82f, 1.f};
    Color disabledTint{0.7f, 0.66f, 0.62f, 1.f};
    float pressedScale = 1.f;

    /// False also when a canvas group above forbids it.
    bool Interactable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Whether a finger holds the control down.
    bool IsPressed() const { return fingers > 0 && Interactable(); }

    void OnPointerDown(const PointerEvent&) override { ++fingers; }
    void OnPointerUp(const PointerEvent&) override;

    void OnDisable() override { fingers = 0; }

private:
    friend class UiScene;

    bool interactable = true;
    int fingers = 0;
};

class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

class Toggle;

/// Makes its toggles exclusive: turning one on turns the others off.
class ToggleGroup : public UiComponent {
public:
    bool allowSwitchOff = false;  ///< A tap may turn off the toggle that is on.

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetIsOn(bool value);
    void SetGroup(ToggleGroup& value);
    /// The object that is active while the toggle is on, and optionally one that is while it is off.
    void SetFaces(Ref<SceneObject> on, Ref<SceneObject> off = {});

    void OnPointerClick(const PointerEvent&) override;

private:
    void ShowFace();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<SceneObject> onFace, offFace;
};

}  // namespace Engine

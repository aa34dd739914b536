#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

/// The on-screen controls that set the virtual axes and buttons.
namespace KorvoEngine::Mobile {

/// The knob of a stick that appears wherever the thumb comes down, and is hidden otherwise. At its full reach it sets
/// an axis to 0.5.
class Joystick : public Engine::Behaviour {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

    float MovementRange = 100;  ///< Canvas units along each axis.
    float deadZone = 0;         ///< Share of the range within which the axes keep their last values.
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    /// Shows the knob at a screen position, which becomes the stick's centre.
    void SetStart(Engine::Vector2 position);
    void OnDrag(const Engine::PointerEvent& event);
    void OnPointerUp();
    /// From the first drag until the thumb is lifted.
    bool IsJoystickHolded() const { return isHolding; }

    void OnStart() override;
    void OnDestroy() override { SetAxes({}); }

private:
    void SetAxes(Engine::Vector2 value) const;

    bool isHolding = false;
    Engine::Vector3 m_CenterPos{};
    Engine::Vector2 m_StartPos{};
};

/// The touch area that carries a `Joystick`. It serves one finger at a time.
class JoystickSticker : public Engine::Behaviour, public Engine::PointerListener, public Engine::DragListener {
public:
    Engine::Ref<Joystick> joystickButton;
    Engine::Ref<Engine::Transform> ring;           ///< Optional: goes to the stick's centre while it is used.
    Engine::Ref<Engine::SceneObject> restingKnob;  ///< Optional: shown while it is not.

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDisable() override { Release(); }

private:
    void Release();

    std::optional<int> finger;
    Engine::Vector2 ringHome{};
};

/// Holds a virtual button down while a finger is on its object.
class CVirtualButton : public Engine::Behaviour, public Engine::PointerListener {
public:
    std::string buttonName;

    void OnPointerDown(const Engine::PointerEvent&) override { SetFingers(fingers + 1); }
    void OnPointerUp(const Engine::PointerEvent&) override { SetFingers(std::max(fingers - 1, 0)); }
    void OnDisable() override { SetFingers(0); }

private:
    void SetFingers(int count);

    int fingers = 0;
};

}  // namespace KorvoEngine::Mobile

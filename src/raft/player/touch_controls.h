#pragma once

#include "engine/ui/pointer.h"
#include "raft/common.h"

/// The on-screen controls. Each sits on a UI object that catches touches.
namespace Raft {

class FirstPersonController;

/// Drives the axes "Horizontal" and "Vertical" by how far a finger is from the middle of `ring`.
class MoveStick : public Behaviour, public Engine::PointerListener, public Engine::DragListener {
public:
    Ref<Engine::RectTransform> ring, knob;
    float range = 64;       ///< Canvas units to full tilt.
    float deadZone = .15f;  ///< The tilt below which nothing moves.

    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Tilt({0, 0}); }
    void OnDisable() override { Tilt({0, 0}); }

private:
    void Tilt(Vector2 tilt);
};

/// Holds a virtual button down while a finger is on it.
class HoldButton : public Behaviour, public Engine::PointerListener {
public:
    std::string buttonName;

    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
};

/// Lies behind the HUD, so that it gets only the touches that no control takes: a drag looks around, a tap is "Fire1".
class LookPad : public Behaviour, public Engine::PointerListener, public Engine::DragListener {
public:
    Ref<FirstPersonController> controller;
    float degreesPerScreen = 240;  ///< The turn for a drag across the whole width.

    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const Engine::PointerEvent&) override { travel = 0; }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent&) override;

private:
    float travel = 0;  ///< Screen widths since the finger came down.
};

}  // namespace Raft

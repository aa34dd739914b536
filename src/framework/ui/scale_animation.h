#pragma once

#include "engine/scene/behaviour.h"

namespace KorvoEngine {

/// Pulses its object's scale, to draw the eye.
class CScaleAnimationComponent : public Engine::Behaviour {
public:
    float deltaTime = 1;  ///< Seconds of each half of a pulse.
    bool ignoreTimescale = false;
    bool autoActive = true;  ///< Starts by itself before its first frame.
    Engine::Vector3 pulseScale{2, 2, 2};
    int counter = -1;  ///< Pulses still to start; negative for no end.

    void StartPulse() { StartPulse(counter); }
    /// Ignored for 0 pulses and while it is pulsing. The scale at the first start is the resting scale.
    void StartPulse(int count);
    bool ActivatedPulse() const { return active; }
    /// Lets the pulse in flight finish.
    void StopPulse();
    /// Also cancels every tween of the object.
    void StopPulseInstant();
    /// Snaps to the resting scale.
    void Reset();

    void OnStart() override {
        if (autoActive) StartPulse();
    }

private:
    void SwingUp();
    void SwingDown();

    bool inited = false;
    bool active = false;
    Engine::Vector3 defaultScale{};
};

}  // namespace KorvoEngine

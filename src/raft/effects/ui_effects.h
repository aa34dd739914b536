#pragma once

#include "raft/common.h"

namespace Raft {

/// A bubble that wobbles up the screen for three seconds. It is anchored at its canvas's lower left corner.
class Bubble : public Behaviour {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    float speed = 0;  ///< Canvas units a second.
    float timer = 0;
    float x = 0;
};

/// Sends up four bubbles every two seconds while it is shown.
class BubbleSystem : public Behaviour {
public:
    Template bubble;
    Ref<Transform> mainCanvas;

    void OnUpdate() override;

private:
    float timer = 0;
};

/// Lets a button pulse.
class ButtonScaling : public Behaviour {
public:
    float maxSize = .05f;  ///< The share by which it swells and shrinks.
    float speed = 4;       ///< Radians a second.

    void OnUpdate() override;
};

/// Lets the buttons of a menu pop up one after another whenever they are shown.
class ButtonShowTween : public Behaviour {
public:
    float delay = .075f;  ///< Seconds from one button to the next.
    int showOrder = 0;

    void OnEnable() override { ScalePop(*object, delay * static_cast<float>(showOrder)); }
    void OnDisable() override;
};

class PlayButtonSound : public Behaviour {
public:
    Ref<AudioSource> btnSource;
    std::shared_ptr<AudioClip> clip;

    void PlaySound();
};

}  // namespace Raft

#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/math/curve.h"

namespace Engine {
class RectTransform;
}

namespace KorvoEngine::Mobile {

/// Follows the first finger that comes down beside the on-screen controls, and turns it into a look delta, taps and
/// holds. Positions are screen pixels and times are seconds of game time.
class CTouchController {
public:
    float holdDelay = 1;
    float minimumTouchMovement = 1;  ///< Hundredths of an inch that a finger may move and still tap or hold.
    /// A finger that comes down in one of these, while it is active, is left alone.
    std::vector<Engine::Ref<Engine::RectTransform>> uiObjectsToIgnore;
    bool progressiveMovement = false;     ///< Scales the motion by the curve, not by the frame time.
    Engine::Curve touchSensitivityCurve;  ///< Factor, 0.05 to 1, by the finger's speed; time 1 is 300 pixels a frame.

    bool isTap = false;       ///< The finger was lifted in this frame without having moved.
    bool isHold = false;      ///< It has rested for longer than `holdDelay`; it may have moved since.
    bool wasHold = false;     ///< The last finger that was lifted had been a hold.
    bool isAnyTouch = false;  ///< A finger is being followed.
    bool hasMoved = false;    ///< It has left the place where it, or its hold, began.
    bool firstTap = false;    ///< For the reader's own use; cleared when a finger comes down.
    float timeFromStart = 0;
    Engine::Vector2 startPosition{};
    Engine::Vector2 lastTouchPosition{};
    Engine::Vector2 lastTouchDelta{};  ///< This frame's look: x from the vertical motion, y from the horizontal.

    void Init();
    /// Once a frame. A finger that was lifted while this was not called is dropped without a tap; one that came down
    /// then, during a pause, and is still down is followed from now on, unless it came down on the UI.
    void Update();
    /// Clears the tap, the hold and the last motion, but goes on following the finger.
    void Reset();

private:
    struct TouchInfo {
        int lastFingerid;
        std::int64_t beganAtFrame;
        float startTime;
        Engine::Vector2 startPos;
    };

    bool IsTracked(const Engine::Touch& touch) const;
    bool CameDownUnseen(const Engine::Touch& touch) const;
    void Begin(const Engine::Touch& touch);
    void Move(const Engine::Touch& touch);
    void Rest(const Engine::Touch& touch);
    void End(const Engine::Touch& touch);
    void Release();

    std::optional<TouchInfo> touchData;
    float minimumTouchMovementPx = 0;
    std::int64_t lastUpdateFrame = 0;
    Engine::Vector2 lastTouchDeltaIntern{};
};

}  // namespace KorvoEngine::Mobile

/*
 * Follows one finger at a time and reports it as a look delta, a tap or a hold. After Init, Update
 * is meant to run each frame: it clears the frame's results, lets go of a finger that has
 * vanished, and passes touches on to Begin, Move, Rest and End. touchData describes the followed
 * finger and is empty when there is none.
 */
#include "framework/input/touch_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace KorvoEngine::Mobile {

using namespace Engine;

void CTouchController::Init() {
    const float dpi = Screen::Dpi();
    // Makes the threshold hundredths of an inch: at 200 dpi a value of 5 is 10 pixels. A density
    // outside 25 to 1000 is replaced by 150.
    minimumTouchMovementPx = minimumTouchMovement * (dpi >= 25 && dpi <= 1000 ? dpi / 100 : 1.5f);
    lastUpdateFrame = Time::FrameCount();
    Release();
}

void CTouchController::Reset() {
    isTap = isHold = false;
    lastTouchDelta = lastTouchPosition = {};
}

bool CTouchController::IsTracked(const Touch& touch) const {
    // Ids are reused, so the finger that ends a pause often has the id of the one that was lifted during it.
    return touchData && touch.id == touchData->lastFingerid && touch.beganAtFrame == touchData->beganAtFrame;
}

bool CTouchController::CameDownUnseen(const Touch& touch) const {
    // Such as a finger that was on its way to the world when a popup paused the game: it goes on there.
    return touch.beganAtFrame > lastUpdateFrame && touch.phase != TouchPhase::Began && !touch.IsOver() &&
           !Ui::TouchBeganOnUi(touch.id);
}

void CTouchController::Update() {
    isTap = false;
    lastTouchDelta = {};
    // A finger can disappear without an end phase. Left in touchData, it would make Begin refuse
    // every later one.
    if (std::ranges::none_of(Input::Touches(), [this](const Touch& touch) { return IsTracked(touch); })) Release();

    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began || CameDownUnseen(touch)) Begin(touch);
        // Asked after Begin, so that a finger picked up late has its movement handled in the same
        // frame.
        if (!IsTracked(touch)) continue;
        if (touch.phase == TouchPhase::Moved) Move(touch);
        if (touch.phase == TouchPhase::Stationary) Rest(touch);
        if (touch.IsOver()) End(touch);
    }
    // Set last, since CameDownUnseen compares with the frame of the previous update.
    lastUpdateFrame = Time::FrameCount();
}

void CTouchController::Begin(const Touch& touch) {
    const auto covers = [&touch](const RectTransform* area) {
        return area && area->object->IsActive() && area->ContainsScreenPoint(touch.position);
    };
    // A finger refused here is not taken up later either, as its first frame is then past.
    if (touchData || std::ranges::any_of(uiObjectsToIgnore, covers)) return;
    touchData = TouchInfo{touch.id, touch.beganAtFrame, Time::Now(), touch.position};
    startPosition = lastTouchPosition = touch.position;
    firstTap = hasMoved = false;
    isAnyTouch = true;
    timeFromStart = 0;
}

void CTouchController::Move(const Touch& touch) {
    if (Distance(touchData->startPos, touch.position) > minimumTouchMovementPx) hasMoved = true;
    timeFromStart = Time::Now() - touchData->startTime;

    // The axes are swapped: vertical motion becomes x, which CMouseLook uses as pitch, and
    // horizontal motion becomes y, the yaw.
    const Vector2 motion(touch.delta.y, touch.delta.x);
    if (progressiveMovement) {
        const auto factor = [this](float pixels) {
            constexpr float fastest = 300;
            const float speed = std::clamp(std::abs(pixels), 0.01f, fastest) / fastest;
            return std::clamp(touchSensitivityCurve.Evaluate(speed), 0.05f, 1.f);
        };
        lastTouchDelta = motion * Vector2(factor(motion.x), factor(motion.y));
    } else {
        // With both times at 0.02 s, the divisor is raised to 0.04 and the scale is about 0.19.
        // The lower bound also prevents a division by zero.
        const float scale = std::clamp(Time::Delta() / std::clamp(touch.deltaTime, 0.04f, 0.5f) / 2.6f, 0.01f, 10.f);
        lastTouchDelta = Lerp(lastTouchDeltaIntern, motion * scale, 0.5f);
    }
    lastTouchDeltaIntern = lastTouchDelta;
    lastTouchPosition = touch.position;
    // A finger that trembles within the threshold can still become a hold this way.
    Rest(touch);
}

void CTouchController::Rest(const Touch& touch) {
    if (isHold) return;
    lastTouchPosition = touch.position;
    timeFromStart = Time::Now() - touchData->startTime;
    if (hasMoved || timeFromStart <= holdDelay) return;
    isHold = true;
    // From here on, movement is measured from where the hold began.
    touchData->startPos = touch.position;
}

void CTouchController::End(const Touch& touch) {
    if (!hasMoved) {
        isTap = true;
        lastTouchPosition = touch.position;
    }
    // Must be copied before Release clears isHold.
    wasHold = isHold;
    Release();
}

void CTouchController::Release() {
    touchData.reset();
    isHold = isAnyTouch = false;
}

}  // namespace KorvoEngine::Mobile

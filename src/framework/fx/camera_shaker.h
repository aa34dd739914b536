#pragma once

#include <list>
#include <optional>

#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

/// Shakes its object, a camera or its parent, with smooth noise. Shakes add up. Each has its full strength for the
/// first half of its time and fades over the second.
class CCameraShaker : public CExtendedBehaviour {
public:
    bool shakeRotation = false;       ///< Also rolls with the sideways offset.
    float rotationModificator = 100;  ///< Degrees of roll per metre.

    /// Starts a shake of `duration` seconds that runs through `speed` units of noise and is up to `magnitude` metres.
    Engine::RoutineHandle Shake(float duration, float speed, float magnitude);
    void StopShaker(const Engine::RoutineHandle& shake);
    void StopAllShakes();

    /// A shake that begins anew every `loopDuration` seconds until it is stopped.
    void StartFire(float speed, float magnitude, float loopDuration);
    void StopFireShake() { fireInfo.reset(); }
    /// Advances the fire shake by a frame and gives its offset.
    Engine::Vector2 GetFireShake();

    void OnCreate() override { originalPosition = transform->LocalPosition(); }
    void OnLateUpdate() override;

private:
    /// One run through a stretch of noise.
    struct CTremor {
        CTremor(float duration, float speed, float magnitude);
        Engine::Vector2 Offset() const;
        /// Moves to another, random stretch.
        void ResetStartPos();

        float duration, speed, magnitude;
        float randomStart = 0;
        float timer = 0;
    };
    /// A tremor whose duration is that of one loop.
    using CFireInfo = CTremor;
    struct CShaker {
        CTremor tremor;
        Engine::RoutineHandle enumerator{};
    };

    static Engine::Routine DoShake(CTremor& tremor);
    void ForgetEndedShakes();

    std::list<CShaker> shakeOffsets;
    std::optional<CFireInfo> fireInfo;
    Engine::Vector3 originalPosition{};
};

}  // namespace KorvoEngine

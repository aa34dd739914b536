#include "framework/fx/camera_shaker.h"

#include "engine/math/random.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr float settleSpeed = 10;  ///< Per second.

}  // namespace

CCameraShaker::CTremor::CTremor(float duration, float speed, float magnitude)
    : duration(duration), speed(speed), magnitude(magnitude) {
    ResetStartPos();
}

void CCameraShaker::CTremor::ResetStartPos() {
    randomStart = Random::Range(-1000.f, 1000.f);
}

Vector2 CCameraShaker::CTremor::Offset() const {
    const float t = duration > 0 ? timer / duration : 1;
    const float along = randomStart + t * speed;
    const Vector2 noise(PerlinNoise(along, 0), PerlinNoise(0, along));
    return (2.f * noise - 1.f) * (1 - Clamp01(2 * t - 1)) * magnitude;
}

RoutineHandle CCameraShaker::Shake(float duration, float speed, float magnitude) {
    ForgetEndedShakes();
    CShaker& shaker = shakeOffsets.emplace_back(CShaker{{duration, speed, magnitude}});
    return shaker.enumerator = StartRoutine(DoShake(shaker.tremor));
}

Routine CCameraShaker::DoShake(CTremor& tremor) {
    while (tremor.timer < tremor.duration) {
        tremor.timer += Time::Delta();
        co_await NextFrame();
    }
}

void CCameraShaker::ForgetEndedShakes() {
    shakeOffsets.remove_if([](const CShaker& shaker) { return !shaker.enumerator.IsRunning(); });
}

void CCameraShaker::StopShaker(const RoutineHandle& shake) {
    shake.Stop();
    ForgetEndedShakes();
}

void CCameraShaker::StopAllShakes() {
    for (const CShaker& shaker : shakeOffsets) shaker.enumerator.Stop();
    shakeOffsets.clear();
}

void CCameraShaker::StartFire(float speed, float magnitude, float loopDuration) {
    fireInfo.emplace(loopDuration, speed, magnitude);
}

Vector2 CCameraShaker::GetFireShake() {
    if (!fireInfo) return {};
    fireInfo->timer += Time::Delta();
    if (fireInfo->timer > fireInfo->duration) {
        fireInfo->ResetStartPos();
        fireInfo->timer = 0;
    }
    return fireInfo->Offset();
}

void CCameraShaker::OnLateUpdate() {
    ForgetEndedShakes();
    const float settle = Time::Delta() * settleSpeed;
    Vector3 position =
        shakeOffsets.empty() ? Lerp(transform->LocalPosition(), originalPosition, settle) : originalPosition;
    for (const CShaker& shaker : shakeOffsets) position += Vector3(shaker.tremor.Offset(), 0);
    position += Vector3(GetFireShake(), 0);
    transform->SetLocalPosition(position);

    if (!shakeRotation) return;
    Vector3 angles = transform->LocalEulerAngles();
    angles.z = LerpAngle(angles.z, position.x * rotationModificator, settle);
    transform->SetLocalEulerAngles(angles);
}

}  // namespace KorvoEngine

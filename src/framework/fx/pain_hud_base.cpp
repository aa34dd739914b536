#include "framework/fx/pain_hud_base.h"

#include "engine/ui/image.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr float arrowTurnSpeed = 7;  ///< Per second.
constexpr float arrowArtAngle = 45;  ///< Degrees by which the picture points left of straight up.
constexpr float faintestFlash = 0.01f;

}  // namespace

void CPainHudBase::Init() {
    for (int i = 0; i < initialPoolSize; ++i) AddFreeArrow();
}

void CPainHudBase::AddFreeArrow() {
    SceneObject& arrow = InstantiateInactive(arrowTemplate, arrowHolder);
    freeArrows.push_back({arrow.transform, arrow.GetComponentInChildren<Image>(true)});
}

CPainHudBase::CArrow CPainHudBase::GetArrow() {
    if (freeArrows.empty()) AddFreeArrow();
    const CArrow arrow = freeArrows.front();
    freeArrows.pop_front();
    arrow.rect->object->SetActive(true);
    return arrow;
}

void CPainHudBase::RemoveInflictor() {
    inflictor->arrow.rect->object->SetActive(false);
    freeArrows.push_back(inflictor->arrow);
    inflictor.reset();
}

void CPainHudBase::DoBloodEffect(float damage) {
    painColor.a = damage == 0 ? 0 : painColor.a + painIntensity * damage;
    ShowFlash();
}

void CPainHudBase::HudDamageApply(Transform* source, float damage) {
    DoBloodEffect(damage);
    if (!source) return;
    if (!inflictor) inflictor = CInflictor{source, GetArrow()};
    inflictor->damageTime = Time::Now();
}

void CPainHudBase::HudDamageStop() {
    arrowColor.a = 0;
    if (inflictor) RemoveInflictor();
    DoBloodEffect(0);
}

void CPainHudBase::OnLateUpdate() {
    UpdateInflictorArrows();
    UpdatePainFlash();
}

void CPainHudBase::UpdateInflictorArrows() {
    if (!inflictor) return;
    const Transform* source = inflictor->transform;
    const float age = Time::Now() - inflictor->damageTime;
    if (!source || !source->object->IsActiveSelf() || age > arrowVisibleDuration) return RemoveInflictor();

    const Transform& view = GetCameraTransform();
    const Vector3 direction = Normalized(source->Position() - view.Position());
    float angle = Angle(view.Forward(), direction);
    if (Cross(view.Forward(), direction).y >= 0) angle = -angle;
    if (inflictor->angle) angle = LerpAngle(*inflictor->angle, angle, Time::Delta() * arrowTurnSpeed);
    inflictor->angle = angle;

    const float swell = 1 + Clamp01(1 - age / arrowShakeDuration);
    arrowColor.a = 1 - age / arrowVisibleDuration;
    const CArrow& arrow = inflictor->arrow;
    arrow.img->transform->SetLocalScale({swell, swell, 1});
    arrow.img->SetColor(arrowColor);
    arrow.rect->SetEulerAngles({0, 0, angle - arrowArtAngle});
}

void CPainHudBase::UpdatePainFlash() {
    if (painColor.a < faintestFlash) {
        painColor.a = 0;
    } else {
        painColor = Lerp(painColor, flashInvisibleColor, Time::Delta() * painSpeed);
    }
    ShowFlash();
}

void CPainHudBase::ShowFlash() {
    painImage->SetColor(painColor.WithAlpha(Clamp01(painColor.a)));
}

}  // namespace KorvoEngine

#include "framework/fx/crosshair_base.h"

#include "engine/core/log.h"

namespace KorvoEngine {

using namespace Engine;

void CCrosshairBase::Init() {
    for (const auto& part : parts) part->Init();
}

void CCrosshairBase::UpdatePosition(float spread) {
    const float distance = min + spread * visualSpreadModificator;
    for (const auto& part : parts) {
        part->transform->SetLocalPosition(part->defaultPosition + part->transform->Right() * distance);
    }
}

void CCrosshairController::OnCreate() {
    if (crosshairs.empty()) Log::Error("Je nunté vyplnit alespon jeden crosshair - CCrosshairDefault");
    Init();
}

void CCrosshairController::Init() {
    if (std::exchange(isInited, true)) return;
    for (const auto& design : crosshairs) {
        design->Init();
        AddUnique(crosshairsDb, design->GetCrosshairType(), design);
    }
}

void CCrosshairController::EnableCrosshair(int id) {
    Init();
    SetCrossharActive(false);
    if (const auto found = crosshairsDb.find(id); found != crosshairsDb.end()) {
        CurrentActive = found->second;
        SetCrossharActive(true);
    }
    SetMinimumSpread(min);
}

std::optional<float> CCrosshairController::GetCrosshairSpread(int id) const {
    const auto found = crosshairsDb.find(id);
    return found == crosshairsDb.end() ? std::nullopt : std::optional(found->second->GetSpread());
}

float CCrosshairController::AddImpulse(float force) {
    targetSize = std::clamp(targetSize + force, 0.f, maxRecoil);
    return currentSize;
}

void CCrosshairController::SetCrossharActive(bool state) {
    if (CurrentActive) CurrentActive->SetActivaState(state);
}

void CCrosshairController::SetMinimumSpread(float spread) {
    min = spread;
    if (CurrentActive) CurrentActive->SetMinSpread(spread);
}

void CCrosshairController::OnPhysicsStep() {
    targetSize = Lerp(targetSize, min, Time::Delta() * decreseSpeed);
    currentSize = Lerp(currentSize, targetSize, Time::Delta() * increaseSpeed);
    if (CurrentActive) CurrentActive->UpdatePosition(currentSize);
}

}  // namespace KorvoEngine

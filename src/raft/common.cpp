/*
 * Gives the game's behaviours shared helpers for finding the player, aiming, turning, and
 * animating panels. PlayerTransform needs the BackpackSystem to have been created. ShowProgress is
 * a routine that its caller awaits, as the crafting panel does.
 */
#include "raft/common.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "raft/items/backpack_system.h"

namespace Raft {

using namespace Engine;

Transform& PlayerTransform() {
    return *BackpackSystem::instance->transform;
}

std::optional<RaycastHit> LookRay(const Camera& camera, float reach, int layers) {
    const Ray ray = camera.ViewportPointToRay({.5f, .5f});
    return Physics::Raycast(ray.origin, ray.direction, reach, {layers});
}

void TurnTowards(Transform& turned, Vector3 point, float factor) {
    turned.SetRotation(Slerp(turned.Rotation(), LookRotation(point - turned.Position()), factor));
}

void ScalePop(SceneObject& object, float delay) {
    // A pop still running from an earlier call would otherwise go on changing the scale.
    Tween::CancelAll(object);
    object.transform->SetLocalScale(Axis::zero);
    Tween::Scale(object, Axis::one, 1).SetEase(Ease::OutElastic).SetDelay(delay);
}

Routine ShowProgress(Ref<Text> text, std::string word) {
    const Ref<SceneObject> panel = text->transform->Parent()->object;
    panel->SetActive(true);
    for (int step = 0; step < 20; ++step) {
        // The random part stays within the 5 that each step adds, so the number never falls: step
        // 3 starts from 15.
        text->SetText(fmt::format("{}...{}%", word, Random::Range(0, 5) + 5 * step));
        co_await Wait(Random::Range(0.f, .1f));
    }
    text->SetText(word + "...100%!");
    co_await Wait(1);
    panel->SetActive(false);
}

}  // namespace Raft

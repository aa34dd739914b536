/*
 * Casts a ray through each new touch and stamps a decal where it hits, while an optional cutter
 * works in the background.
 */
#include "publisher/rewards/decal_testing.h"

#include <chrono>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Rewards {

using namespace Engine;

void DecalTesting::OnUpdate() {
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began) StampAt(touch.position);

    if (!cutter) return;
    // The future is never emptied with get(), so it stays valid and the work starts once. The
    // thread's copy of the pointer keeps the cutter alive.
    if (!cutting.valid()) cutting = std::async(std::launch::async, [work = cutter] { work->GetDecalRenderer(); });
    // A wait of zero only polls, so unfinished cutting doesn't hold up the frame.
    if (cutting.wait_for(std::chrono::seconds(0)) == std::future_status::ready) cutter->CreateDecal();
}

void DecalTesting::StampAt(Vector2 screenPoint) {
    const Ray ray = Ref(Camera::Main())->ScreenPointToRay(screenPoint);
    const auto hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit) return;
    transform->SetPositionAndRotation(hit->point, LookRotation(ray.direction));
    decalManager->AddDecal(*hit->collider->transform, hit->point, transform->Rotation(), material, size);
}

}  // namespace Rewards

/*
 * Finds what the camera looks at, shows the one button that fits it, and carries out the presses.
 * The look happens every fifth frame and is kept in `hitChest`, which the chest and seaweed
 * buttons use; eating and doors cast a fresh ray at the press. Things that are used up go through
 * `Consume`, which decides whether the reward is due.
 */
#include "raft/world/raycast_items.h"

#include "engine/render/camera.h"
#include "raft/items/backpack_system.h"
#include "raft/player/player_vitals.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/shop_system.h"

namespace Raft {

using namespace Engine;

namespace {

bool IsDoor(const SceneObject& object) {
    return object.name == "Door(Clone)";
}

}  // namespace

void RaycastItems::OnCreate() {
    mainCamera = object->Require<Camera>();
}

void RaycastItems::OnUpdate() {
    if (!IsEveryNthFrame(5)) return;
    hitChest = InView();
    ShowOnly(hitChest ? ButtonFor(*hitChest) : nullptr);
}

SceneObject* RaycastItems::InView() const {
    const auto hit = LookRay(*mainCamera, lookReach);
    return hit ? hit->object.Get() : nullptr;
}

SceneObject* RaycastItems::ButtonFor(const SceneObject& seen) const {
    // The collider doubles as the door's state: a trigger lets the player through, so the door is
    // open.
    if (IsDoor(seen)) return seen.Require<Collider>().IsTrigger() ? closeButton : doorButton;
    if (seen.tag == "Chest") return chestButton;
    if (seen.tag == "Seaweed") return seaweedBtn;
    if (seen.tag == "Cauldron") return cauldronBtn;
    if (seen.tag == "Workbench") return openWork;
    if (seen.tag == "Furnace") return openFur;
    if (seen.tag == "Banana") return eatButton;
    return nullptr;
}

void RaycastItems::ShowOnly(const SceneObject* button) {
    // A null `button` matches none of them and hides them all.
    for (SceneObject* each :
         {doorButton, closeButton, chestButton, seaweedBtn, cauldronBtn, openWork, openFur, eatButton})
        each->SetActive(each == button);
}

bool RaycastItems::Consume(SceneObject* thing, std::string_view tag) {
    ShowOnly(nullptr);
    // `hitChest` may by now hold something else than the button was shown for, hence the tag.
    if (!thing || !thing->IsActive() || thing->tag != tag) return false;
    thing->SetActive(false);  // It lasts to the end of the frame, in which a second finger might press.
    thing->Destroy();
    ExperienceController::instance->AddPoint();
    return true;
}

void RaycastItems::TakeChest() {
    if (Consume(hitChest, "Chest")) ShopSystem::instance->AddCoins(200);
}

void RaycastItems::TakeWeed() {
    if (Consume(hitChest, "Seaweed")) BackpackSystem::instance->AddItems(ItemType::SEAWEED, 1);
}

void RaycastItems::Eat() {
    if (Consume(InView(), "Banana")) PlayerVitals::instance->Nourish(.3f, .1f);
}

void RaycastItems::OpenCraft(Ref<SceneObject> panel) {
    panel->SetActive(true);
    ShowOnly(nullptr);
}

void RaycastItems::OpenDoor() {
    const SceneObject* door = InView();
    // A door that is still swinging blocks all others too, since `canOpen` is shared.
    if (canOpen && door && IsDoor(*door)) StartRoutine(SwingDoor(door->transform->Child(0)));
}

Routine RaycastItems::SwingDoor(Ref<Transform> leaf) {
    canOpen = false;
    auto& doorway = leaf->Parent()->object->Require<Collider>();
    // The way opens or closes at once, before the leaf has turned. The collider is not touched
    // after the first wait, when the door may be gone.
    doorway.SetTrigger(!doorway.IsTrigger());

    Quaternion from = noRotation, to = Euler(0, -90, 0);
    // The flag has already been flipped: a trigger now means opening, from 0 to -90 degrees, and
    // otherwise the leaf turns back.
    if (!doorway.IsTrigger()) std::swap(from, to);
    for (float t = 0; t <= 1 && leaf; t += Time::Delta()) {
        leaf->SetLocalRotation(Slerp(from, to, t));
        co_await NextFrame();
    }
    // The loop ends once `t` passes 1, usually without having drawn that pose, so the final angle
    // is set here.
    if (leaf) leaf->SetLocalRotation(to);
    // Reached even if the door was destroyed on its way, so other doors stay usable.
    canOpen = true;
}

}  // namespace Raft

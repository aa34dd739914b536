/*
 * Runs build mode, in which a ghost follows the camera's aim and Build turns it into a placed
 * object. StartPreviewBuilding sets the item, creates the ghost and swaps the buttons; OnUpdate
 * then moves the ghost by raycast, and PreviewObject tests whether its spot is free. A successful
 * Build records the object in placed, reports missions, ends the mode, removes the item and adds
 * experience. Demolish takes the entry out again.
 */
#include "raft/building/building.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "raft/items/backpack_system.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr float buildReach = 9;  // Metres.

// Build compares these with the name of the placed kind. The wall variants count toward one
// mission, and a name not listed reports none.
constexpr std::pair<std::string_view, int> missionsByName[] = {
    {"Floor", Mission::placeFloor},     {"Wall", Mission::placeWall},         {"wall_stone", Mission::placeWall},
    {"wall_metal", Mission::placeWall}, {"wall_diamond", Mission::placeWall}, {"Tree", Mission::plantTree},
};

constexpr std::string_view doorWalls[] = {"Door_Wall", "Door_wall_stone", "Door_wall_m", "Door_wall_d"};

}  // namespace

void PreviewObject::OnTriggerEnter(Collider& other) {
    if (other.object->Layer() == Layer::surface) col.emplace_back(other);
}

void PreviewObject::OnTriggerExit(Collider& other) {
    std::erase(col, &other);
}

void PreviewObject::OnUpdate() {
    if (IsEveryNthFrame(5)) Refresh();
}

void PreviewObject::Refresh() {
    // Once second is set, the last verdict and colour stay.
    if (second) return;
    std::erase(col, nullptr);  // A collider that is destroyed reports no exit.
    // The triggers report a move only in the next physics step, and a tap on the build button may come before it.
    const Bounds ghost = object->Require<Collider>().GetBounds();
    isBuildable =
        col.empty() && Physics::OverlapBox(ghost.Center(), ghost.Extents(), {Layers::Mask(Layer::surface)}).empty();
    object->GetComponentInChildren<Renderer>()->SetMaterial(isBuildable ? green : red);
}

void Building::StartPreviewBuilding(int i, int mask, int itemId) {
    itemType = BackpackSystem::instance->backpack.GetItemById(itemId)->itemType;
    ChangeCurrent(i, mask);
    SetBuilding(true);
}

void Building::ChangeCurrent(int cur, int mask) {
    layer = Layers::Mask(mask);
    currentObject = cur;
    if (currentPreview) currentPreview->object->Destroy();
    // The new ghost starts at the last position and rotation and stays there until a ray hits
    // something.
    currentPreview = Instantiate(objects.at(cur).preview, currentpos, Euler(currentRot)).transform;
}

void Building::SetBuilding(bool building) {
    isBuilding = building;
    // Each start and end of the mode goes back to snapping onto the object that is hit.
    isSecond = false;
    buttonCancel->SetActive(building);
    buildButton->SetActive(building);
    hookButton->SetActive(!building);
}

bool Building::HoldsItem() const {
    return BackpackSystem::instance->backpack.CountOf(itemType) > 0;
}

void Building::OnUpdate() {
    if (!isBuilding) return;
    // The item can leave the backpack while the ghost is up, so this is checked on every update.
    if (!HoldsItem()) return CancelBuild();

    const auto hit = Physics::Raycast(cam->Position(), cam->Forward(), buildReach, {layer});
    if (!hit) return;
    if (isSecond) {
        currentpos = GridPosition(hit->point);
    } else {
        // Here the ghost takes over the position of the object that was hit, not the point of
        // impact. The grid branch leaves the rotation as it last was.
        currentpos = hit->collider->transform->Position();
        currentRot = {0, hit->collider->object->tag == "North" ? 90 : 0, 0};
    }
    currentPreview->SetPositionAndRotation(currentpos, Euler(currentRot));
}

Vector3 Building::GridPosition(Vector3 point) const {
    // Rounds to the nearest cell of a grid shifted by one unit. With gridSize 2, an x of 6.4 gives
    // (6.4 - 1) / 2 = 2.7, rounds to 3 and becomes 3 * 2 + 1 = 7. gridSize must not be zero.
    const Vector3 cell = (point - Axis::one) / gridSize;
    return Vector3(RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)) * gridSize + Axis::one +
           Axis::up * offset;
}

void Building::Build() {
    if (!isBuilding) return;
    auto& ghost = currentPreview->object->Require<PreviewObject>();
    // The ghost refreshes itself on every fifth frame, so its flag may be out of date at the
    // moment of the tap.
    ghost.Refresh();
    if (!ghost.isBuildable) return;
    if (!HoldsItem()) return CancelBuild();

    Place(currentObject, currentpos, currentRot.y);
    for (const auto& [name, mission] : missionsByName)
        if (name == objects[currentObject].name) MissionManager::instance->MissionAction(mission);
    // Ends the mode but leaves itemType set, so the removal below still knows the item.
    CancelBuild();
    BackpackSystem::instance->RemoveItem(itemType);
    ExperienceController::instance->AddPoint();
}

void Building::CancelBuild() {
    if (currentPreview) currentPreview->object->Destroy();
    SetBuilding(false);
}

void Building::Place(int buildId, Vector3 position, float yaw) {
    const BuildObjects& kind = objects.at(buildId);
    SceneObject& built = Instantiate(kind.objectTemplate, position, Euler(0, yaw, 0));
    // The y of the quaternion is sin(yaw / 2), about 0.71 at 90 degrees and 0 at 0, so .6 tells
    // the two apart.
    const bool isTurned = built.transform->Rotation().y >= .6f;
    // Marks the first child for OnUpdate, which turns a ghost aimed at it by 90 degrees to match
    // the wall.
    if (isTurned && std::ranges::count(doorWalls, kind.name) > 0) built.transform->Child(0).object->tag = "North";
    placed.push_back({buildId, position, yaw, built});
}

void Building::Demolish(SceneObject& built) {
    // Done before Destroy, so that placed keeps no entry for a destroyed object.
    std::erase_if(placed, [&](const PlacedObject& entry) { return entry.object == &built; });
    built.Destroy();
}

}  // namespace Raft

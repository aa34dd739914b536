/*
 * Builds the scene behind the menu: sea, islands, a furnished raft, drifting boxes, and a shark
 * and gulls on carousels. Everything on the raft is its child, so one Afloat on the raft rocks the
 * whole homestead.
 */
#include "scenes/raft/scenery.h"
#include "scenes/raft/scenery/kit.h"

namespace Scenes::RaftScenery {
namespace {

using namespace Engine;

/// Rocks its object on the swell.
class Afloat : public Behaviour {
public:
    float heave = .05f;  ///< Metres.
    float roll = 5.f;    ///< Degrees.

    // Takes the pose that the object has at the start as its rest. Later moves from outside are
    // overwritten in each update, and of the starting angles only the yaw survives.
    void OnStart() override {
        rest = transform->LocalPosition();
        yaw = transform->LocalEulerAngles().y;
    }

    void OnUpdate() override {
        // One heave takes 2 pi / 1.2, about 5.2 seconds. Adding x puts objects that float at
        // different places out of step.
        const float phase = Time::Now() * 1.2f + rest.x;
        transform->SetLocalPosition(rest + Axis::up * (heave * std::sin(phase)));
        transform->SetLocalEulerAngles({roll * std::cos(phase), yaw, roll * std::sin(phase * .7f)});
    }

private:
    Vector3 rest{};
    float yaw = 0.f;
};

struct Furnishing {
    const char* model;
    Vector3 position;
    float yaw = 0.f;
};

// In the raft's space. Floors lie 3 m apart, so the walls of the room on the floor at (3, 3) stand
// at x or z of 1.5 and 4.5.
constexpr Furnishing homestead[] = {
    {"Pieces/FLOOR", {0, 0, 0}},
    {"Pieces/FLOOR", {3, 0, 0}},
    {"Pieces/FLOOR", {0, 0, 3}},
    {"Pieces/FLOOR", {3, 0, 3}},
    {"Pieces/FLOOR", {-3, 0, 3}},
    {"Pieces/DOOR_WALL", {3, 0, 1.5f}},
    {"Pieces/DOOR", {3, 0, 1.5f}},
    {"Pieces/WALL_WINDOW", {1.5f, 0, 3}, 90},
    {"Pieces/WALL", {4.5f, 0, 3}, 90},
    {"Pieces/WALL", {3, 0, 4.5f}},
    {"Pieces/WORKBENCH", {-3.4f, .5f, 3.7f}},
    {"Pieces/CHAIR", {1.2f, .5f, .2f}, 50},
    {"Props/LootChest", {3.6f, .1f, -.6f}, 25},
    {"Props/Box", {-2.3f, .44f, 2.3f}},
};

void BuildHomestead(SceneObject& raft) {
    for (const auto& [model, position, yaw] : homestead) Place(raft, model, position, yaw);
    // The opposite yaws turn the same pitch of 28 degrees into two slopes, at x 2.05 and 3.95, on
    // either side of the room's middle.
    for (const float side : {-1.f, 1.f}) {
        Place(raft, "Pieces/ROOF", {})
            .transform->SetLocal({3.f + side * .95f, 3.3f, 3.f}, Euler(28.f, side * 90.f, 0.f), {1.25f, 1.4f, .74f});
    }
    Place(raft, "Props/Rigging", {-.7f, 0.f, 3.4f}, 165.f, "Idle").transform->SetLocalScale(Vector3(1.25f));
    AddFlame(*Place(raft, "Pieces/BONFIRE", {-.2f, .25f, -.4f}).transform->FindDeep("Flame")->object);

    SceneObject& plant = Place(raft, "Pieces/PLANT", {4.1f, 0.f, .7f});
    plant.transform->SetLocalScale(Vector3(1.7f));
    Place(plant, "Props/Banana", {-.12f, 1.2f, -.12f});

    auto& afloat = raft.AddComponent<Afloat>();
    afloat.heave = .03f;
    afloat.roll = .4f;
}

}  // namespace

CameraPose BuildMenuBackdrop() {
    // Replaces the angle set by BuildSeascape. Atmosphere reads it anew in each frame; a pitch of
    // 38 degrees gives a sine of .62, which is full day.
    BuildSeascape().sun->SetEulerAngles({38.f, 35.f, 0.f});
    BuildIslands();

    SceneObject& backdrop = SceneObject::Create("Backdrop");
    BuildHomestead(backdrop.AddChild("Raft", {0.f, .08f, 0.f}));
    for (const Vector3 place : {Vector3(-4.2f, 0.f, -2.f), {-9.f, 0.f, 8.f}, {8.f, 0.f, 10.f}})
        Place(backdrop, "Props/Box", place, place.x * 30.f).AddComponent<Afloat>();
    Place(AddCarousel(backdrop, {0.f, -.42f, 2.5f}, 14.f, 65.f), "Creatures/Shark", {7.f, 0.f, 0.f}, 180.f, "Swim");
    // The start serves as angle and height: 200 gives 6.25 m and 250 gives 7.8 m. At equal speed
    // the gulls stay 50 degrees apart.
    for (const float start : {200.f, 250.f})
        Place(AddCarousel(backdrop, {0.f, start / 32.f, 6.f}, 22.f, start), "Creatures/Gull", {6.f, 0.f, 0.f}, 180.f,
              "Fly");
    return {{-4.6f, 2.7f, -10.f}, {4.f, 5.f, 0.f}};
}

}  // namespace Scenes::RaftScenery

/*
 * Builds the seascape and islands in a scene with just a camera, then checks by rays, paths and
 * render settings that finds lie open, goals can be walked to, and the look follows the sun and
 * the eye's height. The shared set-up runs two frames before the first query.
 */
#include <set>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "scenes/raft/scenery.h"
#include "support/app_test.h"

namespace Scenes::RaftScenery {
namespace {

using namespace Engine;

class RaftSceneryTest : public Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildScene([&] {
            eye = SceneObject::Create("Camera").AddComponent<Camera>().transform;
            seascape = BuildSeascape();
            layout = BuildIslands();
        });
        RunFrames(2);
    }

    // Needs ground below the point, as value() is taken unchecked.
    static float GroundBelow(Vector3 point) { return Physics::Raycast(point, Axis::down).value().point.y; }

    Transform* eye = nullptr;
    Seascape seascape;
    IslandLayout layout;
};

TEST_F(RaftSceneryTest, EveryFindLiesOpenOnTheGroundAndTheLaneOfTheBoxesIsClear) {
    std::vector<Vector3> places{layout.treasure, layout.key};
    for (const auto* group : {&layout.lootChests, &layout.seaweed, &layout.animals})
        places.insert(places.end(), group->begin(), group->end());
    std::set<int> kinds;
    for (const auto& [centre, kind] : layout.ores) {
        kinds.insert(kind);
        // An ore is listed by its centre, .45 above the ground it rests on.
        places.push_back(centre - Axis::up * .45f);
    }
    for (const Vector3 place : places)
        EXPECT_NEAR(GroundBelow(place + Axis::up * 8.f), place.y, .1f) << testing::PrintToString(place);
    EXPECT_THAT(kinds, testing::ElementsAre(14, 15, 16, 17, 18, 19, 20));

    for (float x = -10.f; x <= 10.f; x += 2.f)
        for (float z = -10.f; z <= 30.f; z += 2.f) ASSERT_LT(GroundBelow({x, 5.f, z}), -.5f) << x << ' ' << z;
}

TEST_F(RaftSceneryTest, AnimalsTreasureAndKeyCanBeReachedOnFootFromABeach) {
    std::vector<Vector3> goals = layout.animals;
    goals.insert(goals.end(), {layout.treasure, layout.key});
    for (const Vector3 goal : goals) {
        const Vector3 beach =
            *std::ranges::min_element(layout.lootChests, {}, [&](Vector3 chest) { return Distance(chest, goal); });
        const auto arrives = [&](const NavMesh* mesh) {
            // A path may stop short of the goal, so its last point has to lie within .5 of it. One
            // mesh that leads there is enough.
            const std::vector<Vector3> way = mesh->FindPath(beach, goal);
            return !way.empty() && Distance(way.back(), goal) < .5f;
        };
        EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<NavMesh>(), arrives)) << testing::PrintToString(goal);
    }
}

TEST_F(RaftSceneryTest, TheLookFollowsSunAndDiver) {
    const Renderer& bed = Scene::FindObject("Seabed/Depths")->Require<Renderer>();
    eye->SetPosition({0.f, 2.f, 0.f});
    RunFrames();
    EXPECT_FALSE(bed.IsEnabled());
    EXPECT_EQ(seascape.nightSky->blend, 0.f);
    const float daylight = RenderSettings::Current().ambient.r;

    eye->SetPosition({0.f, -2.f, 0.f});
    // Turns the light to shine upwards, which makes it night; the ambient light must then fall
    // below 60% of the value taken by day.
    seascape.sun->SetEulerAngles({-60.f, 0.f, 0.f});
    RunFrames();
    EXPECT_TRUE(bed.IsEnabled());
    EXPECT_EQ(seascape.daySky->blend, 1.f);
    EXPECT_LT(RenderSettings::Current().ambient.r, daylight * .6f);
}

}  // namespace
}  // namespace Scenes::RaftScenery

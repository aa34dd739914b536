/*
 * Sends a NavAgent over a sloping island and checks its way and where it halts. The fixture builds
 * slope, wall and animal within one BuildScene call, and the tests then set destinations and let
 * time pass. The ground's height is 0.2 * x, so the minimum height of -1 puts the shore at x = -5.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "support/app_test.h"
#include "support/block_terrain.h"

namespace Testing {
namespace {

using namespace Engine;

/// An island that rises from height -2 at x = -10 to 2 at x = 10, with a wall across its middle.
class Navigation : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildScene([this] {
            TriangleList slope;
            slope.AddQuad({-10, -2, -10}, {-10, -2, 10}, {10, 2, 10}, {10, 2, -10});
            SceneObject& island = *slope.MakeCollider().object;
            island.AddComponent<NavMesh>().settings.minHeight = -1;
            wall = island.AddChild("Wall", {3, 1, 0}).AddComponent<BoxCollider>();
            // The wall spans z from -5 to 5 on a slope from -10 to 10, so there is a way round at
            // both ends.
            wall->SetSize({1, 4, 10});

            SceneObject& animal = island.AddChild("Animal");
            animal.AddComponent<BoxCollider>().SetSize({1, 3, 1});
            agent = animal.AddComponent<NavAgent>();
        });
    }

    Vector3 Position() const { return agent->transform->Position(); }

    Ref<BoxCollider> wall;
    Ref<NavAgent> agent;
};

TEST_F(Navigation, AnAgentGoesRoundAWallOnTheGroundAndHaltsAtItsStoppingDistance) {
    const Vector3 goal(8, 1.6f, 0);
    agent->stoppingDistance = 2;
    for (int frame = 0; frame < 400; ++frame) {
        const Vector3 before = Position();
        // The destination is set anew on each frame, which must not hold the agent up.
        agent->SetDestination(goal);
        RunFrames();
        // Inside the box the closest point is the position itself, so walking through the wall
        // gives 0 and fails here.
        ASSERT_GT(Distance(wall->GetBounds().ClosestPoint(Position()), Position()), 0.25f);
        ASSERT_NEAR(Position().y, Position().x * 0.2f, 0.25f);
        ASSERT_LE(Length(WithY(Position() - before, 0)), agent->speed * frameTime + 1e-4f);
    }
    EXPECT_NEAR(Distance(Position(), goal), 2, 0.1f);
    EXPECT_LT(Angle(agent->transform->Forward(), WithY(goal - Position(), 0)), 5);
}

TEST_F(Navigation, AnAgentStopsResumesAndStaysOutOfTheSea) {
    agent->SetDestination({-25, -8, 0});
    RunFor(0.5f);
    agent->Stop();
    const Vector3 halted = Position();
    RunFor(1);
    EXPECT_EQ(Position(), halted);

    // No new destination is given: the agent goes on towards the old one and ends at the shore.
    agent->Resume();
    RunFor(5);
    EXPECT_NEAR(Position().x, -5, 1);
}

}  // namespace
}  // namespace Testing

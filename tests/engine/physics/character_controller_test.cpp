/*
 * Walks a player through small built worlds and checks where its feet end up, how fast it moved
 * and what it touched. Walker turns a heading into one Move per physics step and collects hits,
 * flags, the lowest horizontal speed and the airborne steps. Walk places a new player, attaches a
 * Walker and runs for the time given, after which a test may change the heading and run on. Where
 * no Walker is wanted, Place is used alone and Move is called directly.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "support/app_test.h"
#include "support/block_terrain.h"

namespace Testing {
namespace {

using namespace Engine;
using enum CollisionFlags;

constexpr float radius = 0.35f, halfHeight = 0.9f, speed = 4.3f, step = Time::physicsStep;
constexpr float near = 0.02f;

/// Drives the controller as a first-person player does.
struct Walker : Behaviour, ControllerHitListener {
    void OnPhysicsStep() override {
        auto& controller = object->Require<CharacterController>();
        fall = controller.IsGrounded() ? 0.f : fall - 19.6f * step;
        // A start at 7 m/s against a pull of 19.6 rises about 49 / 39.2 = 1.25 m, enough for one
        // block but not for two.
        if (controller.IsGrounded() && jumps) fall = 7.f;
        // Pressing down at 10 m/s keeps the walker on ramps and stairs going down: a slope of 45
        // degrees at 4.3 m/s already takes 4.3 m/s downwards.
        const bool sticks = controller.IsGrounded() && !jumps;
        // Move reports to OnControllerHit while it runs, so the old hits have to go before it, not
        // after.
        hits.clear();
        controller.Move(WithY(heading * speed, sticks ? -10.f : fall) * step);
        slowest = std::min(slowest, Length(WithY(controller.Velocity(), 0)));
        seen = seen | controller.Flags();
        airborneSteps += !controller.IsGrounded();
    }

    void OnControllerHit(const ControllerHit& hit) override { hits.push_back({hit.moveDirection, hit.normal}); }

    struct Hit {
        Vector3 direction, normal;
    };

    Vector3 heading{};
    bool jumps = false;
    float fall = 0;
    std::vector<Hit> hits;  ///< Of the last step.
    CollisionFlags seen = None;
    float slowest = speed;
    int airborneSteps = 0;
};

class Character : public AppTest {
protected:
    /// A floor at height 0 with boxes on it, as one mesh.
    static void BuildGround(std::initializer_list<Bounds> boxes = {}) {
        TriangleList triangles;
        triangles.AddBox({{-20, -1, -20}, {20, 0, 20}});
        for (const Bounds& box : boxes) triangles.AddBox(box);
        triangles.MakeCollider();
    }

    void Place(Vector3 feet) {
        // The old player goes at once, so that it does not stand in the way of the new one.
        if (controller) controller->object->DestroyNow();
        SceneObject& player = SceneObject::Create("Player");
        player.transform->SetPosition(feet + Axis::up * halfHeight);
        controller = player.AddComponent<CharacterController>();
        controller->SetRadius(radius);
        controller->SetHeight(2 * halfHeight);
        controller->stepOffset = 0.5f;
        controller->interpolate = false;
    }

    void Walk(Vector3 feet, Vector3 heading, float seconds, bool jumps = false) {
        Place(feet);
        // Sets the player down on ground up to 1 m below before the walker exists, so that its
        // first step starts grounded.
        controller->Move(Axis::down);
        walker = controller->object->AddComponent<Walker>();
        walker->heading = heading;
        walker->jumps = jumps;
        RunFor(seconds);
    }

    Vector3 Feet() const { return controller->transform->Position() - Axis::up * halfHeight; }

    Ref<CharacterController> controller;
    Ref<Walker> walker;
};

TEST_F(Character, CrossesSeamsOfFloorsAndWallsAtFullSpeedEvenFarFromTheOrigin) {
    // At 8000 m neighbouring floats are about 0.0005 m apart, so rounding weighs far more than at
    // the origin.
    for (const int far : {0, 8000}) {
        BuildBlocks({far, 0, far}, {4, 1, 4}, [&](glm::ivec3 cell) { return cell.y < 2 || cell.z == far; });
        const Vector3 corner(far, 2, far);
        for (const Vector3 heading : {Axis::right, Normalized(Vector3(1, 0, 1)), Normalized(Vector3(3, 0, 1))}) {
            Walk(corner + Vector3(2, 0, 10), heading, 7);
            EXPECT_NEAR(walker->slowest, speed, 0.01f);
            EXPECT_EQ(walker->seen, Below);
            EXPECT_EQ(walker->airborneSteps, 0);
        }
        for (const float lean : {0.005f, 0.1f, 1.f}) {
            const Vector3 heading = Normalized(Vector3(1, 0, -lean));
            // The wall's face is 1 m from the corner, so the radius of 0.35 leaves a gap of 0.02.
            // The speed along the wall must remain: about 3.04 m/s at a lean of 1.
            Walk(corner + Vector3(2, 0, 1.37f), heading, 7);
            EXPECT_GT(walker->slowest, speed * heading.x - 0.02f) << lean;
            EXPECT_NEAR(Feet().y, 2, near);
        }
    }
}

TEST_F(Character, AWallStopsItAndEachSweepReportsItsOwnDirection) {
    BuildGround({{{2, 0, -5}, {3, 1, 5}}});
    Walk({0, 0, 0}, Axis::right, 1);
    EXPECT_THAT(Feet(), IsNear(Vector3(2 - radius, 0, 0), near));
    EXPECT_EQ(controller->Flags(), Sides | Below);
    EXPECT_EQ(controller->Velocity(), Axis::zero);
    // The step sweeps sideways and then down, and each hit names the direction of its own sweep
    // instead of the whole movement.
    ASSERT_EQ(walker->hits.size(), 2u);
    EXPECT_EQ(walker->hits[0].direction, Axis::right);
    EXPECT_THAT(walker->hits[0].normal, IsNear(Axis::left, 0.005f));
    EXPECT_EQ(walker->hits[1].direction, Axis::down);
    EXPECT_THAT(walker->hits[1].normal, IsNear(Axis::up, 0.005f));
}

TEST_F(Character, ABlockInTheWayAlwaysShowsAnUprightFaceAndSideBySideRampsAreOneSlope) {
    // The ledge at x = 5 is a whole block high, twice the step offset, so it acts as a wall.
    BuildBlocks({0, 0, 0}, {1, 1, 4}, [](glm::ivec3 cell) { return cell.y < (cell.x < 5 ? 1 : 2); });
    for (float yaw = 20; yaw < 160; yaw += 9) {
        const Vector3 heading = Euler(0, yaw, 0) * Axis::forward;
        Walk({4.6f, 1, 20}, heading, 0.2f);
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames();
            ASSERT_EQ(controller->Flags(), Sides | Below);
            ASSERT_THAT(walker->hits.at(0).normal, IsNear(Axis::left, 0.01f)) << yaw;
        }
    }

    // Wedge blocks on a staircase of cubes, hidden faces and all.
    TriangleList wedges;
    for (float x = 0; x < 12; ++x) {
        for (float z = 0; z < 12; ++z) {
            wedges.AddQuad({x, x, z}, {x, x, z + 1}, {x + 1, x + 1, z + 1}, {x + 1, x + 1, z});
            // The last corner repeats the first, which makes this side a triangle.
            wedges.AddQuad({x, x, z}, {x + 1, x + 1, z}, {x + 1, x, z}, {x, x, z});
            wedges.AddBox({{x, x - 1, z}, {x + 1, x, z + 1}});
        }
    }
    wedges.MakeCollider({20, 0, 0});
    for (const Vector3 heading :
         {Axis::right, Axis::forward, Normalized(Vector3(1, 0, 2)), Normalized(Vector3(-1, 0, 2))}) {
        // 1.4 s at 4.3 m/s are 6 m, so the climb from x = 25 stays on the wedges, which end at 32.
        Walk({25, 5.3f, 1}, heading, 1.4f);
        EXPECT_NEAR(walker->slowest, speed, 0.05f);
        EXPECT_EQ(walker->seen, Below);
        EXPECT_EQ(walker->airborneSteps, 0);
    }
}

TEST_F(Character, WalksUpAndDownARampOf45DegreesButNotUpASteeperOne) {
    BuildGround({{{5, 0, -2}, {15, 4, 2}}});
    TriangleList ramps;
    ramps.AddQuad({1, 0, -2}, {1, 0, 2}, {5, 4, 2}, {5, 4, -2});
    // This ramp rises 4 m over 2 m, about 63 degrees.
    ramps.AddQuad({1, 0, 8}, {1, 0, 12}, {3, 4, 12}, {3, 4, 8});
    ramps.MakeCollider();

    Walk({0, 0, 0}, Axis::right, 2);
    EXPECT_NEAR(Feet().y, 4, near);
    EXPECT_NEAR(walker->slowest, speed, 0.01f);
    walker->heading = Axis::left;
    RunFor(2.2f);
    EXPECT_NEAR(Feet().y, 0, near);
    EXPECT_EQ(walker->seen, Below);
    EXPECT_EQ(walker->airborneSteps, 0);

    Walk({3, 2.2f, 0}, Axis::zero, 1);
    EXPECT_NEAR(Feet().x, 3, 1e-3f) << "it must not creep down a ramp";

    Walk({0, 0, 10}, Axis::right, 2, true);
    walker->jumps = false;
    RunFor(1);
    EXPECT_NEAR(Feet().y, 0, near);
}

TEST_F(Character, TakesStairsAtAnyPaceAndKeepsToThemOnTheWayDown) {
    // With the box collider that starts at x = 2 there are three steps of 0.5 m each, exactly the
    // step offset.
    BuildGround({{{1, 0, -9}, {30, 0.5f, 9}}, {{1.5f, 0, -9}, {30, 1, 9}}});
    auto& topStep = SceneObject::Create("Step").AddComponent<BoxCollider>();
    topStep.SetCenter({12, 1, 0});
    topStep.SetSize({20, 1, 18});

    for (const Vector3 heading : {Axis::right, Axis::right * 0.2f, Normalized(Vector3(1, 0, 1))}) {
        // Dividing by heading.x makes each walk cover 4.3 m along x whatever the pace: the slow
        // one takes 5 s.
        Walk({0, 0, 0}, heading, 1 / heading.x);
        EXPECT_NEAR(Feet().y, 1.5f, near);
        walker->heading = -heading;
        RunFor(1 / heading.x);
        EXPECT_THAT(Feet(), IsNear(Axis::zero, 0.5f));
        EXPECT_NEAR(walker->slowest, speed * Length(heading), 0.3f);
        EXPECT_EQ(walker->airborneSteps, 0);
    }
}

TEST_F(Character, JumpsOntoOneBlockButNotTwo) {
    BuildGround({{{1, 0, -5}, {3, 1, 5}}, {{3, 0, -5}, {6, 3, 5}}});
    Walk({0, 0, 0}, Axis::right, 4, true);
    walker->jumps = false;
    RunFor(1);
    // The second wall stands 2 m above the first block, more than the jump of 1.25 m and the step
    // offset of 0.5 m together.
    EXPECT_THAT(Feet(), IsNear(Vector3(3 - radius, 1, 0), near));
}

TEST_F(Character, PassesADoorwayOneWideAndTwoHighAndBumpsItsHeadThere) {
    BuildGround({{{2, 0, -5}, {6, 3, -0.5f}},
                 {{2, 0, 0.5f}, {6, 3, 5}},
                 {{2, 2, -0.5f}, {6, 3, 0.5f}},
                 {{2, 0, -0.5f}, {2.2f, 0.1f, 0.5f}}});
    // At z = 0.3 the body reaches to 0.65, past the doorway's edge at 0.5, so it has to slide
    // round the corner to get in.
    Walk({0, 0, 0.3f}, Axis::right, 1);
    EXPECT_GT(Feet().x, 3.8f);
    EXPECT_FALSE(HasFlag(walker->seen, Above));

    // Only the walker's own step clears the hits, and the Move below is made outside it.
    walker->hits.clear();
    EXPECT_EQ(controller->Move(Axis::up), Above);
    EXPECT_NEAR(Feet().y, 0.2f, near);
    EXPECT_EQ(walker->hits.at(0).direction, Axis::up);
}

TEST_F(Character, DropsIntoAShaftThatItStandsMostlyOver) {
    BuildBlocks({0, 0, 0}, {1, 1, 1}, [](glm::ivec3 c) { return c.y < (c.x == 5 && c.z == 5 ? 1 : 4); });
    // The body reaches 0.05 m over the rim on two sides, so it must slip in rather than rest on
    // the edge.
    Walk({5.3f, 4, 5.7f}, Axis::zero, 1.5f);
    EXPECT_NEAR(Feet().y, 1, near);
}

TEST_F(Character, NeverFallsThroughAndRisesOutOfGroundThatItStartsIn) {
    BuildBlocks({0, 0, 0}, {2, 1, 2}, [](glm::ivec3 cell) { return cell.y < 2; });
    auto& fullChunk = SceneObject::Create("Full").AddComponent<BoxCollider>();
    fullChunk.SetCenter({35, -3, 5});
    fullChunk.SetSize(Vector3(10));

    for (const Vector3 feet :
         {Vector3(10, 30.3f, 10), {10, 2, 10}, {9.9f, 1.1f, 10.1f}, {4.5f, 0.6f, 4.2f}, {31, -6, 5}}) {
        Place(feet);
        for (int i = 0; i < 40; ++i) controller->Move(Axis::down * 50.f * step);
        // The starts lie high above, on and inside the ground, the deepest 8 m down, yet each ends
        // at height 2 without moving sideways, though it is pushed down all the time.
        EXPECT_THAT(Feet(), IsNear(WithY(feet, 2), near));
        EXPECT_TRUE(controller->IsGrounded());
    }
}

TEST_F(Character, RoamsRoughCavesWithoutEverEnteringABlock) {
    const auto isSolid = [](glm::ivec3 c) {
        const bool isRim = c.y == 0 || c.y == 9 || c.x % 19 == 0 || c.z % 19 == 0;
        // Unsigned arithmetic wraps around, so the mix gives the same caves on each run. The plane
        // x = 9 gets no random blocks, which leaves the start free.
        return isRim || (c.x != 9 && (c.x * 73u + c.y * 151u + c.z * 263u) * 2654435761u % 100 < 18);
    };
    BuildBlocks({0, 0, 0}, {2, 1, 2}, isSolid);
    Walk({9.5f, 1, 9.5f}, Axis::zero, 0);
    float travelled = 0;
    for (int leg = 0; leg < 400; ++leg) {
        const Vector3 before = Feet();
        walker->heading = Euler(0, leg % 2 ? Random::Range(0.f, 360.f) : 45.f * Random::Range(0, 8), 0) * Axis::forward;
        walker->jumps = leg % 3 == 0;
        for (int frame = 0; frame < 25; ++frame) {
            RunFrames();
            for (const float height : {radius, halfHeight, 2 * halfHeight - radius}) {
                const Vector3 spine = Feet() + Axis::up * height;
                // The cell test finds a spine deep inside a block, where a sphere might touch none
                // of the mesh's faces.
                ASSERT_FALSE(isSolid(glm::floor(spine)) ||
                             Physics::CheckSphere(spine, radius, {Layers::Mask(Layers::Number("Chunk"))}))
                    << leg;
            }
        }
        travelled += Distance(before, Feet());
    }
    // A player that is stuck would never enter a block either, so it must also have covered
    // ground.
    EXPECT_GT(travelled, 250);
}

TEST_F(Character, IsShownMovingEvenlyOnEveryFrameAndCanStillBeTeleported) {
    BuildGround();
    Walk({0, 0, 0}, Axis::right, 0);
    controller->interpolate = true;
    RunFor(0.2f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Feet().x;
        RunFrames();
        EXPECT_NEAR(Feet().x - before, speed * frameTime, 1e-3f);
    }
    controller->transform->SetPosition({-10, halfHeight, 5});
    RunFrames();
    // The tolerance leaves room for what the player walks in the frame after the teleport.
    EXPECT_THAT(Feet(), IsNear(Vector3(-10, 0, 5), 0.1f));
}

}  // namespace
}  // namespace Testing

/*
 * Runs emitters for a set time or number of frames and compares their living particles with counts
 * and positions that can be worked out by hand. Each test sets the fields its sums need and leaves
 * the rest at their defaults. Two tests fix frameTime at 1/16, which a float holds exactly, so
 * that positions can be compared without a tolerance. The last test drives two emitters alike and
 * takes one as the measure of the other.
 */
#include "engine/render/particle_system.h"

#include "support/app_test.h"

namespace Engine {
namespace {

using Particles = Testing::AppTest;

TEST_F(Particles, ABurstFallsAndEndsAndCanBePlayedAgain) {
    SceneObject& object = SceneObject::Create("Debris");
    auto& debris = object.AddComponent<ParticleSystem>();
    debris.loop = false;
    debris.rate = 0;
    // The burst asks for 30, but maxParticles holds it to the 20 expected below.
    debris.burst = 30;
    debris.maxParticles = 20;
    debris.speed = 0;
    debris.acceleration = {0, -8, 0};
    debris.fadeOut = 1;
    RunFor(.5f);
    ASSERT_EQ(debris.Particles().size(), 20u);
    // From rest under -8 for half a second: -8 * .5 * .5 / 2 = -1.
    EXPECT_NEAR(debris.Particles()[0].position.y, -1, .1f);
    EXPECT_NEAR(debris.CurrentColor(debris.Particles()[0]).a, .5f, .05f);
    RunFor(.7f);
    EXPECT_FALSE(debris.IsPlaying());

    // Nothing pushes along x, so a replayed particle is at exactly 9 if it was born at the
    // emitter's new place.
    object.transform->SetPosition({9, 0, 0});
    debris.Play();
    RunFrames();
    ASSERT_EQ(debris.Particles().size(), 20u);
    EXPECT_EQ(debris.Particles()[0].position.x, 9);
}

TEST_F(Particles, SimulatingByHandLeavesTheFamilyPaused) {
    SceneObject& object = SceneObject::Create("Rain");
    auto& rain = object.AddComponent<ParticleSystem>();
    auto& mist = object.AddChild("Mist").AddComponent<ParticleSystem>();
    rain.rate = 100;
    rain.intensity = .5f;
    // 100 a second at half intensity for .5 s gives 25, and the child runs along at its default
    // rate. The two seconds after must add nothing.
    rain.Simulate(.5f);
    RunFor(2);
    EXPECT_NEAR(rain.Particles().size(), 25, 1);
    EXPECT_NEAR(mist.Particles().size(), 5, 1);

    // The false arguments leave the child out and keep the particles that are there: 25 + 50 * .3
    // = 40.
    rain.Simulate(.3f, false, false);
    EXPECT_NEAR(rain.Particles().size(), 40, 1);
    EXPECT_NEAR(mist.Particles().size(), 5, 1);

    // Stop ends the emission but not the particles, so the system counts as playing until they
    // have died. It also lets time run again after the pause.
    rain.Stop();
    RunFor(.2f);
    EXPECT_TRUE(rain.IsPlaying());
    RunFor(1);
    EXPECT_FALSE(rain.IsPlaying() || mist.IsPlaying());
}

TEST_F(Particles, MoveFromTheStepOfTheirBirthAndDieInAnObstacleWithoutReordering) {
    frameTime = 1.f / 16;
    SceneObject& object = SceneObject::Create("Sparks");
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.loop = false;
    sparks.rate = 0;
    sparks.burst = 1;
    sparks.shape = EmitterShape::Box;
    sparks.boxSize = Vector3(0.f);
    sparks.direction = Axis::right;
    sparks.lifetime = 10;
    // With speed 1 from the origin, 8/16 is not yet inside the obstacle and 9/16 is.
    sparks.isObstacle = [](Vector3 position) { return position.x > 0.5f; };
    const auto xs = [&] {
        std::vector<float> found;
        for (const Particle& particle : sparks.Particles()) found.push_back(particle.position.x);
        return found;
    };

    RunFrames(1);
    EXPECT_THAT(xs(), testing::ElementsAre(1.f / 16));
    sparks.Emit(1);
    RunFrames(2);
    sparks.Emit(1);
    RunFrames(6);
    // The ages are 9, 8 and 6 frames. The first is already past .5 but still listed, because the
    // obstacle is tested where a step begins, before the move.
    EXPECT_THAT(xs(), testing::ElementsAre(9.f / 16, 8.f / 16, 6.f / 16));
    // The first is now beyond the wall, and goes; the others keep their order and move on.
    RunFrames(1);
    EXPECT_THAT(xs(), testing::ElementsAre(9.f / 16, 7.f / 16));
}

TEST_F(Particles, AnObstacleTestInBulkIsAskedAboutTheLivingInOrderAndStopsTheSameParticles) {
    frameTime = 1.f / 16;
    // The return type is written out because a deduced one would be a copy instead of a reference.
    const auto sparks = [](const char* name) -> ParticleSystem& {
        auto& system = SceneObject::Create(name).AddComponent<ParticleSystem>();
        system.loop = false;
        system.rate = 0;
        system.shape = EmitterShape::Box;
        system.boxSize = Vector3(0.f);
        system.direction = Axis::right;
        system.lifetime = .45f;
        return system;
    };
    float wall = .3f;
    const auto beyondTheWall = [&](Vector3 position) { return position.x > wall; };
    ParticleSystem& single = sparks("Single");
    single.isObstacle = beyondTheWall;
    ParticleSystem& bulk = sparks("Bulk");
    bulk.isObstacle = [](Vector3) { return true; };  // Not asked while there is a test in bulk.
    int questions = 0;
    bulk.findObstacles = [&](std::span<const Vector3> points, std::span<bool> inside) {
        // Expired particles can still be in the list at this moment. They must not be asked about,
        // or the answers would shift to the wrong particles.
        std::vector<Vector3> living;
        for (const Particle& particle : bulk.Particles())
            if (particle.remainingLifetime > 0.f) living.push_back(particle.position);
        EXPECT_THAT(points, testing::ElementsAreArray(living));
        ASSERT_EQ(inside.size(), points.size());
        for (std::size_t index = 0; index < points.size(); ++index) inside[index] = beyondTheWall(points[index]);
        ++questions;
    };
    const auto xs = [](const ParticleSystem& system) {
        std::vector<float> found;
        for (const Particle& particle : system.Particles()) found.push_back(particle.position.x);
        return found;
    };

    // Some reach the wall, and once it has gone, others live out their time.
    for (const auto& [wait, wallAt] :
         {std::pair(1, .3f), {2, .3f}, {1, .3f}, {3, .3f}, {2, 9.f}, {1, 9.f}, {12, 9.f}}) {
        // The walls are captured by reference, so both systems see the change. A particle passes
        // .3 after 5 frames (5/16 = .3125) and lives .45 s, about 7 frames, so none reaches 9, and
        // the last 12 frames empty both systems.
        wall = wallAt;
        for (ParticleSystem* system : {&single, &bulk}) system->Emit(wait);
        RunFrames(wait);
        ASSERT_EQ(xs(bulk), xs(single)) << "after " << questions << " questions";
    }
    EXPECT_GT(questions, 10);
    EXPECT_TRUE(bulk.Particles().empty());
}

}  // namespace
}  // namespace Engine

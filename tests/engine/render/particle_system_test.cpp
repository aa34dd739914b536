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
    debris.burst = 30;
    debris.maxParticles = 20;
    debris.speed = 0;
    debris.acceleration = {0, -8, 0};
    debris.fadeOut = 1;
    RunFor(.5f);
    ASSERT_EQ(debris.Particles().size(), 20u);
    EXPECT_NEAR(debris.Particles()[0].position.y, -1, .1f);
    EXPECT_NEAR(debris.CurrentColor(debris.Particles()[0]).a, .5f, .05f);
    RunFor(.7f);
    EXPECT_FALSE(debris.IsPlaying());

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
    rain.Simulate(.5f);
    RunFor(2);
    EXPECT_NEAR(rain.Particles().size(), 25, 1);
    EXPECT_NEAR(mist.Particles().size(), 5, 1);

    rain.Simulate(.3f, false, false);
    EXPECT_NEAR(rain.Particles().size(), 40, 1);
    EXPECT_NEAR(mist.Particles().size(), 5, 1);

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
    EXPECT_THAT(xs(), testing::ElementsAre(9.f / 16, 8.f / 16, 6.f / 16));
    // The first is now beyond the wall, and goes; the others keep their order and move on.
    RunFrames(1);
    EXPECT_THAT(xs(), testing::ElementsAre(9.f / 16, 7.f / 16));
}

}  // namespace
}  // namespace Engine

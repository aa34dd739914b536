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

}  // namespace
}  // namespace Engine

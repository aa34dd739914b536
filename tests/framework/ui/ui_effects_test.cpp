/*
 * Runs the visual effects of the UI in small scenes and judges them by what a player would see,
 * such as captured pixels, scales, positions and angles. Apart from the animator test, each test
 * sets up its objects, lets time pass with RunFor or RunFrames and then reads the state. The
 * durations are therefore part of what is checked, and changing the speed of an effect means
 * changing them too.
 */
#include "framework/ui/ui_effects.h"

#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "framework/ui/animation_behaviours.h"
#include "framework/ui/model_rotator.h"
#include "framework/ui/scale_animation.h"
#include "framework/ui/scene_fade.h"
#include "framework/ui/ui_particles.h"
#include "scenes/widgets/widgets.h"
#include "support/app_test.h"

namespace KorvoEngine {
namespace {

using namespace Engine;
using namespace Scenes::Widgets;

class UiEffects : public Testing::AppTest {
protected:
    // Draws before it captures, so that the pixel shows the present state and not an older
    // picture.
    Color PixelAt(int x, int y) {
        TheApp().Draw();
        return Graphics::CaptureScreen()->GetPixel(x, y);
    }
};

TEST_F(UiEffects, TheFadeCoversTheScreenOnlyWhileActiveAndLoadsItsSceneAtTheEnd) {
    // Both scenes are the same plain white, so a dark pixel comes from the fade and not from the
    // change of scene.
    Scene::Register({"Next", [] { MakeCanvas("Canvas").Solid("White", Color::white); }});
    BuildScene([] { MakeCanvas("Canvas").Solid("White", Color::white); });
    const Ref<CSceneFadeOutSingleton> fade = CSceneFadeOutSingleton::Instance();
    RunFrames();
    EXPECT_EQ(PixelAt(5, 5).r, 1);

    std::string steps;
    // The scene is named before the fade starts and is loaded by the time it ends. The second
    // callback runs first, hence "clear black" although the one for "black" is passed first.
    fade->LoadSceneInEnd("Next");
    fade->StartSceneNewChapter([&] { steps += "black"; }, [&] { steps += "clear "; });
    RunFor(0.2f);
    EXPECT_NEAR(PixelAt(5, 5).r, 0.5f, 0.1f);
    RunFor(0.8f);
    EXPECT_EQ(steps, "clear black");
    EXPECT_EQ(Scene::Name(), "Next");
    // The new scene is white, yet the screen is black: the fade outlives the load and keeps
    // covering the screen.
    EXPECT_EQ(PixelAt(5, 5).r, 0);

    fade->StartScenePlay([] { FAIL(); });
    RunFor(0.1f);
    // Reset has to drop the callback as well as the darkness. The second that follows gives a
    // callback that is still pending the time to fail the test.
    fade->Reset();
    RunFor(1);
    EXPECT_EQ(PixelAt(5, 5).r, 1);
}

TEST_F(UiEffects, APulseRunsItsCountAndEndsAtRest) {
    auto& pulse = SceneObject::Create("Hint").AddComponent<CScaleAnimationComponent>();
    // Scale and count are set after AddComponent and still take effect, so the pulse must not fix
    // them on creation. The odd rest scale of 0.5 shows that it returns to where it began and not
    // to 1.
    pulse.transform->SetLocalScale(Vector3(0.5f));
    pulse.counter = 2;
    RunFor(3);
    EXPECT_NEAR(pulse.transform->LocalScale().x, 2, 0.15f);
    RunFor(2);
    EXPECT_FALSE(pulse.ActivatedPulse());
    EXPECT_EQ(pulse.transform->LocalScale(), Vector3(0.5f));

    // A count of -1 pulses without end: 10.5 seconds is more than twice the time in which the two
    // pulses above were over.
    pulse.StartPulse(-1);
    RunFor(10.5f);
    EXPECT_TRUE(pulse.ActivatedPulse());
    pulse.StopPulseInstant();
    RunFor(0.2f);
    EXPECT_EQ(pulse.transform->LocalScale(), Vector3(0.5f));
}

TEST_F(UiEffects, StateBehavioursSetTheirParameters) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle");
    controller->AddState("Attack")
        .AddBehaviour(AnimationPlayRandom("Variant", 3, true))
        .AddBehaviour(CAnimationIsPlaying("Busy"));
    auto& animator = SceneObject::Create("Actor").AddComponent<Animator>();
    animator.SetController(controller);
    // Twenty rounds make a chance pass unlikely: a free draw among three values would go without a
    // repeat about once in 3300 runs, as (2/3)^20 is 0.0003. The first round compares with the
    // value the parameter had before any draw.
    for (int round = 0; round < 20; ++round) {
        const int last = animator.GetInteger("Variant");
        animator.Play("Attack");
        EXPECT_NE(animator.GetInteger("Variant"), last);
        EXPECT_TRUE(animator.GetBool("Busy"));
        animator.Play("Idle");
        EXPECT_FALSE(animator.GetBool("Busy"));
    }
}

TEST_F(UiEffects, ParticlesAreDrawnInTheUiAndMoveWhileTheGameStands) {
    Ref<CUIParticles> orphan;
    BuildScene([&] {
        const Node canvas = MakeCanvas("Canvas");
        canvas.Solid("Night", Color::black);
        // This one has no ParticleSystem beside it and is expected to end up disabled.
        orphan = canvas.Group("Orphan").Add<CUIParticles>();
        const Node emitter = canvas.Group("Sparks", Sized(10, 10));
        auto& sparks = emitter.Add<ParticleSystem>();
        sparks.shape = EmitterShape::Box;
        // No rate, a burst of one and no loop leave a single particle to look for. Its lifetime of
        // 5 outlasts the run of one second.
        sparks.rate = 0;
        sparks.burst = 1;
        sparks.loop = false;
        sparks.lifetime = 5;
        sparks.speed = 100;
        sparks.size = 40;
        sparks.color = Color::red;
        emitter.Add<CUIParticles>();
    });
    // With the time scale at 0, only a clock that ignores the scale can move the particle. At
    // speed 100 it goes from 360 to 460 in one second, and with a size of 40 it has then left the
    // centre, which is black again.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(PixelAt(640, 460), Color::red);
    EXPECT_EQ(PixelAt(640, 360), Color::black);
    EXPECT_FALSE(orphan->IsEnabled());
}

TEST_F(UiEffects, CoinsFlyToTheirTargetAndThePoolGrowsOnlyWhenItMust) {
    CUIEffects* effects = nullptr;
    Node holder;
    BuildScene([&] {
        const Node canvas = MakeCanvas("Canvas");
        holder = canvas.Group("Coins");
        effects = &canvas.Add<CUIEffects>();
        effects->playTweenParticles = true;
        effects->particleTypes = {{
            .sourceImageToPool = {"Coin", [](SceneObject& root) { Node(root).Itself().Picture("", Icon::coin, {}); }},
            .localPoolSize = 3,
            .fromPosition = canvas.Group("Chest", Sized(10, 10)),
            .toPosition = canvas.Group("Purse", TopRight(0, 0, 80, 80)),
            .particlesHolder = holder,
            .tweenEffect = CUIEffects::Effect::tweenExplosionThanStraight,
        }};
    });
    // Landed coins stay in the holder as inactive children, so this counts just those in flight.
    const auto flying = [&] { return holder.object->GetComponentsInChildren<Image>().size(); };
    effects->CallParticleEffect();
    RunFor(0.3f);
    // The first three coins are still out at this point, so the pool of 3 has to grow to 6.
    effects->CallParticleEffect();
    RunFor(0.3f);
    EXPECT_EQ(flying(), 6u);
    const Transform& coin = holder.object->transform->Child(0);
    EXPECT_TRUE(RunUntil([&] { return Distance(Vector2(coin.Position()), UiPosition("Purse")) < 10; }, 2));
    RunFor(2);
    EXPECT_EQ(flying(), 0u);

    effects->CallParticleEffect();
    RunFor(0.3f);
    EXPECT_EQ(flying(), 3u);
    // After the landing, three of the six coins are used again and no seventh is made.
    EXPECT_EQ(holder.object->transform->ChildCount(), 6);
}

TEST_F(UiEffects, AModelFollowsTheFingerAndAFlingSettlesAtItsOwnSpeed) {
    // One frame lasts one physics step, so frames and steps count alike in turnIn.
    frameTime = Time::physicsStep;
    CModelRotator* rotator = nullptr;
    BuildScene([&] {
        const Node area = MakeCanvas("Canvas").TouchArea("Area");
        area.Add<EventTrigger>();
        rotator = &area.Add<CModelRotator>();
        rotator->objectToRotate = SceneObject::Create("Model");
        rotator->smoothMoving = true;
    });
    const auto turnIn = [&](int steps) {
        const Transform& model = *rotator->objectToRotate->transform;
        const float before = model.EulerAngles().y;
        RunFrames(steps);
        // DeltaAngle gives the shortest signed turn, so passing 0 degrees does no harm, but a turn
        // of more than 180 degrees in one call would be misread.
        return DeltaAngle(before, model.EulerAngles().y);
    };
    PressFinger({600, 300});
    MoveFinger({400, 300});
    // A drag of 200 pixels to the left gives 20 degrees. The fling below goes to the right, so its
    // sign is negative.
    EXPECT_NEAR(turnIn(5), 20, 0.01f);

    MoveFinger({700, 300});
    LiftFinger();
    EXPECT_NEAR(turnIn(1), -9.8f, 0.3f);
    RunFor(1.5f);
    EXPECT_FALSE(rotator->HasAnyAxisValue());

    rotator->StartAutoRotateAxis1(2);
    TapAt({600, 300});
    RunFor(0.5f);
    // Ten steps of 4 degrees make 40, and the tolerance leaves room for one step more or less. The
    // tap before must not stop the automatic turning.
    EXPECT_NEAR(turnIn(10), 40, 4.1f);
}

}  // namespace
}  // namespace KorvoEngine

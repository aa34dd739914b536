#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "support/app_driver.h"

namespace {

using namespace Engine;

/// Every clip of the model as a state, each reached by its trigger with a short fade, as the creatures have them.
std::shared_ptr<const AnimatorController> ControllerOf(const Model& model) {
    auto controller = std::make_shared<AnimatorController>();
    for (const auto& clip : model.clips) {
        controller->AddState(clip->name, clip);
        controller->AnyStateTo(clip->name).OnTrigger(clip->name).Fade(0.15f);
    }
    return controller;
}

/// A crowd of 60 creatures of every kind, walking about and changing clips now and then, never drawn: what the
/// animators cost, with the moves of their roots before them and the reading of their world poses after them.
void AnimatedCrowd(benchmark::State& state) {
    constexpr int count = 60, framesPerChange = 45;
    constexpr std::array kinds{"Bear",      "Camel",          "Chicken",   "Cow",          "Doe",
                               "FingerDog", "Horse",          "Pig",       "Sheep",        "Skeleton",
                               "Zombie",    "ZombieBasicPro", "ZombieBee", "ZombieFatBoy", "ZombieSpider"};
    Testing::AppDriver driver;
    driver.drawInterval = INT32_MAX;
    driver.StartApp();

    struct Creature {
        Ref<Transform> root;
        Ref<Animator> animator;
        std::shared_ptr<const Model> model;
        std::vector<MeshRenderer*> renderers;
    };
    std::vector<Creature> crowd;
    driver.BuildScene([&] {
        for (int i = 0; i < count; ++i) {
            const auto model = Resources::Load<Model>(std::string("Models/Creatures/") + kinds[i % kinds.size()]);
            SceneObject& root = SceneObject::Create("Creature");
            root.transform->SetLocalPosition({static_cast<float>(i % 8) * 3.f, 0.f, static_cast<float>(i / 8) * 3.f});
            model->AddTo(root);
            for (const char* part : {"Body", "Head"})
                if (Transform* node = root.transform->FindDeep(part))
                    node->object->AddChild("HitBox").AddComponent<BoxCollider>();
            Animator& animator = root.AddComponent<Animator>();
            animator.SetController(ControllerOf(*model));
            crowd.push_back({root.transform, animator, model, root.GetComponentsInChildren<MeshRenderer>()});
        }
    });

    // The rest of a game's frame, the world and its drawing, passes through the caches between two of these: a sweep
    // over a few megabytes stands in for it, untimed, so that the animators meet their data cold as they do there.
    std::vector<std::uint64_t> elsewhere(1 << 19);
    int frame = 0;
    float checksum = 0.f;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::uint64_t& word : elsewhere) word += static_cast<std::uint64_t>(frame);
        state.ResumeTiming();
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            Creature& creature = crowd[i];
            creature.root->SetLocalPosition(creature.root->LocalPosition() + Vector3(0.f, 0.f, 0.01f));
            if ((frame + static_cast<int>(i) * 7) % framesPerChange == 0) {
                const auto& clips = creature.model->clips;
                creature.animator->SetTrigger(clips[(frame / framesPerChange + i) % clips.size()]->name);
            }
        }
        driver.TheApp().RunFrame(driver.frameTime, false);
        for (const Creature& creature : crowd)
            for (const MeshRenderer* renderer : creature.renderers)
                checksum += renderer->transform->LocalToWorld()[3].y;
        ++frame;
    }
    benchmark::DoNotOptimize(checksum);
    benchmark::DoNotOptimize(elsewhere.data());
}
BENCHMARK(AnimatedCrowd)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace

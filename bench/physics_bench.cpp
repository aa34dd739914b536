#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/detail/tree_balancer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "support/app_driver.h"
#include "support/block_terrain.h"

namespace {

using namespace Engine;

constexpr int worldSize = 200;

int GroundHeight(int x, int z) {
    return static_cast<int>(35 + 6 * std::sin(x * 0.09f) * std::cos(z * 0.07f) + 2 * std::sin(z * 0.3f));
}

bool IsSolid(glm::ivec3 cell) {
    return cell.y < GroundHeight(cell.x, cell.z);
}

Vector3 RandomPlace(float above) {
    const int x = Random::Range(50, worldSize - 50), z = Random::Range(50, worldSize - 50);
    return {x + 0.5f, GroundHeight(x, z) + above, z + 0.5f};
}

/// Hills of 2,000 mesh colliders, one physics step a frame.
struct Hills : Testing::AppDriver {
    Hills() {
        frameTime = Time::physicsStep;
        drawInterval = INT32_MAX;
        StartApp();
        BuildScene([] { Testing::BuildBlocks({0, 0, 0}, {worldSize / 10, 5, worldSize / 10}, IsSolid); });
        RunFrames(2);
    }
};

/// A whole frame, so an upper bound for the step.
void IdleStep(benchmark::State& state) {
    Hills hills;
    for (auto _ : state) hills.RunFrames();
}
BENCHMARK(IdleStep)->Unit(benchmark::kMicrosecond);

/// Rays from eye height in all directions about the horizon.
void Ray50Metres(benchmark::State& state) {
    Hills hills;
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        rays.emplace_back(RandomPlace(1.7f),
                          Euler(Random::Range(-10.f, 10.f), Random::Range(0.f, 360.f), 0) * Axis::forward);
        Physics::Raycast(rays.back().origin, rays.back().direction, 50);
    }
    size_t next = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        benchmark::DoNotOptimize(Physics::Raycast(ray.origin, ray.direction, 50));
    }
}
BENCHMARK(Ray50Metres)->Unit(benchmark::kMicrosecond);

/// Hands over about 400 triangles. With argument 1 a ray then makes the collider build its search tree.
void ReplaceChunkMesh(benchmark::State& state) {
    Testing::AppDriver app;
    app.StartApp();
    const auto triangles = Testing::MeshBlocks({0, 0, 0}, [](glm::ivec3 cell) { return cell.y == 4 && cell.x < 8; });
    MeshCollider& collider = triangles.MakeCollider();
    for (auto _ : state) {
        collider.SetTriangles(triangles.vertices, triangles.indices);
        benchmark::DoNotOptimize(Physics::Raycast({5, 20, 5}, state.range(0) ? Axis::down : Axis::up));
    }
}
BENCHMARK(ReplaceChunkMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct Wanderer : Behaviour {
    void OnPhysicsStep() override {
        transform->Rotate({0, 0.5f, 0});
        body.MovePosition(body.Position() + transform->Forward() * 0.08f);
        if (body.velocity.y == 0 && Random::Range(0, 50) == 0) body.MovePosition(body.Position() + Axis::up * 1.3f);
    }

    Rigidbody& body = object->Require<Rigidbody>();
};

/// Gives a creature its box and body, and sets it wandering.
void MakeWanderer(SceneObject& creature) {
    creature.SetLayer(Layers::Number("NPC"));
    auto& box = creature.AddComponent<BoxCollider>();
    box.SetSize({0.8f, 1.6f, 0.8f});
    box.SetCenter({0, 0.8f, 0});
    auto& body = creature.AddComponent<Rigidbody>();
    body.freezeRotation = body.interpolate = true;
    creature.AddComponent<Wanderer>();
}

void SixtyWalkingCreatures(benchmark::State& state) {
    Hills hills;
    for (int i = 0; i < 60; ++i) {
        SceneObject& creature = SceneObject::Create("Creature");
        creature.transform->SetPosition(RandomPlace(1));
        creature.SetLayer(Layers::Number("ShootCollider"));
        for (const float height : {0.8f, 1.5f}) creature.AddChild("Target", {0, height, 0}).AddComponent<BoxCollider>();
        MakeWanderer(creature);
    }
    hills.RunFor(15);
    for (auto _ : state) hills.RunFrames();
}
BENCHMARK(SixtyWalkingCreatures)->Unit(benchmark::kMicrosecond);

/// The sixty creatures among 600 small triggers on the ground, as of plants, while a trigger that follows a walker is
/// set down a little further on every step. Far away, where chunks come and go, 3,000 more stand in a band, of which
/// one is switched off and another on in each frame.
void SixtyCreaturesAmongPlants(benchmark::State& state) {
    Hills hills;
    const auto plant = [](Vector3 place) -> BoxCollider& {
        SceneObject& object = SceneObject::Create("Plant");
        object.SetLayer(Layers::Number("Chunk"));
        object.transform->SetPosition(place);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        return box;
    };
    for (int i = 0; i < 600; ++i) plant(RandomPlace(0.5f));
    std::vector<BoxCollider*> farPlants;
    for (int i = 0; i < 3000; ++i) {
        const int x = Random::Range(5, worldSize - 5), z = Random::Range(worldSize - 45, worldSize - 5);
        farPlants.push_back(&plant({x + 0.5f, GroundHeight(x, z) + 0.5f, z + 0.5f}));
        if (i % 2) farPlants.back()->SetEnabled(false);
    }
    for (int i = 0; i < 60; ++i) {
        SceneObject& creature = SceneObject::Create("Creature");
        creature.transform->SetPosition(RandomPlace(1));
        MakeWanderer(creature);
    }
    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetLayer(Layers::Number("Player"));
    auto& space = walker.AddComponent<CapsuleCollider>();
    space.SetTrigger(true);
    space.SetRadius(0.5f);
    space.SetHeight(1.8f);
    hills.RunFor(15);
    std::size_t frame = 0;
    for (auto _ : state) {
        const float along = 50 + 0.07f * static_cast<float>(frame % 1400);
        walker.transform->SetPosition({along, static_cast<float>(GroundHeight(int(along), 100)) + 1, 100.5f});
        farPlants[2 * frame % farPlants.size()]->SetEnabled(false);
        farPlants[(2 * frame + 1) % farPlants.size()]->SetEnabled(true);
        ++frame;
        hills.RunFrames();
    }
}
BENCHMARK(SixtyCreaturesAmongPlants)->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// Balances the tree of 1,734 chunk colliders that loading at the largest render distance grows column by column: with
/// Bullet's own rebuild (0), and with ours, which gives the same tree (1). Each rebuild after the first starts from the
/// tree that the one before left, the same for both.
void BalanceChunkTree(benchmark::State& state) {
    btDbvt tree;
    for (int x = -8; x <= 8; ++x) {
        for (int z = -8; z <= 8; ++z) {
            const double top = 4 + 2 * std::sin(x * 0.7) * std::cos(z * 0.5);
            for (int y = 0; y < 6; ++y) {
                const btVector3 low(10. * x, 10. * y, 10. * z);
                const double height = std::clamp(top * 10 - 10. * y, 1., 10.);
                tree.insert(btDbvtVolume::FromMM(low, low + btVector3(10, height, 10)), nullptr);
            }
        }
    }
    Collide::TreeBalancer balancer;
    for (auto _ : state) {
        if (state.range(0)) {
            balancer.TopDown(tree, 4);
        } else {
            tree.optimizeTopDown(4);
        }
        benchmark::DoNotOptimize(tree.m_root);
    }
    state.counters["leaves"] = tree.m_leaves;
}
BENCHMARK(BalanceChunkTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

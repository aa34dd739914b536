/*
 * Sets up the sky, light and camera behind the main menu and grows a small island for the camera
 * to circle. BuildMenuBackdrop creates the objects and hands the world and its sprite cache to
 * Island, which places the blocks when it starts. The camera hangs from an arm at the island's
 * middle, so turning the arm carries the camera round. The caller gets the material of the solid
 * blocks.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "player/view_components.h"
#include "scenes/shell/main_menu_scene.h"
#include "scenes/world/world_builder.h"
#include "worldgen/poi_generator.h"
#include "worldgen/tree_generator.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;
using enum EBlockType;

// The height of the top layer of ground. Plants and trees stand one block higher.
constexpr int meadowHeight = 20;
constexpr int islandRadius = 12;
constexpr float turnTime = 90;  ///< Seconds for a round of the island.

/// Lays the island out in a real block world.
class Island : public Behaviour {
public:
    // Both references are filled in by BuildMenuBackdrop right after the component is added, and
    // OnStart relies on them.
    Ref<CWorld> world;
    Ref<CSpriteCache> spriteCache;

private:
    // The order matters. The ground comes before what stands on it, and the plants come last
    // because AddPlant looks at the ground as the tower and the trees have left it. The chunks are
    // updated once, after all blocks are placed.
    void OnStart() override {
        spriteCache->SetTexturePack(ETexturePack::Normal);
        for (int x = -islandRadius; x <= islandRadius; ++x)
            for (int z = -islandRadius; z <= islandRadius; ++z) AddColumn(x, z);
        world->poiGenerator->GeneratePoi({0, meadowHeight, 1}, "Tower");
        world->treeGenerator->GenerateTree({-7, meadowHeight + 1, -4}, {5, 1}, Oak, Leafs1);
        world->treeGenerator->GenerateTree({7, meadowHeight + 1, 5}, {4, 1}, Birch, Leafs2);
        for (int x = -islandRadius; x <= islandRadius; ++x)
            for (int z = -islandRadius; z <= islandRadius; ++z) AddPlant(x, z);
        world->UpdateChunksInQueue();
    }

    /// From 0 to 1, and unrelated from one column to the next.
    static float Chance(int x, int z) { return Repeat(PerlinNoise(x * 7.31f + .4f, z * 5.77f + .3f) * 97, 1); }

    void Put(EBlockType type, CPosition3 cell) { world->CreateBlock(type, cell, {}, ESource::TreeGenerator); }

    void AddColumn(int x, int z) {
        // With noise from 0 to 1 the rim lies between 10 and 13 blocks from the middle, which
        // makes the shore uneven.
        const float rim = islandRadius - 3 * PerlinNoise(x * .21f + 3.5f, z * .21f + 8.5f) + 1;
        const float inland = rim - Length(Vector2(x, z));
        if (inland < 0) return;

        const float fromPond = Distance(Vector2(x, z), Vector2(5, -6));
        // Rings round (5, -6): at x = 7 on that row the distance is 2 and gives water, at x = 8 it
        // is 3 and gives sand, at x = 9 it is 4 and gives grass.
        Put(fromPond < 2.3f ? Water01 : fromPond < 3.3f ? Sand : Grass, {x, meadowHeight, z});
        // Columns grow deeper inland, so the underside tapers to a point. With inland 11.5 and a
        // chance of .5 this is 1 + round(8.625 + 1) = 11 blocks, while at the very rim it can be
        // 1.
        const int depth = 1 + RoundToInt(inland * .75f + 2 * Chance(x, z));
        for (int down = 1; down <= depth; ++down) {
            // Shifting x by 31 per layer gives each depth its own draw. Below two layers of
            // ground, .04 gives gold, .1 gives coal and .5 gives stone.
            const float luck = Chance(x + down * 31, z);
            Put(down < 3 ? Ground : luck < .06f ? Gold : luck < .12f ? Coal : Stones, {x, meadowHeight - down, z});
        }
    }

    void AddPlant(int x, int z) {
        constexpr EBlockType plants[] = {MushroomRed, SaplingOak, WheatStage7, WheatStage4, MushroomBrown};
        const CBlock* ground = world->GetBlock(x, meadowHeight, z, true);
        // Of the numbers 0 to 59 the first five name a plant: .05 gives 3, which is WheatStage4,
        // and .5 gives 30, which is nothing.
        const auto pick = static_cast<size_t>(Chance(z, x) * 60);
        // There may be no block beyond the rim, hence the null check. Asking for grass also keeps
        // the pond and its sand bare.
        if (ground && ground->type == Grass && pick < std::size(plants)) Put(plants[pick], {x, meadowHeight + 1, z});
    }
};

/// Has the camera's arm take the island round one way or the other, whichever the camera chooses.
void AddFlights(SceneObject& arm) {
    auto controller = std::make_shared<AnimatorController>();
    // The waiting state must be the first one, as the loop hangs each transition on
    // `states.front()`.
    controller->AddState("Waiting");
    auto& flights = arm.AddComponent<CCameraMovement>();
    for (const float round : {360.f, -360.f}) {
        AnimationClip flight{.length = turnTime, .loop = true};
        // Linear keys keep the turn at a steady 4 degrees a second, and since 360 degrees looks
        // the same as 0, the loop has no visible seam.
        flight.Rotation("", {{0, Axis::zero}, {turnTime, Axis::up * round}}, Interpolation::Linear);
        flights.animations.push_back(std::make_shared<const AnimationClip>(std::move(flight)));
        // Counted after the push, so flights are numbered from 1 and a currentAnimation of 0
        // starts none.
        const auto number = static_cast<int>(flights.animations.size());
        const std::string name = "Flight" + std::to_string(number);
        controller->AddState(name, flights.animations.back());
        controller->states.front().To(name).WhenInteger("currentAnimation", number).Fade(0);
    }
    flights.animator = arm.AddComponent<Animator>();
    flights.animator->SetController(controller);
}

}  // namespace

std::shared_ptr<Material> BuildMenuBackdrop() {
    RenderSettings& air = RenderSettings::Current();
    air.sky = std::make_shared<Sky>();
    air.sky->cloudCount = 30;
    air.ambient = {.88f, .88f, .88f};
    air.fogColor = Color::Hex(0xA4D6F6);
    auto& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.intensity = .45f;
    sun.transform->SetEulerAngles({42, 35, 0});

    SceneObject& arm = SceneObject::Create("CameraArm");
    arm.transform->SetPosition({0, meadowHeight + 2.5f, 0});

    // Off the arm's line, so that the island floats beside the buttons.
    SceneObject& eye = arm.AddChild("Camera", {-13, 6.5f, -45});
    eye.tag = "MainCamera";
    eye.transform->SetLocalEulerAngles({8.2f, 0, 0});
    eye.AddComponent<Camera>().fieldOfView = 42;
    eye.AddComponent<AudioListener>();
    AddFlights(arm);

    const BlockWorld blocks = BuildWorld(*arm.transform);
    blocks.spriteCache.chunkMaterialNonTransparent->lightMapOffset = {-.5f, 0};  // Torches by day.
    auto& island = arm.AddComponent<Island>();
    island.world = blocks.world;
    island.spriteCache = blocks.spriteCache;
    return blocks.spriteCache.chunkMaterialNonTransparent;
}

}  // namespace Scenes

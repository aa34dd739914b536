/*
 * Places blocks on a lit lawn and photographs them through a camera mounted on the player object,
 * mostly for the eye, with a few checks on the middle pixel of a picture. The fixture lays the
 * ground and the light once, each test then adds its own blocks, and Shoot moves the player,
 * brings the chunk meshes up to date and captures the screen. Blocks, light and sky therefore have
 * to be in place before Shoot is called.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "world_test.h"

namespace Vornhold {
namespace {

using Engine::Vector3;
using enum EBlockType;
using EDirection::Back, EDirection::Front, EDirection::Left, EDirection::Right;

/// Lays the blocks out and leaves pictures of them in "screenshots/" for a person to look at.
class Gallery : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        camera = player->object->AddComponent<Engine::Camera>();
        Engine::RenderSettings::Current().sky = std::make_shared<Engine::Sky>();
        sun = Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>();
        sun->type = Engine::LightType::Directional;
        sun->intensity = 0.6f;
        sun->transform->SetEulerAngles({50.f, 25.f, 0.f});
        Fill(Grass, {-10, 0, -10}, {39, 0, 29});
    }

    std::shared_ptr<Engine::Texture> Shoot(const std::string& name, Vector3 from, Vector3 to) {
        player->SetPosition(from);
        player->LookAt(to);
        world->UpdateChunksInQueue();
        // Chunks far from the eye wait a while before they shade their borders to match the chunks around them.
        RunFor(kShadingSettles);
        Screenshot("blocks_" + name);
        return Engine::Graphics::CaptureScreen();
    }

    // Adds up the three colour channels, so two pixels of different hue but equal sum count as the
    // same.
    static float CentreBrightness(const Engine::Texture& picture) {
        const Engine::Color pixel = picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
        return pixel.r + pixel.g + pixel.b;
    }

    static constexpr float kShadingSettles = 3.f;  ///< Seconds.

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Light> sun;
};

TEST_F(Gallery, EveryBlockInEveryPack) {
    int index = 0;
    for (const EBlockType type : AllBlockTypes()) {
        if (CConfigBlocks::GetBlockCategory(type) != EBlockCategory::Block) continue;
        // Twelve blocks to a row, 2 apart in x and 3 apart in z: index 13 lands at x 2, z 3.
        EXPECT_TRUE(Place(type, {index % 12 * 2, 1, index / 12 * 3})) << ToString(type);
        ++index;
    }

    camera->fieldOfView = 32.f;
    std::set<float> looks;
    for (const CTexturePack& pack : Scenes::TexturePacksOnOffer()) {
        spriteCache->SetTexturePack(pack.namePack);
        const auto picture = Shoot(ToString(pack.namePack), {13.f, 21.f, -15.f}, {11.f, 0.f, 9.f});
        looks.insert(CentreBrightness(*picture));
    }
    // The set compares floats exactly, so this needs exactly three distinct sums. Two packs that
    // match at the middle pixel would count once.
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(Gallery, ShapesInEveryOrientation) {
    int x = 0;
    for (const EBlockType type : {Furnace, StairStone, ObliqueRedBrick, HalfBirch, WoodLadder, Bed, DoorWood, Flag}) {
        int z = 0;
        for (const EDirection facing : {Front, Right, Back, Left}) {
            EXPECT_TRUE(Place(type, {x, 1, z}, SDirectionInfo(facing)));
            z += 3;
        }
        // Types without an object model get a fifth copy at z 12, behind the four facings at z 0,
        // 3, 6 and 9.
        if (!CConfigBlocks::HasBlockObjectModel(type)) Place(type, {x, 1, z}, SDirectionInfo(Front, ERotation::R90));
        // Types from Bed to DoorWood in the order of the enum take 3 cells, the others 2. Five
        // steps of 2 put the bed at x 10 and the door at x 13, which is where the door opened
        // below must stand, so a change to the list moves that cell too.
        x += type < Bed || type > DoorWood ? 2 : 3;
    }
    world->InverseDoorOpen({13, 1, 6});
    camera->fieldOfView = 35.f;
    Shoot("orientations", {12.f, 13.f, -11.f}, {8.f, 1.f, 5.f});
    Shoot("orientations_behind", {4.f, 13.f, 23.f}, {8.f, 1.f, 6.f});
}

TEST_F(Gallery, AYardByDayAndByTorchlight) {
    Fill(StoneBrick, {2, 1, 8}, {8, 3, 8});
    Fill(Fence01, {0, 1, 2}, {0, 1, 8});
    Fill(Fence01, {-1, 1, 5}, {2, 1, 5});
    Fill(Water01, {7, 1, 4}, {9, 1, 5});
    Place(Glass, {9, 1, 8});
    host.aimed = {5, 2, 8};
    Place(Torch, {5, 2, 7});
    Scenes::BuildOutlineCube().Show({3.f, 1.f, 8.f});
    Engine::Ref<CInHandChunk> held;
    Engine::BuildWhole([&] { held = Scenes::BuildHeldBlockView(*player->object, *spriteCache); });

    const Vector3 eye(5.f, 2.2f, 0.f), nearTorch(5.f, 1.f, 7.5f), farAway(5.f, 0.5f, -6.f);
    for (const EBlockType type : {Grass, Torch, DoorIron, Meat}) {
        held->SetBlock(CConfigBlocks::GetBlockData(type));
        Shoot("held_" + ToString(type), eye, nearTorch);
    }

    held->RemoveBlock();
    sun->intensity = 0.f;
    Engine::RenderSettings::Current().ambient = {0.1f, 0.1f, 0.14f, 1.f};
    Engine::RenderSettings::Current().sky->blend = 1.f;
    // Both pictures share the eye and look in opposite directions. Each Shoot sets position and
    // aim anew, so it does not matter which argument is evaluated first.
    EXPECT_GT(CentreBrightness(*Shoot("torchlight", eye, nearTorch)),
              3 * CentreBrightness(*Shoot("night", eye, farAway)));
}

}  // namespace
}  // namespace Vornhold

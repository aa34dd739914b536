/*
 * Checks the chunk meshes, colliders, light and shade that come out of placing and digging blocks.
 * Tests change the world, then let it catch up, either by serving the chunk queue for the
 * immediate result or with Settle for the delayed work too, and then read the chunk's mesh or
 * probe it with rays and a walker. Cells are centred on whole numbers, so a cube at y 0 has its
 * top at 0.5, and chunks are ten cells wide, so 9 and 10 lie on either side of a border.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/render_settings.h"
#include "world/meshing/torch_light.h"
#include "world/utility.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using Engine::Vector3;
using enum EBlockType;
using EDirection::Back, EDirection::Front, EDirection::Left, EDirection::Right;
namespace Axis = Engine::Axis;

class Meshing : public WorldTest {
protected:
    static int Quads(const Engine::MeshRenderer& renderer) {
        return renderer.mesh ? renderer.mesh->VertexCount() / 4 : 0;
    }

    /// Positive only for a closed surface whose faces look outward.
    static float Volume(std::span<const Vector3> vertices, std::span<const int> triangles) {
        float volume = 0.f;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto corner = [&](int n) { return vertices[triangles[i + n]]; };
            volume += Engine::Dot(corner(0), Engine::Cross(corner(1), corner(2))) / 6.f;
        }
        return volume;
    }

    /// The light on the face that has this corner first.
    float LightAt(CPosition3 cell) const {
        const CChunk& chunk = ChunkAt(cell);
        const Engine::Mesh& mesh = *chunk.meshRenderer->mesh;
        const Vector3 topCorner = chunk.GetLocalBlockPosition(cell).ToVector3() + Vector3(-0.5f, 0.5f, -0.5f);
        // If no vertex lies at that corner, the search ends one past the last index and at()
        // throws instead of reading a wrong value.
        return mesh.LightUvs().at(std::ranges::find(mesh.Vertices(), topCorner) - mesh.Vertices().begin()).x;
    }

    /// Where a walker who starts on the floor at z 0 stands after pushing toward +z.
    Vector3 WalkFrom(float x, float metres) {
        auto& walker = Engine::SceneObject::Create("Walker").AddComponent<Engine::CharacterController>();
        walker.interpolate = false;
        walker.stepOffset = 0.5f;
        walker.SetRadius(0.35f);
        walker.SetHeight(1.8f);
        // Half the height of 1.8 above a floor at 0.5 is 1.4, so the walker starts 0.05 above its
        // standing height.
        walker.transform->SetPosition({x, 1.45f, 0.f});
        // Each step also pushes 0.1 down, which keeps the walker on the ground and lets it sink
        // where nothing carries it.
        for (float walked = 0.f; walked < metres; walked += 0.08f) walker.Move({0.f, -0.1f, 0.08f});
        return walker.transform->Position();
    }
};

TEST_F(Meshing, NeighboursHideEachOthersFaces) {
    // Two cubes have 12 faces and lose the two that touch, which leaves 10. Against water the
    // stone keeps its 6 and the water drops the one toward the stone, which leaves 5.
    const struct {
        EBlockType a, b;
        int opaque, blended;
    } kCases[] = {
        {Stones, Stones, 10, 0}, {Stones, Glass, 6, 3},   {Water01, Water01, 0, 10},
        {Stones, Water01, 6, 5}, {Stones, Leafs2, 12, 0}, {Stones, SaplingOak, 10, 0},
    };
    int z = 0;
    for (const auto& [a, b, opaque, blended] : kCases) {
        // At x 4 the pair lies within one chunk, at x 9 it straddles the border between 9 and 10.
        // Both must give the same counts.
        for (const int x : {4, 9}) {
            z += 20;
            Place(a, {x, 1, z}, SDirectionInfo(Right, ERotation::R90));
            Place(b, {x + 1, 1, z});
            world->UpdateChunksInQueue();
            int opaqueFound = 0, blendedFound = 0;
            // The set drops the second pointer when both cells share a chunk, so its quads are not
            // counted twice.
            for (const CChunk* chunk : std::set{&ChunkAt({x, 1, z}), &ChunkAt({x + 1, 1, z})}) {
                opaqueFound += Quads(*chunk->meshRenderer);
                blendedFound += Quads(*chunk->meshRendererTransparent);
            }
            EXPECT_EQ(std::pair(opaqueFound, blendedFound), std::pair(opaque, blended)) << ToString(b) << " at " << x;
        }
    }
}

TEST_F(Meshing, SolidShapesAreClosedInEveryOrientationAndStayOnTheirTile) {
    // The stair is drawn as three quarters of a cube but collides with only half of one, the same
    // volume as the oblique block.
    const struct {
        EBlockType type;
        float drawn, collider;
    } kCases[] = {{Stones, 1.f, 1.f}, {HalfStone, .5f, .5f}, {ObliqueStone, .5f, .5f}, {StairStone, .75f, .5f}};
    for (const auto& [type, drawn, collider] : kCases) {
        for (const SDirectionInfo directions :
             {SDirectionInfo(), SDirectionInfo(Left), SDirectionInfo(Back, ERotation::R90, ERotation::R270)}) {
            const CChunk& chunk = *world->CreateBlock(type, {2, 3, 4}, directions, ESource::PlayerGod)->chunk;
            world->UpdateChunksInQueue();
            const Engine::Mesh& mesh = *chunk.meshRenderer->mesh;
            EXPECT_NEAR(Volume(mesh.Vertices(), mesh.Triangles()), drawn, 1e-4f) << ToString(type);
            EXPECT_NEAR(Volume(chunk.meshCollider->Vertices(), chunk.meshCollider->Triangles()), collider, 1e-4f);
            for (const Engine::Vector2 uv : mesh.Uvs()) {
                // One tile of a 16 by 16 grid: u from 0 to 0.0625 and v from 0.1875 to 0.25.
                EXPECT_TRUE(uv.x >= 0.f && uv.x <= 1 / 16.f && uv.y >= 3 / 16.f && uv.y <= 4 / 16.f);
            }
        }
    }
}

TEST_F(Meshing, AChunkIsOneBoxOnlyWhileItIsSolid) {
    Fill(Stones, {0, 0, 0}, {9, 9, 9});
    Settle();
    EXPECT_TRUE(ChunkAt({}).mainBoxCollider->IsEnabled());
    // Six sides of 10 by 10 faces; the faces between the stones are not drawn.
    EXPECT_EQ(Quads(*ChunkAt({}).meshRenderer), 600);

    int x = 0;
    for (const EBlockType filling : {HalfStone, Water01}) {
        x += 10;
        // The filling goes in first and the stones are laid around it. If the chunk were still
        // closed by one box, the ray would stop at 9.5; the slab ends at 9.0, and below the water
        // the next stone ends at 8.5.
        Place(filling, {x + 5, 9, 5});
        Fill(Stones, {x, 0, 0}, {x + 9, 9, 9});
        Settle();
        EXPECT_LE(SolidRay({x + 5, 12, 5}, Axis::down, 9.f).value().point.y, 9.01f) << ToString(filling);
    }
}

TEST_F(Meshing, CollidersOfCubesAreReducedLater) {
    Fill(Stones, {0, 0, 0}, {9, 2, 9});
    Place(Water01, {5, 3, 5});
    world->UpdateChunksInQueue();
    const Engine::MeshCollider& collider = *ChunkAt({}).meshCollider;
    // One quad for each outer cube face: 2 * 100 above and below plus 4 * 30 at the sides. The
    // water on top neither hides a face nor adds one.
    EXPECT_EQ(collider.Vertices().size(), 320u * 4);
    Settle();
    // After settling, one quad is left for each side of the 10 by 3 by 10 slab, and the volume of
    // 300 shows that the shape is still the same.
    EXPECT_EQ(collider.Vertices().size(), 6u * 4);
    EXPECT_NEAR(Volume(collider.Vertices(), collider.Triangles()), 300.f, 0.01f);
}

TEST_F(Meshing, AWaitingReductionLeavesANewSlabAsItIs) {
    Fill(Stones, {0, 0, 0}, {9, 0, 9});
    world->UpdateChunksInQueue();
    // Placed while the ground's reduction is still waiting. The slab's top is at 1.0; a hit at 0.5
    // would mean it was lost, and one at 1.5 that it had become a full cube.
    Place(HalfStone, {5, 1, 5});
    Settle();
    EXPECT_NEAR(SolidRay({5, 5, 5}, Axis::down, 9.f).value().point.y, 1.f, 0.01f);
}

TEST_F(Meshing, ARecycledChunkBringsNoGroundWithIt) {
    Fill(Stones, {0, 0, 0}, {9, 0, 9});
    Place(Torch, {1, 1, 1});
    world->UpdateChunksInQueue();
    CChunk& chunk = ChunkAt({});
    world->RemoveChunk(chunk);
    // Asks for chunks at ever new places until the recycler hands out the same object again, since
    // other unused ones may come first.
    for (int x = 10; recycler->ReceiveNewChunk({x, 0, 0}) != &chunk;) x += 10;
    Settle();
    EXPECT_FALSE(Engine::Physics::CheckSphere(chunk.Center(), 100.f, {LayerMasks::All}));
    EXPECT_FALSE(chunk.meshRenderer->IsEnabled());
}

TEST_F(Meshing, ARecycledChunkKeepsNoTrianglesAndCollidesAsBeforeOnTheSameGround) {
    Fill(Stones, {0, 0, 0}, {9, 0, 9});
    Settle();
    CChunk& chunk = ChunkAt({});
    // Copies are needed because removing the chunk empties the collider's own lists.
    const std::vector<Vector3> vertices(chunk.meshCollider->Vertices().begin(), chunk.meshCollider->Vertices().end());
    const std::vector<int> triangles(chunk.meshCollider->Triangles().begin(), chunk.meshCollider->Triangles().end());
    ASSERT_FALSE(triangles.empty());
    world->RemoveChunk(chunk);
    EXPECT_TRUE(chunk.meshCollider->Vertices().empty());
    EXPECT_TRUE(chunk.meshCollider->Triangles().empty());

    int x = 10;
    while (recycler->ReceiveNewChunk({x, 0, 0}) != &chunk) x += 10;
    Fill(Stones, {x, 0, 0}, {x + 9, 0, 9});
    Settle();
    // The ground is now at another x, yet the lists match, because the vertices are relative to
    // the chunk.
    EXPECT_TRUE(std::ranges::equal(chunk.meshCollider->Vertices(), vertices));
    EXPECT_TRUE(std::ranges::equal(chunk.meshCollider->Triangles(), triangles));
    EXPECT_NEAR(SolidRay({x + 5.f, 5, 5}, Axis::down, 9.f).value().point.y, .5f, .01f);
}

TEST_F(Meshing, StairsAndRampsAreWalkedUpAndPlantsAndWaterWalkedThrough) {
    Fill(Stones, {0, 0, 0}, {29, 0, 9});
    int x = 0;
    for (const EBlockType slope : {StairStone, ObliqueOak}) {
        x += 4;
        Place(slope, {x, 1, 2});
        Place(slope, {x, 2, 3});
        Fill(Stones, {x, 2, 4}, {x, 2, 9});
        Settle();
        // The upper floor at y 2 ends at 2.5, and half the walker's height of 1.8 brings its
        // centre to 3.4.
        EXPECT_NEAR(WalkFrom(x, 8.f).y, 3.4f, 0.1f) << ToString(slope);
    }
    for (const EBlockType passable : {WheatStage7, Water01}) {
        x += 4;
        const CBlock* block = Place(passable, {x, 1, 2});
        Settle();
        // Unlike SolidRay, this ray must find blocks that a walker passes through, so that they
        // can still be aimed at and damaged.
        const auto aim = Engine::Physics::Raycast({x, 1, 0}, Axis::forward, 9.f, {LayerMasks::WithoutLight});
        EXPECT_EQ(CUtility::GetDamagedObjectInfo(aim.value(), *world).damageable, block);
        EXPECT_THAT(WalkFrom(x, 5.f), Testing::IsNear(Vector3(x, 1.4f, 5.f), 0.15f));
    }
}

TEST_F(Meshing, ADoorSwingsAQuarterTurnWithinItsCells) {
    int x = 0;
    for (const EDirection facing : {Front, Right, Back, Left}) {
        // At y 29 the door starts in the top layer of a chunk, and the rays one cell higher test
        // its upper half in the chunk above.
        const CPosition3 cell(x += 3, 29, 5);
        const Vector3 through = CUtility::Rotate(Axis::forward, SDirectionInfo(facing));
        const auto blocks = [&](Vector3 direction) {
            Settle();
            // Starts 0.55 before the middle of the cell and runs 1.1, so it covers this cell and
            // just 0.05 beyond on either side.
            return SolidRay(cell.ToVector3() + Axis::up - direction * 0.55f, direction, 1.1f).has_value();
        };
        Place(DoorWood, cell, SDirectionInfo(facing));
        EXPECT_TRUE(blocks(through));
        EXPECT_FALSE(blocks(Engine::Cross(through, Axis::up)));
        world->InverseDoorOpen(cell);
        EXPECT_FALSE(blocks(through));
        EXPECT_TRUE(blocks(Engine::Cross(through, Axis::up)));
    }
}

TEST_F(Meshing, TorchLightFadesOverTenBlocksAcrossChunks) {
    for (const int x : {6, 10, 11}) Place(Stones, {x, 0, x == 11 ? 2 : 0});
    Settle();
    Place(Torch, {1, 0, 0});
    Settle();
    // The light falls by a tenth per block: 5 away from the torch leaves 0.5, 9 away leaves 0.1,
    // and the stone at x 11, z 2 is more than ten away and gets none.
    EXPECT_NEAR(LightAt({6, 0, 0}), 0.5f, 0.01f);
    EXPECT_NEAR(LightAt({10, 0, 0}), 0.1f, 0.01f);
    EXPECT_EQ(LightAt({11, 0, 2}), 0.f);

    const auto& lamp = *Engine::Scene::Find<CTorchLight>();
    Engine::RenderSettings::Current().ambient.r = 0.45f;
    RunFor(0.6f);
    EXPECT_NEAR(lamp.baseLight->intensity, 1.f, 0.001f);

    Dig({1, 0, 0});
    Settle();
    // The lamp is switched off when its torch is dug, and the reference taken earlier is still
    // used here.
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_EQ(LightAt({10, 0, 0}), 0.f);
}

TEST_F(Meshing, ShadeFollowsWhatIsBuiltAndDugInTheChunksAround) {
    player->SetPosition({9.f, 10.f, 9.f});
    Fill(Stones, {5, 8, 5}, {14, 8, 14});
    const auto shade = [&] {
        RunFrames(10);
        const Engine::Mesh& mesh = *ChunkAt({9, 8, 9}).meshRenderer->mesh;
        // Reads the vertex at the far top corner of the chunk, the point nearest to the diagonal
        // neighbours. This chunk starts at the origin, so world and local positions agree.
        return mesh.Colors()
            .at(std::ranges::find(mesh.Vertices(), Vector3(9.5f, 8.5f, 9.5f)) - mesh.Vertices().begin())
            .r;
    };
    const float open = shade();

    // Neither block shares a side with the chunk that is looked at, so that chunk gets no new mesh.
    for (const CPosition3 cell : {CPosition3(10, 9, 10), CPosition3(10, 13, 10)}) {
        Place(Stones, cell);
        EXPECT_LT(shade(), open) << cell.ToString();
        Dig(cell);
        // Compared exactly: digging the block out must bring back the very same shade.
        EXPECT_EQ(shade(), open) << cell.ToString();
    }
}

TEST_F(Meshing, AChunkThatWasClosedByItsBoxShowsItsHollowsToTheChunksAroundOnceItIsOpened) {
    player->SetPosition({5.f, 25.f, 5.f});
    Fill(Stones, {-10, 0, 0}, {19, 9, 9});
    const CPosition3 hollow(9, 5, 5), wall(10, 5, 5);
    const auto facesTowardTheHollow = [&] {
        Settle();
        const Engine::Mesh& mesh = *ChunkAt(wall).meshRenderer->mesh;
        const std::vector<int>& triangles = mesh.Triangles();
        int faces = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.Vertices()[triangles[i + n]]; };
            const Vector3 centre = (corner(0) + corner(1) + corner(2)) / 3.f + ChunkAt(wall).position.ToVector3();
            // Moves the middle of each triangle 0.1 to the left, from x 9.5 to 9.4, which lies in
            // the hollow only for triangles on the wall's face toward it. One quad is two
            // triangles, hence the 2 expected below.
            faces += CPosition3(centre + Axis::left * 0.1f) == hollow;
        }
        return faces;
    };
    Dig(hollow);
    EXPECT_EQ(facesTowardTheHollow(), 2);
    CChunk* const hollowed = &ChunkAt(hollow);
    world->RemoveChunk(*hollowed);

    // The same chunk object comes back to the same place, closed by its box, while the chunk beside is rebuilt.
    for (int x = 100; world->chunkRecycler->UnusedChunks() > 1; x += 10)
        world->chunkRecycler->ReceiveNewChunk({x, 0, 0});
    // The loop above left a single unused chunk, so this call has to take the hollowed one; the
    // assertion after it makes sure.
    world->CreateEmptyChunk({});
    ASSERT_EQ(&ChunkAt(hollow), hollowed);
    // Rebuilds the wall's chunk while its neighbour is closed and the hollow cannot be seen, so no
    // face is drawn toward it.
    Dig({15, 5, 5});
    EXPECT_EQ(facesTowardTheHollow(), 0);

    // Opened from the side away from the wall, it reads its file and has the hollow again.
    Dig({-1, 5, 5});
    ASSERT_EQ(TypeAt(hollow), None);
    EXPECT_EQ(facesTowardTheHollow(), 2);
}

}  // namespace
}  // namespace Vornhold

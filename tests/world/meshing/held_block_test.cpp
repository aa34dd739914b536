/*
 * Checks what the view in the player's hand draws for a block type, how it is turned and textured,
 * and how its movements give way to one another. SetUp builds the view on the player, the tests
 * drive it through SetBlock and the Animate calls, and they read back its mesh, its model child
 * and its local position.
 */
#include "world/shapes/object_model_component.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using enum EBlockType;

class HeldBlock : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::BuildWhole([&] { view = Scenes::BuildHeldBlockView(*player->object, *spriteCache); });
    }

    // No mesh counts as 0, the same as for a type that is shown by a model.
    int DrawnVertices() const { return view->meshRenderer->mesh ? view->meshRenderer->mesh->VertexCount() : 0; }
    CObjectModelComponent* Model() const { return view->object->GetComponentInChildren<CObjectModelComponent>(); }

    Engine::Ref<CInHandChunk> view;
};

TEST_F(HeldBlock, ShowsFacesAModelOrNothing) {
    // Four vertices make one quad: 24 is the six sides of a cube, 16 is four quads and 4 a single
    // one.
    const struct {
        EBlockType type;
        int vertices;
        bool model;
    } kCases[] = {{Stones, 24, false},   {Torch, 0, true},      {Meat, 4, false}, {Bed, 0, true},
                  {IronSword, 0, false}, {Deadbush, 16, false}, {None, 0, false}};
    for (const auto& [type, vertices, model] : kCases) {
        view->SetBlock(CConfigBlocks::GetBlockData(type));
        EXPECT_EQ(DrawnVertices(), vertices) << ToString(type);
        EXPECT_EQ(Model() != nullptr, model) << ToString(type);
        EXPECT_EQ(view->torchLightObject->IsActive(), type == Torch);
    }
}

TEST_F(HeldBlock, AModelTakesItsTypesTilesWithoutChangingPlacedOnes) {
    const auto& door = static_cast<const CObjectBlockData&>(*CConfigBlocks::GetBlockData(DoorGold));
    const float ironU = door.ModelComponent()->GetSharedMesh(0)->Uvs()[0].x;
    view->heldDirections = [] { return SDirectionInfo(EDirection::Left); };
    view->SetBlock(&door);
    // The held copy is shifted by two of sixteen tiles, 0.125 in u. The door's own shared mesh
    // must keep its old value exactly, which the next check tests.
    EXPECT_FLOAT_EQ(Model()->GetSharedMesh(0)->Uvs()[0].x, ironU + 2 / 16.f);
    EXPECT_EQ(door.ModelComponent()->GetSharedMesh(0)->Uvs()[0].x, ironU);
    EXPECT_NEAR(Model()->transform->LocalEulerAngles().y, 270.f, 0.01f);
}

TEST_F(HeldBlock, APushCutsASwayShortAndNoSwayCutsAPush) {
    int ends = 0;
    view->onMovementEnded.Add(view.Get(), [&] { ++ends; });
    const Engine::Vector3 rest = view->transform->LocalPosition();

    view->AnimateMovingObject({0.f, 0.1f, 0.f}, 0.7f);
    RunFor(0.3f);
    view->AnimateUsingObject(true);
    // This sway starts during the push and must be ignored: it would move the view along x, while
    // the position below is expected on the forward axis only.
    view->AnimateMovingObject({0.5f, 0.f, 0.f}, 0.1f);
    RunFor(0.2f);
    EXPECT_THAT(view->transform->LocalPosition(), Testing::IsNear(rest + Engine::Axis::forward * 0.3f, 0.04f));
    EXPECT_EQ(ends, 0);
    RunFor(2.f);
    EXPECT_THAT(view->transform->LocalPosition(), Testing::IsNear(rest, 1e-4f));
    // Three movements were started, yet the end is reported once, after the view is back at rest.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Vornhold

// Digging, building, eating and working things.

#include "creatures/npc_base.h"
#include "creatures/npc_manager.h"
#include "engine/render/camera.h"
#include "fixtures/hands_on_test.h"
#include "player/hand/hand_picker.h"
#include "player/inventory/cross_menu_manager.h"
#include "world/meshing/outline_cube.h"

namespace {

using namespace Engine;
using namespace Vornhold;
using enum EBlockType;

class Hand : public Testing::HandsOnTest {
protected:
    // Reads through the block pointer without a check, as DirectionsAt does, so ask only about a
    // cell that holds a block.
    int HealthAt(CPosition3 cell) { return World().GetBlock(cell, true)->Health(); }
    SDirectionInfo DirectionsAt(CPosition3 cell) { return World().GetBlock(cell, true)->directions; }
};

TEST_F(Hand, TheStartAxeBreaksEachMaterialAtItsOwnPace) {
    StartOnLawn();
    Hold(StoneAxe);
    // Each pair is a material and the number of taps it must take. One cell serves all three,
    // since each block is gone before the next is placed.
    for (const auto& [type, hits] : {std::pair{Grass, 5}, {Oak, 10}, {Stones, 20}}) {
        const int before = Amount(type);
        EXPECT_EQ(TapUntilGone(Place(type, Cell(0, 1, 2))), hits) << ToString(type);
        EXPECT_EQ(Amount(type), before + 1);
        EXPECT_GT(std::ranges::count(ShownTexts(), "+1"), 0);
    }
}

TEST_F(Hand, BareHandsDigEarthButNeverHurtStone) {
    StartOnLawn();
    Hold(None);
    const CPosition3 stone = Place(Stones, Cell(0, 1, 2));
    // Five taps are the limit here, and -1 reports that the block outlasted them. The text then
    // still shows full health, so the taps did not even scratch it.
    EXPECT_EQ(TapUntilGone(stone, 5), -1);
    EXPECT_EQ(UiText("Target"), "20 / 20");

    // Replaces the stone in the same cell. One tap takes 1 of the 5 health points, and the long
    // press has to dig away the other 4.
    LookAt(Place(Grass, stone));
    Tap();
    EXPECT_EQ(UiText("Target"), "4 / 5");
    PressFor(2);
    EXPECT_EQ(BlockAt(stone), None);
    LookAt(Cell(0, 9, 2));
    EXPECT_FALSE(IsUiShown("Target/Bar"));
}

// Creative mode makes this strict: a single hit removes a block there, so even one strike left
// over from the earlier press would show.
TEST_F(Hand, AFingerThatRestedOnTheSkyStrikesNothingLater) {
    StartOnLawn(EGameMode::CreativeMode);
    const CPosition3 cell = Place(Stones, Cell(0, 1, 2));
    Hold(None);
    LookAt(Cell(0, 9, 2));
    PressFor(.6f);
    RunFrames(3);
    LookAt(cell);
    RunFor(.5f);
    EXPECT_EQ(BlockAt(cell), Stones);
}

TEST_F(Hand, EveryToolHitsOncePerTapAndComesBackForTheNext) {
    StartOnLawn();
    const CPosition3 cell = Cell(0, 1, 2);
    for (const EBlockType tool : {IronAxe, GoldHammer, DiaKnife, StonePickAxe, IronShovel, GoldSpear, DiaSword}) {
        Hold(tool, 1);
        // Works out the expected health with the game's own damage rules on a fresh 20-point
        // handler, so the test holds no damage table. The tool must be held before this, because
        // the weapon info is that of the current item.
        CDamageHardHandler expected(20, 20);
        expected.Damage(Game().handPicker->CurrentWeaponInfo().CreateDamageInfo());
        // The second round puts a fresh block in the same cell. It fails if the tool is not ready
        // again after its first blow.
        for (int round = 0; round < 2; ++round) {
            TapOn(Place(Stones, cell));
            EXPECT_EQ(HealthAt(cell), expected.Health()) << ToString(tool);
        }
    }
}

TEST_F(Hand, EveryBuiltBlockYieldsToOneHitForFiveSeconds) {
    StartOnLawn();
    Hold(Oak, 4);
    const int stock = Amount(Oak);

    BuildAt(Cell(0, 0, 2));
    ASSERT_EQ(BlockAt(Cell(0, 0, 2)), Oak);
    EXPECT_EQ(Amount(Oak), stock - 1);
    // Pressed right after building, so one hit takes the oak away and the block returns to the
    // stock.
    PressFor(.6f);
    EXPECT_EQ(BlockAt(Cell(0, 0, 2)), None);
    EXPECT_EQ(Amount(Oak), stock);
    RunFor(.5f);

    for (const int x : {-2, 0, 2}) {
        BuildAt(Cell(x, 0, 2));
        // Once the five seconds are over, the same press is an ordinary hit that takes 1 of 20
        // points. The block stays, so each round needs a cell of its own. Three rounds show that
        // the grace period starts anew with each block.
        RunFor(5);
        PressFor(.6f);
        ASSERT_EQ(BlockAt(Cell(x, 0, 2)), Oak) << x;
        EXPECT_EQ(HealthAt(Cell(x, 0, 2)), 19);
        RunFor(.5f);
    }
}

TEST_F(Hand, NothingIsBuiltInsideThePlayerButPlantsAreBuiltOver) {
    StartOnLawn();
    Hold(Oak, 2);
    const int stock = Amount(Oak);
    // Aims at the top face of the ground just in front of the feet. A block built against that
    // face would fill the cell in which the player stands.
    LookAt(Cell(0, -1, 0).ToVector3() + Vector3(0, .5f, .3f));
    Tap();
    EXPECT_EQ(BlockAt(Cell(0, 0, 0)), None);
    EXPECT_EQ(Amount(Oak), stock);

    const CPosition3 bush = Place(Deadbush, Cell(0, 0, 2));
    LookAt(bush);
    PressFinger(ScreenCentre());
    // While the finger is down, the outline already lies on the bush's own cell and not on one
    // beside it. Lifting the finger builds there.
    EXPECT_EQ(CPosition3(Game().handPicker->outlineBox->transform->Position()), bush);
    LiftFinger();
    EXPECT_EQ(BlockAt(bush), Oak);
}

TEST_F(Hand, TheRotateButtonsAndTheHeadingOrientBuiltBlocks) {
    StartOnLawn();
    Hold(StoneAxe);
    EXPECT_FALSE(IsUiShown("Rotate"));
    Hold(Oak, 3);

    const int stock = Amount(Oak);
    LookAt(Cell(0, -1, 2));
    for (int i = 0; i < 5; ++i) TapUi("Rotate/Next");
    EXPECT_EQ(Amount(Oak), stock) << "A tap on a button must not build";
    BuildAt(Cell(2, 0, 0));
    EXPECT_EQ(DirectionsAt(Cell(2, 0, 0)).blockDirection, EDirection::Front);
    EXPECT_EQ(DirectionsAt(Cell(2, 0, 0)).blockRotationX, ERotation::R90);

    // Six steps back after five forward end one step before the start, so this also checks that
    // the choice can go back past where it began.
    for (int i = 0; i < 6; ++i) TapUi("Rotate/Previous");
    EXPECT_EQ(Player().BuildDirections(), SDirectionInfo(EDirection::Up, ERotation::R180, ERotation::R270));

    LeaveToMainMenu();
    LoadNewestWorld();
    EXPECT_TRUE(IsUiShown("Rotate"));
}

// The upper edge of a quarter belongs to it: 45 degrees still counts as Front, while 315 counts as
// Left and not yet as Front.
TEST_F(Hand, AHeadingOnTheEdgeOfAQuarterBuildsAsThatQuarter) {
    StartOnLawn();
    Hold(Oak, 4);
    const struct {
        float yaw;
        int right, ahead;  // Of the cell that the heading points at.
        EDirection facing;
    } kCases[] = {{45, 2, 2, EDirection::Front},
                  {135, 2, -2, EDirection::Right},
                  {225, -2, -2, EDirection::Back},
                  {315, -2, 2, EDirection::Left}};
    for (const auto& [yaw, right, ahead, facing] : kCases) {
        SCOPED_TRACE(yaw);
        const CPosition3 cell = Cell(right, 0, ahead);
        // The yaw is set directly, because the case depends on the exact edge value and not on one
        // worked out from a point aimed at.
        Player().transform->SetEulerAngles({0, yaw, 0});
        Game().playeraCamera3D->transform->SetLocalEulerAngles({30, 0, 0});  // At the grass under the cell.
        Tap();
        ASSERT_EQ(BlockAt(cell), Oak);
        EXPECT_EQ(DirectionsAt(cell).blockDirection, facing);
    }
}

TEST_F(Hand, ADoorOpensAtEitherHalfButEatingComesFirst) {
    StartOnLawn();
    Hold(DoorWood, 2);
    const CPosition3 door = Cell(0, 0, 2), upperHalf = Cell(0, 1, 2);
    BuildAt(door);
    TapOn(upperHalf);
    EXPECT_TRUE(World().IsDoorOpen(door));
    // One of the two doors is left, so the tap on the upper half opened the door and did not build
    // another.
    EXPECT_EQ(Amount(DoorWood), 1);
    World().InverseDoorOpen(door);

    Hold(Meat, 2);
    const int meat = Amount(Meat);
    // Leaves room for only 3 more points, so the food stops at 100 although two pieces of meat are
    // eaten.
    Player().UpdateFood(97, false);
    TapOn(upperHalf);
    TapOn(upperHalf);
    EXPECT_EQ(UiText("Vitals/Food"), "100");
    EXPECT_EQ(Amount(Meat), meat - 2);
    EXPECT_FALSE(World().IsDoorOpen(door));

    Hold(StoneAxe);
    // Lets the time pass in which a newly built block falls to one hit, so that the door is dug in
    // the ordinary way.
    RunFor(5);
    LookAt(upperHalf);
    PressFinger(ScreenCentre());
    EXPECT_TRUE(RunUntil([&] { return BlockAt(door) == None; }, 20));
    EXPECT_EQ(BlockAt(upperHalf), None);
    // Both halves vanish, but they give back one door, not two.
    EXPECT_EQ(Amount(DoorWood), 2);
}

TEST_F(Hand, TapsInTheCrossMenuDoNotReachTheWorld) {
    StartOnLawn();
    Hold(Oak, 1);
    const int stock = Amount(Oak);
    TapOn(Place(Furnace, Cell(0, 1, 2)));
    ASSERT_TRUE(Game().crossMenu->IsOpen());
    EXPECT_EQ(Game().crossMenu->ActiveTab(), CCrossMenuManager::ETab::Craft);

    // The finger goes down while the menu is open and is lifted after it has closed. That touch
    // belongs to the menu, so it must not build the held oak.
    PressFinger(ScreenCentre());
    Game().crossMenu->Close();
    RunFor(.2f);
    LiftFinger();
    RunFor(.5f);
    EXPECT_FALSE(Game().crossMenu->IsOpen());
    EXPECT_EQ(Amount(Oak), stock);
}

TEST_F(Hand, ACreatureIsHitOnlyWithinTheItemsReach) {
    StartOnLawn();
    CConfigDebug::Instance().noGenerateEnemies = false;
    CNpcBase& cow = *Game().npcManager->GenerateNPC(ENpcType::Cow, Cell(0, 0, 4).ToVector3() + Axis::down * .5f);
    cow.SetEnabled(false);
    const int full = cow.DamageHandler()->Health();
    LookAt(cow.CenterPosition());

    // The cow stands four cells away, beyond the bare hand but within reach of the spear. It is
    // disabled so that the distance does not change between the two taps.
    Hold(None);
    Tap();
    EXPECT_EQ(cow.DamageHandler()->Health(), full);
    Hold(StoneSpear, 1);
    Tap();
    EXPECT_EQ(cow.DamageHandler()->Health(), full - Game().handPicker->CurrentWeaponInfo().damage);
}

TEST_F(Hand, OneHitRemovesABlockInCreativeMode) {
    StartOnLawn(EGameMode::CreativeMode);
    Hold(Oak);
    const CPosition3 stone = Place(Stones, Cell(0, 1, 2));
    LookAt(stone);
    PressFor(.6f);
    EXPECT_EQ(BlockAt(stone), None);
}

TEST_F(Hand, TheFastBuildToolLaysAndRemovesRowsInTheEditorOnly) {
    // Feeds one notch per frame, in the direction given by the sign of the count.
    const auto turnWheel = [this](int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            Input::Feed::TurnWheel({0, Sign(static_cast<float>(notches))});
            RunFrames();
        }
    };
    StartOnLawn();
    LookAt(Place(Stones, Cell(0, 1, 2)));
    PressKey(Key::B);
    turnWheel(1);
    // Outside the map editor the key and the wheel must leave the world as it was.
    EXPECT_EQ(BlockAt(Cell(0, 1, 3)), None);

    CConfigDebug::Instance().readOnly = true;
    World().gameMode = EGameMode::EditorMap;
    // Two notches extend the row from z 2 to z 4. After the X key, two notches the other way go on
    // from that end to x -2.
    PressKey(Key::B);
    turnWheel(2);
    PressKey(Key::X);
    turnWheel(-2);
    for (const CPosition3 cell : {Cell(0, 1, 3), Cell(0, 1, 4), Cell(-1, 1, 4), Cell(-2, 1, 4)})
        EXPECT_EQ(BlockAt(cell), Stones);

    // The key and one notch together clear two cells from the end of the row, x -2 and -1, and
    // leave the corner standing.
    PressKey(Key::C);
    turnWheel(1);
    EXPECT_EQ(BlockAt(Cell(-2, 1, 4)), None);
    EXPECT_EQ(BlockAt(Cell(-1, 1, 4)), None);
    EXPECT_EQ(BlockAt(Cell(0, 1, 4)), Stones);
}

}  // namespace

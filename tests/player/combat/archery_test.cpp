// The bow and its arrows.

#include "creatures/npc_base.h"
#include "creatures/npc_manager.h"
#include "fixtures/hands_on_test.h"
#include "framework/ui/tooltip_controller.h"
#include "player/combat/blood_particle_manager.h"
#include "player/combat/object_arrow.h"
#include "player/hand/hand_item_controller.h"

namespace {

using namespace Engine;
using namespace Vornhold;
using enum EBlockType;

class Archery : public Testing::HandsOnTest {
protected:
    static CHandItemController& Items() { return *Game().handItemController; }
    // Dereferences the current arrow, so a shot must have been fired before this is called.
    static CObjectArrow& LastArrow() { return *Items().ActualArrow(); }

    void TakeIronBow(int arrows) {
        StartOnLawn();
        Hold(IronBow, 1);
        Player().AddItem(IronArrow, arrows, false);
    }

    // Puts a motionless zombie on the floor of the sixth cell ahead, since half a step down from a
    // cell's centre is its floor. Enemies must be allowed before one is generated, and maxHealth
    // is set before Spawn, which is given that value as the starting health. Disabling the
    // component afterwards keeps the target from acting while the test aims.
    CNpcBase& StandingTarget(int health) {
        CConfigDebug::Instance().noGenerateEnemies = false;
        CNpcBase& npc = *Game().npcManager->GenerateNPC(ENpcType::Zombie, Cell(0, 0, 6).ToVector3() + Axis::down * .5f);
        npc.maxHealth = static_cast<std::int16_t>(health);
        npc.Spawn(EMovingState::Standing, Axis::zero, npc.maxHealth, 0, false);
        npc.SetEnabled(false);
        return npc;
    }

    // Takes the first collider whose head flag matches. Throwing when there is none ends the test
    // at once instead of letting it shoot at a meaningless point.
    static Vector3 MiddleOf(const CNpcBase& npc, bool head) {
        for (const CNpcCollider* part : npc.object->GetComponentsInChildren<CNpcCollider>())
            if (part->IsHead == head) return part->object->Require<Collider>().GetBounds().Center();
        throw std::runtime_error("The creature has no such part");
    }
};

TEST_F(Archery, ArrowsStickInWoodBounceOffStoneAndTheLastOneFlies) {
    TakeIronBow(2);
    EXPECT_TRUE(IsUiShown("Crosshair"));

    const CPosition3 target = Place(Stones, Cell(0, 1, 5));
    TapOn(target);
    EXPECT_FALSE(LastArrow().HasStopped());
    // More than one unit in front of the block's centre is clear of its near face, which lies half
    // a unit from the centre, so the arrow has come back off the stone.
    EXPECT_LT(LastArrow().transform->Position().z, target.ToVector3().z - 1);

    TapOn(Place(Oak, target));
    EXPECT_EQ(Amount(IronArrow), 0);
    EXPECT_TRUE(LastArrow().HasStopped());
    EXPECT_EQ(CPosition3(LastArrow().transform->Position()), target);
    // The arrow sticks without wearing the block down, which keeps its full 20.
    EXPECT_EQ(World().GetBlock(target, true)->Health(), 20);

    // Both arrows are spent by now. Two empty shots must leave a single tooltip in the queue, not
    // one for each tap.
    Tap();
    Tap();
    EXPECT_EQ(Game().tooltipController->QueueSize(), 1);
    EXPECT_TRUE(UiText("Tooltip").starts_with("Out of "));

    // An arrow goes away together with the block it sticks in.
    World().RemoveBlock(target, ESource::PlayerOrNPC);
    EXPECT_FALSE(LastArrow().object->IsActive());
    Hold(StoneAxe);
    EXPECT_FALSE(IsUiShown("Crosshair"));
}

TEST_F(Archery, TheFireKeyShootsTheHeldBowAsATapDoes) {
    TakeIronBow(1);
    const CPosition3 target = Place(Oak, Cell(0, 1, 5));
    LookAt(target);
    PressKey(Key::F);
    RunFor(.75f);
    EXPECT_EQ(Amount(IronArrow), 0);
    // Must come before LastArrow, which would dereference a null pointer if the key had fired
    // nothing.
    ASSERT_NE(Items().ActualArrow(), nullptr);
    EXPECT_EQ(CPosition3(LastArrow().transform->Position()), target);
}

TEST_F(Archery, EachShotByTouchOrKeyOpensTheCrosshairWhichThenClosesAgain) {
    TakeIronBow(2);
    LookAt(Cell(0, 2, 8));
    // The distance of one crosshair line from its origin stands for how far the crosshair is open.
    const auto spread = [this] { return Length(FindUi("Crosshair/Line").transform->LocalPosition()); };
    const float rest = spread();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "F" : "tap");
        const int arrows = Amount(IronArrow);
        float widest = rest;
        if (byKey) {
            PressKey(Key::F);
        } else {
            TapAt(ScreenCentre());
        }
        (void)RunUntil(
            [&] {
                // Answers false on each call, so the run lasts the full .75 seconds and catches
                // the widest opening on the way, which a single look at the end could miss.
                widest = std::max(widest, spread());
                return false;
            },
            .75f);
        EXPECT_EQ(Amount(IronArrow), arrows - 1);
        EXPECT_GT(widest, rest + 8);
        RunFor(2.5f);
        EXPECT_NEAR(spread(), rest, .5f);
    }
}

// With stone in the very next cell the shot is refused and the iron arrow returns as iron, so the
// count of stone arrows must not move. Oak in the same cell takes the arrow, which shows that
// closeness alone does not refuse a shot.
TEST_F(Archery, ABlockedShotGivesBackTheArrowThatWasTaken) {
    TakeIronBow(1);
    const int stoneArrows = Amount(StoneArrow);
    TapOn(Place(Stones, Cell(0, 1, 1)));
    EXPECT_EQ(Amount(IronArrow), 1);
    EXPECT_EQ(Amount(StoneArrow), stoneArrows);

    TapOn(Place(Oak, Cell(0, 1, 1)));
    EXPECT_EQ(Amount(IronArrow), 0);
    EXPECT_EQ(&LastArrow(), Items().Arrows().front());
    EXPECT_TRUE(LastArrow().HasStopped());
}

// Ten arrows can be out at once. Shot 1 goes into the first block and shots 2 to 11 into the
// second, so the last of them has to reuse the object of shot 1.
TEST_F(Archery, TheEleventhShotTakesTheFirstArrowOutOfItsBlock) {
    TakeIronBow(11);
    const CPosition3 first = Place(Oak, Cell(-3, 1, 4)), second = Place(Oak, Cell(3, 1, 4));
    TapOn(first);
    const CObjectArrow& arrow = LastArrow();
    for (int shot = 2; shot <= 11; ++shot) TapOn(second);

    // Compares addresses: it must be the same object, not an equal one. Removing the first block
    // then leaves it active, because it no longer belongs there.
    ASSERT_EQ(&LastArrow(), &arrow);
    World().RemoveBlock(first, ESource::PlayerOrNPC);
    EXPECT_TRUE(arrow.object->IsActive());
    EXPECT_EQ(CPosition3(arrow.transform->Position()), second);
}

// A body hit costs 10 and a head hit 30, so the health runs 45, 35, 5 and then stops at 0 instead
// of going to -25.
TEST_F(Archery, AHeadShotCountsThriceAndAKillingArrowVanishesWithItsBlood) {
    TakeIronBow(3);
    CNpcBase& zombie = StandingTarget(45);
    const auto handler = zombie.DamageHandler();

    LookAt(MiddleOf(zombie, false));
    Tap();
    EXPECT_EQ(handler->Health(), 35);
    EXPECT_TRUE(LastArrow().transform->IsWithin(*zombie.transform));

    for (const int health : {5, 0}) {
        RunFor(1);
        LookAt(MiddleOf(zombie, true));
        Tap();
        EXPECT_EQ(handler->Health(), health);
    }
    EXPECT_FALSE(LastArrow().object->IsActive());
    // The second between the shots has let the blood of the earlier hits disappear, so only that
    // of the killing hit is left, and it too is gone a second later.
    EXPECT_EQ(Scene::FindAll<CBloodParticlePoolId>().size(), 1u);
    RunFor(1);
    EXPECT_TRUE(Scene::FindAll<CBloodParticlePoolId>().empty());
}

TEST_F(Archery, AnArchersArrowFollowsThePlayersMaterialAndVanishesInThePlayer) {
    StartOnLawn();
    Hold(IronSword, 1);
    Transform& archer = *SceneObject::Create("Archer").transform;
    // Stands five units ahead of the player and is turned by 180 degrees, so that its forward
    // direction points back at the player. The arrow then costs 10 health, as much as the iron
    // arrow's body hit on the zombie.
    archer.SetPositionAndRotation(Player().transform->Position() + Axis::forward * 5.f, Euler(0, 180, 0));
    ASSERT_TRUE(Items().ShootArrow(archer));
    RunFor(.5f);
    EXPECT_EQ(Player().Health(), 90);
    EXPECT_FALSE(LastArrow().object->IsActive());
}

}  // namespace

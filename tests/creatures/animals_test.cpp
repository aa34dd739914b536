/*
 * Plays scenes with animals on an empty lawn and checks walking, grazing, fleeing, dying and
 * reuse. Put from the shared fixture places a creature, the test then calls its methods or strikes
 * it, and RunFor or RunUntil lets the game go on. Many checks come in pairs, shortly before and
 * shortly after a moment at which something must happen, so their run times add up and depend on
 * each other.
 */
#include "creature_test.h"
#include "creatures/friendly_npc.h"
#include "engine/render/renderer.h"

namespace Vornhold {
namespace {

using namespace Engine;
using enum EMovingState;
using Testing::IsNear;

class Animals : public CreatureTest {
protected:
    // A creature flashes while the hit material is the last one on its first renderer.
    static bool Flashes(const CNpcBase& npc) { return npc.meshRenderers.front()->materials.back() == npc.hitMaterial; }
    static float Opacity(const CNpcBase& npc) { return npc.meshRenderers.back()->tint.a; }
};

TEST_F(Animals, WalkAtTheirOwnSpeedHopAStepTurnFromAWallAndStopDead) {
    StartEmptyLawn();
    // A platform one block high with a wall three blocks high across it: the cow can hop onto the
    // first but must turn at the second.
    Fill(EBlockType::Stones, Cell(1, 0, 0), Cell(8, 0, 6));
    Fill(EBlockType::Stones, Cell(1, 1, 3), Cell(8, 3, 3));
    CNpcBase& cow = Put(ENpcType::Cow, Cell(4, 0, -5), 0);
    const Vector3 start = cow.Position();

    cow.SetMovingState(Walking);
    RunFor(2);
    // The speed is a distance per physics step, and 2 seconds hold 100 steps.
    EXPECT_THAT(cow.Position(), IsNear(start + Axis::forward * cow.walkMovement * 100.f, 0.05f));

    RunFor(4.5f);
    EXPECT_NEAR(cow.Position().y, start.y + 1, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return cow.transform->Forward().z < 0.9f; }, 4));
    // Still one block up, so it has neither climbed the wall nor left the platform.
    EXPECT_NEAR(cow.Position().y, start.y + 1, 0.05f);

    cow.SetIdle();
    const Vector3 stop = cow.Position();
    RunFor(1);
    EXPECT_THAT(cow.Position(), IsNear(stop, 0.05f));
}

TEST_F(Animals, GrazedGrassGrowsBackAndNothingElseIsOverwritten) {
    StartEmptyLawn();
    auto& sheep = Put<CFriendlyNpc>(ENpcType::Sheep, Cell(0, 0, 4));
    // Switched off, so that the sheep makes no decisions between the calls of the test.
    sheep.SetEnabled(false);
    const CPosition3 cell = Cell(0, -1, 4);
    // Tries to begin a meal from rest and tells whether the sheep took it up, which it does not
    // over bare ground.
    const auto startMeal = [&] {
        sheep.SetIdle();
        sheep.Eat();
        return sheep.MovingState() == Eating;
    };

    ASSERT_TRUE(startMeal());
    sheep.CompleteEat();
    // The grass is due 10 seconds after the meal: still bare at 9.8, grown at 10.2.
    RunFor(9.8f);
    EXPECT_EQ(BlockAt(cell), EBlockType::Ground);
    EXPECT_FALSE(startMeal());
    RunFor(0.4f);
    EXPECT_EQ(BlockAt(cell), EBlockType::Grass);

    ASSERT_TRUE(startMeal());
    sheep.CompleteEat();
    // A block placed while the grass is due to return must stay.
    Place(EBlockType::Chest, cell);
    RunFor(10.2f);
    EXPECT_EQ(BlockAt(cell), EBlockType::Chest);

    Place(EBlockType::Grass, cell);
    ASSERT_TRUE(startMeal());
    // Here the block changes between the start and the end of the meal, so finishing must not turn
    // it into bare ground.
    Place(EBlockType::Stones, cell);
    sheep.CompleteEat();
    EXPECT_EQ(BlockAt(cell), EBlockType::Stones);

    // As after a load: it eats, but knows no cell.
    sheep.SetMovingState(Eating);
    // The decision is random, so it gets up to 100 tries to leave the meal.
    for (int i = 0; i < 100 && sheep.MovingState() == Eating; ++i) sheep.MakeRandomDecision(true);
    EXPECT_EQ(sheep.MovingState(), Walking);
}

TEST_F(Animals, OneThatIsHitFlashesAndFleesForFiveSeconds) {
    StartEmptyLawn();
    CNpcBase& cow = Put(ENpcType::Cow, Cell(0, 0, 3), 90);
    Hold(EBlockType::StoneSword);
    LookAt(cow.CenterPosition());
    TapAt(ScreenCentre());
    ASSERT_TRUE(RunUntil([&] { return cow.DamageHandler()->Health() < cow.maxHealth; }, 1));

    EXPECT_TRUE(Flashes(cow));
    Screenshot("creature_hit");
    RunFor(1);
    EXPECT_FALSE(Flashes(cow));
    EXPECT_GT(cow.Position().z, Cell(0, 0, 5).z);
    // 4.8 seconds after the blow it still runs, and at 5.1 it stands.
    RunFor(3.8f);
    EXPECT_EQ(cow.MovingState(), Running);
    RunFor(0.3f);
    EXPECT_EQ(cow.MovingState(), Standing);
}

TEST_F(Animals, OneThatIsKilledTipsOverFadesAndGivesItsLootOnceAndOnlyToThePlayer) {
    StartEmptyLawn();
    CNpcBase& camel = Put(ENpcType::Camel, Cell(-2, 0, 5), 90);
    CNpcBase& other = Put(ENpcType::Cow, Cell(2, 0, 5), 90);
    const Vector3 place = camel.Position();
    // Each entry gives a block, an amount and a chance. Chances of 1 and 0 take the luck out of
    // the test.
    camel.rewards = {{EBlockType::Meat, 2, 1.f}, {EBlockType::Egg, 1, 1.f}, {EBlockType::Gold, 1, 0.f}};
    camel.SetMovingState(Running);

    // The cow is killed by the camel, so it must add nothing to the meat counted below.
    EXPECT_TRUE(other.GetDamage({99, EWeaponType::Hand, 0.f, {camel.transform, &camel}}));
    EXPECT_TRUE(camel.GetDamage(PlayersBlow(99)));
    RunFor(1.5f);
    // A blow on the corpse is accepted but must neither give the loot again nor delay the removal.
    EXPECT_TRUE(camel.GetDamage(PlayersBlow(99)));
    EXPECT_EQ(Amount(EBlockType::Meat), 2);
    EXPECT_EQ(Amount(EBlockType::Egg), 1);
    EXPECT_EQ(Amount(EBlockType::Gold), 0);
    EXPECT_LT(camel.transform->Up().y, 0.2f);
    EXPECT_THAT(camel.Position(), IsNear(place, 1.5f));
    EXPECT_NEAR(Opacity(camel), 0.5f, 0.05f);
    Screenshot("creature_death");

    // That makes 3.8 seconds since death, and the bodies are gone by 4.2.
    RunFor(2.3f);
    EXPECT_EQ(Npcs().NpcList().size(), 2u);
    RunFor(0.4f);
    EXPECT_TRUE(Npcs().NpcList().empty());
}

TEST_F(Animals, APooledOneHandsNothingToTheNext) {
    StartEmptyLawn();
    CNpcBase& first = Put(ENpcType::Pig, Cell(0, 0, 4));
    first.GetDamage(PlayersBlow(99));
    // Short enough that the flash and the fall are still under way when the creature goes back to
    // the pool.
    RunFor(0.2f);
    first.Remove();

    auto& second = Put<CFriendlyNpc>(ENpcType::Pig, Cell(0, 0, 4));
    // The rest proves something only if the same object is handed out again.
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(Flashes(second));
    second.SetEnabled(false);
    // Longer than a corpse lasts, so a countdown left over from the first life would remove the
    // second.
    RunFor(5);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(Opacity(second), 1.f);
    EXPECT_THAT(second.transform->Up(), IsNear(Axis::up, 0.01f));

    second.SetEnabled(true);
    second.GetDamage(PlayersBlow(1));
    ASSERT_TRUE(second.IsRunningAway());
    second.Remove();
    EXPECT_FALSE(Put<CFriendlyNpc>(ENpcType::Pig, Cell(0, 0, 4)).IsRunningAway());
}

}  // namespace
}  // namespace Vornhold

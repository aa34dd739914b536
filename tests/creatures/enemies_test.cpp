/*
 * Sets enemies on a player in small built scenes and checks that they notice, reach, hurt or fail
 * to reach them. The fixture starts each test on an empty lawn. PutChaser gives a creature that is
 * already in pursuit, while plain Put leaves it to notice the player by itself. Tests that go
 * through several kinds or cases call Reset between them, so that health, food and creatures do
 * not carry over. The two geometry helpers measure how near a posed model comes to the camera.
 */
#include "creature_test.h"
#include "creatures/bee.h"
#include "creatures/spider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Vornhold {
namespace {

using namespace Engine;
using enum EMovingState;
using Type = ENpcType;

/// Metres from the point to the nearest point of the triangle.
float DistanceToTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    // The plane around the triangle is divided into regions: three corners, three edges and the
    // inside. Each test returns as soon as the point's region is known, so the later ones may rely
    // on the earlier ones having failed.
    if (d1 <= 0 && d2 <= 0) return Distance(p, a);
    const Vector3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return Distance(p, b);
    const float vc = d1 * d4 - d3 * d2;
    // The nearest point lies on the edge ab, at the share d1 / (d1 - d3) of its length. With a at
    // 0,0,0, b at 2,0,0, c at 0,-2,0 and p at 1,1,0, d1 is 2 and d3 is -2, so the share is 0.5 and
    // the distance 1.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return Distance(p, a + ab * (d1 / (d1 - d3)));
    const Vector3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return Distance(p, c);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return Distance(p, a + ac * (d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return Distance(p, b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    // Over the inside, va, vb and vc are in proportion to the weights of a, b and c. Dividing by
    // their sum makes them add up to 1.
    const float denominator = 1 / (va + vb + vc);
    return Distance(p, a + ab * (vb * denominator) + ac * (vc * denominator));
}

/// Metres from the point to the surface that the creature's model draws as it is now posed.
float DistanceToModel(const CNpcBase& npc, Vector3 point) {
    // Stays at this value if there is no triangle, which would pass any test for a minimum
    // distance.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& renderer : npc.meshRenderers) {
        // The cast is to a reference, so a renderer of another kind throws instead of being
        // skipped.
        const Mesh& mesh = *dynamic_cast<const MeshRenderer&>(*renderer).mesh;
        std::vector<Vector3> world;
        // The vertices are moved to world space once, in their order, so that the triangle indices
        // still fit.
        for (const Vector3 vertex : mesh.Vertices()) world.push_back(renderer->transform->TransformPoint(vertex));
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const std::vector<int>& triangles = mesh.Triangles(subMesh);
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                nearest = std::min(nearest, DistanceToTriangle(point, world[triangles[i]], world[triangles[i + 1]],
                                                               world[triangles[i + 2]]));
            }
        }
    }
    return nearest;
}

class Enemies : public CreatureTest {
protected:
    // The base fixture has to be set up before the lawn can be started.
    void SetUp() override {
        CreatureTest::SetUp();
        StartEmptyLawn();
    }

    // Starts the pursuit at once, so the test does not depend on whether the creature sees the
    // player.
    static CEnemyNpc& PutChaser(Type type, CPosition3 cell) {
        auto& enemy = Put<CEnemyNpc>(type, cell);
        enemy.StartFollowPlayer();
        return enemy;
    }

    /// Around the player, with a room of 5 by 5 cells, 3 high, and a flat roof.
    void BuildHut(EBlockType material) {
        // A solid block of 7 by 4 by 7 is filled first and then hollowed out, which leaves walls
        // and roof one block thick. The player is put inside last.
        Fill(material, Cell(-3, 0, -3), Cell(3, 3, 3));
        Fill(EBlockType::None, Cell(-2, 0, -2), Cell(2, 2, 2));
        StandAt(Cell(0, 0, 0));
    }

    // Removes the creatures from the back until the list is empty, then restores health and food.
    // It leaves the blocks, the armor and the player's place as they are.
    void Reset() {
        while (!Npcs().NpcList().empty()) Npcs().NpcList().back()->Remove();
        Player().UpdateHealth(Player().MaxHealth(), false);
        Player().UpdateFood(100, false);
    }
};

TEST_F(Enemies, EachKindComesForAPlayerInSightAndHurtsThroughTheBestArmor) {
    Player().UpdateArmor(80, false);
    for (const auto& [type, spawnData] : CConfigNPC::NpcGeneratorData()) {
        if (CConfigNPC::GetCategory(type) != ENpcCategory::Enemy) continue;
        // Placed by Put, so each kind must also notice the player, which it faces from 7 cells
        // away.
        Put(type, Cell(1, 0, 7));
        EXPECT_TRUE(RunUntilPlayerIsHurt(12)) << ToString(type);
        Reset();
    }
}

TEST_F(Enemies, NoneThatComesOnTheFirstDayKillsAPlayerWhoStandsStillWithinHalfAMinute) {
    for (const auto& [type, spawnData] : CConfigNPC::NpcGeneratorData()) {
        // Creatures that are not enemies or that first come on a later day are passed over.
        if (CConfigNPC::GetCategory(type) != ENpcCategory::Enemy || spawnData.minDaysCount > 1) continue;
        Put(type, Cell(0, 0, 2));
        // The time counts from the first wound, so that a slow approach does not shorten the 20
        // seconds of attack.
        ASSERT_TRUE(RunUntilPlayerIsHurt(5)) << ToString(type);
        RunFor(20);
        EXPECT_GE(Player().Health(), Player().MaxHealth() / 4) << ToString(type) << " is too quick a killer";
        Reset();
    }
}

TEST_F(Enemies, ByDayOneWithItsBackTurnedNoticesOnlyABlowAndOneThatIsToldToIgnoreWaits) {
    // Heading 0 is the way that the player faces, so the zombie looks away.
    CNpcBase& unaware = Put(Type::Zombie, Cell(0, 0, 6), 0);
    RunFor(2);
    EXPECT_FALSE(unaware.IsFollowingOrAttacking());
    unaware.GetDamage(PlayersBlow(1));
    EXPECT_TRUE(RunUntilPlayerIsHurt(4));
    Reset();

    CNpcBase& held = Put(Type::Zombie, Cell(0, 0, 6));
    Npcs().IgnorePlayerFor(3);
    RunFor(1);
    TapMenu("PauseButton");
    RunFor(5);
    TapMenu("Pause/Resume");
    // Before and after the pause, 2.8 of the 3 seconds have been played. The 5 seconds in the menu
    // must not count.
    RunFor(1.8f);
    EXPECT_FALSE(held.IsFollowingOrAttacking()) << "The pause menu has used up the time that the player was given";
    RunFor(0.8f);
    EXPECT_EQ(held.MovingState(), Following);
}

TEST_F(Enemies, NoCreatureReachesThroughTheViewOfAPlayerWhoWalksIntoItAgainstAWall) {
    constexpr float nearPlaneCorner = .11f;  // Metres from the eyes, at the widest screen.
    const Transform& eyes = *Game().playeraCamera3D->transform;
    Fill(EBlockType::Stones, Cell(-2, 0, 4), Cell(2, 2, 4));
    for (const auto& [type, spawnData] : CConfigNPC::NpcGeneratorData()) {
        // Enemies are sent after the player. Other creatures just stand in the way, with the wall
        // two cells behind them.
        CNpcBase& npc = CConfigNPC::GetCategory(type) == ENpcCategory::Enemy ? PutChaser(type, Cell(0, 0, 2))
                                                                             : Put(type, Cell(0, 0, 2));
        float nearest = std::numeric_limits<float>::max();
        PushStick();
        (void)RunUntil(
            [&] {
                // The condition is used to measure after each step. It never holds, so the run
                // lasts the full 3 seconds and its result is of no interest.
                nearest = std::min(nearest, DistanceToModel(npc, eyes.Position()));
                return false;
            },
            3);
        ReleaseStick();
        EXPECT_GT(nearest, nearPlaneCorner) << ToString(type);
        // An archer's arrow sets out a metre ahead, beyond a player who stands this close.
        if (CConfigNPC::GetCategory(type) == ENpcCategory::Enemy && type != Type::Skeleton) {
            EXPECT_LT(Player().Health(), Player().MaxHealth()) << ToString(type) << " has been kept out of its reach";
        }
        Reset();
        // The stick has moved the player, and the next creature needs the same starting distance.
        StandAt(Cell(0, 0, 0));
    }
}

TEST_F(Enemies, OneThatHasShoutedShoutsAgainOnlyAfterBeingTenMetresFromThePlayersBody) {
    // Metres from the player's middle: the body is 0.35 m wide of it and the personal space 0.5 m, so the first two
    // are still within 10 m of the personal space; the middle two a few centimetres either side.
    for (const auto& [apart, rearmed] : {std::pair{10.2f, false}, {10.47f, false}, {10.55f, true}, {11.f, true}}) {
        StandAt(Cell(0, 0, -6));
        // The two cells are 11 m apart, so a step of 11 less the wanted distance leaves just that:
        // for 10.2 the player moves 0.8 m forward.
        Player().transform->SetPosition(Player().transform->Position() + Axis::forward * (11.f - apart));
        auto& zombie = Put<CEnemyNpc>(Type::Zombie, Cell(0, 0, 5), 0);
        // As if it had already shouted. It faces away and must stay standing, so only the distance
        // can arm it again.
        zombie.enabledToShout = false;
        RunFor(.5f);
        EXPECT_EQ(zombie.MovingState(), Standing) << apart;
        EXPECT_EQ(zombie.enabledToShout, rearmed) << apart;
        Reset();
    }
}

TEST_F(Enemies, TheHeadingTurnsOntoACreatureThatIsNearlyAheadAndOnlyThen) {
    CNpcBase& zombie = Put(Type::Zombie, Cell(0, 0, 6));
    zombie.SetEnabled(false);
    zombie.transform->SetPosition(zombie.transform->Position() + Axis::right * .5f);  // 5 degrees to the right.
    RunFor(1);
    EXPECT_LT(
        Angle(Player().transform->Forward(), WithY(zombie.transform->Position() - Player().transform->Position(), 0.f)),
        1.f);

    // Now the zombie is far off to one side, and the heading must stay where it was put.
    Player().transform->SetEulerAngles({0, 40, 0});
    RunFor(1);
    EXPECT_NEAR(Player().transform->EulerAngles().y, 40, .01f);
}

TEST_F(Enemies, AZombieGoesRoundAWall) {
    Fill(EBlockType::Stones, Cell(-1, 0, 3), Cell(1, 2, 3));
    // One that meets the wall squarely attacks it instead, and which it does hangs on the timing of its steps.
    int arrivals = 0;
    for (int side = -4; side <= 4; ++side) {
        PutChaser(Type::Zombie, Cell(side, 0, 7));
        // Adds 1 for each start from which the player is hurt within 6 seconds.
        arrivals += RunUntilPlayerIsHurt(6);
        Reset();
    }
    EXPECT_GE(arrivals, 2);
}

TEST_F(Enemies, TheyBreakIntoAWoodenHutButAZombieNotIntoOneOfStone) {
    // The scenes last up to 110 seconds for each kind, so larger steps keep the test short.
    PlayFast(1.f / 30);
    for (const Type type : {Type::Zombie, Type::ZombieFatBoy, Type::FingerDog, Type::ZombieSpider}) {
        SCOPED_TRACE(ToString(type));
        BuildHut(EBlockType::PlankWood);
        PutChaser(type, Cell(0, 0, 7));
        // The hut has to hold for a while first, which shows that the later wound comes from
        // breaking in and not through the wall.
        EXPECT_FALSE(RunUntilPlayerIsHurt(10));
        EXPECT_TRUE(RunUntilPlayerIsHurt(100));
        Reset();
    }
    BuildHut(EBlockType::Stones);
    PutChaser(Type::Zombie, Cell(0, 0, 7));
    EXPECT_FALSE(RunUntilPlayerIsHurt(60));
}

TEST_F(Enemies, BlowsOnTheUpperCellOfADoorBreakTheDoor) {
    // Walls two blocks high without a roof. The doorway takes up their full height, and the door
    // is placed by its lower cell.
    Fill(EBlockType::Stones, Cell(-3, 0, -3), Cell(3, 1, 3));
    Fill(EBlockType::None, Cell(-2, 0, -2), Cell(2, 1, 2));
    Fill(EBlockType::None, Cell(0, 0, 3), Cell(0, 1, 3));
    const CPosition3 door = Place(EBlockType::DoorWood, Cell(0, 0, 3));
    StandAt(Cell(0, 0, 0));
    PutChaser(Type::Zombie, Cell(0, 0, 7));
    EXPECT_TRUE(RunUntilPlayerIsHurt(25));
    // The cell asked for is the one in which the door was placed, so blows higher up must have
    // removed the whole door.
    EXPECT_EQ(BlockAt(door), EBlockType::None);
}

TEST_F(Enemies, ASkeletonShootsFromAfarAndLeavesWallsAlone) {
    const CNpcBase& archer = PutChaser(Type::Skeleton, Cell(0, 0, 7));
    ASSERT_TRUE(RunUntilPlayerIsHurt(15));
    // The wound must come from an arrow, as the archer is still more than 6 m away.
    EXPECT_GT(Distance(archer.Position(), Player().BottomPosition()), 6.f);
    Reset();

    BuildHut(EBlockType::PlankWood);
    const CNpcBase& outside = PutChaser(Type::Skeleton, Cell(0, 0, 7));
    // Behind planks that other enemies break, the archer must not even begin to attack.
    EXPECT_FALSE(RunUntil([&] { return outside.MovingState() == Attacking; }, 20));
}

TEST_F(Enemies, ASpiderClimbsToThePlayerAndLetsGoWhenItIsStruck) {
    // A pillar five blocks high with the player on top, so the spider can get there only by
    // climbing.
    Fill(EBlockType::Stones, Cell(-2, 0, -2), Cell(2, 4, 2));
    StandAt(Cell(0, 5, 0));
    const float ground = FloorOf(Cell(0, 0, 0)).y;

    // No blow, a light one and a deadly one. Without a blow it must reach the player, and either
    // blow must make it let go.
    for (const int damage : {0, 1, 99}) {
        SCOPED_TRACE(damage);
        auto& spider = dynamic_cast<CSpider&>(PutChaser(Type::ZombieSpider, Cell(0, 0, 7)));
        ASSERT_TRUE(RunUntil([&] { return spider.IsClimbing() && spider.Position().y > ground + 1.5f; }, 5));
        EXPECT_TRUE(spider.Save().climb);
        if (damage == 0) {
            EXPECT_TRUE(RunUntilPlayerIsHurt(6));
        } else {
            spider.GetDamage(PlayersBlow(damage));
            EXPECT_TRUE(RunUntil([&] { return !spider.IsClimbing(); }, 2));
        }
        if (spider.Dead()) {
            // A dead spider must also come down from the wall, to less than 1 m above the ground.
            EXPECT_TRUE(RunUntil([&] { return spider.Position().y < ground + 1; }, 2.5f));
        }
        Reset();
    }
}

TEST_F(Enemies, ABeeFliesUpToThePlayerDropsWhenKilledAndKeepsBelowItsCeiling) {
    // A single block in the air holds the player, with nothing below it to climb.
    Fill(EBlockType::Stones, Cell(0, 3, 0), Cell(0, 3, 0));
    StandAt(Cell(0, 4, 0));
    const float ground = FloorOf(Cell(0, 0, 0)).y;

    CNpcBase& bee = PutChaser(Type::ZombieBee, Cell(0, 1, 7));
    ASSERT_TRUE(RunUntilPlayerIsHurt(6));
    EXPECT_GT(bee.Position().y, ground + 3);
    bee.GetDamage(PlayersBlow(99));
    // The corpse is looked at while it is still there, after enough time to fall more than 3 m.
    RunFor(2.9f);
    EXPECT_NEAR(bee.Position().y, ground, 0.8f);
    Reset();

    auto& rising = Put<CBee>(Type::ZombieBee, Cell(5, 1, 0));
    // Without an attack to fly to, the bee keeps to the steep upward course that is set next, 5 up
    // for each 1 forward.
    rising.canAttackAtPlayer = false;
    rising.SetLookingDirection(rising.Position() + Vector3(0, 5, 1));
    rising.SetMovingState(Walking);
    ASSERT_TRUE(RunUntil([&] { return rising.Velocity().y < 0; }, 8));
    // It turns downward once it is one above its maximum height.
    EXPECT_EQ(rising.GetHeight(), rising.maxHeight + 1);
}

TEST_F(Enemies, SpikesHurtWhoeverRunsIntoThemAndGiveNoLoot) {
    // The row is 17 cells wide, so that the dog runs into it instead of going round.
    Fill(EBlockType::WoodSpikes, Cell(-8, 0, 3), Cell(8, 0, 3));
    CNpcBase& dog = PutChaser(Type::FingerDog, Cell(0, 0, 7));
    dog.rewards = {{EBlockType::Meat, 1, 1.f}};
    // Low health, so that the spikes kill it on its way to the player.
    dog.DamageHandler()->UpdateHealth(2);

    ASSERT_TRUE(RunUntil([&] { return dog.Dead(); }, 5));
    EXPECT_EQ(World().GetBlock(Cell(0, 0, 3), true)->Health(), 9);
    // The meat has a chance of 1, so its absence shows that a death on spikes pays nothing.
    EXPECT_EQ(Amount(EBlockType::Meat), 0);
}

TEST_F(Enemies, NightfallRaisesNoCorpseAndAPauseHoldsEveryone) {
    CNpcBase& corpse = Put(Type::Zombie, Cell(3, 0, 5));
    corpse.GetDamage(PlayersBlow(99));
    // Called several times, so that a change that happens only now and then would be likely to
    // show.
    for (int i = 0; i < 10; ++i) corpse.OnNightStart();
    EXPECT_EQ(corpse.MovingState(), EMovingState::Dead);

    const CNpcBase& chaser = PutChaser(Type::Zombie, Cell(0, 0, 7));
    RunFor(0.3f);
    TapMenu("PauseButton");
    // Taken after the pause has begun, so the position can be compared exactly after 4 more
    // seconds.
    const Vector3 held = chaser.Position();
    EXPECT_FALSE(RunUntilPlayerIsHurt(4));
    EXPECT_EQ(chaser.Position(), held);
}

}  // namespace
}  // namespace Vornhold

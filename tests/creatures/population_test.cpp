/*
 * Plays whole worlds to test how creatures are placed, wander, attack, are saved and vanish again.
 * A test sets debug switches, starts a world through the fixture, then puts creatures by hand or
 * lets the hours run until the game makes them, and reads the result from the list behind Npcs().
 * Switches that shape the start have to be set before the world is started. The two long runs call
 * WatchWalkers again and again; between calls it remembers how long each walker has been without
 * ground and which ones have left the made world.
 */
#include <set>

#include "creature_test.h"
#include "creatures/enemy_npc.h"
#include "engine/physics/rigidbody.h"
#include "tables/layers.h"
#include "world/chunks/chunk.h"

namespace Vornhold {
namespace {

using namespace Engine;
using enum EMovingState;
using KorvoEngine::CVector3;
using Testing::IsNear;
using Type = ENpcType;

// GoogleTest makes a new fixture for each test, so both records at the end start out empty.
class Population : public CreatureTest {
protected:
    static std::vector<CEnemyNpc*> Enemies() { return Npcs().GetNpcsByType<CEnemyNpc>(true); }

    /// Natural ground, but no tree or ruin for the player to start on top of.
    void StartInOpenCountry() {
        CConfigDebug::Instance().noGenerateTrees = CConfigDebug::Instance().noGeneratePOI = true;
        StartNewWorld();
    }

    static float FromPlayer(const CNpcBase* npc) { return Distance(npc->Position(), Player().BottomPosition()); }

    /// Whether the ground of the cell's column has been made. Beyond the ring that the world makes around the player
    /// there is no more than what a tree or ruin beside it reaches into, which holds nobody up.
    static bool IsGenerated(CPosition3 cell) {
        // Climbs the column one chunk at a time from y = 0. A chunk that is null or not yet
        // processed does not count; the first processed one settles it.
        for (int y = 0; y < World().MaxWorldSizeBlocks().y; y += CChunk::CHUNK_SIZE) {
            const CChunk* chunk = World().GetChunkByWorldPosition({cell.x, y, cell.z});
            if (chunk && chunk->processed) return true;
        }
        return false;
    }

    /// Plays for a second, and fails when a walker is in the ground, falls deep, or has long been in the air.
    void WatchWalkers() {
        for (int look = 0; look < looksPerSecond; ++look) {
            RunFor(1.f / looksPerSecond);
            // Inactive creatures are forgotten first, so an object that comes back into play is
            // judged afresh.
            std::erase_if(offTheEdge, [](const CNpcBase* npc) { return !npc->IsActive(); });
            for (const CNpcBase* npc : Npcs().NpcList()) {
                if (!npc->IsActive() || npc->Dead() || npc->movingType == EMovingType::Flying) continue;
                const CPosition3 cell(npc->CenterPosition());
                // Once over unmade ground a walker stays exempt, even if it walks back, until it
                // becomes inactive.
                if (!IsGenerated(cell)) offTheEdge.insert(npc);
                if (offTheEdge.contains(npc)) continue;

                const CBlock* around = World().GetBlock(cell, true);
                // No block at all counts as free, as do water and blocks that leave room.
                ASSERT_TRUE(!around || around->HasEmptySpaces() || around->type == EBlockType::Water01)
                    << npc->ToString() << " is inside " << around->ToString();
                ASSERT_GT(npc->rigid()->velocity.y, -9.f) << npc->ToString() << " has fallen more than 10 m";
                int& aloft = looksAloft[npc];
                // A hit within 1.7 below sets the count back to 0, so just an unbroken run adds
                // up. At ten looks a second the limit is 80, or eight seconds on end.
                aloft = npc->rigid()->SweepTest(Axis::down, 1.7f, Triggers::Ignore) ? 0 : aloft + 1;
                ASSERT_LT(aloft, 8 * looksPerSecond) << npc->ToString() << " hangs in the air";
            }
        }
    }

private:
    static constexpr int looksPerSecond = 10;
    std::map<const CNpcBase*, int> looksAloft;
    std::set<const CNpcBase*> offTheEdge;  ///< They have run off the made world, far out in the fog.
};

TEST_F(Population, EveryKindHasItsModelClipsAndHitBoxesAndStandsOnTheGround) {
    StartEmptyLawn();
    int place = 0;
    for (const auto& [type, spawnData] : CConfigNPC::NpcGeneratorData()) {
        // The first seven stand at columns -6, -4 and so on to 6. The eighth begins the second row
        // at 7 * 2 - 21 = -7, so those behind show in the gaps between those in front.
        const int row = place < 7 ? 5 : 8, column = place < 7 ? place * 2 - 6 : place * 2 - 21;
        Put(type, Cell(column, 0, row - 1), 160).SetEnabled(false);
        ++place;
    }
    StandAt(Cell(0, 0, -3));
    Screenshot("creatures");

    for (const CNpcBase* npc : Npcs().NpcList()) {
        SCOPED_TRACE(npc->ToString());
        EXPECT_NEAR(npc->Position().y, FloorOf(Cell(0, 0, 0)).y, 0.03f);
        const bool isEnemy = CConfigNPC::GetCategory(npc->npcType) == ENpcCategory::Enemy;
        EXPECT_EQ(dynamic_cast<const CEnemyNpc*>(npc) != nullptr, isEnemy);
        const auto& states = npc->anim()->Controller()->states;
        for (const char* clip : {"Idle", "Walk", "Run", isEnemy ? "Attack" : "Eat"}) {
            // Counting, rather than searching, also catches a clip that is there twice.
            EXPECT_EQ(std::ranges::count(states, clip, &AnimatorState::name), 1) << clip;
        }

        // An arrow from ahead must be able to find the head before the body.
        for (const CNpcCollider* part : npc->object->GetComponentsInChildren<CNpcCollider>()) {
            if (!part->IsHead) continue;
            const Vector3 ahead = npc->transform->Forward();
            const Vector3 head = part->object->Require<Collider>().GetBounds().Center();
            // The ray starts one metre ahead of the head's centre and ends on it, so a body that
            // juts out in front of the head would be hit first.
            const auto hit = Physics::Raycast(head + ahead, -ahead, 1, {LayerMasks::ShootCollider});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider->object, part->object);
        }
    }
}

TEST_F(Population, TheFirstWaveReachesThePlayerOverOpenCountryAndGivesUpAtDawn) {
    // No enemy may come while the world starts, so that those found after nightfall are the wave
    // alone. The switch goes back before hour 21, or there would be no wave. The player has to
    // outlive its arrival.
    CConfigDebug::Instance().immortality = CConfigDebug::Instance().noGenerateEnemies = true;
    StartInOpenCountry();
    CConfigDebug::Instance().noGenerateEnemies = false;

    RunIntoHour(21);
    const std::vector<CEnemyNpc*> wave = Enemies();
    ASSERT_EQ(wave.size(), 2u);
    for (const CEnemyNpc* enemy : wave) {
        // Measured on the plane, as a slope would add to the distance. The ring runs from 10 to
        // 20, with 0.1 to spare at either end.
        EXPECT_THAT(CVector3::Distance2D(enemy->Position(), Player().BottomPosition()),
                    testing::AllOf(testing::Gt(9.9f), testing::Lt(20.1f)));
    }
    const auto isAtPlayer = [](const CEnemyNpc* enemy) { return FromPlayer(enemy) < 3; };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(wave, isAtPlayer); }, 30));
    LookAt(wave.front()->CenterPosition());
    Screenshot("creature_wave");

    // Whoever stands next to the player attacks at any hour, so the player has to be a few steps ahead.
    const CPosition3 from(Player().BottomPosition());
    // The height comes from the column the player is moved to, not the one left behind, or the
    // move could end inside a hill.
    Player().transform->SetPosition(Vector3(from.x + 8, World().GetHighestBlockHeight(from.x + 8, from.z) + 2, from.z));
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::none_of(wave, [](auto* e) { return e->MovingState() == Attacking; }); }));
    RunIntoHour(7);
    RunFor(2);
    EXPECT_TRUE(std::ranges::none_of(wave, &CNpcBase::IsFollowingOrAttacking));
}

TEST_F(Population, DawnRemovesAsManyIdleEnemiesAsTheWaveHadTheFarthestFirst) {
    StartOnLawn();
    RunIntoHour(21);
    // Allowed only once night has fallen, so that no wave joins the creatures put by hand.
    CConfigDebug::Instance().noGenerateEnemies = false;
    std::vector<CNpcBase*> idle;
    // The first night's wave is two, so dawn takes two: those at 8 and 6. The one at 4 stays, and
    // so does the sheep, which stands farther off but is no enemy.
    for (const int distance : {6, 4, 8}) idle.push_back(&Put(Type::Zombie, Cell(0, 0, distance)));
    idle.push_back(&Put(Type::Sheep, Cell(7, 0, 7)));
    Npcs().SetCanAttackAtPlayerToAllZombies(false);

    RunIntoHour(7);
    EXPECT_THAT(Npcs().NpcList(), testing::ElementsAre(idle[1], idle[3]));
}

TEST_F(Population, AWaveWhoseCircleLiesOutsideTheLoadedWorldComesToNothing) {
    StartEmptyLawn();
    Player().transform->SetPosition(Player().transform->Position() + Vector3(5000, 0, 5000));
    // Called directly, with no frame after the move: running the clock to nightfall would give the
    // world time to load around the new place.
    Npcs().OnNightStart();
    EXPECT_TRUE(Npcs().NpcList().empty());
}

TEST_F(Population, CreativeModeHasAnimalsButNoEnemies) {
    StartNewWorld(EGameMode::CreativeMode);
    RunIntoHour(21);
    // Twelve tries, from x = -18 to 15, each on top of its column. More than five creatures must
    // be there, so an empty world cannot pass for one without enemies.
    for (int x = -18; x < 18; x += 3) Npcs().GenerateRandomNpcOnBlock(x, World().GetHighestBlockHeight(x, 12), 12);
    EXPECT_GT(Npcs().NpcList().size(), 5u);
    EXPECT_TRUE(Npcs().GetNpcsByType<CEnemyNpc>(false).empty());
}

TEST_F(Population, SpawnsAreRefusedInSightByTheBedOnBadGroundInWallsAndOverTheLimit) {
    StartEmptyLawn();
    const auto spawns = [&](CPosition3 cell, SSpawnChecks checks) {
        CNpcBase* npc = Npcs().GenerateNPC(Type::Chicken, cell.ToVector3(), checks);
        // Removed at once, so that one try neither fills the limit nor stands in the way of the
        // next.
        if (npc) npc->Remove();
        return npc != nullptr;
    };
    EXPECT_FALSE(spawns(Cell(0, 0, 5), {.checkDistances = true}));
    EXPECT_TRUE(spawns(Cell(0, 0, -5), {.checkDistances = true}));
    Place(EBlockType::Bed, Cell(3, 0, 0));
    // The cell was accepted just before, so the bed alone can be the reason for the refusal.
    EXPECT_FALSE(spawns(Cell(0, 0, -5), {.checkDistances = true}));

    const CPosition3 leaves = Place(EBlockType::Leafs1, Cell(-4, 4, 0));
    // Being inside a block is refused even when no check is asked for.
    EXPECT_FALSE(spawns(leaves, {}));
    EXPECT_FALSE(spawns(leaves + CPosition3::up, {.checkDownBlocks = true}));
    // The cell above the leaves, refused a moment ago, is accepted when the height may be fixed:
    // the creature lands at height 0 of the same column. It is not removed and counts towards the
    // limit below.
    const CNpcBase* lowered =
        Npcs().GenerateNPC(Type::Chicken, leaves.ToVector3() + Axis::up, {.checkDownBlocks = true, .fixHeight = true});
    ASSERT_TRUE(lowered);
    EXPECT_EQ(lowered->Position(), Cell(-4, 0, 0).ToVector3());

    // Inside a pillar of two cubes no face of the chunk's collider crosses the body, whether it is put there or
    // lowered onto the lawn beneath them, as the night's wave lowers its enemies.
    const CPosition3 pillar = Place(EBlockType::Stones, Cell(4, 0, -3));
    Place(EBlockType::Stones, pillar + CPosition3::up);
    EXPECT_FALSE(spawns(pillar, {}));
    EXPECT_FALSE(spawns(pillar + CPosition3(0, 2, 0), {.checkDownBlocks = true, .fixHeight = true}));

    // Thirty different cells, columns -7 to 7 in two rows. The limit of 18 is reached with 17 of
    // these and the one lowered above.
    for (int i = 0; i < 30; ++i) Npcs().GenerateNPC(Type::Chicken, Cell(i % 15 - 7, 0, 6 + i / 15).ToVector3());
    EXPECT_EQ(Npcs().NpcList().size(), 18u);
}

TEST_F(Population, ACreatureWaitsForItsGroundAndOneThatIsRemovedMeanwhileStaysInItsPool) {
    StartEmptyLawn();
    const CPosition3 origin(500, 30, 500);
    const Vector3 place = origin.ToVector3() + 5.f;
    CNpcBase* removed = Npcs().GenerateNPC(Type::Pig, place);
    Npcs().RemoveNpcsAtChunk(origin);
    CNpcBase* waiting = Npcs().GenerateNPC(Type::Cow, place);
    ASSERT_TRUE(removed && waiting);
    EXPECT_FALSE(waiting->IsActive());
    EXPECT_TRUE(Npcs().Save().npcs.empty());

    // Just the notice is given and no ground is made. It has to wake the cow but not the pig,
    // which was removed from the same chunk while waiting.
    Npcs().OnChunkLoaded(origin);
    EXPECT_TRUE(waiting->IsActive());
    EXPECT_FALSE(removed->object->IsActive());
    EXPECT_TRUE(RunUntil([] { return Npcs().NpcList().empty(); }, 6)) << "It has no ground, and falls out of the world";
}

TEST_F(Population, TheLivingAreBackInPlaceWithTheirHealthAfterAReload) {
    StartEmptyLawn();
    Put(Type::Horse, Cell(-4, 0, 5), 70).DamageHandler()->UpdateHealth(7);
    Put(Type::ZombieBasicPro, Cell(6, 0, 6), 30).DamageHandler()->UpdateHealth(11);
    Put(Type::ZombieBee, Cell(0, 4, 7), 0);
    RunFor(0.2f);
    // Taken before the pig is put and killed. That three creatures come back, not four, shows that
    // the dead are not kept.
    const SerializedNPCs before = Npcs().Save();
    Put(Type::Pig, Cell(0, 0, 4)).GetDamage(PlayersBlow(99));

    LeaveToMainMenu();
    LoadNewestWorld();
    const SerializedNPCs after = Npcs().Save();
    ASSERT_EQ(Npcs().NpcList().size(), 3u);
    ASSERT_EQ(after.npcs.size(), 3u);
    for (const CSerializedNPC& saved : before.npcs) {
        // The three types differ, so a type finds its creature in whatever order they come. The
        // result of find is used unchecked, which is why the counts are asserted first.
        const CSerializedNPC& loaded = *std::ranges::find(after.npcs, saved.type, &CSerializedNPC::type);
        EXPECT_EQ(std::pair(loaded.health, loaded.armor), std::pair(saved.health, saved.armor));
        EXPECT_THAT(loaded.position, IsNear(saved.position, 0.05f));
        EXPECT_LT(Angle(loaded.rotation, saved.rotation), 1.f);
    }

    SerializedNPCs old;
    old.npcs = {{.state = Standing, .position = FloorOf(Cell(-6, 0, -6))},
                {.type = Type::Cow, .state = EMovingState::Dead, .position = FloorOf(Cell(6, 0, -6))}};
    // With 6 as the second argument nobody is added, with 5 just one: the entry without a type,
    // which comes out as a zombie. The dead cow is left out both times.
    Npcs().Load(old, 6);
    EXPECT_EQ(Npcs().NpcList().size(), 3u);
    Npcs().Load(old, 5);
    ASSERT_EQ(Npcs().NpcList().size(), 4u);
    EXPECT_EQ(Npcs().NpcList().back()->npcType, Type::Zombie);
}

TEST_F(Population, TheFirstNightCanBeSurvivedWithTheStoneSword) {
    StartInOpenCountry();
    Hold(EBlockType::StoneSword);
    RunIntoHour(21);
    PlayFast(1.f / 30);

    int blows = 0;
    // Ends at dawn or with the player's death; the last check tells the two apart.
    while (Game().dayController->isNight() && Player().Alive()) {
        std::vector<CEnemyNpc*> near = Enemies();
        std::erase_if(near, [](const CEnemyNpc* enemy) { return enemy->Dead() || FromPlayer(enemy) > 3.5f; });
        if (!near.empty()) {
            // ranges::min needs at least one element, hence the test for an empty list. Aiming
            // comes before the tap, so that the blow goes towards the nearest.
            LookAt(std::ranges::min(near, {}, FromPlayer)->CenterPosition());
            Tap();
            ++blows;
        }
        RunFor(0.1f);
    }
    // A night in which nobody came near would prove nothing. Taps are counted, not hits.
    EXPECT_GE(blows, 4);
    EXPECT_TRUE(Player().Alive());
}

TEST_F(Population, NewCountryBringsNewCreaturesAndThoseLeftBehindGo) {
    CConfigDebug::Instance().readOnly = true;  // Else a chunk stays for as long as the disk takes to save it.
    CConfigDebug::Instance().immortality = true;
    StartNewWorld();
    std::set<int> stretchesWithLife;
    for (int x = 0; x < 300; x += 4) {
        Player().transform->SetPosition(Vector3(x, World().GetHighestBlockHeight(x, 0) + 1.5f, 0));
        // A failed ASSERT returns from WatchWalkers alone; the macro ends the test as well.
        ASSERT_NO_FATAL_FAILURE(WatchWalkers());
        for (const CNpcBase* npc : Npcs().NpcList()) {
            // An x from 100 to just below 200 gives 1. Flooring gives -1 just behind the start,
            // which the superset check lets pass.
            if (npc->IsActive()) stretchesWithLife.insert(FloorToInt(npc->Position().x / 100));
        }
    }
    EXPECT_THAT(stretchesWithLife, testing::IsSupersetOf({0, 1, 2}));
    const auto isNear = [](const CNpcBase* npc) { return FromPlayer(npc) < 70; };
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(Npcs().NpcList(), isNear); }));
}

TEST_F(Population, ForThreeDaysNoneFallsThroughTheGroundHangsInTheAirOrExceedsTheLimit) {
    CConfigDebug& debug = CConfigDebug::Instance();
    debug.immortality = debug.dayNight.enabled = true;
    debug.dayNight.dayCount = 10;  // From now on every kind appears.
    StartNewWorld();
    PlayFast(Time::longestFrame);

    std::size_t most = 0;
    while (Game().dayController->dayCount < 13) {
        ASSERT_NO_FATAL_FAILURE(WatchWalkers());
        // In a paused game the day count could not rise, and the loop would not end.
        ASSERT_FALSE(Game().paused());
        most = std::max(most, Npcs().NpcList().size());
    }
    // The lower bound keeps a nearly empty world from passing the check of the limit.
    EXPECT_GT(most, 10u);
    EXPECT_LE(most, 18u);
}

}  // namespace
}  // namespace Vornhold

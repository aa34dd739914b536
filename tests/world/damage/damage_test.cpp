/*
 * Checks how hits become lost health for blocks, creatures and the player, and how a ray hit is
 * turned into the thing to damage. The block tests strike through GetDamage, which returns true on
 * the hit that breaks the block, and then look at the cell, the chunk or the saved file. The
 * creature and player tests call their handlers directly, so the numbers come from the handler
 * alone.
 */
#include "world/damage/damage_handlers.h"
#include "world/utility.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using enum EBlockType;
using enum EWeaponType;

class BlockDamage : public WorldTest {
protected:
    /// 0 when the block does not break.
    int HitsToBreak(EBlockType type, const DamageInfo& hit) {
        CBlock* block = world->CreateBlock(type, CPosition3::zero, {}, ESource::PlayerGod);
        for (int hits = 1; hits <= 100; ++hits) {
            // The block may be gone once this returns true, so the cell is looked up afresh. A
            // block reported as broken but still standing gives -1, which matches no expected
            // count.
            if (block->GetDamage(hit)) return TypeAt({}) == None ? hits : -1;
        }
        return 0;
    }
};

TEST_F(BlockDamage, DependsOnWeaponAndMaterial) {
    // Stones have 20 health, so two pickaxe hits of 10 break them, while an axe of 2 needs 20 hits
    // and so takes 1 a hit. A row with 0 hits must outlast all 100 blows, however large the
    // damage.
    const struct {
        EBlockType block;
        EWeaponType weapon;
        int damage, hits;
    } kCases[] = {
        {Grass, Axe, 2, 5},
        {Oak, Axe, 2, 10},
        {Stones, Axe, 2, 20},
        {Stones, Hand, 50, 0},
        {Ground, Hand, 50, 6},
        {Stones, Pickaxe, 10, 2},
        {Sand, Pickaxe, 10, 2},
        {Sand, Shovel, 10, 1},
        {Oak, Hammer, 12, 7},
        {Oak, Sword, 16, 3},
        {Oak, Arrow, 25, 0},
        {Oak, EWeaponType(5), 25, 0},
        {DarkMaterial, Pickaxe, 30000, 0},
    };
    for (const auto& [block, weapon, damage, hits] : kCases) {
        EXPECT_EQ(HitsToBreak(block, {damage, weapon, 0.f}), hits) << ToString(block) << ' ' << int(weapon);
    }
}

TEST_F(BlockDamage, OutsideSurvivalOneHitBreaksAllButTheFloor) {
    world->gameMode = EGameMode::CreativeMode;
    EXPECT_EQ(HitsToBreak(Ruby, {1, Hand, 0.f}), 1);
    EXPECT_EQ(HitsToBreak(DarkMaterial, {1, Hand, 0.f}), 0);
    EXPECT_EQ(host.sounds.front(), EPlayerSound::DestroyBlockHard);
    EXPECT_EQ(host.sounds.back(), EPlayerSound::DestroyBlockSoft);
}

TEST_F(BlockDamage, AnInstantKillSparesImmortalBlocks) {
    // A health of -1 makes the block immortal. Its handler then reports 32767, so the reported
    // health is no count of hits left.
    CBlock* immortal = world->CreateBlock(Stones, {1, 1, 1}, {}, ESource::PlayerGod, nullptr, -1);
    EXPECT_FALSE(immortal->GetDamage({}, true));
    EXPECT_EQ(immortal->Health(), 32767);
    EXPECT_TRUE(Place(Ruby, {2, 1, 1})->GetDamage({}, true));
}

TEST_F(BlockDamage, WoundsAreSavedAndLoaded) {
    CBlock* stone = Place(Stones, {1, 1, 1});
    // Saves the whole stone first, so the wound alone has to cause the second save. The loaded
    // health is 20 - 13 = 7.
    Settle();
    stone->GetDamage({13, Pickaxe, 0.f});
    Settle();

    OpenWorld(*this);
    world->LoadChunk({}, ESource::InitDiskLoader);
    EXPECT_EQ(world->GetBlock(1, 1, 1, true)->DamageHandler()->Health(), 7);
}

TEST_F(BlockDamage, AKillingHitOnAnyPartRemovesTheWholeObject) {
    // The door's lower half is at y = 9 and its upper half at y = 10, in the next chunk up. Hits
    // on the top lower the health read at the bottom, and the second one must clear both chunks.
    Place(DoorWood, {1, 9, 1});
    CBlock& top = *world->GetBlock(1, 10, 1, true);
    EXPECT_FALSE(top.GetDamage({6, Axe, 0.f}));
    EXPECT_EQ(world->GetBlock(1, 9, 1, true)->Health(), 4);
    EXPECT_TRUE(top.GetDamage({6, Axe, 0.f}));
    EXPECT_TRUE(ChunkAt({1, 9, 1}).Empty() && ChunkAt({1, 10, 1}).Empty());
    EXPECT_TRUE(world->doorStateMap.empty());
}

// A damageable creature that shrugs off any hit. It is also a Behaviour, so it can be attached to
// an object and found there.
class Dummy : public Engine::Behaviour, public IDamageable {
public:
    bool GetDamage(const DamageInfo&, bool) override { return false; }
    bool Dead() const override { return false; }
    std::shared_ptr<CDamageHandlerBase> DamageHandler() override { return CDamageImmortalHandler::SharedInstance(); }
};

TEST_F(BlockDamage, ARayHitFindsTheBlockBehindTheFaceOrTheCreature) {
    CBlock* block = Place(Stones, {3, 4, 5});
    Settle();
    // The ray comes down off the middle of the block, at x = 3.2 and z = 4.9, so the hit point has
    // to be resolved to cell (3, 4, 5).
    const auto hit = SolidRay({3.2f, 9.f, 4.9f}, Engine::Axis::down, 9.f).value();
    const DamagedObjectInfo target = CUtility::GetDamagedObjectInfo(hit, *world);
    EXPECT_EQ(target.damageable, block);
    EXPECT_EQ(target.damageHandler->MaxHealth(), 20);
    // With the normal reversed, the search steps away from the block into the empty cell above and
    // finds no target.
    EXPECT_FALSE(CUtility::GetDamagedObjectInfo(hit.point, -hit.normal, *hit.object, *world));

    auto& dummy = player->object->AddComponent<Dummy>();
    // The point and normal are those that found the stone, so only the object decides that the
    // creature is returned instead.
    EXPECT_EQ(CUtility::GetDamagedObjectInfo(hit.point, hit.normal, *dummy.object, *world).damageable, &dummy);
}

// The weapon rule comes first, as a pickaxe of 10 takes only 5 from a creature without armor.
// Armor can reduce a weak hit to nothing, and the hit of 70000 takes just the 100 health there is.
TEST(CreatureDamage, ArmorTakesItsShareAfterTheWeaponRule) {
    const struct {
        int armor;
        EWeaponType weapon;
        int damage, lost;
    } kCases[] = {{0, Sword, 16, 16}, {0, Pickaxe, 10, 5}, {1, Hand, 1, 0}, {100, Arrow, 12, 2}, {0, Hand, 70000, 100}};
    for (const auto& [armor, weapon, damage, lost] : kCases) {
        // A new creature for each row keeps the losses from adding up.
        CDamageEnemyHandler creature(100, 100, armor, false);
        creature.Damage({damage, weapon, 0.f});
        EXPECT_EQ(100 - creature.Health(), lost);
    }
}

// Neither the blow nor Die lowers the health, yet the source of the blow is remembered. Food is
// capped, so 130 ends as 100.
TEST_F(BlockDamage, AnImmortalPlayerStillLearnsWhoStruck) {
    CDamagePlayerHandler handler(80, 100, 100, 0, true);
    handler.Damage({50, Sword, 0.f, DamageSource(player, &player->object->AddComponent<Dummy>())});
    handler.Die();
    handler.UpdateFood(130);
    EXPECT_EQ(handler.ToString(), "HP: 100, Armor: 0, Immortal: True, Food: 100");
    EXPECT_TRUE(handler.lastDamageSource);
    // Has to come last, because it destroys the player's object. The remembered source must notice
    // this and turn false.
    player->object->DestroyNow();
    EXPECT_FALSE(handler.lastDamageSource);
}

}  // namespace
}  // namespace Vornhold

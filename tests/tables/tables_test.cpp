/*
 * Holds the static game tables for crafting, melting, weapons, armor, start kits, creatures and
 * chunk file versions against known totals and against each other. Most checks walk a whole table
 * and compare each row with a rule, such as the ending of an item's name, so a misplaced row shows
 * up without a copy of the table here. The totals change whenever a row is added or removed and
 * have to be updated with it. Favourites are the one thing changed at run time, and a restart of
 * the app resets them.
 */
#include <set>

#include "support/app_test.h"
#include "tables/config_armor.h"
#include "tables/config_crafting.h"
#include "tables/config_game.h"
#include "tables/config_melting.h"
#include "tables/config_npc.h"
#include "tables/config_player.h"
#include "tables/config_weapons.h"

namespace Vornhold {
namespace {

using namespace testing;
using enum EBlockType;
using Combo = ECraftingCombo;

using Tables = Testing::AppTest;

int CountListed(ECraftingTab tab) {
    return std::ranges::count_if(CConfigCrafting::GetAllItems(),
                                 [tab](Combo combo) { return CConfigCrafting::CheckCraftComboTab(combo, tab); });
}

TEST_F(Tables, OnlyRecipesWithAProductAndATabAreListed) {
    const std::vector<Combo> all = CConfigCrafting::GetAllItems();
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), 92u);
    EXPECT_EQ(all.front(), Combo::Glass01);
    EXPECT_EQ(all.back(), Combo::Table);
    for (const Combo combo : all) EXPECT_THAT(CConfigCrafting::GetResources(combo).size(), AnyOf(1, 2));

    using enum ECraftingTab;
    // These four tabs hold 85 of the 92 distinct recipes, so at least seven are listed under none
    // of them.
    EXPECT_EQ(CountListed(Block) + CountListed(Weapon) + CountListed(Armor) + CountListed(Food), 85);
    EXPECT_EQ(CConfigCrafting::GetComboCategoryTab(Combo::Glass01), Other);
    // Glass01 belongs to Other, yet asking for that tab lists nothing.
    EXPECT_EQ(CountListed(Other), 0);
    // StoneKnife, HalfStone01 and IronSpikes01 are values of the combo type that show why the list
    // is shorter than the enum: a recipe may lack a tab, be made in the furnace or have no
    // resources.
    EXPECT_THAT(all, Not(Contains(Combo::StoneKnife)));
    EXPECT_EQ(CConfigCrafting::GetComboSource(Combo::HalfStone01), ECraftingSource::Furnace);
    EXPECT_TRUE(CConfigCrafting::GetResources(Combo::IronSpikes01).empty());
}

TEST_F(Tables, FavouritesLastUntilTheAppEnds) {
    CConfigCrafting::SetCraftComboFavorite(Combo::Torch, false);
    CConfigCrafting::SetCraftComboFavorite(Combo::ObliquePlank, true);
    // Seven are favourites at the start. Torch drops out and ObliquePlank adds nothing to the
    // count, which leaves six.
    EXPECT_EQ(CountListed(ECraftingTab::Favorite), 6);
    // Favourite is a mark beside a recipe's own tab, so Torch stays under Block after losing it.
    EXPECT_TRUE(CConfigCrafting::CheckCraftComboTab(Combo::Torch, ECraftingTab::Block));

    RestartApp();
    EXPECT_EQ(CountListed(ECraftingTab::Favorite), 7);
}

TEST_F(Tables, CoalIsBothProductAndFuel) {
    // ElementsAre also fixes the order of the items.
    EXPECT_THAT(CConfigMelting::GetAllItems(), ElementsAre(PureRuby, PureCoal, PureGold, PureIron, PureDiamond));
    EXPECT_TRUE(CConfigMelting::CheckMeltingItemTab(PureCoal, EMeltingTab::Resource));
    EXPECT_TRUE(CConfigMelting::CheckMeltingItemTab(PureCoal, EMeltingTab::Energy));
    EXPECT_FALSE(CConfigMelting::CheckMeltingItemTab(PlankWood, EMeltingTab::Resource));
    EXPECT_FALSE(CConfigMelting::CheckMeltingItemTab(Iron, EMeltingTab::Energy));
    EXPECT_EQ(CConfigMelting::GetResource(PureGold), (SResource{Gold, 1}));
    // An item that does not melt gives a default product instead of an error.
    EXPECT_EQ(CConfigMelting::GetProduct(Stones), SProduct());
}

// The names say what an item is, which catches a row in the wrong place.
TEST_F(Tables, WeaponsAndArmorAreWhatTheirNamesSay) {
    // The lookup below uses at(), which throws for a type without an entry, so a new weapon type
    // needs one here.
    const std::map<EWeaponType, std::string> kinds = {
        {EWeaponType::Hand, "Spikes"},   {EWeaponType::Pickaxe, "PickAxe"}, {EWeaponType::Axe, "Axe"},
        {EWeaponType::Shovel, "Shovel"}, {EWeaponType::Hammer, "Hammer"},   {EWeaponType::Arrow, "Arrow"},
        {EWeaponType::Knife, "Knife"},   {EWeaponType::Bow, "Bow"},         {EWeaponType::Spear, "Spear"},
        {EWeaponType::Sword, "Sword"}};
    // Indexed by the numeric value of the armor slot, so the order has to follow that enum.
    const std::string slots[] = {"Helmet", "Vest", "Pants", "Boots"};
    int weapons = 0;
    int armorPoints = 0;
    for (const EBlockType item : AllBlockTypes()) {
        const std::string name = ToString(item);
        // At most one prefix matches, which gives 0 for no match, 1 for Iron, 2 for Gold and 3 for
        // Dia. An Iron weapon then needs a force of 0.15 + 0.05 = 0.2, and Dia armor a power of 5
        // + 15 = 20.
        const int tier = name.starts_with("Iron") + 2 * name.starts_with("Gold") + 3 * name.starts_with("Dia");
        if (const auto weapon = CConfigWeapons::FindWeaponInfo(item)) {
            ++weapons;
            EXPECT_THAT(name, EndsWith(kinds.at(weapon->type)));
            EXPECT_FLOAT_EQ(weapon->force, weapon->type == EWeaponType::Arrow ? 0.f : 0.15f + 0.05f * tier) << name;
        }
        // Hat fills an armor slot but its name ends in none of the four words. It still counts
        // towards the total of armor points.
        if (const auto slot = CConfigArmor::GetArmorCategory(item); slot && item != Hat) {
            EXPECT_THAT(name, EndsWith(slots[static_cast<int>(*slot)]));
            EXPECT_EQ(CConfigArmor::GetArmorPower(item), 5 + 5 * tier) << name;
        }
        armorPoints += CConfigArmor::GetArmorPower(item);
    }
    EXPECT_EQ(weapons, 40);
    EXPECT_EQ(armorPoints, 205);
    EXPECT_EQ(CConfigWeapons::GetWeaponInfo(Stones).damage, 0);
    EXPECT_FALSE(CConfigWeapons::IsWeaponType(Stones, EWeaponType::Hand));
    EXPECT_EQ(CConfigWeapons::GetArrowType(EWeaponMaterial::Diamond), DiaArrow);
    EXPECT_EQ(CConfigWeapons::GetArrowType(static_cast<EWeaponMaterial>(4)), None);
}

TEST_F(Tables, EveryStartKitHoldsItsBottomBar) {
    const std::pair<const SStartKit&, size_t> kits[] = {
        {CConfigPlayer::SurvivalMode(), 7}, {CConfigPlayer::CreativeMode(), 161}, {CConfigPlayer::EditorPoi(), 162}};
    for (const auto& [kit, size] : kits) {
        EXPECT_EQ(kit.inventoryItems.size(), size);
        // Key looks only at the item of each inventory entry, so the amounts are not compared.
        for (const EBlockType item : kit.backpackItems) EXPECT_THAT(kit.inventoryItems, Contains(Key(item)));
    }
}

TEST_F(Tables, EnemiesGrowLikelierInFiveDayWaves) {
    const auto rows = CConfigNPC::NpcGeneratorData();
    const std::map<ENpcType, SNpcGeneratorData> data(rows.begin(), rows.end());
    const SNpcGeneratorData& zombie = data.at(ENpcType::Zombie);
    EXPECT_FLOAT_EQ(zombie.GetProbability(false, 3), 1.13f);
    // Days before the first count as the first. The weight climbs to 0.85 on day 5 and falls to
    // 0.36 on day 6, slightly above the 0.31 at which the first wave began.
    const std::pair<int, float> byDay[] = {{-7, 0.31f}, {0, 0.31f}, {1, 0.31f}, {3, 0.43f}, {5, 0.85f}, {6, 0.36f}};
    for (const auto& [day, weight] : byDay) EXPECT_FLOAT_EQ(zombie.GetProbability(true, day), weight) << day;
    EXPECT_FLOAT_EQ(data.at(ENpcType::Sheep).GetProbability(true, 5), 0.5f);

    for (const auto& [type, row] : rows) {
        // A chance that grows by the day is what marks an enemy, so the category and the generator
        // row must change together.
        EXPECT_EQ(CConfigNPC::GetCategory(type),
                  row.probabilityIncreasePerDay > 0 ? ENpcCategory::Enemy : ENpcCategory::Friendly);
    }
    // Days 7, 14 and 98 are multiples of seven and stand out from their neighbours: 10 enemies on
    // day 7, but 4 on day 8. Day 99 has none.
    const std::pair<int, int> waves[] = {{0, 0}, {1, 2}, {7, 10}, {8, 4}, {14, 19}, {97, 33}, {98, 127}, {99, 0}};
    for (const auto& [day, count] : waves) EXPECT_EQ(CConfigNPC::EnemyWaveManager().GetEnemyCount(day), count) << day;
}

TEST_F(Tables, ABiomeHasItsOwnAnimalsAndThoseOfEverywhere) {
    using Npc = ENpcType;
    EXPECT_THAT(CConfigNPC::GetPossibleNPC(ENpcCategory::Friendly, EBiomeType::Desert),
                Optional(ElementsAre(Npc::Chicken, Npc::Pig, Npc::Camel, Npc::Horse)));
    // Horse is the animal of everywhere, so it is all that remains when no biome is given.
    EXPECT_THAT(CConfigNPC::GetPossibleNPC(ENpcCategory::Friendly, EBiomeType::None),
                Optional(ElementsAre(Npc::Horse)));
    // An unknown category gives an empty optional, not an empty list.
    EXPECT_FALSE(CConfigNPC::GetPossibleNPC(ENpcCategory::None, EBiomeType::Field));
}

TEST_F(Tables, TheChunkVersionNamesTheFileForm) {
    using Method = CompressionMethod;
    // Versions below 1 are not binary, 1 is binary without compression, 2 uses Gzip, and 3 stands
    // for itself and later versions such as 12.
    const std::tuple<int, bool, Method> cases[] = {{-1, false, Method::None}, {0, false, Method::None},
                                                   {1, true, Method::None},   {2, true, Method::Gzip},
                                                   {3, true, Method::ZL4},    {12, true, Method::ZL4}};
    for (const auto& [version, binary, method] : cases) {
        EXPECT_EQ(CConfigGame::SupportBinnarySave(version), binary) << version;
        EXPECT_EQ(CConfigGame::GetCompressionMethod(version), method) << version;
    }
}

}  // namespace
}  // namespace Vornhold

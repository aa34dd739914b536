// The player's vitals, death and return.

#include <filesystem>

#include "engine/render/particle_system.h"
#include "fixtures/hands_on_test.h"
#include "player/hand/hand_picker.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/inventory_manager.h"
#include "publisher/rewards/ad_health_controller.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "tables/config_player.h"
#include "world/meshing/in_hand_chunk.h"

namespace {

using namespace Engine;
using namespace Vornhold;
using enum EBlockType;

class PlayerLife : public Testing::HandsOnTest {
protected:
    static const CInventoryManager::Items& Items() { return Game().crossMenu->inventoryManager->itemsAll(); }
    static Transform& Eyes() { return *Game().handPicker->transform; }

    std::string Vitals() {
        return UiText("Vitals/Health") + " " + UiText("Vitals/Food") + " " + UiText("Vitals/Armor");
    }

    void Die() {
        // GetDamage answers true when the hit kills, and false for a hit that is survived or
        // ignored. The time that follows lets the death menu open.
        EXPECT_TRUE(Player().GetDamage({1000, EWeaponType::Hand, 0}));
        RunFor(2.5f);
        ASSERT_TRUE(Game().menuManager->IsInDeathMenu());
    }

    void ComeBack(std::string_view button) {
        TapUi(button);
        // Gives the tap a few frames to take effect before the wait for the level begins.
        RunFrames(5);
        WaitForLevel();
        RunFor(1);
    }
};

TEST_F(PlayerLife, ANewPlayerHasTheKitAndHitsFollowArmorAndTheirOwnDamage) {
    StartOnLawn();
    EXPECT_EQ(Vitals(), "100 79 0") << "80 food, less the hunger that falls due as the clock starts";
    for (const auto& [type, item] : CConfigPlayer::SurvivalMode().inventoryItems) EXPECT_EQ(Amount(type), item.amount);

    EXPECT_FALSE(Player().GetDamage({3, EWeaponType::Hand, 0}));
    // The last value, 7, replaces the 3 as the damage to the player. The hits add up to 3 + 7 + 1
    // = 11, which leaves 89, and the final point is taken by the armor without using it up.
    EXPECT_FALSE(Player().GetDamage({3, EWeaponType::Hand, 0, {}, 7}));
    EXPECT_FALSE(Player().GetDamage(1));
    Player().UpdateArmor(5, false);
    EXPECT_FALSE(Player().GetDamage(1));
    EXPECT_EQ(Vitals(), "89 79 5");

    CConfigDebug::Instance().immortality = true;
    EXPECT_FALSE(Player().GetDamage({1000, EWeaponType::Hand, 0}));
    EXPECT_EQ(Player().Health(), 89);
}

TEST_F(PlayerLife, ARespawnAtTheBedCostsHalfOfEverythingEvenAfterAReload) {
    StartOnLawn();
    Hold(Bed, 1);
    const CPosition3 bed = Cell(5, 0, 3);
    BuildAt(bed);
    // The reload comes between building the bed and dying, so the respawn can find the bed only if
    // it was saved with the world.
    LeaveToMainMenu();
    LoadNewestWorld();

    for (const EBlockType type : {Sand, Snow, Stones, Grass})
        if (Items().size() < 7) Player().AddItem(type, 1, false);
    ASSERT_EQ(Items().size(), 7u);
    Die();
    ComeBack("Death/Respawn");

    EXPECT_EQ(Vitals(), "50 50 0");
    EXPECT_EQ(Items().size(), 4u);
    EXPECT_LT(Distance(Player().BottomPosition(), bed.ToVector3()), 2);
    // The eyes must be back at standing height with no sideways tilt left in the view.
    EXPECT_NEAR(Eyes().Position().y - Player().BottomPosition().y, 1.65f, .1f);
    EXPECT_NEAR(Eyes().Right().y, 0, .001f);
}

TEST_F(PlayerLife, ARewardedRespawnLosesNothingAndShowsTheHeldBlockAgain) {
    StartOnLawn();
    const auto items = Items();
    bool survivedDeath = false;
    // The flag comes in as a parameter because a coroutine keeps its parameters, whereas captures
    // would live in the lambda object.
    const auto timer = [](bool& done) -> Routine {
        co_await Wait(4);
        done = true;
    };
    Player().StartRoutine(timer(survivedDeath), false);
    Die();
    EXPECT_FALSE(Player().healthAdButtonController->object->IsActive()) << "no offer of health to the dead";
    ComeBack("Death/Reward");
    RunFor(2);

    EXPECT_EQ(Vitals(), "100 100 0");
    EXPECT_EQ(Items(), items);
    EXPECT_TRUE(Player().handChunk->object->IsActive());
    // Dying and coming back take at least 2.5 + 1 + 2 = 5.5 seconds, longer than the timer's 4, so
    // a routine that outlived the player's death would have set the flag.
    EXPECT_FALSE(survivedDeath);
}

TEST_F(PlayerLife, APoisonousMushroomCanKill) {
    StartOnLawn();
    // With a single point left, any harm from the mushroom kills.
    Player().UpdateHealth(1, false);
    Hold(MushroomRed, 1);
    Tap();
    EXPECT_TRUE(Game().menuManager->IsInDeathMenu());
}

TEST_F(PlayerLife, FoodNeverHurtsAnImmortalPlayer) {
    StartOnLawn(EGameMode::CreativeMode);
    Player().UpdateHealth(1, false);
    Hold(MushroomRed);
    Tap();
    Tap();
    // The value stays at exactly 1 after two mushrooms, so they neither harm nor heal.
    EXPECT_EQ(Player().Health(), 1);
    EXPECT_FALSE(Game().menuManager->IsInDeathMenu());
}

TEST_F(PlayerLife, PlaceViewAndVitalsSurviveAReload) {
    StartOnLawn();
    StandAt(Cell(3, 0, -2));
    LookAt(Cell(6, -1, 1));
    Player().UpdateFood(33, false);
    // Takes 12 of 100, the 88 expected after the reload.
    Player().GetDamage(12);
    const Vector3 position = Eyes().Position(), view = Eyes().Forward();

    LeaveToMainMenu();
    LoadNewestWorld();
    EXPECT_EQ(Vitals(), "88 33 0");
    EXPECT_LT(Distance(Eyes().Position(), position), .05f);
    EXPECT_LT(Angle(Eyes().Forward(), view), .1f);
}

TEST_F(PlayerLife, TheWeatherStillComesAfterAReload) {
    StartOnLawn();
    LeaveToMainMenu();
    CConfigDebug::Instance().noWeather = false;
    LoadNewestWorld();
    // Fetched after the load, because the controller belongs to the level that is now running.
    CWeatherController& weather = *Game().weatherController;
    weather.timeBetweenWeather = 0;
    weather.HideWeather();
    const auto falls = [&] { return weather.rainParticles->IsEmitting() || weather.snowParticles->IsEmitting(); };
    // Longer frames keep the 35 seconds of game time to about 350 frames. Rain or snow must start
    // after second 25 and before second 35.
    frameTime = .1f;
    EXPECT_FALSE(RunUntil(falls, 25));
    EXPECT_TRUE(RunUntil(falls, 10));
}

TEST_F(PlayerLife, AWorldWithoutAPlayerFileStartsWithEmptyPocketsThatWork) {
    StartOnLawn();
    LeaveToMainMenu();
    CVornhold& root = *CVornhold::Instance();
    // Finishes pending saves first, so that none can write the player file again once it is
    // removed.
    root.storage->Drain();
    // remove answers false for a missing file, so this also proves that the player had been saved
    // there.
    ASSERT_TRUE(std::filesystem::remove(DataFolder() / "Saves" / root.worldName / "player"));
    root.LoadGame(root.worldName);
    root.LoadGameScene();
    WaitForLevel();

    EXPECT_EQ(Vitals(), "50 50 0");
    EXPECT_TRUE(Items().empty());
    Player().AddItem(Oak, 2, true);
    EXPECT_EQ(Amount(Oak), 2);
}

TEST_F(PlayerLife, StationsAreFoundEightCellsUpButOnlySevenDown) {
    StartOnLawn();
    Place(Chest, Cell(0, 8, 0));
    Place(Furnace, Cell(-8, 0, 0));
    // The search reaches from 7 cells on the negative side to 8 on the positive one. A furnace at
    // x -8 is therefore missed with a radius of 8 and found with 9.
    EXPECT_TRUE(Player().IsBlockTypeNear(Chest, 8));
    EXPECT_FALSE(Player().IsBlockTypeNear(Furnace, 8));
    EXPECT_TRUE(Player().IsBlockTypeNear(Furnace, 9));
}

TEST_F(PlayerLife, TheBackKeyClosesWhatIsOpenAndOtherwisePauses) {
    const auto back = [this] {
        PressKey(Key::Back);
        // Leaves time for a menu to open or close before its state is checked or the key is
        // pressed again.
        RunFor(.6f);
    };
    StartOnLawn();
    Game().bottomBar->ItemInventoryClick();
    RunFor(.6f);
    back();
    EXPECT_FALSE(Game().crossMenu->IsOpen());
    EXPECT_FALSE(Game().paused());
    back();
    EXPECT_TRUE(Game().paused());
    back();
    EXPECT_FALSE(Game().paused());

    Die();
    // The death menu must stay, since the player leaves it by one of its own buttons.
    back();
    EXPECT_TRUE(Game().menuManager->IsInDeathMenu());
}

}  // namespace

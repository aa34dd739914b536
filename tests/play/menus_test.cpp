/*
 * Walks through the menus around a world: creating, listing, renaming, loading, deleting, pausing,
 * dying and quitting. The tests tap as a player would, then compare the screen with the running
 * game and the folders under Saves. Restarting the app parts what was really stored from what was
 * only in memory, and several tests break the disk, the records or the timing on purpose. The last
 * suite opens the screens in turn for each device size and language and looks for layout problems.
 */
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "fixtures/survival_test.h"
#include "player/player_manager.h"
#include "player/view_components.h"
#include "shell/menus/game_menus.h"
#include "shell/menus/menu_managers.h"
#include "shell/menus/ui_load_game.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "support/full_disk.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Menus : public Testing::SurvivalTest {
protected:
    std::filesystem::path SaveOf(const std::string& world) { return DataFolder() / "Saves" / world; }

    // Gives the names as the buttons show them, so a long one comes back shortened and ending in
    // dots.
    static std::vector<std::string> ListedWorlds() {
        std::vector<std::string> names;
        for (const auto* entry : Scene::FindAll<CUILoadGameButton>()) names.push_back(entry->worldNameText->GetText());
        return names;
    }

    void Rename(std::string_view name) {
        // The field is emptied first, so that a name refused before cannot mix with the next one.
        FindUi("Rename").Require<CUIRenameMenu>().inputField->SetText("");
        TypeInto("Rename/Name", name);
        TapMenu("Rename/Ok");
    }

    void OpenMainMenu() {
        LoadScene("MainMenu");
        RunFor(.5f);
    }
};

TEST_F(Menus, TheCameraTakesTheIslandRoundOnAFlightOfItsOwnChoosing) {
    OpenMainMenu();
    const auto cameras = Scene::FindAll<CCameraMovement>();
    ASSERT_EQ(cameras.size(), 1u);
    const CCameraMovement& camera = *cameras.front();
    const float start = camera.transform->EulerAngles().y;
    RunFor(4.5f);
    // At four degrees a second, 4.5 seconds make 18. DeltaAngle takes the shorter way round the
    // circle, so going from 350 to 8 also counts as 18.
    const float degrees = camera.currentAnimation == 1 ? 18.f : -18.f;  // Four a second, one way or the other.
    EXPECT_NEAR(DeltaAngle(start, camera.transform->EulerAngles().y), degrees, 1.f);
}

TEST_F(Menus, WorldsAreCreatedListedNewestFirstLoadedAndDeleted) {
    OpenMainMenu();
    TapMenu("Base/Create");
    TapUi("NewGame/Start");
    std::vector<int> shown;
    // Ends once a game exists and has finished loading. Until then each new percentage is noted
    // once, and stoi ignores whatever follows the digits. The list must rise without a step back,
    // in more than five steps, up to 100.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (CGameController::IsNull() || !IsUiShown("Loading"))
                return !CGameController::IsNull() && !Game().IsLoading();
            const int percent = std::stoi(UiText("Loading/Progress"));
            if (shown.empty() || shown.back() != percent) shown.push_back(percent);
            return false;
        },
        60));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown.size(), 5);
    EXPECT_EQ(shown.back(), 100);
    WaitForLevel();
    TapMenu("StartHelp/Ok");
    EXPECT_FALSE(Game().paused());
    LeaveToMainMenu();
    EXPECT_FALSE(Audio::IsListenerPaused());
    // The default name is taken by the first world, so this one gets a 1 at its end.
    StartNewWorld(EGameMode::CreativeMode);
    LeaveToMainMenu();

    TapMenu("Base/Load");
    EXPECT_THAT(ListedWorlds(), ElementsAre("新世界1", "新世界"));
    TapMenu("ButtonLoadWorld_新世界1/Delete");
    TapMenu("ConfirmDialog/Cancel");
    EXPECT_TRUE(exists(SaveOf("新世界1")));
    TapMenu("ButtonLoadWorld_新世界1/Delete");
    TapMenu("ConfirmDialog/Ok");
    EXPECT_FALSE(exists(SaveOf("新世界1")));
    EXPECT_THAT(ListedWorlds(), ElementsAre("新世界"));

    // The first press closes the world list; the second finds only the first screen, which has to
    // stay.
    for (int press = 0; press < 2; ++press) {
        PressKey(Key::Back);
        RunFor(1);
    }
    EXPECT_TRUE(IsUiShown("Base")) << "The back key leaves the first screen alone";
    LoadNewestWorld();
    EXPECT_EQ(Game().gameMode(), EGameMode::SurvivalMode);
    EXPECT_FALSE(IsUiShown("StartHelp"));
}

TEST_F(Menus, BadNamesAreRefusedAndAGoodOneTakesTheLaterSaves) {
    StartNewWorld();
    LeaveToMainMenu();
    // The second world is the one being played, so the name of the first is one that is already
    // taken.
    StartNewWorld();
    TapMenu("PauseButton");
    TapMenu("Pause/Rename");
    for (const char* name : {"", "..", "a/b", "新世界"}) {
        Rename(name);
        EXPECT_TRUE(IsUiShown("Rename/Message")) << name;
        EXPECT_EQ(Game().world->worldName, "新世界1");
    }
    // Takes the errors that the refusals logged, without asking how many there were.
    TakeErrors("rename");

    Rename("A fine long name");
    Game().playerManager->UpdateHealth(61, false);
    TapMenu("Pause/Load");
    // The list shows the first ten characters and three dots.
    EXPECT_THAT(ListedWorlds(), testing::Contains("A fine lon..."));
    EXPECT_FALSE(IsUiShown("ButtonLoadWorld_A fine long name/Delete")) << "It is being played";

    // Loading from here has to save the running world first.
    TapUi("ButtonLoadWorld_A fine long name/Load");
    RunFor(.6f);
    WaitForLevel();
    // The health was set after the last save the test knows of, so 61 can only come back if the
    // running world was stored before it was loaded again.
    EXPECT_EQ(Game().playerManager->Health(), 61);
    EXPECT_FALSE(exists(SaveOf("新世界1")));
}

TEST_F(Menus, KeysAndTextTypedWithinOneFrameAreAppliedInTheirOrder) {
    StartNewWorld();
    TapMenu("PauseButton");
    TapMenu("Pause/Rename");
    TypeInto("Rename/Name", "Castle Stonewall");
    // Quicker than the frames: it all arrives before the next one.
    Input::Feed::KeyChange(Key::End, true);
    Input::Feed::KeyChange(Key::End, false);
    // Castle Stonewall has 16 characters; 12 presses from its end leave Cast, and the new text
    // follows that.
    for (int press = 0; press < 12; ++press) {
        Input::Feed::KeyChange(Key::Backspace, true);
        Input::Feed::KeyChange(Key::Backspace, false);
    }
    Input::Feed::Type("Fortress One");
    Input::Feed::KeyChange(Key::Enter, true);
    // Enter has already ended the typing, so this character must not reach the field.
    Input::Feed::Type("!");
    Input::Feed::KeyChange(Key::Enter, false);
    RunFrames();
    EXPECT_EQ(UiText("Rename/Name"), "CastFortress One");
    EXPECT_FALSE(Input::IsTyping());
    RunFor(1);
    TapMenu("Rename/Ok");
    EXPECT_EQ(Game().world->worldName, "CastFortress One");
}

TEST_F(Menus, ADamagedRecordLeadsBackToTheMenuAndLeavesTheFolderAlone) {
    StartNewWorld();
    LeaveToMainMenu();
    RestartApp();
    // Maps each file of the world to its content, so a file that is changed, added or removed
    // makes two snapshots differ.
    const auto snapshot = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& file : std::filesystem::directory_iterator(SaveOf("新世界")))
            files[file.path().filename()] = Files::Read(file);
        return files;
    };

    // The damage adds up: files broken in earlier rounds stay broken. Each round still expects one
    // error, naming the newest, so the order here is the reverse of the one in which the records
    // are loaded.
    for (const auto& [file, what] : {std::pair("NPC", "NPCs"), {"player", "player"}, {"world", "world"}}) {
        ASSERT_FALSE(Files::WriteSafely(SaveOf("新世界") / file, "{\"garbage"));
        const auto before = snapshot();
        OpenMainMenu();
        TapMenu("Base/Load");
        TapUi("ButtonLoadWorld_新世界/Load");
        RunFor(2);
        EXPECT_EQ(Scene::Name(), "MainMenu");
        EXPECT_EQ(TakeErrors(fmt::format("Can not load {}, attempting to restart...", what)), 1);
        // Closing the app is a chance to save as well, so the folder is compared only after it.
        RestartApp();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Menus, AWorldFolderThatCannotBeMadeLeadsBackToTheMenu) {
    OpenMainMenu();
    TapMenu("Base/Create");
    std::filesystem::remove_all(DataFolder() / "Saves");
    // A plain file takes the name of the folder, so no world folder can be made below it.
    ASSERT_FALSE(Files::WriteSafely(DataFolder() / "Saves", "in the way"));
    TapUi("NewGame/Start");
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "MainMenu"; }, 10));
    EXPECT_EQ(TakeErrors("Cannot create"), 1);
    RunFor(.5f);
    // The main menu may also fail to list the worlds meanwhile; how often does not matter here.
    TakeErrors("Cannot list");
    EXPECT_TRUE(IsUiShown("Base"));

    std::filesystem::remove(DataFolder() / "Saves");
    StartNewWorld();
    EXPECT_FALSE(Game().paused());
    Game().storage->Drain();
    EXPECT_TRUE(exists(SaveOf("新世界") / "world"));
}

TEST_F(Menus, ASaveThatCannotBeWrittenIsToldOnceForEachTry) {
    StartNewWorld();
    // Counts the logged tips rather than looking at the screen, where a second tip with the same
    // words could not be told from the first.
    const auto told = [&] { return CountLogged("showTip：世界保存失败！"); };
    {
        // Writing fails for as long as this object lives, so the autosave and the exit save both
        // have to happen inside this block.
        const Testing::FullDisk full;
        ASSERT_TRUE(RunUntil([&] { return told() == 1; }, 35)) << "The autosave";
        RunFor(.5f);
        EXPECT_THAT(ShownTexts(), testing::Contains("世界保存失败！"));
        // Has the world work off its queued chunks while the disk is full. That must not bring a
        // message of its own.
        Game().world->ProcessAllQueues();
        RunFor(5);
        EXPECT_EQ(told(), 1) << "The chunks are part of the save";
        LeaveToMainMenu();
        // The exit save is written by the worker, which a busy machine may hold up for a while.
        ASSERT_TRUE(RunUntil([&] { return told() == 2; }, 10)) << "The exit save";
        EXPECT_THAT(ShownTexts(), testing::Contains("世界保存失败！"));
        RunFor(.5f);
        EXPECT_EQ(told(), 2);
    }
    // More files than messages: each try fails for several files but is told once.
    EXPECT_GT(TakeErrors("Cannot write"), 3);
}

TEST_F(Menus, QuittingSavesAndTheWorldOptionNeverReplacesAWorld) {
    options.world = "Mine";
    Launcher::OpenFirstScene(options);
    WaitForLevel();
    TapMenu("StartHelp/Ok");
    RunFor(1);
    Game().playerManager->UpdateHealth(37, false);

    // No save is asked for, so the health below is there only if closing the app stored it. The
    // same world option must then load the world instead of making a new one.
    RestartApp();
    Launcher::OpenFirstScene(options);
    WaitForLevel();
    EXPECT_EQ(Game().playerManager->Health(), 37);
}

TEST_F(Menus, QualityPresetsActAtOnceAndSettingsAndUnlocksSurviveARestart) {
    OpenMainMenu();
    TapMenu("Base/Create");
    TapUi("Packs/Right");
    TapUi("Packs/Right");  // Ignored: the first slide still runs.
    // Waits for the slide to end. As the second tap is ignored, the pack shown is the one next to
    // the first, not the one after.
    RunFor(.6f);
    TapUi("Packs/Unlock");
    TapMenu("UnlockOffer/Ok");
    EXPECT_FALSE(IsUiShown("Packs/Locked"));
    TapMenu("NewGame/Close");

    StartNewWorld();
    EXPECT_EQ(Game().world->texturePack, ETexturePack::Realistic);
    TapMenu("PauseButton");
    TapMenu("Pause/Options");
    // Four steps go once round the three presets and one further, so the wrap is covered and the
    // middle one is left for the check after the restart. With 80 metres the fog runs from 40 to
    // 43.
    for (const auto& [label, metres] : {std::pair("中", 80), {"高", 140}, {"低", 30}, {"中", 80}}) {
        TapUi("Quality/Next");
        EXPECT_EQ(UiText("Quality/Value"), label);
        EXPECT_EQ(Game().playeraCamera3D->farClip, metres);
        EXPECT_EQ(RenderSettings::Current().fogStart, metres / 2);
        EXPECT_EQ(RenderSettings::Current().fogEnd, metres / 2 + 3);
    }
    TapUi("Options/Blood");
    // Right of the slider's centre, which is what the volume above .8 below relies on.
    TapAt(UiPosition("Volume/Slider") + Vector2(150, 0));

    RestartApp();
    OpenMainMenu();
    TapMenu("Base/Options");
    const CGameSettings& settings = *CVornhold::Instance()->settings;
    EXPECT_EQ(settings.Quality(), 1) << "Opening the menu must not make it custom";
    EXPECT_EQ(settings.RenderDistance(), 80);
    EXPECT_FALSE(settings.BloodEnabled());
    EXPECT_GT(settings.MasterVolume(), .8f);
    EXPECT_EQ(Prefs::GetInt("Map_1"), 1);
    // Moving one slider by hand takes the settings off the preset, and the label has to say so.
    TapAt(UiPosition("Distance/Slider") + Vector2(120, 0));
    EXPECT_EQ(UiText("Quality/Value"), "自定义");
}

TEST_F(Menus, TheHelpPackPausesGrantsItsItemsAndDoesNotResumeUnderAMenu) {
    // Set before the world starts, so that the pack can come by itself within the 95 seconds.
    offerHelpPack = true;
    CConfigDebug::Instance().noGenerateEnemies = true;
    StartNewWorld();
    ASSERT_TRUE(RunUntil([&] { return Game().paused(); }, 95));
    RunFor(.5f);
    const SResource offer = FindUi("HelpPack").Require<CUIHelpPack>().items.at(2);
    const int before = Game().playerManager->GetAmountItem(offer.blockType);
    // Two taps in a row on the same button: the amounts below allow the items to be granted only
    // once.
    TapUi("HelpPack/Ok");
    TapMenu("HelpPack/Ok");
    EXPECT_EQ(Game().playerManager->GetAmountItem(offer.blockType), before + offer.amount);
    EXPECT_FALSE(Game().paused());

    TapMenu("PauseButton");
    // The popup opens on top of the pause menu. Closing it must leave that menu and the pause in
    // place.
    Game().menuManager->OpenPopup(EGameMenuId::Popup_Rate);
    RunFor(.5f);
    PressKey(Key::Back);
    RunFor(.5f);
    EXPECT_FALSE(IsUiShown("Rate"));
    EXPECT_TRUE(IsUiShown("Pause"));
    EXPECT_TRUE(Game().paused());
}

TEST_F(Menus, DeathClosesAnOpeningBackpackAndStrayTapsDoNotRespawn) {
    StartNewWorld();
    TapUi("BottomBar/Backpack");
    Game().playerManager->GetDamage(1000);
    // Taps in the first .4 seconds are too early to be meant for the button and must be ignored; a
    // second later the same button works.
    for (int tap = 0; tap < 4; ++tap) {
        RunFor(.1f);
        TapAt(UiPosition("Death/Respawn"));
    }
    EXPECT_TRUE(Game().playerManager->Dead());

    RunFor(1);
    TapUi("Death/Respawn");
    // Stops when the menus are gone or the level is ready, whichever comes first. The next line
    // demands that it was the menus, as the pause is worth checking only while the level is still
    // being rebuilt.
    ASSERT_TRUE(RunUntil([] { return !Game().menuManager->IsInAnyMenu() || !Game().IsLoading(); }, 5));
    ASSERT_TRUE(Game().IsLoading());
    EXPECT_TRUE(Game().paused()) << "The closing death menu must not resume the rebuilding";
    PressKey(Key::Back);
    WaitForLevel();
    EXPECT_FALSE(IsUiShown("Pause")) << "The back key does nothing while loading";
    EXPECT_FALSE(IsUiShown("CrossMenu"));
    EXPECT_TRUE(IsUiShown("Stick"));
    EXPECT_FALSE(Game().paused());
}

TEST_F(Menus, QuittingWhileALevelIsBuiltOrWhileDeadLeavesAWorldThatPlays) {
    options.world = "Mine";
    const auto relaunch = [&] {
        RestartApp();
        Launcher::OpenFirstScene(options);
        // Few enough frames that the level is still being built, which the next line makes sure
        // of, so the following restart interrupts it.
        RunFrames(15);
        ASSERT_TRUE(Game().IsLoading());
    };
    relaunch();
    relaunch();
    WaitForLevel();
    TapMenu("StartHelp/Ok");
    Game().playerManager->GetDamage(1000);

    // The first launch closes the app with a dead player, the second breaks off the loading of
    // that save.
    relaunch();
    relaunch();
    ASSERT_TRUE(RunUntil([] { return Game().playerManager->Alive(); })) << "Whoever was saved dead respawns";
    // Quits again right after the respawn, so the player's new state has to survive one more
    // interrupted build.
    relaunch();
    WaitForLevel();
    RunFor(1);
    EXPECT_NEAR(Game().playerManager->Health(), 50, 1);
    // Well above the ground's depths: the player has not dropped through a level that was stored
    // half built.
    EXPECT_GT(Game().playerTransform->Position().y, 20);
    EXPECT_TRUE(IsUiShown("Stick"));
    EXPECT_FALSE(Game().paused());
}

struct Device {
    const char* language;
    int width, height;
};

// Takes the helpers from Menus and the device from the parameter interface, so each test here runs
// once per device.
class Screens : public Menus, public testing::WithParamInterface<Device> {
protected:
    void Check(std::string_view screen) {
        // Gives fades time to end, since a screen that is still moving in could look clipped.
        RunFor(.5f);
        Screenshot(fmt::format("{}_{}_{}", screen, GetParam().language, GetParam().width));
        EXPECT_THAT(UiProblems(), IsEmpty()) << screen;
    }

    void Visit(std::string_view button, std::string_view screen) {
        TapMenu(button);
        Check(screen);
        PressKey(Key::Back);
        RunFor(1);
    }
};

TEST_P(Screens, NothingIsClippedOrOffScreen) {
    TheApp().Resize(GetParam().width, GetParam().height);
    // Size and language are set before the first menu opens, so that menu is already built with
    // them.
    Prefs::SetString("lang", GetParam().language);
    OpenMainMenu();
    Check("main_menu");
    Visit("Base/Options", "options");
    Visit("Base/Load", "empty_world_list");
    TapMenu("Base/Create");
    TapUi("Packs/Right");
    Check("new_world");
    TapUi("Packs/Unlock");
    Check("unlock_offer");
    TapUi("UnlockOffer/Cancel");
    TapUi("NewGame/Start");
    // Not done through Check, whose half second could be enough to leave the loading screen.
    RunFrames(10);
    Screenshot(fmt::format("loading_{}_{}", GetParam().language, GetParam().width));
    EXPECT_THAT(UiProblems(), IsEmpty()) << "loading";
    WaitForLevel();
    Check("start_help");
    TapMenu("StartHelp/Ok");
    RunFor(1);
    Check("hud");

    for (const EGameMenuId popup : {EGameMenuId::Popup_HelpPack, EGameMenuId::Popup_Rate}) {
        Game().menuManager->OpenPopup(popup);
        Check(ToString(popup));
        PressKey(Key::Back);
        RunFor(.5f);
    }
    TapMenu("PauseButton");
    Check("pause");
    Visit("Pause/Rename", "rename");
    Visit("Pause/Load", "world_list");
    TapMenu("Pause/Resume");
    Game().playerManager->GetDamage(1000);
    RunFor(3);
    // The back key must not close the death menu, which is looked for two lines further down.
    PressKey(Key::Back);
    Check("death");
    EXPECT_TRUE(IsUiShown("Death"));

    // Passing true also finds the break screen while it is hidden, and at() throws if there is
    // none.
    CUICommercialBreak& commercialBreak = *Scene::FindAll<CUICommercialBreak>(true).at(0);
    commercialBreak.Show();
    Check("break");
    commercialBreak.Hide();

    TapMenu("Death/MainMenu");
    RunFor(.5f);
    TapMenu("Base/Load");
    Check("main_world_list");
    TapMenu("ButtonLoadWorld_" + ListedWorlds().front() + "/Delete");
    Check("confirm_delete");
}

// The names, such as zh1280, leave out the height and must differ, so two devices with the same
// language and width cannot both be listed. They may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menus, Screens,
                         testing::Values(Device{"zh", 1280, 720}, Device{"en", 1280, 720}, Device{"zh", 1024, 768},
                                         Device{"en", 1024, 768}, Device{"zh", 2340, 1080}, Device{"en", 2340, 1080}),
                         [](const auto& test) { return fmt::format("{}{}", test.param.language, test.param.width); });

}  // namespace
}  // namespace Vornhold

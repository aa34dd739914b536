/*
 * Exercises the bridge between game and host: video rewards, host queries, toasts, quitting, the
 * erase prompt and the language selector. A reward callback appends to one string, whose content
 * then shows which grants came, how often and in what order. With a host the grant arrives a frame
 * later, whereas in test mode or without a host it comes within the call.
 */
#include "engine/platform/prefs.h"
#include "engine/ui/input_field.h"
#include "fixtures/launched_test.h"
#include "framework/ui/translation.h"
#include "publisher/bridge/constant.h"
#include "publisher/shell/localization.h"

namespace Publisher {
namespace {

using namespace Engine;

class Bridge : public Testing::LaunchedTest {
protected:
    std::string granted;

    static Constant& bridge() { return *Constant::Instance(); }
    void OpenVideo(std::string reward) {
        // The reward is captured by value because the callback can run frames after this function
        // has returned.
        bridge().openVideo([=, this] { granted += reward; });
    }
};

TEST_F(Bridge, AVideoIsGrantedOnTheNextFrameInAnyScene) {
    BuildScene([] {});
    BuildScene([] {});
    OpenVideo("sword ");
    EXPECT_EQ(granted, "");
    RunFrames();
    EXPECT_EQ(granted, "sword ");

    // A repeated success message runs the last callback again, so the callback is kept after it
    // has paid.
    SendHostMessage("RewardNode", "RewardSuccess");
    OpenVideo("shield");
    RunFrames(5);
    EXPECT_EQ(granted, "sword sword shield");
}

TEST_F(Bridge, AnswersComeFromTheHostFromMemoryOrFromTestMode) {
    EXPECT_EQ(bridge().getChannel(), "hw");
    const char* arguments[] = {"vornhold", "--channel", "vivo"};
    options = std::get<Launcher::Options>(Launcher::ParseOptions(3, arguments));
    RestartApp();
    bridge().bReward = false;
    EXPECT_TRUE(bridge().getReward());
    // The log line shows the false set above although the call returns true.
    EXPECT_EQ(CountLogged("getReward：False"), 1);

    bridge().isTest = true;
    EXPECT_EQ(bridge().getChannel(), "none");
    EXPECT_FALSE(bridge().getReward());
    OpenVideo("test ");
    bridge().showTip("unheard");
    EXPECT_EQ(CountLogged("unheard"), 0);

    bridge().isTest = false;
    // With the host gone the channel comes from the command line, and getReward is true despite
    // the false set above. No frame runs before granted is checked, so both grants came inside
    // openVideo.
    bridge().host = nullptr;
    EXPECT_EQ(bridge().getChannel(), "vivo");
    EXPECT_TRUE(bridge().getReward());
    OpenVideo("hostless");
    EXPECT_EQ(granted, "test hostless");
    bridge().exit();
    EXPECT_FALSE(App::IsQuitting());
}

TEST_F(Bridge, TheDesktopShowsToastsAndQuits) {
    BuildScene([] {});
    bridge().clickYS();
    bridge().clickYS();
    bridge().clickKF();
    RunFor(1);
    EXPECT_THAT(UiProblems(), testing::IsEmpty());
    // Four seconds in, the two equal toasts are done and the address is the one text left.
    RunFor(3);
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("客服邮箱：" + bridge().supportAddress));
    RunFor(3);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());

    bridge().exit();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(Bridge, TheDeleteKeyErasesThePreferencesOnlyWhenThePlayerSaysYes) {
    Ref<InputField> field;
    BuildScene([&] { field = SceneObject::Create("Name").AddComponent<InputField>(); });
    Prefs::SetInt("Map_1", 1);
    // While a field has the focus, Delete belongs to its text and must not open the prompt.
    field->SetFocused(true);
    PressKey(Key::Delete);
    RunFor(.5f);
    EXPECT_FALSE(IsUiShown("ResetPrompt"));

    field->SetFocused(false);
    for (const auto& [language, question] :
         {std::pair("zh", "清除全部设置"),
          {"en", "Erase all settings, unlocked maps, the language and the raft game?"}}) {
        KorvoEngine::CTranslation::Instance()->SetLanguage(language);
        PressKey(Key::Delete);
        RunFor(.5f);
        EXPECT_THAT(UiText("ResetPrompt"), testing::HasSubstr(question));
        TapUi("ResetPrompt/Cancel");
        RunFor(.5f);
        EXPECT_FALSE(IsUiShown("ResetPrompt"));
        EXPECT_TRUE(Prefs::Has("Map_1"));
    }

    // The back key answers no; the question outlives its scene.
    PressKey(Key::Delete);
    RunFor(.5f);
    PressKey(Key::Back);
    RunFor(.5f);
    EXPECT_FALSE(IsUiShown("ResetPrompt"));
    EXPECT_TRUE(Prefs::Has("Map_1"));
    PressKey(Key::Delete);
    // A second press while the question is open must not keep a single Ok from erasing.
    PressKey(Key::Delete);
    BuildScene([] {});
    RunFor(.5f);
    TapUi("ResetPrompt/Ok");
    EXPECT_FALSE(Prefs::Has("Map_1"));
    RunFor(1);
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::HasSubstr("All settings have been erased")));
    RestartApp();
    EXPECT_FALSE(Prefs::Has("Map_1"));
}

TEST_F(Bridge, OneLanguageSelectorServesEveryScene) {
    Localization::Instance()->ChangeLanguage(LanguageOfCode("ru"));
    BuildScene([] { SceneObject::Create("Second").AddComponent<Localization>(); });
    EXPECT_FALSE(Scene::FindObject("Second"));
    EXPECT_EQ(Localization::Instance()->langId, 1);
    // Spanish yields 0 and must not leave Russian's 1 in place.
    Localization::Instance()->ChangeLanguage(LanguageOfCode("es"));
    EXPECT_EQ(Localization::Instance()->langId, 0);
}

}  // namespace
}  // namespace Publisher

/*
 * Launches the publisher's shell under different channels and checks the notice, the game select,
 * the language and sound switches and the pulsing button. Launch restarts the app and opens the
 * first scene, while LaunchToSelect goes straight to the game select and skips the notice. Whether
 * a setting is remembered is tested by launching a second time. Two tests feed a small text table
 * to its parser directly.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "fixtures/launched_test.h"
#include "publisher/bridge/constant.h"
#include "publisher/shell/buttons.h"
#include "publisher/shell/localization_manager.h"
#include "publisher/shell/screens.h"
#include "scenes/widgets/widgets.h"

namespace Publisher {
namespace {

using namespace Engine;
using Scenes::Widgets::SpriteOf;
using testing::Contains;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class Shell : public Testing::LaunchedTest {
protected:
    /// The channel "none" stands for test mode.
    void Launch(const std::string& channel) {
        options.channel = channel;
        RestartApp();
        // Set after RestartApp so that it reaches the restarted app, yet before the first scene
        // opens, whose buttons depend on it.
        Constant::Instance()->isTest = channel == "none";
        Launcher::OpenFirstScene(options);
        RunFrames(3);
    }

    void LaunchToSelect(const std::string& channel) {
        // The scene stays in options, so a later Launch in the same test would skip the notice
        // too.
        options.scene = "Select";
        Launch(channel);
    }
};

TEST(PublisherTexts, TheTableForgivesShortLinesRepeatedKeysAndCarriageReturns) {
    // A line needs three fields: short has two and gives nullopt, whereas the empty second field
    // of c counts as a present, empty text. The first line of a repeated key wins, hence 一 and not
    // 二.
    const LocalizationManager texts("a=一=one\r\nshort=短\n\na=二=two\nb=乙=\nc==see=more\n");
    EXPECT_EQ(texts.GetValue("a"), "一");
    EXPECT_EQ(texts.GetValue("b"), "乙");
    EXPECT_EQ(texts.GetValue("c"), "");
    EXPECT_EQ(texts.GetValue("short"), std::nullopt);
}

TEST_F(Shell, AnyLanguageButChineseReadsTheThirdField) {
    LocalizationManager texts("a=一=one\r\nb=乙=\nc==see=more");
    texts.setLang("fr");
    // The text must come without the carriage return that ends its line. Fields after the third
    // are dropped, so c gives see without more.
    EXPECT_EQ(texts.GetValue("a"), "one");
    EXPECT_EQ(texts.GetValue("b"), "");
    EXPECT_EQ(texts.GetValue("c"), "see");
}

TEST_F(Shell, TheNoticeNamesTheHolderForThreeSeconds) {
    Launch("hw");
    EXPECT_EQ(UiText("Agency"), "著作权人：" + Constant::Instance()->rightsHolder);
    // The launch itself took only a few frames, so the notice is still up at 2.8 s and gone at 3.1
    // s.
    RunFor(2.8f);
    EXPECT_EQ(Scene::Name(), "health");
    RunFor(.3f);
    EXPECT_EQ(Scene::Name(), "Select");
}

TEST_F(Shell, EachChannelHasItsNoticeLanguageAndButtons) {
    const struct {
        std::string channel;
        bool notice;
        Names buttons;
    } cases[] = {
        {"hw", true, {"Age", "Privacy", "Exit", "Language", "Support"}},
        {"xiaomi", true, {"Age", "Privacy", "Exit", "Support"}},
        {"oppo", true, {"Age", "Privacy", "Service", "MoreGames", "Exit", "Support"}},
        {"vivo", true, {"Age", "Privacy", "Service", "Exit", "Support"}},
        {"hwedu", false, {"Age", "Privacy", "Service", "Exit", "Support"}},
        {"overseas", false, {"Exit", "Support"}},
        {"none", false, {"Age", "Exit"}},
    };
    for (const auto& [channel, notice, buttons] : cases) {
        SCOPED_TRACE(channel);
        Launch(channel);
        EXPECT_EQ(Scene::Name(), notice ? "health" : "Select");
        ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Select"; }));
        RunFrames();

        Names shown;
        // The comparison includes the order in which FindAll returns the buttons, so a case must
        // list them in that order.
        for (const ButtonMgr* button : Scene::FindAll<ButtonMgr>()) shown.push_back(button->object->name);
        EXPECT_EQ(shown, buttons);
        EXPECT_EQ(UiText("Raft/Play"), channel == "overseas" ? "Play" : "开始游戏");
        // This channel has no age button whose sprite could be checked.
        if (channel == "overseas") continue;
        EXPECT_EQ(FindUi("Age").Require<Image>().GetSprite(),
                  SpriteOf(channel == "none" ? "My/Textrues/18" : "My/Textrues/8"));
    }
}

TEST_F(Shell, ThePublishersButtonsReachTheHost) {
    // Of the channels listed above, this one has both Service and MoreGames.
    LaunchToSelect("oppo");
    for (const auto& [button, logged] : {std::pair("Privacy", "clickYS"), std::pair("Service", "clickKF"),
                                         std::pair("MoreGames", "moreGame"), std::pair("Support", "激励回调成功")}) {
        TapUi(button);
        RunFrames(2);
        EXPECT_EQ(CountLogged(logged), 1) << button;
    }
    EXPECT_FALSE(App::IsQuitting());
    TapUi("Exit");
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(Shell, TheLanguageButtonTurnsEveryTextAndLastsUntilTheNextStart) {
    LaunchToSelect("hw");
    const Names chinese = ShownTexts();
    const auto face = [&] { return FindUi("Language/Icon").Require<Image>().GetSprite(); };
    const auto chineseFace = face();

    TapUi("Language");
    // No Chinese text may remain, and the equal count shows that none has merely vanished.
    for (const std::string& text : ShownTexts()) EXPECT_THAT(chinese, testing::Not(Contains(text)));
    EXPECT_EQ(ShownTexts().size(), chinese.size());
    EXPECT_NE(face(), chineseFace);
    TapUi("Language");
    EXPECT_EQ(ShownTexts(), chinese);

    // The choice carries over into the game but isn't stored: the next launch is Chinese again.
    TapUi("Language");
    TapUi("Vornhold");
    RunFor(.5f);
    EXPECT_EQ(UiText("Base/Options"), "Options");

    LaunchToSelect("hw");
    EXPECT_EQ(ShownTexts(), chinese);
}

TEST_F(Shell, TheSoundSwitchIsRememberedAndIgnoresOtherValues) {
    LaunchToSelect("hw");
    TapUi("SoundOn");
    EXPECT_EQ(Audio::ListenerVolume(), 0);

    LaunchToSelect("hw");
    // 7 means neither on nor off and is ignored, so the sound stays off until the switch is
    // tapped.
    Prefs::SetInt("music", 7);
    RunFrames();
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    TapUi("SoundOff");
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_TRUE(IsUiShown("SoundOn"));
}

TEST_F(Shell, TheFlagsWrapAtBothEnds) {
    // Unknown puts the picker on its first flag, so Previous wraps to the last, Japanese. Of the
    // two taps on Next, one wraps back and the other goes on to Russian.
    Localization::Instance()->ChangeLanguage(SystemLanguage::Unknown);
    LoadScene("Menu");
    RunFor(1.5f);
    TapUi("OpenSettings");
    RunFor(1);
    const auto flag = [&](std::string_view name) { return FindUi(name).Require<Image>().GetSprite(); };

    TapUi("Picker/Previous");
    EXPECT_EQ(Localization::Instance()->language, SystemLanguage::Japanese);
    EXPECT_EQ(flag("Picker/Flag"), SpriteOf("My/Flags/ja"));
    TapUi("Picker/Next");
    TapUi("Picker/Next");
    EXPECT_EQ(Localization::Instance()->language, SystemLanguage::Russian);
    EXPECT_EQ(flag("OpenSettings/Flag"), SpriteOf("My/Flags/ru"));
    Screenshot("publisher_flags");
}

TEST_F(Shell, AButtonPulsesWithinItsRangeAlsoWhileTimeStandsStill) {
    Ref<ButtonScaleEff> pulse;
    BuildScene([&] {
        pulse = SceneObject::Create("Button").AddComponent<ButtonScaleEff>();
        // 2 is refused as a start value: the error comes once, and the pulse still runs from 1.
        pulse->pulseStartValue = 2;
    });
    EXPECT_EQ(TakeErrors("缩放参数错误，请重新设置"), 1);

    const auto range = [&] {
        // x keeps the smallest scale seen and y the largest. 9 and 0 lie outside the expected
        // range, so the first frame replaces both.
        Vector2 seen(9, 0);
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            const float scale = pulse->transform->LocalScale().x;
            seen = {std::min(seen.x, scale), std::max(seen.y, scale)};
        }
        return seen;
    };
    EXPECT_THAT(range(), Testing::IsNear(Vector2(1, 1.4f), .04f));
    Time::SetScale(.5f);
    RunFrames(5);
    // At time scale 0 the pulse goes on, but its peak is 1.1 instead of 1.4.
    Time::SetScale(0);
    EXPECT_THAT(range(), Testing::IsNear(Vector2(1, 1.1f), .01f));
}

TEST_F(Shell, TheNoticeAndTheGameSelectFitEveryScreen) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)}) {
        // The restart inside Launch takes up the size, so it is set before.
        settings.width = width;
        settings.height = height;
        const auto inspect = [&, width = width](std::string_view name) {
            Screenshot(fmt::format("publisher_{}_{}", name, width));
            EXPECT_THAT(UiProblems(), IsEmpty()) << name << " at " << width;
        };
        Launch("hw");
        inspect("notice");
        RunFor(3.2f);
        inspect("select_zh");
        TapUi("Language");
        inspect("select_en");
    }
}

}  // namespace
}  // namespace Publisher

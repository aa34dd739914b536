/*
 * Opens and closes menus, popups and a confirm dialog through a manager, and checks the order of
 * what happens. Callbacks append short marks to a diary, which a test compares as one string, so a
 * missing, extra or misplaced event shows at once. Some menus fade and others switch instantly,
 * since much of the behaviour depends on whether closing takes time. Happened reads the diary
 * immediately, and Settled lets a second pass first.
 */
#include "scenes/common/menus.h"

#include "framework/ui/menu_manager.h"
#include "support/app_test.h"

namespace KorvoEngine {
namespace {

using namespace Engine;
using namespace Scenes::Widgets;
using State = CMenuBase::EMenuState;

template <class Base>
struct WithId : Base {
    int id = 0;
    // Cleared by a test to make the menu refuse activation.
    bool willing = true;

    int GetMenuId() const override { return id; }
    // The base depends on the template parameter, so object is found only through this.
    std::string GetMenuString() const override { return this->object->name; }
    bool OnBeforeActivate() override { return willing; }
};

struct Manager : CMenuManager {
    void OnCreate() override { Init(); }
    int GetBaseMenuId() const override { return 1; }
};

enum Id { options = 1, confirm = 2, pause = 7, plain = 9, low = 31, middle = 33, high = 35, instant = 36 };

class Menus : public Testing::AppTest {
protected:
    Manager* manager = nullptr;
    WithId<CMenuConfirmDialog>* dialog = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        BuildScene([this] { Build(); });
        manager->OnFirstMenuOpend.Add([this] { diary += "[ "; });
        manager->OnAllMenusClosed.Add([this] { diary += "] "; });
        manager->OnFirstPopupsOpen.Add([this] { diary += "( "; });
        manager->OnAllPopupsClosed.Add([this] { diary += ") "; });
    }

    /// What has happened since the last call: a menu shown (+) or hidden (-), and the pause events as brackets.
    std::string Happened() { return std::exchange(diary, {}); }
    std::string Settled() {
        RunFor(1);
        return Happened();
    }
    State StateOf(Id id) const { return manager->GetMenu(id)->MenuState(); }

private:
    template <class Base>
    WithId<Base>& Fill(Node root, Id id, std::string name) {
        root.Itself().Dimmer("").Window("Window", name, 500, 300);
        auto& menu = root.Add<WithId<Base>>();
        menu.id = id;
        // Plain and instant get no animation, so they open and close in no time; the tests use
        // them for that.
        if (id != plain && id != instant) menu.overrideController = Scenes::MenuAnimation();
        menu.OnMenuOpen.Add([=, this] { diary += "+" + name + " "; });
        menu.OnMenuClose.Add([=, this] { diary += "-" + name + " "; });
        // The question mark precedes an opening that has to wait until the menu before it has
        // closed.
        menu.OnBeforeMenuOpen.Add([=, this] { diary += "?" + name + " "; });
        return menu;
    }

    void Build() {
        const Node canvas = MakeCanvas("Canvas", {.translate = Scenes::Translate});
        manager = &canvas.Add<Manager>();
        // Options is built from a template, whereas the other menus are objects already placed on
        // the canvas.
        manager->menuTemplates = {
            {"Options", [this](SceneObject& root) { Fill<CMenuBase>(root, options, "options"); }}};
        dialog = &canvas.Group("Confirm").Add<WithId<CMenuConfirmDialog>>();
        dialog->id = confirm;
        Scenes::BuildConfirmDialog({*dialog->object, canvas.hooks}, *dialog);
        manager->menus = {dialog, Fill<CMenuBase>(canvas.Group("Pause"), pause, "pause"),
                          Fill<CMenuBase>(canvas.Group("Plain"), plain, "plain")};
        for (const auto& [id, name] : {std::pair(low, "low"), {middle, "middle"}, {high, "high"}, {instant, "now"}}) {
            // The id serves as the priority too, so high (35) comes before low (31).
            manager->popups.emplace_back(Fill<CMenuPopup>(canvas.Group(name), id, name))->priority = id;
        }
    }

    std::string diary;
};

TEST_F(Menus, FadeInAndOutAndResumeOnlyOnceClosed) {
    const CMenuBase* menu = manager->OpenMenu(pause, false, true);
    // The opening is announced when it begins, not when the fade is over.
    EXPECT_EQ(Happened(), "[ +pause ");
    RunFrames(4);
    const auto& group = menu->object->Require<CanvasGroup>();
    EXPECT_EQ(StateOf(pause), State::Opening);
    EXPECT_THAT(group.alpha, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    // However long it has stood open, and with the game's time at a standstill, it closes in its usual time.
    RunFor(5);
    EXPECT_EQ(group.alpha, 1);
    // Fades must run on unscaled time, or the menu would never close in a stopped game.
    Time::SetScale(0);
    manager->CloseCurrentMenu();
    RunFrames(3);
    // The close is announced, and the game resumed, only when the fade has finished.
    EXPECT_EQ(Happened(), "");
    RunFrames(12);
    EXPECT_EQ(Happened(), "-pause ] ");
    EXPECT_FALSE(IsUiShown("Pause"));

    // Without animation the menu must be fully visible at once, although the last fade left it
    // transparent.
    manager->OpenMenu(pause, false, false);
    EXPECT_EQ(StateOf(pause), State::Opened);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(Menus, ASwitchStaysPausedUnlessTheCloseTakesNoTime) {
    manager->OpenMenu(pause, false, false);
    Happened();
    // Pause takes time to fade out, so plain is already waiting when it goes and the "all closed"
    // event stays away.
    manager->OpenMenu(plain, true, true);
    EXPECT_EQ(Settled(), "?plain -pause +plain ");
    // Plain closes instantly, leaving a moment without a menu: the bracket closes and opens again.
    manager->OpenMenu(options, true, true);
    EXPECT_EQ(Settled(), "-plain ] [ +options ");
}

TEST_F(Menus, WaitingRequestsRunLatestFirstAndPointlessOnesAreDropped) {
    // Pause opens first and the rest wait. The latest request, options, runs next, then plain; the
    // older request for options is dropped because that menu is open by then.
    for (const Id id : {pause, options, plain, options}) manager->OpenMenu(id, false, true);
    EXPECT_EQ(Settled(), "[ +pause +options +plain ");
    EXPECT_EQ(manager->GetActualMenu()->GetMenuId(), plain);

    manager->CloseAll(false);
    manager->OpenMenu(pause, false, true);
    // Closing during the opening does not cut it short: the request waits, so the state is still
    // Opening.
    manager->CloseCurrentMenu();
    EXPECT_EQ(StateOf(pause), State::Opening);
    EXPECT_EQ(Settled(), "-pause -options -plain ] [ +pause -pause ] ");
}

TEST_F(Menus, ReportStatesForRealRequestsOnly) {
    std::vector<int> states;
    CMenuManager::SetStateReporter([&](int state) { states.push_back(state); });
    static_cast<WithId<CMenuBase>*>(manager->GetMenu(options))->willing = false;
    // Four requests yield two reports. The repeated pause is open already and options refuses, so
    // neither adds one.
    for (const Id id : {pause, pause, plain, options}) manager->OpenMenu(id, false, false);
    EXPECT_THAT(states, testing::ElementsAre(7, 4));
    EXPECT_FALSE(manager->IsMenuActive(options));

    EXPECT_FALSE(manager->OpenMenu(99, false, true));
    EXPECT_FALSE(manager->OpenPopup(99, false, true));
    // Both unknown ids, one for a menu and one for a popup, give null and log an error.
    EXPECT_EQ(TakeErrors("s id 99"), 2);
}

TEST_F(Menus, PopupsComeOneAtATimeByPriorityAndTheBackActionTakesThemFirst) {
    manager->OpenMenu(plain, false, false);
    for (const Id id : {middle, low, high}) EXPECT_TRUE(manager->OpenPopup(id, false, true));
    // Refused because this popup is already up; the other two were accepted and wait.
    EXPECT_FALSE(manager->OpenPopup(middle, false, true));
    EXPECT_EQ(Settled(), "[ +plain ( +middle ");

    // High overtakes low although it was requested later. The back action reaches the menu
    // underneath once the popups are gone.
    for (const char* expected : {"-middle +high ", "-high ( +low ", "-low ) ", "-plain ] "}) {
        manager->CloseCurrentMenu();
        EXPECT_EQ(Settled(), expected);
    }
}

TEST_F(Menus, APopupThatIsUpBeforeTheLastHasGoneCanStillBeClosed) {
    manager->OpenPopup(low, false, false);
    manager->CloseCurrentMenu();
    // Low is still fading out, so its late end must not make the manager forget high, which has
    // become the current popup.
    manager->OpenPopup(high, false, true);
    EXPECT_EQ(Settled(), "( +low ( +high -low ");
    manager->CloseCurrentMenu();
    EXPECT_EQ(Settled(), "-high ) ");

    manager->OpenPopup(instant, false, true);
    // Two openings need two closings: after the first one the popup is current again, and the
    // second ends it.
    manager->OpenPopup(instant, true, true);
    manager->CloseCurrentMenu();
    EXPECT_EQ(manager->CurrentPopup(), manager->GetPopup(instant));
    manager->CloseCurrentMenu();
    EXPECT_EQ(Settled(), "( +now -now ( +now -now ) ");
}

TEST_F(Menus, TheConfirmDialogGivesOneAnswerToEachQuestion) {
    std::string answers;
    const auto ask = [&] {
        manager->OpenMenu(confirm, false, true);
        dialog->InitAsConfirm(
            "真的要删除这个世界吗？", [&] { answers += "yes "; }, [&] { answers += "no "; });
        RunFor(0.5f);
    };
    ask();
    Screenshot("confirm_dialog");
    EXPECT_THAT(UiProblems(), testing::IsEmpty());
    TapUi("Ok");
    // The second tap lands while the dialog is closing and must not answer again.
    TapUi("Ok");
    RunFor(0.5f);
    ask();
    // Closing the dialog without a choice counts as a no.
    manager->CloseCurrentMenu();
    RunFor(0.5f);
    ask();
    TapUi("Cancel");
    RunFor(0.5f);

    manager->OpenMenu(confirm, false, false);
    dialog->InitAsInfo("已保存", [&] { answers += "seen"; });
    RunFrames();
    // Exactly the title, the message and the close label are shown, so the texts of the confirm
    // buttons must be gone.
    EXPECT_THAT(ShownTexts(), testing::UnorderedElementsAre("提示", "已保存", "关闭"));
    TapUi("Close");
    EXPECT_EQ(answers, "yes no no seen");
}

}  // namespace
}  // namespace KorvoEngine

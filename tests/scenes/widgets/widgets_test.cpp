/*
 * Builds one screen that holds a sample of the widgets and then uses it as a player would.
 * BuildGallery is handed to BuildScene, and the tests reach its parts by the node names given
 * there. The first test looks for layout problems at several screen shapes, the second taps, drags
 * in text and opens a dialog over the rest, and the third builds a small canvas of its own to see
 * that hooks reach nested and instantiated widgets.
 */
#include "scenes/widgets/widgets.h"

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "support/app_test.h"

namespace {

using namespace Engine;
using namespace Scenes::Widgets;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The tests look nodes up by the names given here, such as Creative, Item23 or Dialog, so a
// renamed node breaks them.
void BuildGallery() {
    const Node canvas = MakeCanvas("Canvas");
    canvas.Solid("Sky", Color::Hex(0x7FB8E0));

    const auto window = canvas.Window("Options", "游戏设置", 560, maxWindowHeight);
    window.Put(At(-70, 0, 560, maxWindowHeight));
    const Node column = window.body.Column("Rows", Fill(), 6);
    // The value starts off the middle so that the later tap, which is expected to give .5, has
    // something to change.
    column.Slider("Volume", Sized(490, 64))->SetValue(.6f);
    const Node toggles = column.Row("Toggles", Sized(490, 64));
    toggles.Toggle("Blood", "血液效果", Sized(230, 64), true);
    toggles.Toggle("Particles", "Частицы", Sized(230, 64));
    const Node modes = column.Row("Modes", Sized(490, 68));
    modes.Choice("Survival", "生存模式", Sized(236, 68), true, Icon::sword);
    modes.Choice("Creative", "Creative", Sized(236, 68), false, Icon::hammer);
    column.InputField("Name", "新的世界", Sized(490, 64));
    column.Label("Hint", "Dig by day, hide by night. 白天挖掘，夜晚躲藏。", Sized(490, 40), 22, Ink::Muted);
    const Node buttons = column.Row("Buttons", Sized(490, 76), 10);
    buttons.Button("Start", "开始游戏", Sized(180, 76));
    buttons.Button("Offer", "领取", Sized(170, 76), Tone::Orange, Icon::video);
    buttons.Button("Off", "Off", Sized(110, 76), Tone::Blue)->SetInteractable(false);

    const Node side = canvas.Panel("Side", Right(8, 0, 400, 520));
    const Node tabs = side.Row("Tabs", TopBand(26, 64, 26), 6);
    tabs.Tab("Bag", "背包", Sized(140, 64), Icon::backpack).background->SetSprite(SpriteOf(Surface::TabLit));
    tabs.Tab("Armor", "护甲", Sized(110, 64));
    tabs.Tab("Furnace", "", Sized(72, 64), Icon::flame);
    const auto grid = side.ScrollGrid("Items", TopBand(96, 210, 26));
    // At most five slots of 72 fit across a panel 400 wide, so 24 of them need five rows or more,
    // 360 units against the 210 of the band: Item23 lies beyond the part that shows at first.
    for (int i = 0; i < 24; ++i) {
        const auto slot = grid.content.Slot(fmt::format("Item{}", i), Sized(72, 72));
        slot.icon->SetSprite(SpriteOf(i % 2 ? Icon::food : Icon::coin));
        // The amounts run from 1 to 530, which tries labels of one, two and three digits.
        slot.label->SetText(std::to_string(i * i + 1));
        slot.selection.object->SetActive(i == 1);
        if (i == 2) slot.background->SetSprite(SpriteOf(Surface::SlotLit));
    }
    const auto list = side.ScrollList("Worlds", BottomBand(30, 176, 26));
    // Three rows of 72 take 216 units, more than the 176 of the list, so its content overflows.
    for (const Surface surface : {Surface::Card, Surface::CardLit, Surface::CardDim}) {
        const auto row = list.content.CardButton("World", Sized(0, 72), surface);
        row.Label("Name", "我的小岛", Fill(16, 0, 80, 4), 26, Ink::Dark, Align::Left);
        row.Button("Delete", "", Right(6, 0, 64, 64), Tone::Red, Icon::trash);
    }

    canvas.Bar("Health", TopLeft(40, 16, 200, 28), Palette::red)->SetFillAmount(.7f);
    canvas.Picture("Heart", Icon::heart, TopLeft(12, 6, 48, 48));
    canvas.Meter("Target", TopLeft(40, 64, 200, 28), Palette::orange, 100)->SetValue(30);
    canvas.Toast("Toast", TopLeft(12, 112, 250, 46)).label->SetText("材料不足 Not enough");
    const Node round = canvas.Grid("Round", TopLeft(12, 170, 250, 170));
    // Three buttons of 76 across take 228 of the 250 units and two rows take 152 of the 170, which
    // leaves little room for gaps.
    for (const Tone tone : {Tone::Green, Tone::Blue, Tone::Orange, Tone::Red, Tone::Wood, Tone::Glass})
        round.RoundButton("Round", tone == Tone::Glass ? Icon::jump : Icon::gear, Sized(76, 76), tone);
    canvas.Stick("Stick", BottomLeft(40, 12, 180, 180));
    canvas.Dialog("Dialog", "提示", "您确定删除该存档内容? This cannot be undone.", "确定", "取消", true).Hidden();
}

using WidgetsTest = Testing::AppTest;

TEST_F(WidgetsTest, TheGalleryHoldsOnEveryScreenShapeAndIsBatched) {
    BuildScene(BuildGallery);
    for (const auto& [width, height] : {std::pair{1024, 768}, {2560, 1080}, {1280, 720}}) {
        TheApp().Resize(width, height);
        RunFrames(2);
        EXPECT_THAT(UiProblems(), IsEmpty()) << width;
        Screenshot(fmt::format("widgets_{}x{}", width, height));
    }
    // The 24 slots alone have 72 backgrounds, icons and labels, so the limit holds only if draws
    // are merged or skipped. The figure belongs to the last size in the loop.
    EXPECT_LT(Graphics::Stats().drawCalls, 70);
}

TEST_F(WidgetsTest, ControlsWorkByTouchUntilADialogCoversThem) {
    BuildScene(BuildGallery);
    TapUi("Creative");
    EXPECT_FALSE(FindUi("Survival").Require<Toggle>().IsOn());
    // The rows of the world list hold a node called Name too, so the path begins at the window.
    TypeInto("Options/Name", "小岛 2");
    EXPECT_EQ(UiText("Options/Name"), "小岛 2");
    TapUi("Volume");
    // The tap lands in the middle of the control, hence .5 where the gallery had set .6.
    EXPECT_NEAR(FindUi("Volume").Require<Slider>().Value(), .5f, .01f);
    int taps = 0;
    FindUi("Item23").Require<Button>().onClick.Add([&] { ++taps; });
    TapUi("Item23");
    EXPECT_EQ(taps, 1);

    // The dialog is still hidden, so it is reached through the transform of its parent.
    FindUi("Canvas").transform->Find("Dialog")->object->SetActive(true);
    // The finger stays down until after the screenshot, which therefore shows the button while it
    // is held. Nothing listens to Cancel, and the tap after the lift must still find the dialog in
    // the way.
    PressFinger(UiPosition("Dialog/Cancel"));
    Screenshot("widgets_dialog");
    LiftFinger();
    EXPECT_THAT([&] { TapUi("Item23"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("covers it")));
}

TEST_F(WidgetsTest, AGamesHooksReachNestedWidgetsAndTemplates) {
    constexpr Hooks hooks{[](SceneObject& control) { control.tag = "Clicks"; },
                          [](Text& label, const std::string& key) { label.SetText("<" + key + ">"); }};
    BuildScene([&] { MakeCanvas("Canvas", hooks).Dialog("Dialog", "Title", "", Translated("Yes")); });
    // The template is not built below the canvas node, so it passes the hooks itself. Itself()
    // turns the root into the slot, without a child in between: the tag and the position are read
    // from the clone's own root below.
    const Template slot{"Slot",
                        [&](SceneObject& root) { Node(root, hooks).Itself().Slot("", TopLeft(10, 20, 80, 80)); }};
    Instantiate(slot, FindUi("Canvas").transform);

    // A plain string such as Title bypasses the text hook, while the Translated key comes back in
    // its brackets. The empty message does not count as a shown text.
    EXPECT_THAT(ShownTexts(), UnorderedElementsAre("Title", "<Yes>"));
    EXPECT_EQ(FindUi("Ok").tag, "Clicks");
    EXPECT_EQ(FindUi("Slot(Clone)").tag, "Clicks");
    // The centre lies at 10 + 40 = 50 across. Positions count upwards from the bottom, so on a
    // screen 720 high it is 720 - 20 - 40 = 660.
    EXPECT_EQ(UiPosition("Slot(Clone)"), Vector2(50, 660));
}

}  // namespace

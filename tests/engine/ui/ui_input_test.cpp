/*
 * Feeds fingers, wheel and keys into interface controls and checks which events they raise and in
 * what order. Listeners append names to one shared list, so a single comparison at the end of a
 * test also proves that nothing else fired in between. Geometry follows from the fixture's canvas,
 * where a unit is a pixel and the default control of 100 reaches 50 from its centre. Later
 * gestures start from the scroll position, values and focus that earlier ones left.
 */
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class UiInput : public Testing::UiTest {
protected:
    template <class T>
    T& AddControl(Component& parent, std::string name, Vector2 position = {}, Vector2 size = {100, 100}) {
        // The control joins the object that already carries the image, so both share one
        // rectangle.
        return Add<Image>(parent, std::move(name), position, size).object->AddComponent<T>();
    }
    Button& AddButton(Component& parent, std::string name, Vector2 position = {}) {
        // The name is copied, not moved, because the listener below still needs it.
        Button& button = AddControl<Button>(parent, name, position);
        button.onClick.Add([this, name] { events.push_back(name); });
        return button;
    }
    void Record(Event<const PointerEvent&>& event, std::string name) {
        event.Add([this, name](const PointerEvent&) { events.push_back(name); });
    }

    const Vector2 middle{640, 360};
    std::vector<std::string> events;
};

TEST_F(UiInput, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    auto& group = Add<CanvasGroup>(*canvas, "Group");
    Button& button = AddButton(group, "Button");
    // Lies under the finger at the middle, so a press on a child has to reach the button above it.
    Add<Image>(button, "Icon", {}, {20, 20});

    // 200 is well beyond the half width of 50. One drag leaves the button before release and the
    // other begins outside it; neither is a click.
    Drag(middle, middle + Vector2(200, 0));
    Drag(middle + Vector2(200, 0), middle);
    PressFinger(middle);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(Ui::IsPointerOverUi(0));
    // Losing focus ends the press without a click.
    Input::Feed::LoseFocus();
    RunFrames(2);
    EXPECT_FALSE(button.IsPressed());
    group.interactable = false;
    TapAt(middle);
    EXPECT_THAT(events, ElementsAre());

    group.interactable = true;
    // A move of 40 stays within the button, so the release still clicks.
    Drag(middle, middle + Vector2(40, 0));
    EXPECT_THAT(events, ElementsAre("Button"));
}

TEST_F(UiInput, TheTopmostCanvasThatIsSwitchedOnGetsTheTouch) {
    auto& front = SceneObject::Create("Front").AddComponent<Canvas>();
    AddButton(*canvas, "Low");
    auto& nested = Add<Canvas>(*canvas, "Nested");
    AddButton(nested, "Nested");
    AddButton(front, "Front");
    TapAt(middle);
    // At equal order the canvas created later was in front; -1 puts it behind the other two.
    front.sortOrder = -1;
    TapAt(middle);
    nested.SetEnabled(false);
    TapAt(middle);
    EXPECT_THAT(events, ElementsAre("Front", "Nested", "Low"));
    // The buttons Low and Front remain; the one on the disabled canvas is not counted.
    EXPECT_EQ(Ui::RaycastAll(middle).size(), 2u);
}

TEST_F(UiInput, FingersAreIndependentAndAHeldControlIsReleasedEvenWhenHidden) {
    auto& stick = AddControl<EventTrigger>(*canvas, "Stick");
    Record(stick.onPointerEnter, "enter");
    Record(stick.onPointerDown, "down");
    Record(stick.onBeginDrag, "begin");
    Record(stick.onDrag, "drag");
    Record(stick.onPointerExit, "exit");
    Record(stick.onPointerUp, "up");
    Record(stick.onEndDrag, "end");
    Button& jump = AddButton(*canvas, "Jump", {300, 0});
    // Destroys the button from within its own click event, while the first finger is still
    // dragging the stick.
    jump.onClick.Add([&] { jump.object->DestroyNow(); });

    PressFinger(middle);
    // Three pixels are too few to begin a drag, so this move records nothing.
    MoveFinger(middle + Vector2(3, 0));
    MoveFinger(middle + Vector2(30, 0));
    TapUi("Jump", 1);
    MoveFinger(middle + Vector2(90, 0));
    // The finger is still down. The stick must get its up and end events even though it is hidden
    // by then.
    stick.object->SetActive(false);
    LiftFinger();
    EXPECT_THAT(events, ElementsAre("enter", "down", "begin", "drag", "Jump", "exit", "drag", "up", "end"));
}

TEST_F(UiInput, ASliderReportsChangesFromCodeAndFingerAlike) {
    Slider& slider = AddControl<Slider>(*canvas, "Slider", {}, {220, 60});
    slider.SetParts({}, Add<Image>(slider, "Handle", {}, {20, 20}).rectTransform);
    slider.wholeNumbers = true;
    slider.SetRange(3, 14);
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    slider.SetValue(8.2f);
    // The value was already rounded to 8, so setting it again reports nothing.
    slider.SetValue(8);
    // Eleven steps over 220 pixels make 20 pixels each. The finger is 110 - 68 = 42 from the left
    // end, and 3 + 2.1 rounds to 5.
    PressFinger(middle + Vector2(-68, 0));
    // Far past the right end, so the value stops at 14 and the handle at 640 + 110 = 750.
    MoveFinger(middle + Vector2(500, 200));
    LiftFinger();
    EXPECT_THAT(values, ElementsAre(8, 5, 14));
    EXPECT_EQ(UiPosition("Handle").x, 750);
}

TEST_F(UiInput, ExactlyOneToggleOfAGroupStaysOn) {
    auto& group = canvas->object->AddComponent<ToggleGroup>();
    Toggle &a = AddControl<Toggle>(*canvas, "A"), &b = AddControl<Toggle>(*canvas, "B", {200, 0});
    a.SetGroup(group);
    b.SetGroup(group);
    a.SetFaces(Add<Image>(a, "Check").object);
    a.SetIsOn(true);
    EXPECT_TRUE(IsUiShown("Check"));
    TapUi("B");
    // A second tap would switch B off, but the group does not let its last toggle go out.
    TapUi("B");
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn() || IsUiShown("Check"));
}

TEST_F(UiInput, AListScrollsByDragFlingWheelAndBarWithoutClickingItsRows) {
    auto& view = AddControl<ScrollView>(*canvas, "List", {}, {200, 300});
    view.object->AddComponent<RectMask>();
    view.content = Add<TouchArea>(view, "Content", {}, {200, 1000}).rectTransform;
    for (int row = 0; row < 10; ++row) AddButton(*view.content, "Row" + std::to_string(row), {0, 450 - 100 * row});
    auto& bar = AddControl<Scrollbar>(*canvas, "Bar", {200, 0}, {20, 300});
    RectTransform& handle = *Add<Image>(bar, "Handle", {}, {20, 0}).rectTransform;
    bar.SetHandle(handle);
    view.SetScrollbar(bar);
    // 1 is the top: the content's upper edge meets the view's at 510, and Row0 has its centre 50
    // below it.
    view.SetNormalizedPosition(1);
    EXPECT_EQ(UiPosition("Row0").y, 460);
    TapAt(UiPosition("Row3"));  // Beyond the mask.

    Drag(middle, middle + Vector2(0, 100));
    // The content can travel 1000 - 300 = 700, so a drag of 100 leaves about .86. The fling then
    // carries it on after the release.
    const float released = view.NormalizedPosition();
    RunFor(3);
    EXPECT_LT(released, .9f);
    EXPECT_LT(view.NormalizedPosition(), released - .1f);
    EXPECT_FLOAT_EQ(bar.Value(), view.NormalizedPosition());
    // The view shows 300 of 1000.
    EXPECT_FLOAT_EQ(bar.Size(), .3f);

    bar.SetValue(1);
    // Pulls the content past its upper end, from where it springs back within the second.
    Drag(middle, middle - Vector2(0, 100));
    EXPECT_LT(UiPosition("Row0").y, 450);
    RunFor(1);
    EXPECT_NEAR(UiPosition("Row0").y, 460, .01f);

    Input::Feed::PointerMove(middle);
    Input::Feed::TurnWheel({0, -2});
    RunFrames();
    // Two notches move the content by 140, from 460 to 600.
    EXPECT_NEAR(UiPosition("Row0").y, 600, .01f);
    Drag(UiPosition("Handle"), {840, 0});
    EXPECT_NEAR(UiPosition("Row9").y, 260, .01f);

    TapUi("Row1");
    // The drags at the middle began on Row1 and still did not click it.
    EXPECT_THAT(events, ElementsAre("Row1"));
}

TEST_F(UiInput, AnInputFieldEditsWholeCharactersAndGivesTheKeyboardBack) {
    auto& field = AddControl<InputField>(*canvas, "Name", {}, {300, 60});
    Text& hint = Add<Text>(field, "Hint");
    hint.SetText("Name");
    field.SetParts(Add<Text>(field, "Text"), hint);
    field.characterLimit = 3;
    field.onEndEdit.Add([this](const std::string& text) { events.push_back(text); });
    EXPECT_THAT(ShownTexts(), ElementsAre("Name"));

    TypeInto("Name", "я世界很大");
    // Only three of the five characters were taken, and one key press removes the whole third one,
    // not just a byte of it.
    PressKey(Key::Backspace);
    EXPECT_THAT(ShownTexts(), ElementsAre("я世"));
    TapAt({10, 10});
    EXPECT_FALSE(Input::IsTyping());
    // Replaces the earlier text; added to it, the limit of 3 would have given a different result.
    TypeInto("Name", "ab");
    field.object->SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_THAT(events, ElementsAre("я世", "ab"));
}

}  // namespace

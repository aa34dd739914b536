/*
 * Finds UI objects by name, reads their texts and taps them as a player could. Canvases are
 * arranged before they are searched or hit, so positions are current even between frames. A tap
 * goes from name to object, is scrolled into view, checked for obstacles and only then handed to
 * `TapAt` as touch input. The same list of visible items serves both the texts and the search for
 * layout problems.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scene.h"
#include "support/app_driver.h"

namespace Testing {

using namespace Engine;

namespace {

std::string PathOf(const Transform& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.object->name : node.object->name;
}

// One inactive object or disabled canvas anywhere above is enough to hide the node.
bool IsSwitchedOn(const Transform& node) {
    const auto* canvas = node.object->GetComponent<Canvas>();
    return node.object->IsActive() && (!canvas || canvas->IsEnabled()) &&
           (!node.Parent() || IsSwitchedOn(*node.Parent()));
}

bool HasName(const Transform& node, std::string_view path) {
    // The path is matched from its end: for "Pause/Close" the node itself must be "Close" and some
    // node above it "Pause". Without a slash, `npos + 1` wraps to 0 and the whole path is
    // compared.
    const size_t slash = path.rfind('/');
    if (node.object->name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // The search goes on past an ancestor that fits only the last name, as one higher up may fit
    // the whole rest of the path.
    for (const Transform* above = node.Parent(); above; above = above->Parent())
        if (HasName(*above, path.substr(0, slash))) return true;
    return false;
}

/// As the player will see them, even if the test has changed them since the last frame.
std::vector<Canvas*> ArrangedCanvases() {
    const std::vector<Canvas*> canvases = UiScene::Canvases();
    for (Canvas* canvas : canvases) UiScene::Arrange(*canvas);
    return canvases;
}

std::vector<SceneObject*> FindAll(std::string_view name) {
    std::vector<SceneObject*> found;
    for (Canvas* canvas : ArrangedCanvases())
        for (Transform* node : canvas->object->GetComponentsInChildren<Transform>())
            if (HasName(*node, name) && IsSwitchedOn(*node)) found.push_back(node->object);
    return found;
}

Vector2 MiddleOf(const SceneObject& object) {
    return object.GetComponentInParent<RectTransform>()->ScreenRect().Center();
}

/// The object that a touch on the target would reach in its stead; null when nothing is in the way.
SceneObject* Obstacle(const SceneObject& target) {
    SceneObject* hit = Ui::Raycast(MiddleOf(target));
    // A hit inside the target, such as a label on a button, is no obstacle, and neither is a hit
    // on something that contains the target.
    return hit && !hit->transform->IsWithin(*target.transform) && !target.transform->IsWithin(*hit->transform)
               ? hit
               : nullptr;
}

bool IsOnScreen(const Rect& area) {
    // One pixel of tolerance, so that rounding at the edges does not count as off the screen.
    constexpr float slack = 1;
    return area.x >= -slack && area.y >= -slack && area.Max().x <= Screen::Size().x + slack &&
           area.Max().y <= Screen::Size().y + slack;
}

std::vector<UiScene::Item> VisibleItems() {
    std::vector<UiScene::Item> visible;
    for (Canvas* canvas : ArrangedCanvases())
        for (const UiScene::Item& item : UiScene::Items(*canvas))
            if (item.tint.a * item.graphic->Alpha() > 0) visible.push_back(item);
    return visible;
}

}  // namespace

SceneObject& AppDriver::FindUi(std::string_view name) {
    const std::vector<SceneObject*> found = FindAll(name);
    if (found.empty()) throw std::runtime_error(fmt::format("No UI object \"{}\" is shown", name));
    const auto uncovered = std::ranges::find_if(found, [](SceneObject* object) { return !Obstacle(*object); });
    // When all are covered the last one is returned rather than none, so `TapUi` can say what
    // covers it.
    return uncovered != found.end() ? **uncovered : *found.back();
}

bool AppDriver::IsUiShown(std::string_view name) {
    return !FindAll(name).empty();
}

Vector2 AppDriver::UiPosition(std::string_view name) {
    return MiddleOf(FindUi(name));
}

std::string AppDriver::UiText(std::string_view name) {
    const SceneObject& object = FindUi(name);
    // A field answers for itself, before any `Text` below it is considered.
    if (const auto* field = object.GetComponent<InputField>()) return field->GetText();
    if (const auto* text = object.GetComponentInChildren<Text>()) return text->GetText();
    throw std::runtime_error(fmt::format("\"{}\" has no text", name));
}

std::vector<std::string> AppDriver::ShownTexts() {
    std::vector<std::string> texts;
    for (const UiScene::Item& item : VisibleItems())
        if (const auto* text = dynamic_cast<Text*>(item.graphic); text && !text->GetText().empty())
            texts.push_back(text->GetText());
    return texts;
}

void AppDriver::TapUi(std::string_view name, int finger) {
    TapUi(FindUi(name), finger);
}

void AppDriver::TapUi(SceneObject& target, int finger) {
    // It always throws, so the code after each check can rely on what was checked, such as
    // `canvas` not being null.
    const auto fail = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("Cannot tap \"{}\": {}", PathOf(*target.transform), reason));
    };
    Canvas* canvas = Canvas::RootOf(target);
    if (!canvas || !IsSwitchedOn(*target.transform)) fail("it is not shown");
    UiScene::Arrange(*canvas);
    // Only what lies in the view's content is scrolled; other parts of the view do not move with
    // it.
    auto* view = target.GetComponentInParent<ScrollView>();
    if (view && view->content && target.transform->IsWithin(*view->content->transform))
        view->ScrollTo(*target.GetComponentInParent<RectTransform>());

    // Taken after the scrolling, which may have moved the target.
    const Vector2 position = MiddleOf(target);
    if (!IsOnScreen({position.x, position.y, 0, 0})) fail("it is off the screen");
    if (const SceneObject* obstacle = Obstacle(target))
        fail(fmt::format("\"{}\" covers it", PathOf(*obstacle->transform)));
    // `Obstacle` is also null when the touch hits nothing, so the hit is looked up again. A target
    // that listens for touches must be hit itself or through a child; for any other, a hit on
    // something around it will do, as with a label in a button.
    const SceneObject* hit = Ui::Raycast(position);
    if (!hit || (target.GetComponent<PointerListener>() && !hit->transform->IsWithin(*target.transform)))
        fail("it catches no touches");
    TapAt(position, finger);
}

bool AppDriver::HasJustAppeared(Vector2 position) {
    // Called for its arranging alone, so that the raycast below meets the current layout.
    ArrangedCanvases();
    // Every object under the finger counts, along with all its ancestors, so a panel that has just
    // opened makes its older children new as well.
    for (const SceneObject* hit : Ui::RaycastAll(position))
        for (const Transform* node = hit->transform; node; node = node->Parent())
            if (const auto* rect = node->object->GetComponent<RectTransform>();
                rect && rect->ShownAtFrame() >= Time::FrameCount())
                return true;
    return false;
}

void AppDriver::TypeInto(std::string_view name, std::string_view text) {
    const Ref<InputField> field = FindUi(name).Require<InputField>();
    TapUi(*field->object);
    // The size in bytes is at least the number of characters, so it bounds the presses needed, and
    // the loop still ends if the field does not give up its text.
    for (size_t left = field->GetText().size(); left > 0 && !field->GetText().empty(); --left) PressKey(Key::Backspace);
    Input::Feed::Type(text);
    RunFrames();
}

std::vector<std::string> AppDriver::UiProblems() {
    std::vector<std::string> problems;
    for (const UiScene::Item& item : VisibleItems()) {
        const Graphic& graphic = *item.graphic;
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (text && text->Overflows())
            problems.push_back(fmt::format("\"{}\" overflows {}", text->GetText(), PathOf(*graphic.transform)));

        // Empty texts and graphics without a control may hang over the edge, as decoration does.
        const bool matters = text ? !text->GetText().empty() : graphic.object->GetComponent<Control>() != nullptr;
        const bool onScreenCanvas = Canvas::RootOf(*graphic.object)->space == Canvas::Space::Screen;
        // A clipped item is judged by its clip area, so an entry scrolled out of a list is not
        // reported.
        if (matters && onScreenCanvas && !IsOnScreen(item.clip.value_or(graphic.rectTransform->ScreenRect())))
            problems.push_back(fmt::format("{} is not wholly on the screen", PathOf(*graphic.transform)));
    }
    return problems;
}

}  // namespace Testing

#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/widgets/place.h"
#include "scenes/widgets/theme.h"

/// Builders for the screens of all scenes. Each adds a named child to a `Node` and returns a handle, which can be built
/// on in turn and can be assigned to a `Ref` of the object, of its transform or of any of its components:
///
///     Node screen = MakeCanvas("Canvas", gameHooks).Dimmer("Pause");
///     auto& menu = screen.Add<PauseMenu>();
///     auto window = screen.Window("Window", Translated("Pause.Title"), 520, 400);
///     window.close.OnClick(menu, &PauseMenu::Resume);
///     Node column = window.body.Column("Buttons", Fill(), 12);
///     column.Button("Resume", "继续", Sized(360, 76)).OnClick(menu, &PauseMenu::Resume);
///     menu.volume = column.Slider("Volume", Sized(360, 64), 0, 1).OnChange(menu, &PauseMenu::SetVolume);
///     screen.Hidden();
namespace Scenes::Widgets {

using Engine::Align;

/// What a game adds to its widgets. Children inherit the hooks of the node that they are built on.
struct Hooks {
    /// Called for the object of every button and toggle.
    void (*addClickSound)(Engine::SceneObject& control) = nullptr;
    /// Called for every label whose caption is `Translated`.
    void (*translate)(Engine::Text& label, const std::string& key) = nullptr;
};

/// The words on a widget: a text as it stands, or one that is `Translated`.
struct Caption {
    std::string text, key;

    Caption(const char* literal = "") : text(literal) {}
    Caption(std::string literal) : text(std::move(literal)) {}
};

/// A caption that the game translates. `text` shows until it has done so.
inline Caption Translated(std::string key, std::string text = {}) {
    Caption caption(std::move(text));
    caption.key = std::move(key);
    return caption;
}

template <class T>
struct Widget;
struct ButtonWidget;
struct ToggleWidget;
struct SlotWidget;
struct ScrollWidget;
struct WindowWidget;
struct DialogWidget;
struct ToastWidget;
struct StickWidget;

/// A UI object that is being built.
class Node {
public:
    Engine::SceneObject* object = nullptr;
    Hooks hooks;

    Node() = default;
    /// To build on an object that exists already, such as the root of a template.
    Node(Engine::SceneObject& existing, Hooks gameHooks = {}) : object(&existing), hooks(gameHooks) {}

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->AddComponent<T>(std::forward<Args>(args)...);
    }
    /// The object itself or one of its components. Throws when it has no such component.
    template <class T>
    T& Get() const {
        if constexpr (std::same_as<T, Engine::SceneObject>)
            return *object;
        else if (T* match = dynamic_cast<T*>(main))
            return *match;
        else
            return object->Require<T>();
    }
    template <class T>
    operator Engine::Ref<T>() const {
        return object ? &Get<T>() : nullptr;
    }

    Node Put(const Place& place) const;
    /// Deactivates the object.
    Node Hidden() const;
    /// Makes the next widget that is built on the result on this very object instead of on a new child, ignoring its
    /// name. For templates: `Node(root, hooks).Itself().Slot("", Sized(72, 72))`.
    Node Itself() const;

    // Containers. They draw nothing and let touches through.
    Node Group(std::string name, const Place& place = Fill()) const;
    Widget<Engine::Layout> Row(std::string name, const Place& place, float spacing = 16,
                               Align align = Align::Center) const;
    Widget<Engine::Layout> Column(std::string name, const Place& place, float spacing = 12,
                                  Align align = Align::Center) const;
    /// With as many columns as fit when `columns` is 0.
    Widget<Engine::Layout> Grid(std::string name, const Place& place, float spacing = 8, int columns = 0) const;

    // Surfaces. They catch touches.
    /// Darkens the whole parent; the usual root of a popup.
    Widget<Engine::Image> Dimmer(std::string name) const;
    Widget<Engine::Image> Panel(std::string name, const Place& place, Surface surface = Surface::Paper) const;
    /// Invisible.
    Widget<Engine::TouchArea> TouchArea(std::string name, const Place& place = Fill()) const;

    // Pictures and texts. They let touches through.
    Widget<Engine::Image> Solid(std::string name, Engine::Color color, const Place& place = Fill()) const;
    /// A sprite, undistorted. With an empty path it shows nothing until it is given one.
    Widget<Engine::Image> Picture(std::string name, std::string_view sprite, const Place& place,
                                  Engine::Color tint = {}) const;
    /// Wraps, and shrinks to 60 % if it must.
    Widget<Engine::Text> Label(std::string name, const Caption& caption, const Place& place, float fontSize = 26,
                               Ink ink = Ink::Dark, Align align = Align::Center) const;
    /// A track with a coloured fill, about 28 high. The widget's component is the fill: set its fill amount.
    Widget<Engine::Image> Bar(std::string name, const Place& place, Engine::Color color) const;
    /// A bar that is driven through a slider, which takes no touches.
    Widget<Engine::Slider> Meter(std::string name, const Place& place, Engine::Color color, float max = 1) const;

    // Controls.
    /// 64 to 90 high. The text's size follows the height. With an icon and no caption, a square icon button.
    ButtonWidget Button(std::string name, const Caption& caption, const Place& place, Tone tone = Tone::Green,
                        std::string_view icon = {}) const;
    ButtonWidget RoundButton(std::string name, std::string_view icon, const Place& place, Tone tone = Tone::Blue) const;
    /// An empty surface that is a button: a row of a list, a picture to choose.
    ButtonWidget CardButton(std::string name, const Place& place, Surface surface = Surface::Card) const;
    /// A button with an icon, a caption or both. Give its `background` the sprite of `Surface::TabLit` to choose it.
    ButtonWidget Tab(std::string name, const Caption& caption, const Place& place, std::string_view icon = {}) const;
    /// Makes this node a button as it is, with the theme's pressed look and the game's click sound.
    ButtonWidget MakeButton() const;
    /// An item's frame, icon and count, 64 to 96 square.
    SlotWidget Slot(std::string name, const Place& place, bool isButton = true) const;
    /// A check box at the left and its caption beside it.
    ToggleWidget Toggle(std::string name, const Caption& caption, const Place& place, bool on = false) const;
    /// A card that lights up when chosen. Of the choices built on one node, only one is on.
    ToggleWidget Choice(std::string name, const Caption& caption, const Place& place, bool on = false,
                        std::string_view icon = {}) const;
    /// 64 high.
    Widget<Engine::Slider> Slider(std::string name, const Place& place, float min = 0, float max = 1,
                                  bool wholeNumbers = false) const;
    Widget<Engine::InputField> InputField(std::string name, const Caption& placeholder, const Place& place,
                                          int characterLimit = 24) const;

    // Scrolling, downwards, on an inset. The content is `scrollMargins` narrower than the place.
    static constexpr float scrollMargins = 36;
    /// The game places the children and sets the height of `content`, which hangs from the top, pivot (0.5, 1).
    ScrollWidget Scroll(std::string name, const Place& place) const;
    /// Children of `content` are stacked and given its width.
    ScrollWidget ScrollList(std::string name, const Place& place, float spacing = 6) const;
    ScrollWidget ScrollGrid(std::string name, const Place& place, float spacing = 6, int columns = 0) const;

    // Compounds.
    /// In the parent's middle. The size includes the title; `body` is 64 narrower and 112 lower.
    WindowWidget Window(std::string name, const Caption& title, float width, float height,
                        bool closeButton = true) const;
    /// A dimmer with a window, a message and the buttons "Cancel" and "Ok". An empty caption leaves its button out.
    DialogWidget Dialog(std::string name, const Caption& title, const Caption& message, const Caption& ok,
                        const Caption& cancel = {}, bool closeButton = false) const;
    /// A dark strip with one line that does not wrap. It lets touches through.
    ToastWidget Toast(std::string name, const Place& place, float fontSize = 26) const;
    /// The ring and knob of an on-screen stick, about 180 square. It lets touches through.
    StickWidget Stick(std::string name, const Place& place) const;

protected:
    Engine::Component* main = nullptr;  ///< Found first, even if it is on a child.

private:
    bool buildsOnItself = false;
};

/// A screen canvas at the root of the scene, or under `parent`.
Widget<Engine::Canvas> MakeCanvas(std::string name, Hooks hooks = {}, int sortOrder = 0,
                                  Engine::Transform* parent = nullptr);
/// A canvas in the world, of `size` reference pixels that together are `metresWide`.
Widget<Engine::Canvas> MakeWorldCanvas(Engine::SceneObject& parent, std::string name, Engine::Vector2 size,
                                       float metresWide, Hooks hooks = {});

/// A node and its main component, which `->` reaches.
template <class T>
struct Widget : Node {
    T* component = nullptr;

    Widget() = default;
    Widget(const Node& node, T& part) : Node(node), component(&part) { main = &part; }

    T* operator->() const { return component; }
    T& operator*() const { return *component; }

    /// For sliders, toggles and input fields. The method takes the new value, or nothing.
    template <class Owner, class Method>
    Widget OnChange(Owner& owner, Method method) const {
        if constexpr (std::invocable<Method, Owner&>)
            component->onValueChanged.Add(&owner, [&owner, method](const auto&) { std::invoke(method, owner); });
        else
            component->onValueChanged.Add(&owner,
                                          [&owner, method](const auto& value) { std::invoke(method, owner, value); });
        return *this;
    }
};

/// Parts that a widget does not have are empty handles.
struct ButtonWidget : Widget<Engine::Button> {
    Widget<Engine::Image> background, icon;
    Widget<Engine::Text> label;

    /// `OnClick(bar, &Bar::Select, 3)` calls `bar.Select(3)` for as long as `bar` lives.
    template <class Owner, class Method, class... Args>
    ButtonWidget OnClick(Owner& owner, Method method, Args... args) const {
        component->onClick.Add(&owner, [&owner, method, args...] { std::invoke(method, owner, args...); });
        return *this;
    }
    ButtonWidget OnClick(std::function<void()> action) const;
};

/// Its `background` is the frame and its `label` the count. `selection` is a ring that starts hidden; games that swap
/// the frame's sprite use `Surface::Slot` and `Surface::SlotLit` instead.
struct SlotWidget : ButtonWidget {
    Widget<Engine::Image> selection;
};

struct ToggleWidget : Widget<Engine::Toggle> {
    Widget<Engine::Text> label;
};

struct ScrollWidget : Widget<Engine::ScrollView> {
    Node viewport, content;
    Widget<Engine::Scrollbar> scrollbar;
};

struct WindowWidget : Node {
    Node body;
    Widget<Engine::Text> title;
    ButtonWidget close;
};

struct DialogWidget : Node {
    WindowWidget window;
    Widget<Engine::Text> message;
    ButtonWidget ok, cancel;
};

struct ToastWidget : Widget<Engine::Image> {
    Widget<Engine::Text> label;
};

struct StickWidget : Widget<Engine::Image> {
    Widget<Engine::Image> knob;
};

}  // namespace Scenes::Widgets

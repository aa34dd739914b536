/*
 * Turns short calls such as Button or Window into scene objects with components, styled by one
 * theme. A Node is a light handle of an object and its hooks; a builder calls Group to get a child
 * at a Place, adds components, and returns a handle for further building. Small builders are
 * stacked into larger ones: Sliced and Tappable make buttons, these make windows, and windows make
 * dialogs. The hooks travel from parent to child, so the translation and click sound given at the
 * canvas reach the widgets below it. Parts that a widget was built without have a null component
 * in its handle.
 */
#include "scenes/widgets/widgets.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace Scenes::Widgets {

using Engine::Color;
using Engine::Image;
using Engine::Layout;
using Engine::Text;

namespace {

constexpr float spriteDensity = 2;  // Pixels of the theme's sprites per reference pixel.
constexpr float lip = 6;            // The darker foot of a button; what is on its face stands that much higher.

// In the order of Tone, whose value is the index. The names are also parts of resource paths:
// Tone::Blue is 1 and gives "UI/Theme/ButtonBlue", or "UI/Theme/RoundBlue" for a round button.
constexpr std::array toneNames{"Green", "Blue", "Orange", "Red", "Wood", "Glass"};
// Also in the order of Tone. The size is tied to the names, but a missing entry would compile and
// be 0, a black outline.
constexpr std::array<uint32_t, toneNames.size()> toneOutlines{0x24611A, 0x14508A, 0x8F4A08,
                                                              0x86201C, 0x4A2C17, 0x2A1A0E};
// In the order of Surface, and the ends of the paths under "UI/Theme/". A new surface needs its
// name at the same position.
constexpr std::array surfaceNames{"Paper", "Inset", "Card",    "CardLit", "CardDim", "Wood",   "Dark",
                                  "White", "Slot",  "SlotLit", "Tab",     "TabLit",  "Outline"};
// In the order of Ink: Dark, Muted, Good, Bad, Light, Gold.
constexpr std::array inkColors{Palette::ink,         Palette::muted, Color::Hex(0x35861F),
                               Color::Hex(0xCF3229), Color::white,   Palette::gold};

Widget<Image> Sliced(const Node& node, std::shared_ptr<Engine::Sprite> sprite, bool catchesTouches) {
    auto& image = node.Add<Image>();
    image.SetSprite(std::move(sprite));
    image.sliced = true;
    image.borderScale = 1 / spriteDensity;
    image.raycastTarget = catchesTouches;
    return {node, image};
}

Widget<Layout> Arranged(const Node& node, Layout::Kind kind, float spacing, Align align) {
    auto& layout = node.Add<Layout>(kind);
    layout.spacing = Engine::Vector2(spacing);
    layout.align = align;
    return {node, layout};
}

/// Adds a control with the theme's pressed look and the game's click sound.
template <class T>
Widget<T> Tappable(const Node& node) {
    // The control is added before the hook runs, so the hook can find it on the object. Without a
    // hook the control is silent. Callers may change the pressed scale afterwards, as CardButton
    // and Toggle do.
    T& control = node.Add<T>();
    control.pressedScale = .95f;
    control.pressedTint = {.88f, .86f, .82f};
    if (node.hooks.addClickSound) node.hooks.addClickSound(*node.object);
    return {node, control};
}

/// The height that sizes a widget's text and icon; a usual one where the parent decides.
float HeightOf(const Place& place) {
    // With equal anchors, sizeDelta is the height itself, as the 66 in Right(0, 0, 76, 66). With
    // stretched ones it is the difference from the parent's height, -16 for Fill(8), which is no
    // use for sizing a font.
    return place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : 72;
}

// A translated caption may have a key and no text yet, so both have to be missing.
bool IsEmpty(const Caption& caption) {
    return caption.text.empty() && caption.key.empty();
}

struct Face {
    Widget<Image> icon;
    Widget<Text> label;
};

/// An icon, a caption, or the icon at the left of the caption.
Face AddFace(const Node& node, const Caption& caption, std::string_view icon, float height, Ink ink) {
    // Without an icon and a caption there is still a label, which can be filled later; with just
    // an icon, the label's component stays null. For a height of 76 the icon is 76 * .62 = 47.12
    // and the text begins 18 after that, at 65.12, in size 30 (30.4 rounded).
    Face face;
    const float iconSize = std::min(height * .62f, 64.f);
    const bool iconOnly = !icon.empty() && IsEmpty(caption);
    // Two thirds of the button both ways, with the middle at .53 of the height instead of .5, to
    // sit on the raised face.
    if (iconOnly) face.icon = node.Picture("Icon", icon, Share(.17f, .2f, .83f, .86f));
    if (iconOnly) return face;

    // The face ends `lip` above the button's lower edge, so its middle is half of that higher than
    // the button's. The label gets the same 3 from its margins, 4 above and 10 below.
    if (!icon.empty()) face.icon = node.Picture("Icon", icon, Left(14, lip / 2, iconSize, iconSize));
    const Place place = Fill(icon.empty() ? 14 : iconSize + 18, 4, icon.empty() ? 14 : 18, 4 + lip);
    face.label = node.Label("Label", caption, place, std::round(std::clamp(height * .4f, 22.f, 38.f)), ink);
    face.label->style.bold = true;
    return face;
}

ButtonWidget WithFace(ButtonWidget button, const Face& face) {
    button.icon = face.icon;
    button.label = face.label;
    return button;
}

}  // namespace

std::shared_ptr<Engine::Sprite> SpriteOf(std::string_view path) {
    return path.empty() ? nullptr : Engine::Resources::Load<Engine::Sprite>(path);
}

std::shared_ptr<Engine::Sprite> SpriteOf(Surface surface) {
    // The joined string is a temporary, but it lives until the whole expression is done, so the
    // view into it holds during the load.
    return SpriteOf(std::string("UI/Theme/") + surfaceNames[static_cast<int>(surface)]);
}

std::shared_ptr<Engine::Sprite> SpriteOf(Tone tone) {
    return SpriteOf(std::string("UI/Theme/Button") + toneNames[static_cast<int>(tone)]);
}

Widget<Engine::Canvas> MakeCanvas(std::string name, Hooks hooks, int sortOrder, Engine::Transform* parent) {
    const Node node(Engine::SceneObject::Create(std::move(name), parent), hooks);
    auto& canvas = node.Add<Engine::Canvas>();
    canvas.sortOrder = sortOrder;
    return {node, canvas};
}

// Children are laid out in units of `size`, and one uniform scale turns these into metres: 400 by
// 200 at 2 metres wide gives a scale of .005 and a height of 1 metre. The width must not be 0.
Widget<Engine::Canvas> MakeWorldCanvas(Engine::SceneObject& parent, std::string name, Engine::Vector2 size,
                                       float metresWide, Hooks hooks) {
    const Node node = Node(parent, hooks).Group(std::move(name), Sized(size.x, size.y));
    node.object->transform->SetLocalScale(Engine::Vector3(metresWide / size.x));
    return {node, node.Add<Engine::Canvas>(Engine::Canvas::Space::World)};
}

// Writes all five values, so that a second call replaces the first place completely.
Node Node::Put(const Place& place) const {
    auto& rect = Engine::RectTransform::Of(*object);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
    return *this;
}

Node Node::Hidden() const {
    object->SetActive(false);
    return *this;
}

// Works on a copy, so the original node goes on adding children. The flag counts for the next
// builder, as the node that comes out of Group does not have it. Two builders called on the same
// result would both put their components on the one object.
Node Node::Itself() const {
    Node same = *this;
    same.buildsOnItself = true;
    return same;
}

Node Node::Group(std::string name, const Place& place) const {
    // The builders get their objects here, which is what makes Itself() work with any of them. The
    // name is dropped when no child is made.
    return Node(buildsOnItself ? *object : object->AddChild(std::move(name)), hooks).Put(place);
}

Widget<Layout> Node::Row(std::string name, const Place& place, float spacing, Align align) const {
    return Arranged(Group(std::move(name), place), Layout::Kind::Row, spacing, align);
}

Widget<Layout> Node::Column(std::string name, const Place& place, float spacing, Align align) const {
    return Arranged(Group(std::move(name), place), Layout::Kind::Column, spacing, align);
}

Widget<Layout> Node::Grid(std::string name, const Place& place, float spacing, int columns) const {
    auto grid = Arranged(Group(std::move(name), place), Layout::Kind::Grid, spacing, Align::Center);
    grid->columns = columns;
    return grid;
}

Widget<Image> Node::Dimmer(std::string name) const {
    auto dimmer = Solid(std::move(name), Palette::dim);
    // Solid turns touches off, as it is mostly decoration; a dimmer has to stop taps from reaching
    // what is behind it.
    dimmer->raycastTarget = true;
    return dimmer;
}

Widget<Image> Node::Panel(std::string name, const Place& place, Surface surface) const {
    // The golden ring lies over the thing it marks, so it must let the taps through.
    return Sliced(Group(std::move(name), place), SpriteOf(surface), surface != Surface::Outline);
}

Widget<Engine::TouchArea> Node::TouchArea(std::string name, const Place& place) const {
    const Node node = Group(std::move(name), place);
    return {node, node.Add<Engine::TouchArea>()};
}

Widget<Image> Node::Solid(std::string name, Color color, const Place& place) const {
    const Node node = Group(std::move(name), place);
    auto& image = node.Add<Image>();
    image.SetColor(color);
    image.raycastTarget = false;
    return {node, image};
}

// An empty path gives no sprite, and the picture then hides instead of showing a plain rectangle.
// Slot relies on this for an icon that is set later.
Widget<Image> Node::Picture(std::string name, std::string_view sprite, const Place& place, Color tint) const {
    auto picture = Solid(std::move(name), tint, place);
    picture->SetSprite(SpriteOf(sprite));
    picture->preserveAspect = true;
    picture->hideWithoutSprite = true;
    return picture;
}

Widget<Text> Node::Label(std::string name, const Caption& caption, const Place& place, float fontSize, Ink ink,
                         Align align) const {
    const Node node = Group(std::move(name), place);
    auto& text = node.Add<Text>();
    text.SetText(caption.text);
    text.SetColor(inkColors[static_cast<int>(ink)]);
    // Replaces the whole style, so the outline has to be set after it. The text may shrink to 60
    // percent: 30 goes down to 18 at the least.
    text.style = {.fontSize = fontSize,
                  .minFontSize = std::round(fontSize * .6f),
                  .bold = ink != Ink::Muted,
                  .lineSpacing = 1.08f,
                  .align = align};
    // The light inks are hard to read on paper without an outline. It grows with the font: 2.5 at
    // size 30, 3.4 at 48.
    if (ink == Ink::Light || ink == Ink::Gold) {
        text.style.outlineWidth = 1 + fontSize / 20;
        text.style.outlineColor = Color::Hex(0x3A2110);
    }
    // Comes last, when text, colour and style are in place. Without the hook, the label keeps the
    // caption's plain text, even if there is a key.
    if (!caption.key.empty() && hooks.translate) hooks.translate(text, caption.key);
    return {node, text};
}

Widget<Image> Node::Bar(std::string name, const Place& place, Color color) const {
    const Node track = Sliced(Group(std::move(name), place), SpriteOf("UI/Theme/Track"), false);
    auto fill = Sliced(track.Group("Fill", Fill(3.5f)), SpriteOf("UI/Theme/TrackFill"), false);
    fill->SetColor(color);
    // The handle joins the track's object with the fill's image: placing or hiding it acts on the
    // whole bar, colour and fill amount on the inner part.
    return {track, *fill};
}

// A slider that displays a value: neither track nor fill takes touches. As it gets no parts of its
// own, the listener moves the fill; a value of 5 with a maximum of 20 fills a quarter. The
// listener is attached after the first SetValue, so it runs from the next change on. The
// references it holds are to components on the bar and its child.
Widget<Engine::Slider> Node::Meter(std::string name, const Place& place, Color color, float max) const {
    const auto bar = Bar(std::move(name), place, color);
    auto& slider = bar.Add<Engine::Slider>();
    slider.SetRange(0, max);
    slider.SetValue(max);
    slider.onValueChanged.Add(&*bar, [&slider, &fill = *bar](float value) {
        fill.SetFillAmount(Engine::InverseLerp(slider.MinValue(), slider.MaxValue(), value));
    });
    // White leaves the colours as they are, so a meter that is disabled against input does not
    // look greyed.
    slider.disabledTint = Color::white;
    return {bar, slider};
}

// Makes a button of an object that may have a graphic already. That graphic is made to take
// touches, even if it was built without, as the disc of RoundButton is. An object with nothing to
// hit gets an invisible TouchArea.
ButtonWidget Node::MakeButton() const {
    ButtonWidget button{Tappable<Engine::Button>(*this), {}, {}, {}};
    if (auto* image = object->GetComponent<Image>()) button.background = {*this, *image};
    auto* graphic = object->GetComponent<Engine::Graphic>();
    (graphic ? *graphic : Add<Engine::TouchArea>()).raycastTarget = true;
    return button;
}

// Const because the action goes into the component that the copies of this handle share. Further
// calls add actions and do not replace the earlier ones. The button must exist, so a dialog's
// button that was left out cannot be given an action.
ButtonWidget ButtonWidget::OnClick(std::function<void()> action) const {
    component->onClick.Add(std::move(action));
    return *this;
}

ButtonWidget Node::Button(std::string name, const Caption& caption, const Place& place, Tone tone,
                          std::string_view icon) const {
    const ButtonWidget button = Sliced(Group(std::move(name), place), SpriteOf(tone), true).MakeButton();
    const Face face = AddFace(button, caption, icon, HeightOf(place), Ink::Light);
    // Replaces the brown outline from Label with a dark shade of the button's own colour. A button
    // with just an icon has no label to change.
    if (face.label.component) face.label->style.outlineColor = Color::Hex(toneOutlines[static_cast<int>(tone)]);
    return WithFace(button, face);
}

ButtonWidget Node::RoundButton(std::string name, std::string_view icon, const Place& place, Tone tone) const {
    const std::string disc = std::string("UI/Theme/Round") + toneNames[static_cast<int>(tone)];
    ButtonWidget button = Picture(std::move(name), disc, place).MakeButton();
    // Moves the icon up by a share of the disc, to the middle of its raised face: about 2.4 on a
    // disc of 68. Glass gets no such shift.
    const float raised = tone == Tone::Glass ? 0 : .035f;
    button.icon = button.Picture("Icon", icon, Share(.21f, .21f + raised, .79f, .79f + raised));
    return button;
}

ButtonWidget Node::CardButton(std::string name, const Place& place, Surface surface) const {
    const ButtonWidget button = Panel(std::move(name), place, surface).MakeButton();
    // Less than the usual shrinking, since on a wide card .95 would move the edges a long way.
    button->pressedScale = .98f;
    return button;
}

ButtonWidget Node::Tab(std::string name, const Caption& caption, const Place& place, std::string_view icon) const {
    const ButtonWidget tab = CardButton(std::move(name), place, Surface::Tab);
    return WithFace(tab, AddFace(tab, caption, icon, HeightOf(place), Ink::Light));
}

// Put together by hand because the button is optional: `component` stays null when the slot is for
// display only, and the frame then takes no touches. Icon, selection and count exist in both
// cases, with the icon and the ring not showing at first.
SlotWidget Node::Slot(std::string name, const Place& place, bool isButton) const {
    const auto frame = Panel(std::move(name), place, Surface::Slot);
    SlotWidget slot;
    slot.object = frame.object;
    slot.hooks = hooks;
    slot.background = frame;
    frame->raycastTarget = isButton;
    if (isButton) slot.component = frame.MakeButton().component;
    slot.icon = frame.Picture("Icon", "", Share(.13f, .13f, .87f, .87f));
    slot.selection = frame.Panel("Selection", Fill(-3), Surface::Outline);
    slot.selection.Hidden();
    slot.label = frame.Label("Count", "", BottomBand(4, 24, 7), 20, Ink::Light, Align::Right);
    slot.label->style.wrap = false;
    return slot;
}

// The touch area spans box and caption, so a tap on the words works too. The check is 54 in a box
// of 50 and moved up and right, so it sticks out by 5 there; the caption starts at 68, clear of
// it.
ToggleWidget Node::Toggle(std::string name, const Caption& caption, const Place& place, bool on) const {
    const auto toggle = Tappable<Engine::Toggle>(TouchArea(std::move(name), place));
    toggle->pressedScale = 1;
    const Node box = Sliced(toggle.Group("Box", Left(4, 0, 50, 50)), SpriteOf("UI/Theme/Field"), false);
    // The face is handed over before the state is set, so that SetIsOn finds the check mark it has
    // to show or hide.
    toggle->SetFaces(box.Picture("Check", Icon::check, At(3, 3, 54, 54), Palette::green));
    toggle->SetIsOn(on);
    return {toggle, toggle.Label("Label", caption, Fill(68, 0, 0, 0), 26, Ink::Dark, Align::Left)};
}

ToggleWidget Node::Choice(std::string name, const Caption& caption, const Place& place, bool on,
                          std::string_view icon) const {
    // The group sits on the parent, so choices built from the same node exclude one another, and
    // those under another parent are independent. The first choice creates it and later ones find
    // it.
    auto& group = object->GetOrAddComponent<Engine::ToggleGroup>();
    const auto toggle = Tappable<Engine::Toggle>(Panel(std::move(name), place, Surface::Card));
    const Node lit = toggle.Panel("Chosen", Fill(), Surface::CardLit);
    lit.Picture("Check", Icon::check, TopRight(-6, -8, 34, 34), Palette::green);
    toggle->SetFaces(lit);
    toggle->SetGroup(group);
    toggle->SetIsOn(on);
    // The face is added after the lit card, since that covers the whole tile and would otherwise
    // come later among the children than icon and caption.
    return {toggle, AddFace(toggle, caption, icon, HeightOf(place), Ink::Dark).label};
}

Widget<Engine::Slider> Node::Slider(std::string name, const Place& place, float min, float max,
                                    bool wholeNumbers) const {
    // The whole place takes touches, not just the thin track. At a width of 440 the track is 424
    // and the travel 388. The handle, 50 wide, has its centre on the travel, so at either end it
    // stays 1 inside the slider's place.
    const Node node = TouchArea(std::move(name), place);
    const Node track =
        Sliced(node.Group("Track", {{0, .5f}, {1, .5f}, {0, 0}, {-16, 26}}), SpriteOf("UI/Theme/Track"), false);
    const Node travel = track.Group("Travel", Fill(18, 3.5f, 18, 3.5f));
    // Reaches 14.5 past the start of the travel, which leaves 18 - 14.5 = 3.5 of the track visible
    // there, the same rim as above and below.
    const auto fill = Sliced(travel.Group("Fill", Fill(-14.5f, 0, 0, 0)), SpriteOf("UI/Theme/TrackFill"), false);
    fill->SetColor(Palette::green);

    auto& slider = node.Add<Engine::Slider>();
    slider.pressedTint = {.94f, .94f, .94f};
    slider.wholeNumbers = wholeNumbers;
    slider.SetRange(min, max);
    slider.SetParts(fill, travel.Picture("Handle", "UI/Theme/RoundOrange", At(0, -1, 50, 50)));
    return {node, slider};
}

Widget<Engine::InputField> Node::InputField(std::string name, const Caption& placeholder, const Place& place,
                                            int characterLimit) const {
    const Node node = Sliced(Group(std::move(name), place), SpriteOf("UI/Theme/Field"), true);
    // Hint and typed text have the same rectangle, size and alignment, so the text appears exactly
    // where the hint was.
    const auto hint = node.Label("Placeholder", placeholder, Fill(20, 6, 20, 6), 28, Ink::Muted, Align::Left);
    const auto text = node.Label("Text", "", Fill(20, 6, 20, 6), 28, Ink::Dark, Align::Left);
    hint->style.wrap = text->style.wrap = false;
    // Lower than the 17 that Label works out for size 28, so that longer input still fits on its
    // single line.
    text->style.minFontSize = 12;

    auto& field = node.Add<Engine::InputField>();
    field.pressedTint = Color::white;
    field.characterLimit = characterLimit;
    field.SetParts(text, hint, text.Solid("Caret", Palette::ink, Sized(3, 30)));
    return {node, field};
}

ScrollWidget Node::Scroll(std::string name, const Place& place) const {
    constexpr float leftMargin = 10;
    const Node node = Panel(std::move(name), place, Surface::Inset);
    // Whatever the left margin is, the viewport loses `scrollMargins` of the width in total, as
    // the right margin takes the rest.
    const Node viewport = node.Group("Viewport", Fill(leftMargin, 5, scrollMargins - leftMargin, 5));
    viewport.Add<Engine::RectMask>();
    // Starts with no height and the pivot at its top edge, so it grows downwards. Scroll gives it
    // no layout: ScrollList adds one that fits the height, and other callers have to see to the
    // size themselves.
    const Node content = viewport.Group("Content", TopBand(0, 0).WithPivot(.5f, 1));

    // 28 wide for the finger, while the visible track within it is only 12.
    const Node barNode = node.TouchArea("Scrollbar", RightBand(0, 28, 10));
    const auto track = barNode.Panel("Track", Fill(8, 0, 8, 0), Surface::White);
    track->SetColor(Palette::ink.WithAlpha(.16f));
    const auto handle = track.Panel("Handle", Fill(), Surface::White);
    handle->SetColor(Color::Hex(0xA8692F));
    auto& bar = barNode.Add<Engine::Scrollbar>();
    bar.SetHandle(handle);

    auto& view = node.Add<Engine::ScrollView>();
    view.content = content;
    view.SetScrollbar(bar);
    return {{node, view}, viewport, content, {barNode, bar}};
}

ScrollWidget Node::ScrollList(std::string name, const Place& place, float spacing) const {
    const ScrollWidget scroll = Scroll(std::move(name), place);
    const auto layout = Arranged(scroll.content, Layout::Kind::Column, spacing, Align::Top);
    layout->padding = {0, 5};
    layout->stretchChildren = layout->fitContent = true;
    return scroll;
}

// Builds a list first and turns the layout on its content into a grid, so the padding, the
// stretching and the fitted height of ScrollList hold here too.
ScrollWidget Node::ScrollGrid(std::string name, const Place& place, float spacing, int columns) const {
    const ScrollWidget scroll = ScrollList(std::move(name), place, spacing);
    auto& layout = scroll.content.Get<Layout>();
    layout.kind = Layout::Kind::Grid;
    layout.columns = columns;
    return scroll;
}

// The height includes the title plank, which rises 26 above the frame. The body loses 64 in width
// and 112 in height: 640 by 370 leaves 576 by 258. The plank is 180 narrower than the window,
// within 200 to 400. Without a close button, `close` stays empty and takes no action.
WindowWidget Node::Window(std::string name, const Caption& title, float width, float height, bool closeButton) const {
    const Node node = Group(std::move(name), Sized(width, height));
    node.Panel("Frame", Fill(0, 26, 0, 0));
    const Node body = node.Group("Body", Fill(32, 80, 32, 32));
    const Node plank = node.Panel("TitlePlank", Top(0, 0, std::clamp(width - 180, 200.f, 400.f), 70), Surface::Wood);
    WindowWidget window{node, body, plank.Label("Title", title, Fill(34, 4, 34, 10), 32, Ink::Light), {}};
    if (closeButton) window.close = node.RoundButton("Close", Icon::close, TopRight(-10, 4, 68, 68), Tone::Red);
    return window;
}

DialogWidget Node::Dialog(std::string name, const Caption& title, const Caption& message, const Caption& ok,
                          const Caption& cancel, bool closeButton) const {
    const Node node = Dimmer(std::move(name));
    const WindowWidget window = node.Window("Window", title, 640, 370, closeButton);
    // The lower margin of 92 holds the buttons, 76 high and 2 from the edge, and leaves a gap of
    // 14.
    DialogWidget dialog{node, window, window.body.Label("Message", message, Fill(12, 0, 12, 92), 30), {}, {}};
    const Node buttons = window.body.Row("Buttons", BottomBand(2, 76), 28);
    // An empty caption leaves the button out, and its handle stays empty. Cancel is added first
    // and so comes before Ok in the row.
    if (!IsEmpty(cancel)) dialog.cancel = buttons.Button("Cancel", cancel, Sized(230, 76), Tone::Wood);
    if (!IsEmpty(ok)) dialog.ok = buttons.Button("Ok", ok, Sized(230, 76));
    return dialog;
}

// Takes no touches, so the game or menu beneath it can still be used while it shows.
ToastWidget Node::Toast(std::string name, const Place& place, float fontSize) const {
    const auto strip = Sliced(Group(std::move(name), place), SpriteOf(Surface::Dark), false);
    const auto label = strip.Label("Text", "", Fill(12, 0, 12, 0), fontSize, Ink::Light);
    label->style.wrap = false;
    return {strip, label};
}

// Ring and knob are pictures that take no touches and only show the stick. The knob is .48 of the
// ring's height, 96 for 200; a place that stretches with its parent counts as 72 here, so a fixed
// size is the better choice.
StickWidget Node::Stick(std::string name, const Place& place) const {
    const auto ring = Picture(std::move(name), "UI/Theme/StickRing", place);
    const float knobSize = HeightOf(place) * .48f;
    return {ring, ring.Picture("Knob", "UI/Theme/StickKnob", Sized(knobSize, knobSize))};
}

}  // namespace Scenes::Widgets

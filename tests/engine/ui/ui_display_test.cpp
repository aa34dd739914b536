/*
 * Draws interface scenes on a 1280 x 720 screen and checks what comes out, mostly by reading
 * single pixels back, elsewhere by rectangles, line breaks or reported layout problems. Tests
 * build objects, change them, run frames where an update is needed, and then capture. Pixel reads
 * use the last captured picture, so a capture has to follow the change it is meant to show. The
 * tests of still texts and images chain many changes on one object, and each step starts from the
 * state that the earlier ones left.
 */
#include <functional>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_tween.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using Testing::IsNear;

class UiDisplay : public Testing::UiTest {
protected:
    // Runs no frame of its own, so a change that needs a layout or tween update must have had its
    // frames before this call.
    void Capture() {
        TheApp().Draw();
        screen = Graphics::CaptureScreen();
    }
    /// From the middle of the screen.
    Vector3 Pixel(int x, int y) const { return screen->GetPixel(640 + x, 360 + y).Rgb(); }
    // An image without a sprite fills its whole rectangle with one flat colour. Siblings added
    // later are drawn over earlier ones, which is why a black backdrop is added before anything
    // else.
    Image& AddSolid(Component& parent, Color color, Vector2 position, Vector2 size = {100, 100}) {
        Image& image = Add<Image>(parent, "Solid", position, size);
        image.SetColor(color);
        return image;
    }

    /// A change, and the colour that the next frame shows at a pixel after it.
    struct Step {
        std::function<void()> change;
        Vector2 at;
        Color expected;
    };
    // Changes add up: moving or removing a step alters what all later steps start from. The
    // tolerance of .02 leaves about 5 of 255 colour levels for blending and rounding.
    void ExpectEachStep(std::span<const Step> steps) {
        for (size_t step = 0; step < steps.size(); ++step) {
            const auto& [change, at, expected] = steps[step];
            change();
            RunFrames();
            Capture();
            EXPECT_THAT(Pixel(at.x, at.y), IsNear(expected.Rgb(), .02f)) << "after step " << step;
        }
    }

    std::shared_ptr<Texture> screen;
};

TEST_F(UiDisplay, RectanglesFollowTheirAnchorsAndAdoptPositionsGivenToTheTransform) {
    RectTransform& band = *Add<Image>(*canvas, "Band").rectTransform;
    band.SetAnchors({0, 1}, {1, 1});
    // Both anchors lie on the top edge, so the offsets count from its two ends: x runs from 10 to
    // 1280 - 30 = 1250, y from 720 - 50 = 670 to 720.
    band.SetOffsets({10, -50}, {-30, 0});
    RectTransform& corner = *Add<Image>(band, "Corner", {-20, 0}, {20, 20}).rectTransform;
    // Hangs on the band's lower right corner, (1250, 670), so an anchored x of -20 gives 1230.
    corner.SetAnchors({1, 0}, {1, 0});
    EXPECT_EQ(band.ScreenRect(), (Rect{10, 670, 1240, 50}));
    EXPECT_EQ(corner.transform->Position(), Vector3(1230, 670, 0));

    // A position given to the transform is turned back into an anchored one, (1200 - 1250, 700 -
    // 670). That is what lets it follow the resize below.
    corner.transform->SetPosition({1200, 700, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-50, 30));
    TheApp().Resize(640, 480);
    RunFrames(2);
    // The canvas stays 1280 units wide at a scale of .5, so its height becomes 480 / .5 = 960. The
    // corner is then at (1250 - 50, 910 + 30) units, which is (600, 470) in pixels.
    EXPECT_EQ(canvas->rectTransform->Size(), Vector2(1280, 960));
    EXPECT_THAT(corner.transform->Position(), IsNear(Vector3(600, 470, 0), .01f));

    // With false the anchored position survives and the place changes: (1280 - 50, 0 + 30) units,
    // halved, is (615, 15). With true, below, the place survives instead.
    corner.transform->SetParent(canvas->transform, false);
    EXPECT_THAT(corner.transform->Position(), IsNear(Vector3(615, 15, 0), .01f));
    corner.transform->SetParent(band.transform, true);
    RunFrames();
    EXPECT_THAT(corner.transform->Position(), IsNear(Vector3(615, 15, 0), .01f));
}

TEST_F(UiDisplay, AGridWrapsSkipsHiddenChildrenAndFitsItsContent) {
    Layout& grid = Add<Layout>(*canvas, "Grid", {}, {230, 10});
    grid.kind = Layout::Kind::Grid;
    grid.spacing = {10, 10};
    grid.padding = {10, 5};
    // The width of 230 less padding leaves 210, exactly two cells of 100 and one gap of 10. Three
    // shown children therefore take two rows, and the height of 10 grows to 5 + 100 + 10 + 100 + 5
    // = 220. Were the hidden child counted, B would begin the second row.
    grid.fitContent = true;
    for (const char* name : {"A", "Hidden", "B", "C"}) Add<Image>(grid, name);
    FindUi("Hidden").SetActive(false);
    RunFrames();
    EXPECT_EQ(grid.rectTransform->Size(), Vector2(230, 220));
    EXPECT_EQ(UiPosition("B"), Vector2(695, 415));
    EXPECT_EQ(UiPosition("C"), Vector2(585, 305));
}

TEST_F(UiDisplay, ASecondLayoutOnAnObjectTakesOverWhenTheFirstIsGone) {
    Layout& row = Add<Layout>(*canvas, "Row", {}, {400, 400});
    row.kind = Layout::Kind::Row;
    // Both layouts now sit on one object and would place the same children differently; the
    // earlier one rules while it exists.
    row.object->AddComponent<Layout>(Layout::Kind::Column);
    for (const char* name : {"A", "B"}) Add<Image>(row, name);
    RunFrames();
    EXPECT_GT(UiPosition("B").x, UiPosition("A").x);
    EXPECT_EQ(UiPosition("B").y, UiPosition("A").y);

    // Removes only the component. The object, its children and the column layout stay, so the
    // children are placed anew, one below the other.
    row.Destroy();
    RunFrames(2);
    EXPECT_EQ(UiPosition("B").x, UiPosition("A").x);
    EXPECT_LT(UiPosition("B").y, UiPosition("A").y);
}

TEST_F(UiDisplay, LinesBreakWhereAReaderExpects) {
    // Four full-width characters fill a line here. A space at a break belongs to neither line, a
    // full stop may not begin a line and so takes the character before it along, an empty line is
    // kept, and a word wider than the line is cut inside.
    const struct {
        std::u32string text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {U"wood stone", {U"wood", U"stone"}},
        {U"一二三四五六", {U"一二三四", U"五六"}},
        {U"一二三四。五", {U"一二三", U"四。五"}},
        {U"a\n\nb", {U"a", U"", U"b"}},
        {U"WWWWWW", {U"WWWW", U"WW"}},
    };
    for (const auto& [text, lines] : cases) {
        std::vector<std::u32string> broken;
        for (const auto& line : TextLayout::Break(text, {}, 20, 80).lines) broken.push_back(line.characters);
        EXPECT_EQ(broken, lines);
    }
}

TEST_F(UiDisplay, ATextFitsItsPreferredSizeAndShrinksIntoLess) {
    Text& text = Add<Text>(*canvas, "Text", {}, {1000, 50});
    text.SetText("Плот 木筏 raft");
    const Vector2 preferred = text.PreferredSize();
    text.rectTransform->SetSize(preferred);
    EXPECT_THAT(UiProblems(), testing::IsEmpty());
    // At .7 of the preferred size the text no longer fits at its own font size, and nothing yet
    // allows a smaller one.
    text.rectTransform->SetSize(preferred * .7f);
    EXPECT_THAT(UiProblems(), testing::ElementsAre(testing::HasSubstr("overflows")));
    text.style.minFontSize = 14;
    EXPECT_FALSE(text.Overflows());
    // Puts the centre at x = 1270, so the right part of the box passes the edge at 1280. The
    // shrunken text still fits its box, hence a single problem.
    text.rectTransform->SetAnchoredPosition({630, 0});
    EXPECT_THAT(UiProblems(), testing::ElementsAre(testing::HasSubstr("not wholly on the screen")));
}

// The atlas first grows taller and then, once full, starts afresh.
TEST_F(UiDisplay, TextIsStillDrawnAfterTheGlyphAtlasGrewAndRanFull) {
    AddSolid(*canvas, Color::black, {}, {1280, 720});
    Text& text = Add<Text>(*canvas, "Text", {}, {400, 400});
    text.SetText("■");
    text.style.fontSize = 200;
    // Kept to recognise a fresh atlas later: growing raises the height above this, starting afresh
    // brings it back.
    const int firstHeight = Font::Shared().Atlas()->Height();
    for (char32_t wide = U'口'; wide < U'口' + 12; ++wide) Font::Shared().GetGlyph({wide, 250});  // Off the bottom row.
    Capture();
    char32_t code = U'一';
    for (const bool full : {false, true}) {
        const auto before = Font::Shared().Atlas();
        // The first pass adds glyphs until another atlas replaces the present one; the second goes
        // on until the height is back at its first value. The code keeps counting across both
        // passes, so each request is for a new glyph.
        while (full ? Font::Shared().Atlas()->Height() != firstHeight : Font::Shared().Atlas() == before)
            Font::Shared().GetGlyph({code++, 250});
        EXPECT_EQ(Font::Shared().Atlas()->Height() > firstHeight, !full);
        Capture();
        EXPECT_THAT(Pixel(0, 0), IsNear(Color::white.Rgb(), .02f)) << full;
        // The square at size 200 ends before x = 150. Reading beside it as well catches a quad
        // that shows some other part of the atlas.
        EXPECT_THAT(Pixel(150, 0), IsNear(Color::black.Rgb(), .02f)) << full;
    }
}

// A text that stands still is drawn again from the quads of an earlier frame, which each of these changes renews.
TEST_F(UiDisplay, AStillTextShowsEachChangeInTheNextFrame) {
    AddSolid(*canvas, Color::black, {}, {1280, 720});
    Text& text = Add<Text>(*canvas, "Text", {}, {400, 400});
    text.SetText("■");
    text.style.fontSize = 200;
    const Color halfRed = Color::red * .5f;
    // At size 20 the square no longer reaches x = 20. Aligned left it covers roughly -200 to 0,
    // and the pivot at the left edge then moves the box by half its width of 400, which brings the
    // square over x = 60.
    const Step steps[] = {
        {[] {}, {0, 0}, Color::white},
        {[&] { text.SetColor(Color::red); }, {0, 0}, Color::red},
        {[&] { text.SetAlpha(.5f); }, {0, 0}, halfRed},
        {[&] { text.style.fontSize = 20; }, {20, 0}, Color::black},
        {[&] { text.style.fontSize = 200; }, {20, 0}, halfRed},
        {[&] { text.style.align = Align::Left; }, {20, 0}, Color::black},
        {[&] {
             text.rectTransform->SetPivot({0, .5f});
         },
         {60, 0},
         halfRed},
        {[&] { text.SetText(" "); }, {60, 0}, Color::black},
    };
    ExpectEachStep(steps);
}

// An image that stands still is drawn again from the quads of an earlier frame, placed as they were then; each of these
// changes renews them.
TEST_F(UiDisplay, AStillImageShowsEachChangeInTheNextFrame) {
    AddSolid(*canvas, Color::black, {}, {1280, 720});
    // Two texels stretched over 200 pixels: the left half is red, the right half green. The pixel
    // at -50 is the middle of the red texel, where filtering mixes in no green.
    auto texture = std::make_shared<Texture>(2, 1);
    texture->SetPixel(0, 0, Color::red);
    texture->SetPixel(1, 0, Color::green);
    auto sprite = std::make_shared<Sprite>(texture);
    Image& image = AddSolid(*canvas, Color::white, {}, {200, 200});
    image.SetSprite(sprite);
    // A quarter fill covers -100 to -50 from the left, or 50 to 100 from the right. The 2:1 sprite
    // with its aspect kept is 200 x 100, so y = 75 is bare.
    const Step steps[] = {
        {[] {}, {-50, 0}, Color::red},
        {[&] {
             // Alters the sprite in place; the image still holds the same pointer and has to
             // notice the new rectangle.
             sprite->rect = {1, 0, 1, 1};
         },
         {-50, 0},
         Color::green},
        {[&] { image.SetSprite(std::make_shared<Sprite>(texture)); }, {-50, 0}, Color::red},
        {[&] {
             image.SetColor({.5f, .5f, .5f, 1.f});
         },
         {-50, 0},
         Color::red * .5f},
        {[&] { image.SetColor(Color::white); }, {-50, 0}, Color::red},
        {[&] { image.SetFillAmount(.25f); }, {-25, 0}, Color::black},
        {[&] { image.fill = Image::Fill::FromRight; }, {75, 0}, Color::green},
        {[&] { image.SetFillAmount(1); }, {-75, 0}, Color::red},
        {[&] { image.preserveAspect = true; }, {-50, 75}, Color::black},
        {[&] {
             image.rectTransform->SetSizeDelta({100, 50});
         },
         {-75, 0},
         Color::black},
        {[&] {
             image.rectTransform->SetAnchoredPosition({200, 0});
         },
         {175, 0},
         Color::red},
        {[&] {
             // Without this flag an image that loses its sprite would be drawn as a flat
             // rectangle.
             image.hideWithoutSprite = true;
             image.SetSprite(nullptr);
         },
         {175, 0},
         Color::black},
    };
    ExpectEachStep(steps);
}

TEST_F(UiDisplay, AControlLooksDisabledWhileItOrAnEnabledCanvasGroupAtOrAboveItForbidsIt) {
    AddSolid(*canvas, Color::black, {}, {1280, 720});
    auto& outer = Add<CanvasGroup>(*canvas, "Outer", {}, {400, 400});
    // The group between the two stays interactable, which must not shield the button from the
    // outer group's refusal.
    auto& inner = Add<Button>(Add<CanvasGroup>(outer, "Between"), "Button");
    const Color grey{.5f, .5f, .5f, 1.f};
    inner.disabledTint = grey;
    // The button has no image of its own, so the tint is seen on this child.
    AddSolid(inner, Color::white, {});
    auto& own = inner.object->AddComponent<CanvasGroup>();
    const struct {
        std::function<void()> change;
        Color expected;
    } steps[] = {
        {[] {}, Color::white},
        {[&] { outer.interactable = false; }, grey},
        {[&] { outer.SetEnabled(false); }, Color::white},
        {[&] { own.interactable = false; }, grey},
        {[&] { own.interactable = true; }, Color::white},
        {[&] { inner.SetInteractable(false); }, grey},
    };
    for (size_t step = 0; step < std::size(steps); ++step) {
        steps[step].change();
        RunFrames();
        Capture();
        EXPECT_THAT(Pixel(0, 0), IsNear(steps[step].expected.Rgb(), .02f)) << "after step " << step;
    }
}

TEST_F(UiDisplay, FillsMasksFadesAndOrderShowOnTheScreen) {
    AddSolid(*canvas, Color::black, {}, {1280, 720});
    // Red and blue share a texture; batching must not pull blue under the green between them.
    AddSolid(*canvas, Color::red, {-400, 0});
    AddSolid(*canvas, Color::green, {-370, 0}).SetSprite(std::make_shared<Sprite>(Texture::Solid(Color::white)));
    AddSolid(*canvas, Color::blue, {-340, 0});
    AddSolid(*canvas, Color::red, {-150, 0}).SetFillAmount(.25f);
    // A fill of .3 is 108 degrees clockwise from the top. The point (40, -5) lies at about 97
    // degrees and is covered; (20, -40) at about 153 and (-20, 40) at about 333 are not.
    Image& pie = AddSolid(*canvas, Color::red, {0, 0});
    pie.fill = Image::Fill::Clockwise;
    pie.SetFillAmount(.3f);
    // The mask ends at x = 250 while its child reaches from 200 to 300, so the cut falls between
    // the pixels 245 and 255.
    AddSolid(Add<RectMask>(*canvas, "Mask", {200, 0}), Color::red, {50, 0});
    CanvasGroup& group = Add<CanvasGroup>(*canvas, "Group", {400, 0});
    group.alpha = .5f;
    // The image's own alpha ends at .5 after .1 seconds, within the .2 that are run, and
    // multiplies with the group's .5 to give .25.
    UiTween::Alpha(AddSolid(group, Color::red, {}), .5f, .1f);
    RunFor(.2f);
    Capture();

    const Color none = Color::black;
    const std::pair<Vector2, Color> expected[] = {
        {{-430, 0}, Color::red},
        {{-400, 0}, Color::green},
        {{-370, 0}, Color::blue},
        {{-180, 0}, Color::red},
        {{-170, 0}, none},
        {{40, -5}, Color::red},
        {{20, -40}, none},
        {{-20, 40}, none},
        {{245, 0}, Color::red},
        {{255, 0}, none},
        {{400, 0}, Color::red * .25f},
    };
    for (const auto& [at, color] : expected) EXPECT_THAT(Pixel(at.x, at.y), IsNear(color.Rgb(), .02f)) << at.x;
}

TEST_F(UiDisplay, AWorldCanvasIsSeenAndTouchedThroughItsCamera) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    auto& sign = SceneObject::Create("Sign").AddComponent<Canvas>(Canvas::Space::World);
    // At a scale of .01 the solid is one unit wide, and turned by 30 degrees it spans x from about
    // .57 to 1.43.
    sign.transform->SetLocal({1, 0, 5}, Euler({0, 30, 0}), Vector3(.01f));
    sign.camera = camera;
    int clicks = 0;
    AddSolid(sign, Color::red, {}).object->AddComponent<Button>().onClick.Add([&] { ++clicks; });
    TapUi("Sign/Solid");
    // The middle of the screen looks past the sign, so this tap must not count as a second click.
    TapAt({640, 360});
    EXPECT_EQ(clicks, 1);
    Capture();
    EXPECT_THAT(Pixel(125, 0), IsNear(Color::red.Rgb(), .02f));
    sign.SetEnabled(false);
    Capture();
    EXPECT_THAT(Pixel(125, 0), testing::Not(IsNear(Color::red.Rgb(), .02f)));
}

}  // namespace

/*
 * Draws small scenes into a 320 by 180 picture and checks single pixels, draw statistics or whole
 * images against values that follow from the setup. Most tests place objects with Show or Card and
 * then call At, which projects a world point through the camera, draws a frame and reads the pixel
 * found there. A change to the scene therefore shows only in the next call of At or Picture, and
 * the statistics describe the latest drawing. Some tests stop and restart the app to check that
 * meshes and textures survive the loss of the device.
 */
#include <cstring>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/water_surface.h"
#include "support/app_test.h"

namespace Engine {
namespace {

// The limit is on the distance of the whole colour, not on each channel: an error of .02 in all
// three gives .035 and fails.
MATCHER_P(IsColor, expected, testing::PrintToString(expected)) {
    return glm::distance(arg, expected) < 0.03f;
}

/// A camera at the origin that looks along z at a black background.
class Drawing : public Testing::AppTest {
protected:
    // The size has to be set before the app starts. Tests that restart the app call this again,
    // because the camera pointer of the stopped app is no longer valid.
    void SetUp() override {
        settings.width = 320;
        settings.height = 180;
        StartApp();
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
    }

    // The scene owns the new object; the returned reference is good until the object or the app
    // goes.
    static MeshRenderer& Show(std::shared_ptr<Mesh> mesh, Vector3 position, std::shared_ptr<Material> material) {
        SceneObject& object = SceneObject::Create("Thing");
        object.transform->SetPosition(position);
        return object.AddComponent<MeshRenderer>().Set(std::move(mesh), std::move(material));
    }
    static MeshRenderer& Card(float z, Color color, BlendMode blend = BlendMode::Opaque) {
        return Show(Primitives::Quad(), {0, 0, z}, Material::Unlit(nullptr, color, blend));
    }
    /// Red and green in the lower row, blue and a hole in the upper.
    static std::shared_ptr<Texture> FourColors(Sampling sampling = {}) {
        // Pixel (1, 1) is left as the texture starts out, with alpha 0, and that is the hole.
        auto texture = std::make_shared<Texture>(2, 2, sampling);
        texture->SetPixel(0, 0, Color::red);
        texture->SetPixel(1, 0, Color::green);
        texture->SetPixel(0, 1, Color::blue);
        return texture;
    }

    std::shared_ptr<Texture> Picture() {
        TheApp().Draw();
        return Graphics::CaptureScreen();
    }
    // The default point lies on the axis of the untouched camera, so it reads the middle of the
    // picture at whatever depth something is drawn.
    Vector3 At(Vector3 position = {0, 0, 1}) {
        const Vector3 point = camera->WorldToScreenPoint(position);
        return Picture()->GetPixel(FloorToInt(point.x), FloorToInt(point.y)).Rgb();
    }

    const Vector3 black{0, 0, 0}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    Camera* camera = nullptr;
};

TEST_F(Drawing, ATexturedQuadIsUprightAndShowsFromTheFrontOnly) {
    // The grey card stands behind the quad and fills the view around it, so a hole or a culled
    // face reads as .5 instead of black.
    Card(3, Color::grey).transform->SetLocalScale(Vector3(4));
    auto material = Material::Unlit(FourColors());
    material->alphaTest = true;
    MeshRenderer& quad = Show(Primitives::Quad(), {0, 0, 2}, material);
    EXPECT_THAT(At({-.25f, -.25f, 2}), IsColor(red));
    EXPECT_THAT(At({.25f, -.25f, 2}), IsColor(green));
    EXPECT_THAT(At({.25f, .25f, 2}), IsColor(Vector3(.5f))) << "through the hole";

    // The left half had u = .25 and now has .75, which is the texel that turns from green to blue
    // on the next line.
    quad.mesh->ShiftUvs({.5f, 0});
    material->texture->SetPixel(1, 0, Color::blue);
    EXPECT_THAT(At({-.25f, -.25f, 2}), IsColor(blue)) << "changes reach the device";

    // A negative scale reverses the winding on the screen, so the choice of the front face has to
    // turn with it.
    quad.transform->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(At({.25f, -.25f, 2}), IsColor(blue)) << "a mirrored object keeps its front";
    // Now the back faces the camera: the card behind shows until the material is made two-sided.
    quad.transform->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(At({.25f, -.25f, 2}), IsColor(Vector3(.5f)));
    material->twoSided = true;
    EXPECT_THAT(At({.25f, -.25f, 2}), IsColor(blue));
}

// The large mesh also has vertices that no triangle uses, as a landscape has where faces are buried.
TEST_F(Drawing, SkippingFacesThatLookAwayChangesNoPixel) {
    const auto cube = Primitives::Cube();
    // The unused vertices at the start, and one after each cube, make sure that indices are not
    // taken for a dense run from zero.
    std::vector<Vector3> vertices(5, Vector3(-3.f));
    std::vector<int> triangles;
    // Away from zero, the eye's place in the world differs from its place in the mesh's own space,
    // where the faces have to be judged.
    const Vector3 origin(20, -10, 30);
    std::vector<Transform*> apart;
    for (int i = 0; i < 8; ++i) {
        // Taken before the corners are added, this is the offset for the cube's indices: 5 for the
        // first cube.
        const int first = static_cast<int>(vertices.size());
        for (int index : cube->Triangles()) triangles.push_back(index + first);
        // Only the last cube is turned, which adds faces that do not lie along the axes.
        const Quaternion turn = i == 7 ? Euler(20, 30, 0) : noRotation;
        for (Vector3 corner : cube->Vertices())
            vertices.push_back(turn * corner + Vector3(i % 2, i / 2 % 2, i / 4) * 2.f);
        vertices.push_back(Vector3(9.f));
        // The three bits of i are the steps along x, y and z: i = 6 gives (0, 1, 1) * 2 = (0, 2,
        // 2). The eight cubes are thus centred on (1, 1, 1), where the cameras look.
        Transform& one = *Show(cube, origin + Vector3(i % 2, i / 2 % 2, i / 4) * 2.f, Material::Lit()).transform;
        one.SetRotation(turn);
        apart.push_back(&one);
    }
    auto blocks = std::make_shared<Mesh>();
    blocks->SetVertices(vertices);
    blocks->SetTriangles(triangles);
    blocks->RecalculateNormals();
    camera->transform->SetPositionAndRotation(origin + Vector3(6, 5, 7), LookRotation(Axis::one - Vector3(6, 5, 7)));
    const auto single = Picture();
    for (Transform* one : apart) one->object->SetActive(false);
    Transform& placed = *Show(blocks, origin, Material::Lit()).transform;
    const auto merged = Picture();
    // Turned in the matrix or in the vertices, an edge may round to the next pixel.
    int unlike = 0;
    // This counts bytes, not pixels, so one pixel that differs can count several times.
    for (std::size_t i = 0; i < merged->Bytes().size(); ++i)
        unlike += std::abs(merged->Bytes()[i] - single->Bytes()[i]) > 8;
    EXPECT_LT(unlike, 60) << "as eight cubes";

    for (Vector3 eye : {Vector3(6, 5, 7), Vector3(-4, -3, -5), Vector3(1, 1, -4), Vector3(6, 1, -3)}) {
        camera->transform->SetPositionAndRotation(origin + eye, LookRotation(Axis::one - eye));
        // As a float this is the next number above 1. It moves no vertex far enough to matter, yet
        // the scale is no longer exactly one, so the whole mesh is drawn for comparison.
        placed.SetLocalScale(Vector3(1.0000001f));  // Only a mesh that is neither turned nor scaled is thinned out.
        const auto whole = Picture();
        // Copied now, because the next picture replaces the statistics.
        const int all = Graphics::Stats().triangles;
        placed.SetLocalScale(Axis::one);
        // The image must be the same to the byte while fewer triangles are drawn; either check
        // alone would pass with nothing skipped or too much skipped.
        EXPECT_TRUE(std::ranges::equal(Picture()->Bytes(), whole->Bytes()));
        EXPECT_LT(Graphics::Stats().triangles, all);
    }
}

TEST_F(Drawing, BlendsFarToNearAndOverlaysWin) {
    // The cards are created from near to far, so drawing in the order of creation would give
    // another colour.
    Card(2, Color::red.WithAlpha(.5f), BlendMode::Alpha);
    MeshRenderer& middle = Card(3, Color::green);
    // A tint below 1 makes even an opaque material blend.
    middle.tint.a = .5f;
    MeshRenderer& back = Card(4, Color::blue);
    // Blue under half green is (0, .5, .5), and half red over that is (.5, .25, .25).
    EXPECT_THAT(At(), IsColor(Vector3(.5f, .25f, .25f)));

    middle.tint.a = 1;
    // Green plus blue is (0, 1, 1), and the half red card in front turns it into (.5, .5, .5).
    middle.materials.push_back(Material::Unlit(nullptr, Color::blue, BlendMode::Additive));
    EXPECT_THAT(At(), IsColor(Vector3(.5f))) << "a further material draws on top";

    // The card farthest away now covers both nearer ones, so an overlay ignores depth.
    back.GetMaterial()->overlay = true;
    EXPECT_THAT(At(), IsColor(blue));
}

TEST_F(Drawing, AmbientSunLightMapAndLampsAddUp) {
    camera->transform->SetPositionAndRotation({0, 5, 0}, Euler(90, 0, 0));
    // Two steps along each side make 3 * 3 = 9 vertices, the number of light coordinates set
    // below.
    MeshRenderer& floor = Show(Primitives::Plane({2, 2}, 2), Axis::zero, Material::Lit());
    RenderSettings::Current().ambient = {.2f, .2f, .2f};
    EXPECT_THAT(At(Axis::zero), IsColor(Vector3(.2f)));

    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = Color::blue;
    // At 30 degrees below the horizon the sun gives the floor sin 30 = .5 of its blue, on top of
    // .2 from the ambient light.
    sun.transform->SetEulerAngles({30, 0, 0});
    EXPECT_THAT(At(Axis::zero), IsColor(Vector3(.2f, .2f, .7f)));
    sun.SetEnabled(false);

    // Every vertex gets the same coordinate, so the whole floor reads the green texel (1, 0). The
    // offset of -.5 then moves u from .75 to .25, the red one.
    floor.mesh->SetLightUvs(std::vector(9, Vector2(.75f, .25f)));
    floor.GetMaterial()->lightMap = FourColors();
    RenderSettings::Current().ambient = Color::black;
    EXPECT_THAT(At(Axis::zero), IsColor(green));
    floor.GetMaterial()->SetTextureOffset("_LightMap", {-.5f, 0});
    EXPECT_THAT(At(Axis::zero), IsColor(red));

    // The nearest lamp is created last, so a choice that takes lamps as they come could miss it.
    // The light map gives only red by now, so the green is from the lamps.
    for (float height : {9.f, 8.f, 9.f, 8.f, 9.f, 1.f}) {
        Light& lamp = SceneObject::Create("Lamp").AddComponent<Light>();
        lamp.color = Color::green;
        lamp.transform->SetPosition({0, height, 0});
    }
    EXPECT_GT(At(Axis::zero).g, .6f) << "the nearest lamp is among those chosen";
}

TEST_F(Drawing, FogFadesIntoTheSkyAndEndsWithTheScene) {
    RenderSettings::Current() = {.fog = true, .fogColor = Color::blue, .fogStart = 10, .fogEnd = 20};
    MeshRenderer& card = Card(15, Color::red);
    // 15 is half way from 10 to 20, so the card keeps half of its red.
    EXPECT_THAT(At(), IsColor(Vector3(.5f, 0, .5f)));

    RenderSettings::Current().sky = std::make_shared<Sky>(Sky{.cloudCount = 0});
    // This point is 19.9 from the camera but only 18.2 deep. Fog measured by depth would leave 18%
    // of the card's red and show it against the sky.
    const Vector3 high(0, 8, 18.2f);
    const Vector3 sky = At(high);
    // The card at 15 is still in view and takes one call; the rest belong to the sky.
    const int skyCalls = Graphics::Stats().drawCalls - 1;
    card.transform->SetPosition(high);
    EXPECT_THAT(At(high), IsColor(sky)) << "no silhouette at the fog's end";
    // At a distance of 23.9 the card is beyond the fog's end and must not be drawn at all.
    card.transform->SetPosition(high * 1.2f);
    Picture();
    EXPECT_EQ(Graphics::Stats().drawCalls, skyCalls);

    // Building another scene has to bring the settings back to their defaults, or one scene's fog
    // would leak into the next.
    BuildScene([] {});
    EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST_F(Drawing, CamerasCullByLayerAndDrawInOrder) {
    Card(8, Color::red).object->SetLayer(16);
    Card(9, Color::green).object->SetLayer(3);
    // This card is behind the camera, so it must not add to the single draw call counted below.
    Card(-3, Color::blue);
    EXPECT_THAT(At(), IsColor(red));
    // The red card at 8 is beyond its layer's limit of 6. The green one at 9 is on another layer
    // and stays.
    camera->layerCullDistances[16] = 6;
    EXPECT_THAT(At(), IsColor(green));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Zero means no limit for the layer, so the red card counts again in what follows.
    camera->layerCullDistances[16] = 0;

    Camera& second = SceneObject::Create("Second").AddComponent<Camera>();
    second.cullingMask = 1 << 3;
    // Keeping the colours and clearing only the depth lets this camera draw the green card over
    // the nearer red one.
    second.clearMode = ClearMode::DepthOnly;
    second.depth = 1;
    EXPECT_THAT(At(), IsColor(green));
    // Now the second camera draws first and the main one paints over it.
    second.depth = -1;
    EXPECT_THAT(At(), IsColor(red));

    second.target = std::make_shared<RenderTexture>(64, 64);
    second.clearMode = ClearMode::SolidColor;
    second.orthographic = true;
    // The picture is made by hand here, so that the target can be read without drawing a frame.
    second.Render();
    EXPECT_THAT(second.target->ReadPixels()->GetPixel(32, 32).Rgb(), IsColor(green));
    Show(Primitives::Quad(), {0, 0, 2}, Material::Unlit(second.target->GetTexture()));
    EXPECT_THAT(At(), IsColor(green));
}

// Each card is first drawn where it cannot be seen, so that culling by what was true then would hide it now.
TEST_F(Drawing, CullingFollowsMovesOfParentsAndChangesOfMeshes) {
    const auto moveAside = [](Mesh& mesh) {
        std::vector<Vector3> vertices = mesh.Vertices();
        // 50 to the side at a depth of 2 is far outside the view.
        for (Vector3& vertex : vertices) vertex.x += 50;
        mesh.SetVertices(vertices);
    };
    struct Case {
        const char* change;
        std::function<void(MeshRenderer&)> hide, show;
    };
    const Case cases[] = {
        {"the parent moved",
         [](MeshRenderer& card) {
             card.transform->Parent()->SetPosition({0, 0, -10});
         },
         [](MeshRenderer& card) {
             card.transform->Parent()->SetPosition({0, 0, 0});
         }},
        {"the vertices changed", [&](MeshRenderer& card) { moveAside(*card.mesh); },
         [](MeshRenderer& card) { card.mesh->SetVertices(Primitives::Quad()->Vertices()); }},
        {"another mesh", [&](MeshRenderer& card) { moveAside(*card.mesh); },
         [](MeshRenderer& card) { card.mesh = Primitives::Quad(); }},
        {"an emptied mesh was replaced", [](MeshRenderer& card) { card.mesh->Clear(); },
         [](MeshRenderer& card) { card.mesh = Primitives::Quad(); }},
        {"a mesh emptied with its room kept was filled again",
         [&](MeshRenderer& card) {
             EXPECT_THAT(At(), IsColor(red));  // Drawn first, as a chunk has been before it is meshed again.
             card.mesh->ClearKeepingRoom();
         },
         [](MeshRenderer& card) {
             const auto quad = Primitives::Quad();
             card.mesh->SetVertices(quad->Vertices());
             card.mesh->SetTriangles(quad->Triangles());
         }},
    };
    for (const Case& each : cases) {
        SceneObject& parent = SceneObject::Create("Parent");
        MeshRenderer& card = Card(2, Color::red);
        // The parent is at the origin, so the card keeps its place at depth 2 and follows the
        // parent from here on.
        card.transform->SetParent(parent.transform);
        each.hide(card);
        EXPECT_THAT(At(), IsColor(black)) << each.change;
        each.show(card);
        EXPECT_THAT(At(), IsColor(red)) << each.change;
        // Otherwise this card would still be red in the middle when the next case expects black.
        parent.SetActive(false);
    }
}

// The boxes decide what is drawn and in which order, so a renderer's own way of moving its box must give the very
// floats of the general one.
TEST_F(Drawing, ARenderersBoxIsItsMeshesBoxMovedToTheBit) {
    struct Case {
        const char* pose;
        Vector3 position, angles, scale;
    };
    // The poses include negative zeros, zero and negative scales and large offsets, where two ways
    // of computing the same box can differ in sign or in the last bit.
    const Case cases[] = {
        {"at rest", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {"far and turned", {-0.f, 3.3f, 1e4f}, {33, 71, 12}, {1, 1, 1}},
        {"mirrored", {0.1f, -0.2f, 0.3f}, {90, 180, 270}, {-1, 2, 0.3f}},
        {"flattened", {7, 1, -5}, {-45, 10, 200}, {0, -0.f, 1e-3f}},
    };
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform->SetPositionAndRotation({1.5f, -2, 4}, Euler({10, 20, 30}));
    parent.transform->SetLocalScale({2, 1, -1});
    for (const Case& each : cases) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::array{Vector3(0.31f, 1.7f, -2.13f), Vector3(5.9f, 2.23f, 0.4f), Vector3(1, 9.7f, 3)});
        mesh->SetTriangles(std::array{0, 1, 2});
        MeshRenderer& renderer = Show(mesh, {}, Material::Unlit());
        // False keeps the local values instead of the world pose; the next line sets them anew in
        // any case.
        renderer.transform->SetParent(parent.transform, false);
        renderer.transform->SetLocal(each.position, Euler(each.angles), each.scale);
        const Bounds expected = renderer.mesh->GetBounds().Transformed(renderer.transform->LocalToWorld());
        const std::optional<Bounds> bounds = renderer.WorldBounds();
        ASSERT_TRUE(bounds);
        // Comparing bytes also tells -0 from 0, which == on floats would not.
        EXPECT_EQ(std::memcmp(&*bounds, &expected, sizeof(Bounds)), 0) << each.pose;
    }
}

TEST_F(Drawing, ScreenPointsMatchWhatIsDrawn) {
    // Near 5000 neighbouring floats are about .0005 apart, so the tolerance of .01 leaves some 20
    // steps for the way to the screen and back.
    camera->transform->SetPositionAndRotation({5000, 3, -2}, Euler(20, 70, 5));
    const Vector3 place = camera->transform->TransformPoint({2, 1, 4});
    Show(Primitives::Sphere(.1f), place, Material::Unlit(nullptr, Color::red));
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 point = camera->WorldToScreenPoint(place);
        // The middle is (160, 90), and y grows upwards.
        EXPECT_TRUE(point.x > 170 && point.y > 100) << "right of and above the middle";
        EXPECT_THAT(At(place), IsColor(red));
        EXPECT_THAT(camera->ScreenToWorldPoint(point), Testing::IsNear(place, .01f));
        const Ray ray = camera->ScreenPointToRay(point);
        // The length of this cross product is the distance of the place from the ray, given a
        // direction of length one.
        EXPECT_LT(Length(Cross(place - ray.origin, ray.direction)), .01f);
    }
}

TEST_F(Drawing, DrawListsClipBatchAndKeepAtlasTilesApart) {
    auto glyphs = std::make_shared<Texture>(3, 2, Sampling{}, TextureFormat::Alpha);
    // The tile is the red texel alone, with linear filtering and other colours right beside it.
    const Sprite tile(FourColors({TextureFilter::Linear}), {0, 0, 1, 1});
    DrawList list;
    list.SetTexture(tile.texture);
    list.AddRect({0, 0, 40, 40}, tile.Uv(), Color::white);
    list.AddRect({40, 0, 40, 40}, tile.Uv(), Color::white);
    list.SetTexture(glyphs);
    list.SetClip(Rect{100, 0, 20, 100});
    list.AddRect({90, 0, 60, 40}, {0, 0, 1, 1}, Color::green);
    // The two tiles share a texture and merge into one batch; the other texture and the clip start
    // the second.
    EXPECT_EQ(list.Batches().size(), 2u);

    Graphics::DrawOnScreen(list);
    // The glyphs change after the list was first drawn, so the second drawing must bring the new
    // pixels to the device. Only the upper of the two rows is filled.
    glyphs->SetPixels(0, 1, 3, 1, std::array<uint8_t, 3>{255, 255, 255});
    TheApp().Draw();
    Graphics::DrawOnScreen(list);
    const auto picture = Graphics::CaptureScreen();
    // Pixel 39 is the last one inside the tile. Plain coordinates would reach u = .494 there,
    // where linear filtering mixes in nearly half of the neighbour. The clip leaves x from 100 to
    // 119, and y = 10 falls into the empty glyph row.
    const std::pair<glm::ivec2, Vector3> cases[] = {{{39, 39}, red},   {{39, 40}, black},  {{100, 30}, green},
                                                    {{99, 30}, black}, {{120, 30}, black}, {{100, 10}, black}};
    for (const auto& [at, color] : cases) {
        EXPECT_THAT(picture->GetPixel(at.x, at.y).Rgb(), IsColor(color)) << at.x << ", " << at.y;
    }
}

// A list that is sent again unchanged is drawn from what the device holds, so each kind of change must still show.
TEST_F(Drawing, AListDrawnAgainShowsWhatChangedInIt) {
    const auto quad = [](DrawList& list, Rect rect, Color color, bool halved) {
        list.Clear();
        // The second set repeats one triangle, so the number of indices stays at six and only
        // their values differ.
        static constexpr int whole[] = {0, 1, 2, 0, 2, 3}, upperLeft[] = {0, 1, 2, 0, 1, 2};
        const DrawVertex corners[] = {{{rect.x, rect.y, 0}, {}, color},
                                      {{rect.x, rect.y + rect.height, 0}, {}, color},
                                      {{rect.x + rect.width, rect.y + rect.height, 0}, {}, color},
                                      {{rect.x + rect.width, rect.y, 0}, {}, color}};
        list.AddTriangles(corners, halved ? std::span<const int>(upperLeft) : std::span<const int>(whole));
    };
    const struct {
        const char* change;
        Rect rect;
        Color color;
        bool halved;
        glm::ivec2 at;
        Vector3 expected;
    } cases[] = {
        {"first", {0, 0, 40, 40}, Color::red, false, {20, 20}, red},
        {"the colour", {0, 0, 40, 40}, Color::green, false, {20, 20}, green},
        {"the place", {40, 0, 40, 40}, Color::green, false, {60, 20}, green},
        {"the place, seen where it was", {40, 0, 40, 40}, Color::green, false, {20, 20}, black},
        {"the indices alone", {40, 0, 40, 40}, Color::green, true, {75, 5}, black},
    };
    // One list serves all cases, because each is judged against what the device holds from the
    // case before.
    DrawList list;
    for (const auto& each : cases) {
        quad(list, each.rect, each.color, each.halved);
        TheApp().Draw();
        // The first call sends the change, and the second draws the same list with nothing new in
        // it.
        Graphics::DrawOnScreen(list);
        Graphics::DrawOnScreen(list);
        EXPECT_THAT(Graphics::CaptureScreen()->GetPixel(each.at.x, each.at.y).Rgb(), IsColor(each.expected))
            << each.change;
    }
}

TEST_F(Drawing, LinesWaterAndBloomShow) {
    LineRenderer& rope = SceneObject::Create("Rope").AddComponent<LineRenderer>();
    rope.points = {{-1, 0, 2}, {1, 0, 2}};
    rope.width = .2f;
    // With a width of .2 the rope reaches .1 to each side: .05 is on it and .16 is beside it.
    EXPECT_THAT(At({.5f, .05f, 2}), IsColor(Vector3(1)));
    EXPECT_THAT(At({.5f, .16f, 2}), IsColor(black));
    Bloom& bloom = camera->object->AddComponent<Bloom>();
    bloom.intensity = 1;
    // Only light spread from the rope can brighten this point, which was black just before.
    EXPECT_GT(At({.5f, .16f, 2}).g, .05f);
    bloom.SetEnabled(false);

    // The water at -1 lies between the camera and the box at -2, so a look at the box passes
    // through the surface.
    const Vector3 sunken(0, -2, 4);
    Show(Primitives::Cube(), sunken, Material::Unlit(nullptr, Color::red));
    WaterSurface& sea = SceneObject::Create("Sea").AddComponent<WaterSurface>();
    sea.transform->SetPosition({0, -1, 0});
    for (WaterMode mode : {WaterMode::Simple, WaterMode::Refractive}) {
        sea.mode = mode;
        // The box is pure red, so the blue here has to come from the water.
        EXPECT_GT(At(sunken).b, .2f);
        EXPECT_GT(At(sunken).r, At({3, -2, 4}).r + .1f) << "the box shows through";
    }
}

TEST_F(Drawing, MeshesAndTexturesOutliveTheApp) {
    // The test itself holds the mesh and the material, so they live on while the app and its
    // device are replaced.
    const auto mesh = Primitives::Quad();
    const auto material = Material::Unlit(Texture::Solid(Color::red));
    for (int run = 0; run < 2; ++run) {
        Show(mesh, {0, 0, 2}, material);
        EXPECT_THAT(At(), IsColor(red));
        StopApp();
        SetUp();
    }
}

TEST_F(Drawing, PngFilesKeepTheirRowsAndSettings) {
    const auto file = DataFolder() / "four.png";
    ASSERT_TRUE(FourColors()->SavePng(file));
    const std::string png = Files::Read(file).value();
    const auto texture = Texture::Decode(png, R"({"filter": "linear", "wrap": "repeat", "border": [1, 2, 3, 4]})");
    // Blue belongs to the upper left; rows read in reverse would give red.
    EXPECT_EQ(texture->Cut(0, 1, 1, 1)->GetPixel(0, 0), Color::blue);
    EXPECT_EQ(texture->GetSampling().filter, TextureFilter::Linear);
    EXPECT_EQ(texture->GetSampling().wrap, TextureWrap::Repeat);
    EXPECT_EQ(Sprite(texture).border, Vector4(1, 2, 3, 4));
    // Two pixels from x = 1 would end at 3, past the width of 2.
    EXPECT_ANY_THROW(texture->Cut(1, 1, 2, 1));
    EXPECT_ANY_THROW(Texture::Decode(png, R"({"filter": "blurry"})"));
    EXPECT_ANY_THROW(Texture::Decode("not a picture"));
}

// Once drawn, a picture from a file keeps only the file in memory and reads its pixels back from the device.
TEST_F(Drawing, APictureFromAFileKeepsItsPixelsAfterItIsDrawn) {
    const auto file = DataFolder() / "four.png";
    ASSERT_TRUE(FourColors()->SavePng(file));
    const auto texture = Texture::Decode(Files::Read(file).value());
    const auto show = [&] { Show(Primitives::Quad(), {0, 0, 2}, Material::Unlit(texture)); };
    show();
    EXPECT_THAT(At({-.25f, -.25f, 2}), IsColor(red));
    // This pixel was never asked for before the drawing, so it has to come from the device.
    EXPECT_EQ(texture->Cut(1, 0, 1, 1)->GetPixel(0, 0), Color::green);

    StopApp();
    SetUp();
    show();
    // Nothing has been drawn by the new app yet, so the pixels must come from the file that the
    // texture kept.
    EXPECT_EQ(texture->Cut(0, 1, 1, 1)->GetPixel(0, 0), Color::blue) << "the old device is gone";
    EXPECT_THAT(At({.25f, -.25f, 2}), IsColor(green)) << "and the new one gets the pixels";
    EXPECT_EQ(texture->Cut(1, 0, 1, 1)->GetPixel(0, 0), Color::green);

    EXPECT_EQ(texture->GetPixel(1, 1).a, 0.f);
    // Writing one pixel must first bring back the others; the checks below look at the changed one
    // and at a neighbour.
    texture->SetPixel(0, 0, Color::blue);
    EXPECT_THAT(At({-.25f, -.25f, 2}), IsColor(blue));
    EXPECT_EQ(texture->GetPixel(1, 0), Color::green) << "a changed picture stays whole";
    EXPECT_EQ(texture->Cut(0, 0, 1, 1)->GetPixel(0, 0), Color::blue);
}

// This is a plain test without an app: building meshes and their normals needs no device.
TEST(PrimitiveMeshes, AreWoundToMatchTheirNormals) {
    for (const auto& mesh :
         {Primitives::Quad(), Primitives::Plane({2, 3}), Primitives::Cube(), Primitives::Capsule()}) {
        const auto rebuilt = mesh->Clone();
        // The rebuilt normals follow from the order of each triangle's corners, so a triangle
        // wound the wrong way would point against the stored normal.
        rebuilt->RecalculateNormals();
        int agreeing = 0;
        // A dot product above .9 allows about 25 degrees between the two.
        for (int i = 0; i < mesh->VertexCount(); ++i) agreeing += Dot(mesh->Normals()[i], rebuilt->Normals()[i]) > .9f;
        EXPECT_GT(agreeing, mesh->VertexCount() * 0.95) << "all but some of a capsule's poles";
    }
    // The height includes the round ends: 3 in all, and twice the radius of .5 across.
    EXPECT_THAT(Primitives::Capsule(.5f, 3)->GetBounds().Size(), Testing::IsNear(Vector3(1, 3, 1), 1e-4f));
}

}  // namespace
}  // namespace Engine

/*
 * Bakes or reads small model scripts and checks the resulting geometry, nodes, clips, icons and
 * JSON. Geometry tests call Read, which stops before anything is written, and gather the triangles
 * of all nodes with ModelSpaceVertices, so that they can measure volumes and extents without
 * regard to the node tree. The others go through BakeText and BakeError and look at the written
 * files or the complaint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "bake/image/image.h"
#include "bake/model/model_format.h"
#include "bake/model/model_reader.h"
#include "bake/model/solids.h"
#include "bake_text.h"

namespace Bake::Models {
namespace {

using glm::vec3;

// Gives the last model of the text, so shapes and settings can come before it. The lambda answers
// with the same text whatever path is asked for.
Model Read(const std::string& text) {
    return ReadModels(Nest(ReadLines("a.model", [&](const auto&) { return text; }))).back();
}

// Lists the vertices in threes, one triangle after another, with each node's rest matrix applied.
// Normals take only its 3 by 3 part, which drops the move and keeps them upright as long as the
// matrix does not scale unevenly.
std::vector<Vertex> ModelSpaceVertices(const Model& model) {
    std::vector<Vertex> all;
    for (const Node& node : model.nodes)
        for (const auto& [surface, vertices] : node.triangles)
            for (const Vertex& v : vertices)
                all.push_back({node.rest * glm::vec4(v.position, 1.f), glm::mat3(node.rest) * v.normal, v.color, v.uv});
    return all;
}

Box Extent(const Model& model) {
    Box box;
    for (const Vertex& vertex : ModelSpaceVertices(model)) box.Add(vertex.position);
    return box;
}

// The expected vector is variadic because its components are separated by commas.
#define EXPECT_VECTOR(actual, ...) EXPECT_LT(glm::distance(actual, vec3(__VA_ARGS__)), 1e-3f)

// A signed volume, taken about a point far outside, is only right when the surface is closed and faces outward.
TEST(ModelFormat, SolidsAreClosedAndFaceOutward) {
    // The volumes follow from the shapes: a cube of 2 with bevel 1 shrinks to an octahedron of
    // 4/3. The cylinder with 4 sides is a square prism of 2 by 2 by 3, or 12, less a hole of half
    // the width, 1 by 1 by 3, which leaves 9.
    const std::pair<const char*, float> cases[] = {
        {"box 1,2,3", 6.f},
        {"box 2 bevel=1", 4.f / 3.f},
        {"box 1,2,3 taper=0 axis=-x", 2.f},
        {"box 1,2,3 2,0,0 rot=10,20,30 mirror", 12.f},
        {"wedge 1,2,3", 3.f},
        {"cylinder 2,3 sides=4 hole=0.5 axis=z", 9.f},
        {"cone 2,3 sides=4 axis=-y", 4.f},
        {"sphere 2 sides=64", 4.18f},
        {"torus 6,2 sides=96", 35.8f},
        {"lathe 0.7071,0 0.7071,2 sides=4", 2.f},
        {"rod 1 0,0,0 1,2,2 sides=4", 3.f},
        {"extrude 2 0,0 0,2 1,2 1,1 2,1 2,0 axis=x", 6.f},
        {"pixels 2 a=#ff0000 b=#00ff00 axis=y\n    aab\n    a.b", 10.f},
    };
    for (const auto& [solid, expected] : cases) {
        std::string statement = solid;
        // The colour goes in behind the first word: "box 1,2,3" becomes "box #808080 1,2,3".
        statement.insert(statement.find(' '), " #808080");
        const auto v = ModelSpaceVertices(Read("model M\n  group at=5,6,7\n   " + statement));
        float volume = 0.f;
        for (size_t i = 0; i < v.size(); i += 3) {
            const vec3 area = glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
            // Each triangle adds the signed volume of the tetrahedron it forms with the origin.
            // The group's offset keeps the origin outside, so a gap or a flipped face spoils the
            // sum.
            volume += glm::dot(v[i].position, area) / 6.f;
            // The winding must agree with the stored normal.
            EXPECT_GT(glm::dot(area, v[i].normal), 0.f) << solid;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f) << solid;
    }
}

TEST(ModelFormat, ShapesArePlacedAndRecolouredByTheirUser) {
    const Model model = Read(R"(
unit 1/2
shade 0
color paint=#ff0000
shape Post height=1
  box 2,height*2,2 paint base
model Fence
  use Post height=3+i paint=#0000ff at=0,1,0 repeat=3 step=4,0,0
)");
    EXPECT_VECTOR(Extent(model).low, -0.5f, 0.5f, -0.5f);
    // The copies have i 0, 1 and 2, so the last is 5 high: 10 units at a half each, raised by 0.5
    // to 5.5. It stands at x 2 * 4 / 2 = 4 and reaches 0.5 further.
    EXPECT_VECTOR(Extent(model).high, 4.5f, 5.5f, 0.5f);
    for (const Vertex& vertex : ModelSpaceVertices(model)) ASSERT_EQ(vertex.color, glm::vec4(0, 0, 1, 1));
}

TEST(ModelFormat, MirroredNodesGetSidesAndMirroredMotions) {
    const Model model = Read(R"(
model Bird
  node Wing pivot=1,2,0 rot=0,0,20 mirror
    node Tip at=3,2,0
      box 1 #ffffff
  clip Flap 1 loop
    swing WingR rz 30 mirror
)");
    // A root, then the right wing with its tip, then the left wing with its tip.
    ASSERT_EQ(model.nodes.size(), 5u);
    const Node &wing = model.nodes[3], &tip = model.nodes[4];
    EXPECT_EQ(wing.name + tip.name, "WingLTipL");
    EXPECT_VECTOR(wing.position, -1, 2, 0);
    // The tip is placed in the model's coordinates and stored relative to its parent's pivot:
    // 3,2,0 less 1,2,0 is 2,0,0, mirrored to -2,0,0.
    EXPECT_VECTOR(tip.position, -2, 0, 0);
    EXPECT_NEAR(Extent(model).Center().x, 0.f, 1e-4f);

    const auto& samples = model.clips.at(0).samples;
    const size_t quarter = samples.at(1).size() / 4;
    // A quarter into the loop the swing is at its peak, and its 30 degrees add to the resting 20.
    // Samples are indexed by node, then by moment, and entry 1 holds the angles.
    EXPECT_VECTOR(samples.at(1)[quarter][1], 0, 0, 50);
    EXPECT_VECTOR(samples.at(3)[quarter][1], 0, 0, -50);
}

TEST(ModelFormat, TilesStayInsideTheirAtlasCell) {
    for (const Vertex& v : ModelSpaceVertices(Read("texture Atlas tiles=8\nmodel M\n  box 0.5,3,1 tile=2,5")))
        ASSERT_EQ(glm::floor(v.uv * 8.f), glm::vec2(2, 5));
}

TEST(ModelFormat, IconShowsTheNearSideInsideAnOutline) {
    const Files files = BakeText(BakeModels, "Models/a.model", R"(
model Coin
  icon /UI/* size=32 view=0 outline=2 ink=#0000ff only
  cylinder 1,0.1 0,0,-1 #ff0000 axis=z glow
  cylinder 1,0.1 0,0,1 #00ff00 axis=z glow
)");
    // With "only" the icon is written without the model. Its leading slash puts it outside the
    // script's own folder, and the star becomes the model's name.
    ASSERT_EQ(files.size(), 1u);
    const Images::Image icon = Images::DecodePng(files.at("UI/Coin.png"));
    // The red disc lies at the lower z, so view 0 looks from there and must hide the green one.
    EXPECT_EQ(icon.At(16, 16), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(icon.At(3, 16), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(icon.At(0, 0).a, 0.f);
}

TEST(ModelFormat, BorrowedModelsCanBeUsedButAreNotWrittenAgain) {
    const Files files = BakeText(BakeModels, "a.model", R"(
borrow
  icon
  model Tree
    node Crown
      box 1 #ffffff
model Wood
  use Tree
  use Tree at=2,0,0
)");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.contains("Wood.json"));
}

// Whole numbers are a third of a model's numbers, and a fraction takes the reader several times as long.
TEST(ModelFormat, WholeNumbersAreWrittenWithoutAPoint) {
    const auto baked = nlohmann::json::parse(BakeText(BakeModels, "a.model", R"(
model Crane
  box 1,2,1 #808080 base
  node Arm at=0,2,0 rot=0,90,0
    box 0.2,0.2,3 #ffcc00 axis=z base
  clip Lift 2
    key Arm rx 0:0 0.5:-90
)")
                                                 .at("Crane.json"));
    int whole = 0, fractions = 0;
    // The lambda gets itself as an argument because it cannot name itself in its own body.
    const auto count = [&](const auto& self, const nlohmann::json& value) -> void {
        if (value.is_number_float()) {
            EXPECT_NE(value.get<double>(), std::trunc(value.get<double>()));
            ++fractions;
        }
        whole += value.is_number_integer();
        if (value.is_structured())
            for (const auto& item : value) self(self, item);
    };
    count(count, baked);
    // The lower bounds make sure that the walk has really met both kinds of number.
    EXPECT_GT(whole, 100);
    EXPECT_GT(fractions, 10);
}

TEST(ModelFormat, MistakesNameTheirLine) {
    for (const char* line : {"box 1", "box 1 #12345", "box 1/0 #ffffff", "box 1 #ffffff bevl=1", "blob 1 #ffffff",
                             "use Nothing", "box 1 #ffffff tile=0,0", "clip Walk 0", "cone 1 #ffffff sides=2"})
        EXPECT_TRUE(BakeError(BakeModels, "a.model", std::string("model M\n  ") + line).starts_with("a.model:2:"))
            << line;
    // These two need only fail, whichever line is named: a model that uses itself, and a clip that
    // moves a node which does not exist.
    EXPECT_NE(BakeError(BakeModels, "a.model", "model M\n  use M"), "");
    EXPECT_NE(BakeError(BakeModels, "a.model", "model M\n  clip Walk 1\n    swing Leg rx 1"), "");
}

}  // namespace
}  // namespace Bake::Models

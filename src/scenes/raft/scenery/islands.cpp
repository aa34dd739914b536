#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "scenes/raft/scenery.h"
#include "scenes/raft/scenery/kit.h"

namespace Scenes::RaftScenery {
namespace {

using namespace Engine;

constexpr int groundLayer = 10;
constexpr int firstOreKind = 14;
constexpr int sandOre = 6;
constexpr int segments = 30;

enum class Landmark { None, Crags, Wreck };

struct IslandPlan {
    const char* name;
    Vector3 centre;
    float radius;  ///< Metres to the waterline, on average.
    float hill;    ///< Metres by which the middle rises above the meadow.
    Landmark landmark;
    int palms;
    int animals;
    std::array<int, 7> ores;  ///< Wood, stone, metal, coal, sulfur, diamond, sand.
};

constexpr IslandPlan plans[] = {
    {"PalmIsland", {-32, 0, 42}, 21, 3.2f, Landmark::None, 11, 2, {4, 4, 2, 2, 1, 0, 3}},
    {"CragIsland", {43, 0, 54}, 22, 4.0f, Landmark::Crags, 7, 2, {1, 3, 3, 3, 3, 3, 1}},
    {"WreckIsland", {34, 0, -40}, 15, 0.8f, Landmark::Wreck, 4, 1, {3, 1, 2, 1, 0, 0, 2}},
    {"SmallIsland", {-48, 0, -36}, 12, 1.2f, Landmark::None, 3, 0, {1, 1, 1, 1, 1, 2, 1}},
};

/// A contour of every island, from the middle outward.
struct Ring {
    float reach;      ///< As a share of the radius.
    float height;     ///< Metres,
    float hillShare;  ///< plus this share of the hill.
    Color color;      ///< Of the band that ends here; under water, of the ring itself as seen from above.
};

constexpr Ring rings[] = {
    {0.f, 1.5f, 1.f, {}},
    {.15f, 1.5f, .97f, Color::Hex(0x82CC4A)},
    {.3f, 1.5f, .62f, Color::Hex(0x78C646)},
    {.44f, 1.5f, .2f, Color::Hex(0x68BE42)},
    {.57f, 1.4f, 0.f, Color::Hex(0x74C846)},
    {.68f, 1.2f, 0.f, Color::Hex(0x88D04C)},
    {.72f, .9f, 0.f, Color::Hex(0xDCD07C)},
    {.84f, .55f, 0.f, Color::Hex(0xF6E0A4)},
    {.95f, .16f, 0.f, Color::Hex(0xF4DA9A)},
    {1.02f, -.1f, 0.f, Color::Hex(0xE0C484)},
    {1.14f, -.9f, 0.f, Color::Hex(0xA8F0CC)},
    {1.32f, -2.6f, 0.f, Color::Hex(0x38C8CC)},
    {1.56f, -7.f, 0.f, deepWater},
    {1.76f, -13.f, 0.f, deepWater},
    {1.9f, -20.f, 0.f, deepWater},
};
constexpr int waterlineRing = 9;

/// A belt of an island, in shares of its radius.
struct Zone {
    float from;
    float to;
};
constexpr Zone inland{.12f, .62f}, meadow{.46f, .67f}, beach{.76f, .9f}, lagoon{1.28f, 1.36f}, slope{1.34f, 1.62f};

/// Lets the foam run up the beach and back.
class Surf : public Behaviour {
public:
    void OnUpdate() override {
        const float swell = 1.f + .012f * std::sin(Time::Now() * 1.1f + transform->Position().x);
        transform->SetLocalScale({swell, 1.f, swell});
    }
};

class IslandBuilder {
public:
    IslandBuilder(const IslandPlan& plan, unsigned seed, IslandLayout& layout)
        : plan(plan), layout(layout), root(SceneObject::Create(plan.name)), dice(seed), twist(dice(0.f, 2.f * pi)) {
        root.tag = "Terrain";
        root.SetLayer(groundLayer);
    }

    void Build() {
        ShapeGround();
        AddLandmark();
        AddPalms();
        LayOutFinds();
        AddUndergrowth();
        AddFoam();

        land.Show(root);
        rocks.Show(root.AddChild("Rocks"));
        plants.Show(root.AddChild("Plants"));
        ShowFromSide(shallows, root, WaterSide::Kind::Shallows);
        ShowFromSide(depths, root, WaterSide::Kind::Depths);
        ground.MakeSolid(root);
        rocks.MakeSolid(root);
        Place(AddCarousel(root, plan.centre, 16.f, dice(0.f, 360.f)), "Creatures/Gull", {13.f, 14.f, 0.f}, 180.f,
              "Fly");
        if (plan.animals > 0) root.AddComponent<NavMesh>().settings.minHeight = 0.f;
    }

private:
    /// The level offset from the centre at a bearing and a share of the way to the winding shore.
    Vector3 Offset(float bearing, float reach) const {
        const float angle = bearing * degreesToRadians;
        const float bays = .1f * std::sin(2.f * angle + twist) + .07f * std::sin(3.f * angle + 2.f * twist) +
                           .03f * std::sin(5.f * angle);
        return Bearing(bearing) * (plan.radius * (reach + bays * std::min(reach, 1.f)));
    }

    Vector3 OnGround(float bearing, float reach) const {
        const Vector3 point = plan.centre + Offset(bearing, reach);
        return WithY(point, ground.HeightAt({point.x, point.z}).value());
    }

    /// Takes a free place in a zone, with `room` metres around it; the least crowded one if none is free.
    Vector3 Claim(Zone zone, float room) {
        Vector3 best{};
        float bestGap = -1e9f;
        for (int attempt = 0; attempt < 40 && bestGap < room; ++attempt) {
            const float bearing = dice(0.f, 360.f);
            const Vector3 point = OnGround(bearing, dice(zone.from, zone.to));
            float gap = 1e9f;
            for (const auto& [other, otherRoom] : claimed) gap = std::min(gap, Distance(point, other) - otherRoom);
            if (gap > bestGap) std::tie(best, bestGap) = std::pair(point, gap);
        }
        claimed.emplace_back(best, room);
        return best;
    }

    void ShapeGround() {
        // Every other ring is turned by half a segment, which makes the triangles even.
        std::array<std::array<Vector3, segments>, std::size(rings)> points{};
        for (int r = 0; r < std::ssize(rings); ++r) {
            const Ring& ring = rings[r];
            const float roughness =
                r < 2 ? 0.f : std::min(std::abs(ring.height) * (r > waterlineRing ? .14f : .07f), .8f);
            for (int s = 0; s < segments; ++s) {
                const float reach = ring.reach + dice(-.1f, .1f) * std::min(roughness, .13f);
                const float height = ring.height + ring.hillShare * plan.hill + dice(-roughness, roughness);
                points[r][s] =
                    WithY(plan.centre + Offset((float(s) + .5f * float(r)) * 360.f / segments, reach), height);
            }
        }
        for (int r = 1; r < std::ssize(rings); ++r) {
            for (int s = 0, next = 1; s < segments; ++s, next = (s + 1) % segments) {
                AddFace({points[r - 1][s], points[r][s], points[r - 1][next]}, r, {r - 1, r, r - 1});
                AddFace({points[r - 1][next], points[r][s], points[r][next]}, r, {r - 1, r, r});
            }
        }
    }

    void AddFace(const std::array<Vector3, 3>& corners, int band, std::array<int, 3> cornerRings) {
        const bool dry = band <= waterlineRing;
        // The slivers around the summit would look like a fan if their shades varied.
        const float dullest = band == 1 ? 1.f : dry ? .96f : .84f;
        const Color color = Shaded(dry ? rings[band].color : SeabedColor(corners[0].y), dice(dullest, 1.f));
        ground.AddTriangle(corners, {});
        (dry ? land : depths).AddTriangle(corners, {color, color, color});
        if (!dry && rings[band - 1].color != deepWater)
            shallows.AddTriangle(
                corners, {rings[cornerRings[0]].color, rings[cornerRings[1]].color, rings[cornerRings[2]].color});
    }

    void AddLandmark() {
        if (plan.landmark == Landmark::Crags) {
            // The treasure lies on the summit, in a half circle of crags that opens towards the raft.
            layout.treasure = OnGround(0.f, 0.f);
            claimed.emplace_back(layout.treasure, 4.f);
            for (const auto& [bearing, size] : {std::pair(-35.f, 1.1f), {35.f, 1.8f}, {110.f, 1.3f}}) {
                const Vector3 foot = OnGround(bearing, .27f);
                rocks.AddModel("Crag", foot, bearing * 3.f, size);
                claimed.emplace_back(foot, 2.8f * size);
            }
        } else if (plan.landmark == Landmark::Wreck) {
            const Vector3 keel = OnGround(-40.f, .84f) - Axis::up * .45f;
            rocks.AddModel("Wreck", keel, 60.f, 1.f);
            claimed.emplace_back(keel, 5.5f);
            layout.key = OnGround(-40.f, .5f);
            claimed.emplace_back(layout.key, 2.f);
        }
        for (int i = 0; i < int(plan.radius / 4.f); ++i) {
            const float size = dice(.7f, 1.4f);
            const Vector3 foot = Claim(i % 2 ? inland : Zone{.92f, 1.1f}, size + .8f);
            rocks.AddModel("Rock", foot, dice(0.f, 360.f), size);
        }
    }

    void AddPalms() {
        for (int i = 0; i < plan.palms; ++i) {
            const bool bent = i % 2;
            const Vector3 foot = Claim(bent ? Zone{.6f, .8f} : inland, 2.f);
            const Vector3 outward = foot - plan.centre;  // Palms lean along their +x, and towards the sea.
            const float yaw = std::atan2(-outward.z, outward.x) * radiansToDegrees + dice(-40.f, 40.f);
            plants.AddModel(bent ? "BentPalm" : "TallPalm", foot, yaw, dice(.9f, 1.25f));
            AddObstacle(root, foot, {.5f, 5.f, .5f});
        }
    }

    static void AddObstacle(SceneObject& object, Vector3 centre, Vector3 size) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetCenter(centre);
        box.SetSize(size);
    }

    void LayOutFinds() {
        // The game makes the ores itself. These boxes last only until the navigation mesh has left room for them.
        SceneObject& footprints = root.AddChild("OreFootprints");
        footprints.Destroy();
        for (int ore = 0; ore < std::ssize(plan.ores); ++ore) {
            for (int i = 0; i < plan.ores[ore]; ++i) {
                const Vector3 centre = Claim(ore == sandOre ? beach : meadow, 1.1f) + Axis::up * .42f;
                layout.ores.emplace_back(centre, firstOreKind + ore);
                AddObstacle(footprints, centre, {.8f, 2.f, .8f});
            }
        }
        layout.lootChests.push_back(Claim(beach, 1.2f));
        for (int i = 0; i < plan.animals; ++i) layout.animals.push_back(Claim(inland, 1.5f));
        for (int i = 0; i < int(plan.radius / 4.f); ++i) layout.seaweed.push_back(Claim(lagoon, 1.f));
    }

    void AddUndergrowth() {
        const auto strew = [&](const char* name, Zone zone, float perMetre) {
            for (int i = 0; i < int(plan.radius * perMetre); ++i) {
                const Vector3 foot = Claim(zone, .6f);
                const float yaw = dice(0.f, 360.f);
                plants.AddModel(name, foot, yaw, dice(.8f, 1.25f));
            }
        };
        strew("Fern", inland, .4f);
        strew("Bush", inland, .3f);
        strew("Tuft", {.08f, .66f}, 1.8f);
        strew("Starfish", {.86f, .95f}, .2f);
        for (int i = 0; i < int(plan.radius * 2.5f); ++i)
            AddReefGrowth(depths, Claim(slope, .8f) - Axis::up * .15f, dice);
    }

    void AddFoam() {
        constexpr float level = .07f;  // Just above the waves.
        const auto point = [&](int s, float reach) {
            return WithY(Offset(float(s) * 180.f / segments, reach + (s % 2 ? .006f : 0.f)), level);
        };
        Batch foam;
        const auto band = [&](float from, float to, Color inner, Color outer) {
            for (int s = 0; s < 2 * segments; ++s) {
                foam.AddTriangle({point(s, from), point(s, to), point(s + 1, from)}, {inner, outer, inner});
                foam.AddTriangle({point(s + 1, from), point(s, to), point(s + 1, to)}, {inner, outer, outer});
            }
        };
        band(.95f, 1.02f, Color::white, Color::white.WithAlpha(.7f));
        band(1.02f, 1.06f, Color::white.WithAlpha(.35f), Color::white.WithAlpha(0.f));
        SceneObject& object = root.AddChild("Foam", plan.centre);
        foam.Show(object).GetMaterial()->blend = BlendMode::Alpha;
        object.AddComponent<Surf>();
    }

    const IslandPlan& plan;
    IslandLayout& layout;
    SceneObject& root;  ///< At the world's origin.
    Dice dice;
    float twist;  ///< Radians by which the bays are turned.
    Batch ground, land, shallows, depths, rocks, plants;
    std::vector<std::pair<Vector3, float>> claimed;
};

/// Rewards a dive from the raft: a wreck on the sea bed, with a chest and weed beside it.
void AddSunkenWreck(IslandLayout& layout) {
    const auto onBed = [](float x, float z) {
        const Vector3 point = wreckSite + Vector3(x, 0.f, z);
        return WithY(point, SeabedHeight({point.x, point.z}));
    };
    Batch wreck;
    wreck.AddModel("Wreck", onBed(0.f, 0.f), 70.f, 1.4f, {.8f, .95f, .85f});
    SceneObject& object = SceneObject::Create("SunkenWreck");
    wreck.MakeSolid(object);
    ShowFromSide(wreck, object, WaterSide::Kind::Depths);
    layout.lootChests.push_back(onBed(3.f, -4.f));
    layout.seaweed.insert(layout.seaweed.end(), {onBed(6.f, -3.f), onBed(-6.f, 3.f)});
}

}  // namespace

IslandLayout BuildIslands() {
    IslandLayout layout;
    unsigned seed = 0;
    for (const IslandPlan& plan : plans) IslandBuilder(plan, ++seed, layout).Build();
    AddSunkenWreck(layout);
    return layout;
}

}  // namespace Scenes::RaftScenery

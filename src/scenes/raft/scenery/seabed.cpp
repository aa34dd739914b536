/*
 * Lays out the sea bed in tiles, with reefs and shoals of fish. Corner computes the grid's heights
 * from noise without storing them, so AddGround and SeabedHeight agree, and other scenery can ask
 * for a height before or after the bed is built. BuildSeabed passes one Dice through all the
 * steps, so a draw added, removed or moved changes everything that comes after it.
 */
#include "engine/math/random.h"
#include "scenes/raft/scenery/kit.h"

namespace Scenes::RaftScenery {
namespace {

using namespace Engine;

constexpr float cellSize = 5.f;
constexpr int cellsPerTile = 6;  ///< Each tile is one mesh, which the short view under water mostly culls.
constexpr float tileSize = cellSize * cellsPerTile;
// Tiles run from -6 to 5 on both axes, which covers 180 m each way from the origin.
constexpr int tilesToEdge = 6;
constexpr float reefRadius = 110.f;

// Depends on the grid indices alone, so neighbouring tiles meet without a gap. Where both noises
// are .5 the height is -19 + 3 + 1 = -15.
Vector3 Corner(int x, int z) {
    const float dunes = PerlinNoise(float(x) * .17f + 40.3f, float(z) * .17f + 40.6f);
    const float ripples = PerlinNoise(float(x) * .6f + 70.2f, float(z) * .6f + 90.7f);
    return {float(x) * cellSize, -19.f + 6.f * dunes + 2.f * ripples, float(z) * cellSize};
}

/// Cuts each cell along the diagonal that `SeabedHeight` expects.
void AddGround(Batch& batch, int firstX, int firstZ, Dice& dice) {
    for (int x = firstX; x < firstX + cellsPerTile; ++x) {
        for (int z = firstZ; z < firstZ + cellsPerTile; ++z) {
            for (const auto& corners : {std::array{Corner(x, z), Corner(x, z + 1), Corner(x + 1, z)},
                                        std::array{Corner(x + 1, z), Corner(x, z + 1), Corner(x + 1, z + 1)}}) {
                const Color color = Shaded(SeabedColor(corners[0].y), dice(.86f, 1.f));
                batch.AddTriangle(corners, {color, color, color});
            }
        }
    }
}

/// A boulder with growth around it.
void AddReef(Batch& batch, Vector3 centre, Dice& dice) {
    const auto grounded = [](Vector3 point) { return WithY(point, SeabedHeight({point.x, point.z})); };
    const float size = dice(.8f, 1.8f), turn = dice(0.f, 360.f);
    batch.AddModel("Rock", grounded(centre), turn, size);
    // Steps of 80 degrees spread four clumps around the rock. With a size of 1.2 they stand 1.8 to
    // 3.8 m from its centre.
    for (int i = 0; i < 4; ++i)
        AddReefGrowth(batch, grounded(centre + Bearing(turn + 80.f * float(i)) * (size + dice(.6f, 2.6f))), dice);
}

void AddShoal(SceneObject& sea, Vector3 centre, float radius, Color color, Dice& dice) {
    Batch fish;
    for (int i = 0; i < 9; ++i) {
        // Dividing by the radius keeps the fish about .63 m apart on any circle, and the
        // carousel's speed below keeps them at about 1.2 m a second. The extra 90 degrees of yaw
        // point them along their path.
        const float bearing = float(i) * 36.f / radius;
        const Vector3 position = Bearing(bearing) * (radius + dice(-.8f, .8f));
        fish.AddModel("ReefFish", WithY(position, dice(-.6f, .6f)), bearing + 90.f, 1.f, color);
    }
    fish.Show(AddCarousel(sea, centre, 70.f / radius, dice(0.f, 360.f)));
}

}  // namespace

Color SeabedColor(float height) {
    return Lerp(Color::Hex(0xC4CCA0), Color::Hex(0xF2DCA2), InverseLerp(-18.f, -2.f, height));
}

float SeabedHeight(Vector2 place) {
    // Rounds down, not towards zero, so that negative places work: x = -7 lies in cell -2, at t.x
    // = .6.
    const int x = FloorToInt(place.x / cellSize), z = FloorToInt(place.y / cellSize);
    const Vector2 t = place / cellSize - Vector2(x, z);
    const float right = Corner(x + 1, z).y, ahead = Corner(x, z + 1).y;
    // Blends the corners of the triangle that holds the place, with weights that add up to 1. For
    // t = (.2, .6) they are .2 here, .2 right and .6 ahead.
    if (t.x + t.y < 1.f) return Corner(x, z).y * (1.f - t.x - t.y) + right * t.x + ahead * t.y;
    return Corner(x + 1, z + 1).y * (t.x + t.y - 1.f) + right * (1.f - t.y) + ahead * (1.f - t.x);
}

void AddReefGrowth(Batch& batch, Vector3 position, Dice& dice) {
    constexpr const char* kinds[] = {"PinkCoral", "OrangeCoral", "Sponge", "Kelp", "Kelp"};
    // The limit of 4.99 keeps the index at 4 or less. Kelp is listed twice and so comes up about
    // two times in five.
    const char* kind = kinds[int(dice(0.f, 4.99f))];
    // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open,
    // and two draws among them could swap.
    const float yaw = dice(0.f, 360.f);
    batch.AddModel(kind, position, yaw, dice(1.f, 1.8f));
}

void BuildSeabed(SceneObject& sea) {
    Dice dice(15);
    SceneObject& bed = sea.AddChild("Seabed");
    for (int x = -tilesToEdge; x < tilesToEdge; ++x) {
        for (int z = -tilesToEdge; z < tilesToEdge; ++z) {
            Batch tile;
            AddGround(tile, x * cellsPerTile, z * cellsPerTile, dice);
            // Comes before the reefs are added, so only the ground is solid.
            tile.MakeSolid(bed);
            for (int i = 0; i < 4; ++i) {
                const int column = i % 2, row = i / 2;
                // Each quarter of a tile gets one candidate, at least 3 m inside its borders.
                // Braces make the two draws run from left to right.
                const Vector3 centre = Vector3{float(x) + .5f * float(column) + dice(.1f, .4f), 0.f,
                                               float(z) + .5f * float(row) + dice(.1f, .4f)} *
                                       tileSize;
                if (Length(centre) < reefRadius && Distance(centre, wreckSite) > 10.f) AddReef(tile, centre, dice);
            }
            ShowFromSide(tile, bed, WaterSide::Kind::Depths);
        }
    }
    AddShoal(sea, {1.f, -2.6f, 2.f}, 7.f, Color::Hex(0xFFB030), dice);
    AddShoal(sea, {-6.f, -7.f, 6.f}, 5.f, Color::Hex(0xFFF060), dice);
    AddShoal(sea, {8.f, -10.f, -6.f}, 6.f, Color::Hex(0xFF7080), dice);
}

}  // namespace Scenes::RaftScenery

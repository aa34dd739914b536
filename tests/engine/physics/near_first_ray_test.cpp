#include "engine/physics/physics.h"
#include "support/app_test.h"
#include "support/block_terrain.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr int chunkLayer = Layers::Number("Chunk");
constexpr float far = 3000;  // Metres east of the origin, where floats have fewer bits below the point.

/// Whether a cell of the ground is left open: some of the boxes below are missing, so that rays get through.
bool IsHole(glm::ivec3 cell) {
    return (cell.x * 7 + cell.y * 5 + cell.z * 3) % 4 == 0;
}

class NearFirstRayTest : public AppTest {
protected:
    static BoxCollider& MakeBox(Vector3 position, int layer = chunkLayer) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetLayer(layer);
        object.transform->SetPosition(position);
        return object.AddComponent<BoxCollider>();
    }

    /// Hilly meshes over a block of boxes as large as the chunks, which stand for ground not yet read, with a few
    /// missing; a trigger and a box of another layer among them, and a box far off.
    void SetUp() override {
        AppTest::SetUp();
        BuildBlocks({far, 0, 0}, {4, 1, 4}, [](glm::ivec3 cell) { return cell.y < 3 + (cell.x / 3 + cell.z / 4) % 5; });
        for (int x = 0; x < 4; ++x) {
            for (int y = -3; y < 0; ++y) {
                for (int z = 0; z < 4; ++z) {
                    if (IsHole({x, y, z})) continue;
                    BoxCollider& box = MakeBox({far + 10.f * x, 10.f * y, 10.f * z});
                    box.SetCenter(Vector3(4.5f));
                    box.SetSize(Vector3(10));
                }
            }
        }
        MakeBox({far + 12, -14, 16}).SetTrigger(true);
        MakeBox({far + 21, -8, 14}, 0).SetSize(Vector3(3));
        MakeBox({far + 150, 5, 20}).SetSize(Vector3(8));
    }
};

TEST_F(NearFirstRayTest, FindsWhatTheWholeRayFindsToTheLastBit) {
    struct Ray {
        Vector3 from, direction;
        float distance;
        QueryFilter filter;
    };
    std::vector<Ray> rays;
    const QueryFilter filters[] = {{Layers::Mask(chunkLayer)}, {}, {.triggers = Triggers::Ignore}};
    const Vector3 players[] = {{far + 15, 12, 15}, {far - 30, 20, 70}, {far + 150, 5.5f, 20}, {far + 25, -25, 5}};
    // From the centres of cells below the ground, filled or not, towards a player over twice the distance; and from
    // the centres of the boxes, which lie half a metre lower on each axis.
    for (int x = 0; x < 4; ++x) {
        for (int y = -3; y < 0; ++y) {
            for (int z = 0; z < 4; ++z) {
                const Vector3 corner(far + 10.f * x, 10.f * y, 10.f * z);
                for (const Vector3 start : {corner + 5.f, corner + 4.5f}) {
                    for (const Vector3 player : players) {
                        for (const QueryFilter filter : filters)
                            rays.push_back({start, player - start, 2 * Distance(player, start), filter});
                    }
                }
            }
        }
    }
    // Starts just inside the top of a box, on it, and just outside it, within the slack of its bounds.
    const Vector3 top(far + 14.5f, -10.5f, 4.5f);
    for (const float above : {-1e-6f, 0.f, 5e-5f, 2e-4f}) {
        for (const Vector3 direction : {Axis::down, Axis::up, Vector3(1, -1, 0.5f), Vector3(1, 0, 0)})
            rays.push_back({top + Axis::up * above, direction, 50, {}});
    }
    // Along the seams between boxes, across the hills to the box far off, into the sky, and of no length.
    rays.push_back({{far - 5, -10.5f, 9.5f}, Axis::right, 60, {}});
    rays.push_back({{far + 9.5f, -40, 9.5f}, Axis::up, Physics::Unlimited, {}});
    rays.push_back({{far - 100, 8.5f, 20}, Axis::right, 400, {}});
    rays.push_back({{far - 100, 5.5f, 20}, Axis::right, Physics::Unlimited, {Layers::Mask(chunkLayer)}});
    rays.push_back({{far + 5, 30, 5}, Vector3(1, 2, 3), Physics::Unlimited, {}});
    rays.push_back({{far + 5, 30, 5}, Axis::down, 0, {}});
    rays.push_back({{far + 5, 30, 5}, Vector3(0), 10, {}});

    int hits = 0, farHits = 0;
    for (const Ray& ray : rays) {
        SCOPED_TRACE(testing::PrintToString(ray.from) + " towards " + testing::PrintToString(ray.direction));
        const auto expected = Physics::Raycast(ray.from, ray.direction, ray.distance, ray.filter);
        const auto found = Physics::RaycastNearFirst(ray.from, ray.direction, ray.distance, ray.filter);
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (!expected) continue;
        ++hits;
        farHits += expected->distance > 64;
        EXPECT_EQ(found->collider, expected->collider);
        EXPECT_EQ(found->distance, expected->distance);
        EXPECT_EQ(found->point, expected->point);
        EXPECT_EQ(found->normal, expected->normal);
    }
    // The fixture reaches both the rays that stop soon and those that have to look far.
    EXPECT_GT(hits, static_cast<int>(rays.size()) / 2);
    EXPECT_GT(farHits, 2);
}

}  // namespace
}  // namespace Testing

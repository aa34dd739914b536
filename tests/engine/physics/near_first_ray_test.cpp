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

TEST_F(NearFirstRayTest, RaysCastTogetherFindWhatEachFindsAlone) {
    // Rows of rays across a creature's front, as it looks ahead: over the hills, from faces and edges of the blocks,
    // from inside the boxes below and past the trigger among them.
    std::vector<Vector3> fronts;
    for (const float x : {2.3f, 9.f, 17.5f, 31.f}) {
        for (const float y : {3.f, 4.4f, 6.f, 7.5f}) {
            for (const float z : {4.1f, 13.f, 26.5f}) fronts.emplace_back(far + x, y, z);
        }
    }
    fronts.insert(fronts.end(), {{far + 14.5f, -10.5f, 4.5f}, {far + 11, -14.5f, 15.5f}, {far + 19.5f, -8, 13}});
    const Vector3 directions[] = {Axis::right, Axis::forward, Axis::back, Vector3(-1, -0.4f, 0.3f), Axis::down};
    const QueryFilter filters[] = {{Layers::Mask(chunkLayer), Triggers::Ignore}, {}};
    const float offsets[] = {1.35f, 0.45f, -0.45f, -1.35f};

    int groups = 0, hits = 0, mixed = 0;
    for (const Vector3 front : fronts) {
        for (const Vector3 direction : directions) {
            const Vector3 across = Normalized(Cross(Axis::up, direction) + Vector3(1e-3f, 0, 0));
            std::vector<Vector3> origins;
            for (int row = 0; row < 3; ++row) {
                for (const float offset : offsets)
                    origins.push_back(front + across * offset + Axis::up * static_cast<float>(row));
            }
            for (const float distance : {1.f, 3.f, 0.f}) {
                for (const QueryFilter filter : filters) {
                    SCOPED_TRACE(testing::PrintToString(front) + " towards " + testing::PrintToString(direction) +
                                 " for " + testing::PrintToString(distance));
                    // Left over from before, to be replaced.
                    std::vector<std::optional<RaycastHit>> found(origins.size(), RaycastHit{.distance = 7});
                    Physics::RaycastEach(origins, direction, distance, found, filter);
                    int hitsInGroup = 0;
                    for (std::size_t i = 0; i < origins.size(); ++i) {
                        const auto expected = Physics::Raycast(origins[i], direction, distance, filter);
                        ASSERT_EQ(found[i].has_value(), expected.has_value()) << "ray " << i;
                        if (!expected) continue;
                        ++hitsInGroup;
                        EXPECT_EQ(found[i]->collider, expected->collider);
                        EXPECT_EQ(found[i]->distance, expected->distance);
                        EXPECT_EQ(found[i]->point, expected->point);
                        EXPECT_EQ(found[i]->normal, expected->normal);
                    }
                    ++groups;
                    hits += hitsInGroup;
                    mixed += hitsInGroup > 0 && hitsInGroup < static_cast<int>(origins.size());
                }
            }
        }
    }
    // Many rays hit, and many groups have rays that hit beside rays that do not.
    EXPECT_GT(hits, groups);
    EXPECT_GT(mixed, groups / 6);
}

}  // namespace
}  // namespace Testing

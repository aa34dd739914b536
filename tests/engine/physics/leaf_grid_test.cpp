#include "engine/physics/detail/leaf_grid.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/detail/proxy.h"
#include "engine/physics/detail/world.h"
#include "support/app_test.h"
#include "support/noise.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Engine::Collide;

/// A box on a grid of half metres near the origin, so that boxes touch each other and the borders of cells, on both
/// sides of zero: mostly a metre or two wide, and now and then tens.
btDbvtVolume BoxAt(int seed, int round, double size) {
    const auto half = [&](int axis, double range) { return std::floor(Noise(seed, round, axis) * range * 2) / 2; };
    const btVector3 low(half(0, 40) - 20, half(1, 10) - 5, half(2, 40) - 20);
    const double scale = seed % 17 == 0 ? 10 * size : size;
    return btDbvtVolume::FromMM(low, low + btVector3(half(3, scale), half(4, scale), half(5, scale)));
}

using LeafGridTest = AppTest;

/// Leaves that come, move and go from round to round, and where each stands.
struct Churn {
    static constexpr int Leaves = 150;
    std::vector<Proxy*> proxies;
    std::vector<btDbvtVolume> boxes = std::vector<btDbvtVolume>(Leaves);
    std::vector<bool> in = std::vector<bool>(Leaves);

    /// Some leaves leave the grid and some come or jump; if `creeping`, the others move a little.
    void Round(LeafGrid& grid, int round, bool creeping) {
        for (int i = 0; i < Leaves; ++i) {
            if (Noise(i, round, 9) < 0.2) {
                grid.Take(*proxies[i]);
                in[i] = false;
            } else if (!in[i] || Noise(i, round, 8) < 0.5) {
                boxes[i] = BoxAt(i, round, 3);
                grid.Put(*proxies[i], boxes[i]);
                in[i] = true;
            } else if (creeping) {
                // Mostly within its cells.
                const btVector3 by(0.25, 0, -0.25);
                boxes[i] = btDbvtVolume::FromMM(boxes[i].Mins() + by, boxes[i].Maxs() + by);
                grid.Put(*proxies[i], boxes[i]);
            }
        }
    }
};

TEST_F(LeafGridTest, NamesTheOneLeafOfTheLayersThatABoxReachesAsLeavesComeMoveAndGo) {
    Churn churn;
    const auto& [proxies, boxes, in] = churn;
    for (int i = 0; i < Churn::Leaves; ++i) {
        SceneObject& object = SceneObject::Create("Leaf");
        object.SetLayer(i % 3);
        churn.proxies.push_back(&World::ProxyOf(object.AddComponent<BoxCollider>()));
        World::Place(*proxies.back());
    }

    LeafGrid grid;
    int answered = 0, asked = 0;
    for (int round = 0; round < 6; ++round) {
        churn.Round(grid, round, false);
        for (int query = 0; query < 400; ++query) {
            const btDbvtVolume box = BoxAt(1000 + query, round, 2.5);
            const int layers = 1 + static_cast<int>(Noise(query, round, 7) * 7);
            std::vector<Proxy*> reached;
            for (int i = 0; i < Churn::Leaves; ++i) {
                if (in[i] && Intersect(boxes[i], box) && (layers & Layers::Mask(proxies[i]->Layer())))
                    reached.push_back(proxies[i]);
            }
            Proxy* only = proxies[0];
            ++asked;
            if (grid.FindAtMostOne(box, layers, only)) {
                ++answered;
                ASSERT_LE(reached.size(), 1u) << round << " " << query;
                EXPECT_EQ(only, reached.empty() ? nullptr : reached[0]) << round << " " << query;
            } else {
                // Or the box reaches into too many cells to look.
                const btVector3 size = box.Maxs() - box.Mins();
                EXPECT_TRUE(reached.size() > 1 || std::max({size.x(), size.y(), size.z()}) > 12)
                    << round << " " << query;
            }
        }
    }
    EXPECT_GT(answered, asked * 3 / 4);

    constexpr double infinity = std::numeric_limits<double>::infinity();
    Proxy* only = nullptr;
    EXPECT_FALSE(grid.FindAtMostOne(btDbvtVolume::FromMM(btVector3(0, 0, 0), btVector3(infinity, 1, 1)), -1, only));
}

TEST_F(LeafGridTest, VisitsEachLeafThatASmallBoxReachesOnceAsLeavesComeMoveAndGo) {
    Churn churn;
    const auto& [proxies, boxes, in] = churn;
    for (int i = 0; i < Churn::Leaves; ++i) {
        SceneObject& object = SceneObject::Create("Leaf");
        churn.proxies.push_back(&World::ProxyOf(object.AddComponent<BoxCollider>()));
    }

    // Cells of 2 metres, so that most leaves reach into several, and some are too large for cells at all.
    LeafGrid grid(2, 16, &Proxy::solidPlace);
    int answered = 0, asked = 0;
    for (int round = 0; round < 6; ++round) {
        churn.Round(grid, round, true);
        for (int query = 0; query < 400; ++query) {
            const btDbvtVolume box = BoxAt(1000 + query, round, 2.5);
            std::vector<Proxy*> reached, visited;
            for (int i = 0; i < Churn::Leaves; ++i) {
                if (in[i] && Intersect(boxes[i], box)) reached.push_back(proxies[i]);
            }
            ++asked;
            const bool looked = grid.ForEachIn(box, [&](const btDbvtVolume& volume, Proxy& proxy) {
                const auto at = std::ranges::find(proxies, &proxy) - proxies.begin();
                EXPECT_TRUE(volume.Mins() == boxes[at].Mins() && volume.Maxs() == boxes[at].Maxs());
                visited.push_back(&proxy);
            });
            if (looked) {
                ++answered;
                std::ranges::sort(visited);
                std::ranges::sort(reached);
                EXPECT_EQ(visited, reached) << round << " " << query;
            } else {
                EXPECT_TRUE(visited.empty());
                const btVector3 size = box.Maxs() - box.Mins();
                EXPECT_GT(std::max({size.x(), size.y(), size.z()}), 2) << round << " " << query;
            }
        }
    }
    EXPECT_GT(answered, asked / 2);
}

}  // namespace
}  // namespace Testing

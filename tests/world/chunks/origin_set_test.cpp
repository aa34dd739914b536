#include <gtest/gtest.h>

#include <random>

#include "world/chunks/origin_set.h"

namespace Vornhold {
namespace {

// Origins on a small grid, so that runs of taken slots form, meet and wrap around the table's end, and erasing from
// them moves entries back. Every answer is held against the standard set.
TEST(OriginSet, AnswersAsAStandardSetThroughGrowthErasesAndClearing) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-12, 12);
    const auto draw = [&] {
        return CPosition3(coordinate(random) * 10, coordinate(random) * 10, coordinate(random) * 10);
    };

    COriginSet set;
    Position3Set expected;
    for (int step = 0; step < 60000; ++step) {
        const CPosition3 origin = draw();
        // Inserts win at first, so that the table grows several times; then erases win and it empties again.
        const bool inserting = std::uniform_int_distribution<int>(0, 99)(random) < (step < 30000 ? 70 : 30);
        if (inserting) {
            ASSERT_EQ(set.Insert(origin), expected.insert(origin).second) << step;
        } else {
            ASSERT_EQ(set.Erase(origin), expected.erase(origin) == 1) << step;
        }
        ASSERT_EQ(set.Size(), expected.size()) << step;
        if (step % 1000 == 0) {
            for (int probe = 0; probe < 200; ++probe) {
                const CPosition3 other = draw();
                ASSERT_EQ(set.Contains(other), expected.contains(other)) << step;
            }
        }
        if (step == 20000) {
            set.Clear();
            expected.clear();
            ASSERT_FALSE(set.Contains(origin));
        }
    }
}

}  // namespace
}  // namespace Vornhold

#pragma once

#include "engine/physics/physics.h"
#include "fixtures/block_world_rig.h"
#include "support/app_test.h"
#include "tables/layers.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {

/// A test that starts with an empty block world.
class WorldTest : public Testing::AppTest, public Testing::BlockWorldRig {
protected:
    void SetUp() override {
        AppTest::SetUp();
        OpenWorld(*this);
    }

    /// Runs frames until the world has served all its queues.
    void Settle() {
        RunFrames();
        ASSERT_TRUE(RunUntil([&] { return !world->HasPendingWork(); }, 600));
    }

    /// Against what stops a walker.
    static std::optional<Engine::RaycastHit> SolidRay(Engine::Vector3 from, Engine::Vector3 direction, float length) {
        return Engine::Physics::Raycast(from, direction, length, {LayerMasks::Chunk, Engine::Triggers::Ignore});
    }
};

}  // namespace Vornhold

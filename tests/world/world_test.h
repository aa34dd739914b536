#pragma once

#include <algorithm>

#include "engine/physics/physics.h"
#include "fixtures/block_world_rig.h"
#include "support/app_test.h"
#include "tables/layers.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk.h"
#include "world/meshing/chunk_shading.h"

namespace Vornhold {

/// A test that starts with an empty block world.
class WorldTest : public Testing::AppTest, public Testing::BlockWorldRig {
protected:
    void SetUp() override {
        AppTest::SetUp();
        OpenWorld(*this);
    }

    /// Runs frames until the world has served all its queues and no chunk waits to be shaded again. Far from the
    /// player, a chunk waits a few frames before it hides the faces that a change next door has buried or bared.
    void Settle() {
        RunFrames();
        ASSERT_TRUE(RunUntil([&] { return !world->HasPendingWork() && !IsShadingPending(); }, 600));
    }

    bool IsShadingPending() const {
        return std::ranges::any_of(world->currentChunks, [](const auto& entry) {
            return entry.second->object->template Require<CChunkShading>().IsEnabled();
        });
    }

    /// Against what stops a walker.
    static std::optional<Engine::RaycastHit> SolidRay(Engine::Vector3 from, Engine::Vector3 direction, float length) {
        return Engine::Physics::Raycast(from, direction, length, {LayerMasks::Chunk, Engine::Triggers::Ignore});
    }
};

}  // namespace Vornhold

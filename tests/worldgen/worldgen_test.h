/*
 * Joins the app driver and the generated world into one fixture and adds ways to count blocks and
 * take pictures.
 */
#pragma once

#include <map>

#include "fixtures/generated_world.h"
#include "support/app_test.h"
#include "tables/config_debug.h"
#include "world/chunks/chunk.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {

class WorldgenTest : public Testing::AppTest, public Testing::GeneratedWorld {
protected:
    // Base classes are constructed in the order they are listed, so the app exists before the
    // world receives a reference to it.
    WorldgenTest() : GeneratedWorld(static_cast<AppDriver&>(*this)) {}

    static CConfigDebug& Debug() { return CConfigDebug::Instance(); }

    /// How many blocks of each type the loaded chunks hold.
    std::map<EBlockType, int> Census() const {
        // Types without a block get no entry, so tests can compare the whole map.
        std::map<EBlockType, int> counts;
        for (const auto& [key, chunk] : world->currentChunks) {
            for (const SBlockInfo& block : chunk->CreateSaveData().v) ++counts[block.t];
        }
        return counts;
    }

    void Photograph(const std::string& name, Engine::Vector3 from, Engine::Vector3 target) {
        const Engine::Vector3 before = viewer->Position();
        viewer->SetPosition(from);
        viewer->LookAt(target);
        Screenshot("worldgen_" + name);
        // Checks that measure from the viewer would otherwise look around the camera's position.
        viewer->SetPosition(before);
    }
};

}  // namespace Vornhold

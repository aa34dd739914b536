/*
 * Fills gaps in a world record from its bit masks or from the saved chunk files, and hands back
 * new lists without changing the record or the world.
 */
#include "world/chunks/world_fixer.h"

#include "world/chunks/world.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

constexpr int kFirstVersionWithMasks = 6;
constexpr int kRowsInMask = 32;

}  // namespace

std::vector<GeneratorStatus> CWorldFixer::FixGeneratorStatus(const SWorldRecord& record, std::size_t column) const {
    std::vector<GeneratorStatus> statuses;
    if (record.version >= kFirstVersionWithMasks) {
        const CBitField64 mask{record.map2D_chunkBitArray.at(column)};
        for (int row = 0; row < kRowsInMask; ++row) {
            // Bit n belongs to the chunk whose origin lies at y = 10 * n, so bit 3 sets row 3, the
            // chunk at 30.
            if (mask.GetBit(row)) CUtility::SafeSet(statuses, row, GeneratorStatus::Generated);
        }
        return statuses;
    }

    for (const auto& [origin, chunk] : world.GetSavedChunks(record.map2D.at(column) * CWorld::chunkSize)) {
        if (origin.y < 0 || origin.y > world.MaxWorldSizeBlocks().y) continue;
        CUtility::SafeSet(statuses, origin.y / CWorld::chunkSize,
                          chunk.p ? GeneratorStatus::Generated : GeneratorStatus::NeedsToGenerate);
    }
    return statuses;
}

std::vector<CPosition3> CWorldFixer::FixBeds() const {
    std::vector<CPosition3> beds;
    for (const auto& [origin, chunk] : world.GetSavedChunks()) {
        for (std::size_t i = 0; i < chunk.v.size(); ++i) {
            // An object's type stands at its main cell and its other cells are placeholders, so a
            // bed is counted once. The keys are local to the chunk, hence the added origin.
            if (chunk.v[i].t == EBlockType::Bed) beds.push_back(origin + chunk.k.at(i));
        }
    }
    return beds;
}

}  // namespace Vornhold

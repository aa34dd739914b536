#pragma once

#include <vector>

#include "world/chunks/world_records.h"

namespace Vornhold {

class CWorld;

/// Works out what the world records of older versions lack.
class CWorldFixer {
public:
    explicit CWorldFixer(const CWorld& world) : world(world) {}

    /// The statuses of the record's column with that index: from its bit mask, or before version 6 from its files.
    std::vector<GeneratorStatus> FixGeneratorStatus(const SWorldRecord& record, std::size_t column) const;
    /// The beds in all chunk files.
    std::vector<CPosition3> FixBeds() const;

private:
    const CWorld& world;
};

}  // namespace Vornhold

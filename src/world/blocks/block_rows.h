#pragma once

#include <memory>
#include <vector>

#include "world/shapes/block_data_base.h"

namespace Vornhold {

/// One row of the block vocabulary. The shape carries the row's type and category.
struct SBlockRow {
    std::unique_ptr<const CBlockDataBase> shape;
    EDamageType damageType = EDamageType::None;
};

/// All rows, category by category. Random picks depend on their order. Read them through `CConfigBlocks`.
std::vector<SBlockRow> MakeBlockRows();

}  // namespace Vornhold

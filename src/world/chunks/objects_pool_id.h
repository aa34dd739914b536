#pragma once

#include <stdexcept>

#include "framework/core/pool.h"
#include "world/blocks/block_type.h"

namespace Vornhold {

/// Marks an object of the world's pools with the block type that it serves.
class CObjectsPoolId : public KorvoEngine::CPoolIdBase {
public:
    EBlockType poolId = EBlockType::None;

    int GetId() const override { return static_cast<int>(poolId); }

    KorvoEngine::CPoolControllerBase* GetPoolController() override {
        throw std::logic_error("Not implemented: the world's objects are returned through the world");
    }
};

}  // namespace Vornhold

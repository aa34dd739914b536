#pragma once

#include <string>
#include <vector>

#include "world/blocks/block_type.h"
#include "world/blocks/position.h"

namespace Vornhold {

/// One stack in a chest.
struct ChestItem {
    EBlockType type = EBlockType::None;
    int amount = 0;

    /// "Stones [20]"
    std::string ToString() const;
    bool operator==(const ChestItem&) const = default;
};

/// The contents of one placed chest. Showing them is the chest screen's job.
struct CObjectChest {
    Engine::Vector3 position{0.f};  ///< The chest block's cell.
    std::vector<ChestItem> items;   ///< In the order of arrival.

    /// Grows the stack of that type, or appends a new one.
    void AddItem(const ChestItem& stack);
    /// Removes the first stack of the same type, whatever its amount.
    void RemoveItem(ChestItem stack);
    /// The first stack of the type, or null.
    ChestItem* GetItem(EBlockType type);
    ChestItem* GetItemOfType(EBlockType type) { return GetItem(type); }

    std::string ToString() const;
    /// Same position, and every stack of this chest has an equal one in the other.
    bool operator==(const CObjectChest& other) const;
};

}  // namespace Vornhold

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/blocks/direction.h"
#include "world/blocks/position.h"

namespace Vornhold {

/// The footprint of a point of interest, in columns from its origin, both corners included.
struct SPoiPosInfo {
    CPosition2 limitMin;
    CPosition2 limitMax;

    constexpr bool Contains(CPosition2 column) const {
        return column.x >= limitMin.x && column.x <= limitMax.x && column.y >= limitMin.y && column.y <= limitMax.y;
    }

    constexpr bool operator==(const SPoiPosInfo&) const = default;
};

/// The blueprint of a point of interest (docs/blueprints.md).
struct CSerializedPoi {
    static constexpr size_t BLOCK_SIZE = 21;  ///< Bytes of one record.
    static constexpr size_t kFirstBlock = 2;  ///< The records before it are the corners of the footprint.
    static constexpr int kMaxReach = 100;     ///< Cells from the origin, on any axis.

    std::vector<CPosition3> _k;  ///< Cells, from the origin.
    std::vector<SBlockInfo> _v;  ///< Parallel to `_k`.

    SPoiPosInfo Limits() const { return {_k[0].ToPosition2(), _k[1].ToPosition2()}; }

    /// Throws `std::runtime_error` unless there are two corners, and only known blocks within reach.
    static CSerializedPoi Parse(std::string_view bytes);
    /// Reads a resource such as "POIData/Well". One that is missing or damaged is an error in the log.
    static std::optional<CSerializedPoi> Load(const std::string& resourcePath);

    std::string Serialize() const;
    /// Throws `std::system_error` when the file cannot be written.
    void Save(const std::string& path) const;
};

}  // namespace Vornhold

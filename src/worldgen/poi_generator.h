#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "worldgen/serialized_poi.h"

namespace Vornhold {

class CWorld;

/// Stamps the blueprints of points of interest into the world, replacing whatever stands in their cells.
class CPoiGenerator {
public:
    /// Reads every blueprint that the terrain table names.
    explicit CPoiGenerator(CWorld& world);

    /// The blueprint "POIData/" + `name`.
    static std::optional<CSerializedPoi> LoadPoi(std::string_view name);

    /// Places the blueprint and gives its footprint; nothing, and an error in the log, when there is none by that name.
    std::optional<SPoiPosInfo> GeneratePoi(CPosition3 origin, std::string_view name);
    /// The same, but a footprint of a single column also gives nothing: there is no ground to level under it.
    std::optional<SPoiPosInfo> SetPoi(CPosition3 origin, std::string_view name);

private:
    CWorld* world;
    std::map<std::string, std::optional<CSerializedPoi>, std::less<>> poiCache;
};

}  // namespace Vornhold

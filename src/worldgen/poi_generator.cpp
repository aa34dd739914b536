/*
 * Keeps parsed blueprints in a cache by name and copies their blocks into the world, each cell
 * shifted by an origin. The constructor fills the cache, GeneratePoi places blocks from it, and
 * SetPoi filters the footprint that GeneratePoi returns.
 */
#include "worldgen/poi_generator.h"

#include "engine/core/log.h"
#include "world/chunks/world.h"
#include "worldgen/config_terrain.h"

namespace Vornhold {

CPoiGenerator::CPoiGenerator(CWorld& world) : world(&world) {
    for (const std::string_view name : CConfigTerrain::GetAllPoiNames()) poiCache[std::string(name)] = LoadPoi(name);
}

std::optional<CSerializedPoi> CPoiGenerator::LoadPoi(std::string_view name) {
    return CSerializedPoi::Load("POIData/" + std::string(name));
}

std::optional<SPoiPosInfo> CPoiGenerator::GeneratePoi(CPosition3 origin, std::string_view name) {
    // Whoever works on a blueprint wants to see its latest state.
    if (world->gameMode == EGameMode::EditorPoi) poiCache[std::string(name)] = LoadPoi(name);

    // A failed load stays in the cache as an empty optional, so an unknown name and an unreadable
    // blueprint end in the same error.
    const auto cached = poiCache.find(name);
    if (cached == poiCache.end() || !cached->second) {
        Engine::Log::Error("POI not found: {}", name);
        return std::nullopt;
    }
    const CSerializedPoi& poi = *cached->second;
    for (size_t i = CSerializedPoi::kFirstBlock; i < poi._k.size(); ++i) {
        world->CreateBlock(poi._v[i], origin + poi._k[i], ESource::PoiGenerator);
    }
    return poi.Limits();
}

std::optional<SPoiPosInfo> CPoiGenerator::SetPoi(CPosition3 origin, std::string_view name) {
    const auto limits = GeneratePoi(origin, name);
    // The blocks are already placed at this point; equal corners only hold back the footprint.
    return limits && limits->limitMin != limits->limitMax ? limits : std::nullopt;
}

}  // namespace Vornhold

/*
 * Converts blueprints between bytes and the parallel lists of cells and blocks. Load hands a
 * resource to Parse, which checks the records before a caller gets them, and Save writes what
 * Serialize makes of the lists. Parse and Save report failure by throwing, while Load turns a
 * runtime error into a log entry and an empty result.
 */
#include "worldgen/serialized_poi.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "world/blocks/block_bytes.h"

namespace Vornhold {

// Parse and Serialize both use 32-bit coordinates, so a change to the record layout stops the
// build here.
static_assert(CSerializedPoi::BLOCK_SIZE == BlockBytes::kEntrySize<std::int32_t>);

CSerializedPoi CSerializedPoi::Parse(std::string_view bytes) {
    CSerializedPoi poi;
    BlockBytes::ReadAll<std::int32_t>(bytes, poi._k, poi._v);
    if (poi._k.size() < kFirstBlock) throw std::runtime_error("the corners of the footprint are missing");

    const auto inReach = [](int offset) { return offset >= -kMaxReach && offset <= kMaxReach; };
    for (size_t i = 0; i < poi._k.size(); ++i) {
        const CPosition3 cell = poi._k[i];
        const bool isBlock = i >= kFirstBlock;
        // The height of a corner is exempt because Limits() keeps only its column: y = 101 passes
        // for a corner but not for a block.
        if (!inReach(cell.x) || !inReach(cell.z) || (isBlock && !inReach(cell.y))) {
            throw std::runtime_error("a cell is too far from the origin");
        }
        if (isBlock && !BlockBytes::IsValid(poi._v[i])) throw std::runtime_error("a block is unknown");
    }
    return poi;
}

std::optional<CSerializedPoi> CSerializedPoi::Load(const std::string& resourcePath) {
    try {
        const auto bytes = Engine::Resources::ReadFile(resourcePath + ".bytes");
        if (!bytes) throw std::runtime_error("there is no such resource");
        return Parse(*bytes);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("Cannot read the blueprint {}: {}", resourcePath, error.what());
        return std::nullopt;
    }
}

std::string CSerializedPoi::Serialize() const {
    std::string bytes;
    for (size_t i = 0; i < _k.size(); ++i) BlockBytes::Append<std::int32_t>(bytes, _k[i], _v[i]);
    return bytes;
}

void CSerializedPoi::Save(const std::string& path) const {
    if (const auto error = Engine::Files::WriteSafely(path, Serialize())) throw std::system_error(error, path);
}

}  // namespace Vornhold

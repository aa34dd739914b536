/*
 * Decides which biome generator fills a chunk column, by mapping the column to a square cell and
 * looking that cell up. An undecided cell either gets a biome by a weighted draw that respects its
 * neighbours, or stays undecided while the column borrows the biome drawn last. Init has to run
 * first, since it binds the generators, sizes the cells and enters the starting cell in the map.
 */
#include "worldgen/biome_controller.h"

#include "engine/math/random.h"
#include "framework/core/debug.h"
#include "world/chunks/chunk.h"
#include "worldgen/chunk_generator.h"
#include "worldgen/config_terrain.h"

namespace Vornhold {

CChunkGenerator& CBiomeController::Init(CPosition2 startColumn, int cellSizeChunks, EBiomeType startBiome,
                                        float chance) {
    const auto rules = CConfigTerrain::ChunkGeneratorsChances();
    // GetRandomBiomeGenerator indexes these factors by rule row, so there must be one per rule. A
    // factor of 1 leaves the base weight as it is.
    biomeGenMultipliers.assign(rules.size(), 1);
    minimalSizeBiome = cellSizeChunks * CChunk::CHUNK_SIZE;
    chanceToBiotopChange = chance;
    for (const auto& rule : rules) GetGenerator(rule.biome)->Init(*world);

    lastGeneratedBiomeType = GetGenerator(startBiome) ? startBiome : EBiomeType::Field;
    biomeMap = {{CellOf(startColumn), lastGeneratedBiomeType}};
    // The remembered cell was numbered with the previous cell size and belongs to the map just
    // replaced.
    lastDecided = nullptr;
    return *GetGenerator(lastGeneratedBiomeType);
}

CChunkGenerator& CBiomeController::GetRandomGenerator(CPosition2 column) {
    const CPosition2 cell = CellOf(column);
    // The streamer asks for the columns of a square ring by ring, so most lie in the cell asked for just before.
    if (lastDecided && cell == lastDecidedCell) return *lastDecided;
    if (CChunkGenerator* decided = GetGenerator(BiomeOfCell(cell))) {
        lastDecidedCell = cell;
        return *(lastDecided = decided);
    }

    // A failed draw stores nothing, so the next column asked for in this cell draws again.
    if (Engine::Random::Value() <= chanceToBiotopChange) {
        std::vector<EBiomeType> neighbours;
        neighbours.reserve(std::size(CChunkGenerator::nearPositionsOneUnit));
        // The offsets include the cell itself, which is still None here and so forbids no biome.
        for (const CPosition2 offset : CChunkGenerator::nearPositionsOneUnit) {
            neighbours.push_back(BiomeOfCell(cell + offset));
        }
        const CChunkGenerator* chosen =
            CConfigTerrain::GetRandomBiomeGenerator(lastGeneratedBiomeType, neighbours, biomeGenMultipliers);
        if (!chosen) {
            KorvoEngine::CDebug::LogError("Spatne definovane biomy (EBiomeType) - nedostatecny pocet");
            return *GetGenerator(EBiomeType::Field);
        }
        biomeMap[cell] = lastGeneratedBiomeType = chosen->generatorType;
    }
    return *GetGenerator(lastGeneratedBiomeType);
}

CChunkGenerator* CBiomeController::GetGenerator(EBiomeType biome) {
    return CConfigTerrain::GetChunkGenerator(biome);
}

EBiomeType CBiomeController::GetBiomeFromPosition(CPosition2 column) const {
    return BiomeOfCell(CellOf(column));
}

EBiomeType CBiomeController::BiomeOfCell(CPosition2 cell) const {
    const auto found = biomeMap.find(cell);
    return found == biomeMap.end() ? EBiomeType::None : found->second;
}

}  // namespace Vornhold

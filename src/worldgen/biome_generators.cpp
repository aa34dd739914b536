/*
 * Supplies what sets the three biomes apart: the blocks of their ground and the growth drawn at
 * random on top of it. Decorate and GrowTree are handed the cell above a surface block and pass it
 * to helpers, which place everything through PlaceBush, so cells already taken stay as they are.
 * The classes add no state of their own, and each call depends only on its cell, the random draws
 * and the debug settings.
 */
#include "worldgen/biome_generators.h"

#include "engine/math/random.h"
#include "tables/config_debug.h"

namespace Vornhold {
namespace {

using enum EBlockType;

constexpr float kMushroomChance = 0.0025f;  ///< Per column.
constexpr float kSnowChance = 0.0025f;      ///< Per column.

}  // namespace

CFieldChunkGenerator::CFieldChunkGenerator()
    : CBiomeChunkGenerator(EBiomeType::Field,
                           {.stone = Stones, .fill = Ground, .surface = Grass, .buriedTop = Ground}) {}

bool CFieldChunkGenerator::Decorate(CPosition3 cell) {
    // Mushrooms are drawn only after the plant draw fails, so their real rate is 0.94 * 0.0025 =
    // 0.00235 per call.
    if (Chance(kPlantChance)) {
        GenerateRandomPlant(cell);
    } else if (Chance(kMushroomChance)) {
        GenerateMushroom(cell);
    } else {
        return false;
    }
    return true;
}

void CFieldChunkGenerator::GenerateRandomPlant(CPosition3 cell) {
    PlaceBush(WheatStage4, cell);
}

void CFieldChunkGenerator::GenerateMushroom(CPosition3 cell) {
    // Draws 0 and 1 give a brown mushroom and 2 a red one. A higher draw leaves the cell bare, yet
    // Decorate still returns true.
    const int draw = Engine::Random::Range(0, 4);
    if (draw < 3) PlaceBush(draw < 2 ? MushroomBrown : MushroomRed, cell);
}

CDesertChunkGenerator::CDesertChunkGenerator()
    : CBiomeChunkGenerator(EBiomeType::Desert,
                           {.stone = SandStones, .fill = Sand, .surface = Sand, .buriedTop = Sand}) {}

bool CDesertChunkGenerator::Decorate(CPosition3 cell) {
    if (!Chance(kPlantChance)) return false;
    GenerateRandomPlant(cell);
    return true;
}

void CDesertChunkGenerator::GenerateRandomPlant(CPosition3 cell) {
    PlaceBush(Deadbush, cell);
}

void CDesertChunkGenerator::GenerateRandomCactus(CPosition3 cell) {
    if (CConfigDebug::Instance().noGenerateTrees) return;
    PlaceBush(Cactus, cell);
    // The first failed draw ends the growth, so heights of 1, 2 and 3 come up with chances of 1/2,
    // 1/4 and 1/4.
    for (int extra = 1; extra <= 2 && Chance(0.5f); ++extra) PlaceBush(Cactus, cell + CPosition3::up * extra);
}

CTundraChunkGenerator::CTundraChunkGenerator()
    : CBiomeChunkGenerator(EBiomeType::Tundra,
                           {.stone = Stones, .fill = Ground, .surface = SnowGround, .buriedTop = SnowGround}) {}

bool CTundraChunkGenerator::Decorate(CPosition3 cell) {
    if (Chance(kSnowChance)) {
        GenerateSnow(cell);
    } else if (Chance(kPlantChance)) {
        GenerateRandomPlant(cell);
    } else {
        return false;
    }
    return true;
}

void CTundraChunkGenerator::GenerateRandomPlant(CPosition3 cell) {
    PlaceBush(Chance(0.5f) ? TundraPlant : TundraPlant2, cell);
}

void CTundraChunkGenerator::GenerateSnow(CPosition3 cell) {
    constexpr float gapChance = 0.35f;
    for (int dx = 0; dx < 3; ++dx) {
        if (Chance(gapChance)) continue;
        for (int dz = 0; dz < 3; ++dz) {
            if (Chance(gapChance)) continue;
            // Starts one below the cell so that the drift can follow ground that drops by a block.
            // The first failed draw ends the column; with both gap draws, 0.65 * 0.65 * 0.5, or
            // about 21 % of the columns, get as far as the lowest cell.
            for (int dy = -1; dy <= 1 && !Chance(0.5f); ++dy) PlaceBush(Snow, cell + CPosition3(dx, dy, dz));
        }
    }
}

}  // namespace Vornhold

#pragma once

#include "worldgen/biome_chunk_generator.h"

namespace Vornhold {

/// Grass with wheat, mushrooms and trees of every wood.
class CFieldChunkGenerator final : public CBiomeChunkGenerator {
public:
    CFieldChunkGenerator();

private:
    bool Decorate(CPosition3 cell) override;
    void GenerateRandomPlant(CPosition3 cell);
    void GenerateMushroom(CPosition3 cell);
};

/// Sand with dead bushes and cacti.
class CDesertChunkGenerator final : public CBiomeChunkGenerator {
public:
    CDesertChunkGenerator();

private:
    bool Decorate(CPosition3 cell) override;
    void GrowTree(CPosition3 cell) override { GenerateRandomCactus(cell); }
    void GenerateRandomPlant(CPosition3 cell);
    void GenerateRandomCactus(CPosition3 cell);
};

/// Snowy ground with drifts, hardy plants, birches and spruces.
class CTundraChunkGenerator final : public CBiomeChunkGenerator {
public:
    CTundraChunkGenerator();

private:
    bool Decorate(CPosition3 cell) override;
    void GenerateRandomPlant(CPosition3 cell);
    /// A ragged drift over 3 x 3 columns, of which `cell` is the lowest in x and z.
    void GenerateSnow(CPosition3 cell);
};

}  // namespace Vornhold

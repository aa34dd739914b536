// The world's own save record.

#include "engine/core/log.h"
#include "tables/config_game.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/chunks/world_fixer.h"
#include "world/utility.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {
namespace {

// The first version of the record that holds each of these.
constexpr int kVersionWithDoors = 4;
constexpr int kVersionWithChestsAndSeed = 5;
constexpr int kVersionWithLimits = 7;
constexpr int kVersionWithBeds = 9;
constexpr int kVersionWithFlags = 10;
constexpr int kVersionWithStatuses = 11;

constexpr int kFallbackSeed = 512;
// Stands in for the limits of records before version 11, whose own `generatorLimits` are ignored.
constexpr SMinMax<int> kOldGeneratorLimits{5, 64};
constexpr const char* kConvertingText = "Converting old save";

// Must keep the order of `GetChestObjects`: `Load` pairs the two lists by index to build the chest
// map.
std::vector<CPosition3> GetChestsPositions(const std::vector<CSerializedChest>& saved) {
    std::vector<CPosition3> cells;
    cells.reserve(saved.size());
    for (const CSerializedChest& chest : saved) cells.emplace_back(chest.position);
    return cells;
}

// Each chest is copied into an object of its own, so later changes in the world do not reach the
// record.
std::vector<std::shared_ptr<CObjectChest>> GetChestObjects(const std::vector<CSerializedChest>& saved) {
    std::vector<std::shared_ptr<CObjectChest>> chests;
    chests.reserve(saved.size());
    for (const CSerializedChest& chest : saved) chests.push_back(std::make_shared<CObjectChest>(chest));
    return chests;
}

}  // namespace

void CWorld::SetName(std::string name, EGameMode mode, ETexturePack pack) {
    worldName = std::move(name);
    gameMode = mode;
    texturePack = pack;
}

// The size check comes first, so an unsupported record throws before the world is changed; a size
// of 0 passes as not stated. `version` has to be set before the sections below, since each uses it
// to decide whether the record holds its data or a substitute is needed.
void CWorld::Load(std::string name, const SWorldRecord& record) {
    if (record.chunkSize != 0 && record.chunkSize != chunkSize) {
        throw std::invalid_argument(fmt::format("Chunks of {} blocks are not supported", record.chunkSize));
    }

    SetName(std::move(name), record.gameMode, record.texturePack);
    version = record.version;
    chunkVersion = record.chunk_version;
    editorMapSize = record.mapSize;
    if (version >= kVersionWithLimits && record.maxWorldSize.y > 0) {
        minWorldSizeChunks = record.minWorldSize;
        maxWorldSizeChunks = record.maxWorldSize;
    }

    const bool hasStatuses = version >= kVersionWithStatuses;
    generatorLimits = hasStatuses ? record.generatorLimits : kOldGeneratorLimits;
    if (!hasStatuses) Host().SetLoadingText(kConvertingText);
    allChunks2D.clear();
    for (std::size_t i = 0; i < record.map2D.size(); ++i) {
        // `at` makes a record with fewer status lists than columns throw instead of reading past
        // the end. Older records hold no such lists, so the statuses are worked out from the
        // record and the column's index.
        allChunks2D[record.map2D[i]] =
            hasStatuses ? record.map2D_statuses.at(i) : CWorldFixer(*this).FixGeneratorStatus(record, i);
    }

    doorStateMap.clear();
    if (version >= kVersionWithDoors) doorStateMap = CUtility::CreateDictionary(record.doors_k, record.doors_v);

    chestMap.clear();
    // Below version 5 the chest map stays empty and the generator keeps the seed it has. From
    // version 5 on, a stored seed of 0 is replaced by the fallback.
    if (version >= kVersionWithChestsAndSeed) {
        chestMap = CUtility::CreateDictionary(GetChestsPositions(record.serializedChests),
                                              GetChestObjects(record.serializedChests));
        SetSeed(record.seed == 0 ? kFallbackSeed : record.seed);
    }

    if (version >= kVersionWithBeds) {
        bedPositions = record.bedPositions;
    } else {
        // The beds of older saves arrive only when the routine resumes, so `bedPositions` is not
        // yet filled from the save when `Load` returns.
        Host().SetLoadingText(kConvertingText);
        StartRoutine(FixBedsNextFrame());
    }
    if (version >= kVersionWithFlags) flagPositions = record.flagPositions;

    // `ChunkFolder` derives the compression from `chunkVersion`, so this test has to come after
    // that field is set.
    if (ChunkFolder().compression == CompressionMethod::Gzip) {
        Engine::Log::Error("Save používa starý formát kompresie GZIP, ktorý v budúcnosti nebude podporovaný!");
    }
}

/// Reading every chunk file takes a while, so the loading screen gets a frame to show its text first.
Engine::Routine CWorld::FixBedsNextFrame() {
    co_await Engine::NextFrame();
    bedPositions = CWorldFixer(*this).FixBeds();
}

// `version` is left at its default, the current one, so an old save that was loaded is written
// back in the new form. That is why the statuses are always written and the older bit array stays
// empty.
SWorldRecord CWorld::Save() const {
    SWorldRecord record;
    record.chunk_version = chunkVersion;
    record.gameMode = gameMode;
    record.texturePack = texturePack;
    record.seed = Seed();
    record.chunkSize = chunkSize;
    record.minWorldSize = minWorldSizeChunks;
    record.maxWorldSize = maxWorldSizeChunks;
    record.mapSize = editorMapSize;
    record.generatorLimits = generatorLimits;
    record.bedPositions = bedPositions;
    record.flagPositions = flagPositions;

    // Column and statuses are pushed in the same pass, because `Load` matches the two lists by
    // index. The doors below depend on the same pairing.
    for (const auto& [column, statuses] : allChunks2D) {
        record.map2D.push_back(column);
        record.map2D_statuses.push_back(statuses);
    }
    for (const auto& [cell, isOpen] : doorStateMap) {
        record.doors_k.push_back(cell);
        record.doors_v.push_back(isOpen);
    }
    // The map key is not stored. `Load` rebuilds it from the chest's own position, so the two must
    // agree or the chest comes back under another cell.
    for (const auto& [cell, chest] : chestMap) record.serializedChests.push_back(*chest);
    return record;
}

// The world keeps no copy of the seed; it lives in the current chunk generator. The recycler must
// therefore exist before `Load` or `Save` is called.
int CWorld::Seed() const {
    return chunkRecycler->ActualChunkGenerator().Seed();
}

void CWorld::SetSeed(int seed) {
    chunkRecycler->ActualChunkGenerator().SetSeed(seed);
}

// Built anew on each call from the current fields, so a change of name, mode or chunk version
// affects the next access. A map loaded through `StartGenerate(true)` is not treated as a save,
// whatever the game mode.
SChunkFolder CWorld::ChunkFolder() const {
    return {.worldName = worldName,
            .isSave = gameMode != EGameMode::EditorMap && !editorLoadMap,
            .binary = CConfigGame::SupportBinnarySave(chunkVersion),
            .compression = CConfigGame::GetCompressionMethod(chunkVersion)};
}

// A world without a store gives an empty result, the same as a folder without files.
Position3Map<SChunkRecord> CWorld::GetSavedChunks(std::optional<CPosition2> column) const {
    return store ? store->GetSavedChunks(ChunkFolder(), column) : Position3Map<SChunkRecord>();
}

void CWorld::SetGeneratorInfo(CPosition3 mapSize, EBlockType insideBlock, EBlockType topBlock) {
    editorMapSize = mapSize;
    editorInsideBlock = insideBlock;
    editorTopBlock = topBlock;
    worldName.clear();
}

void CWorld::StartGenerate(bool loadMap) {
    editorCanGenerateMap = true;
    editorLoadMap = loadMap;
}

}  // namespace Vornhold

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "world/chunks/world_records.h"

namespace Vornhold {

/// Where a world's chunk files are, and in which form.
struct SChunkFolder {
    std::string worldName;
    bool isSave = true;  ///< A played world; false for an editor map.
    bool binary = true;
    CompressionMethod compression = CompressionMethod::ZL4;
};

/// A chunk file held nonsense. The store has logged it and moved it aside, so the chunk has to be generated anew.
class CDamagedChunkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The chunk files of the save store, as the world needs them.
class IChunkStore {
public:
    virtual ~IChunkStore() = default;

    /// The checked record of the chunk at `origin`, or nothing when it has no file. Throws `CDamagedChunkError` for a
    /// damaged file; after any other error the file is still there and the read may be tried again.
    virtual std::optional<SChunkRecord> LoadChunkFromDisk(CPosition3 origin, const SChunkFolder& folder) = 0;

    /// Writes the record, on the worker when `async`, and then calls `done` on the writing thread with the outcome.
    virtual void SaveChunk(CPosition3 origin, SChunkRecord record, const SChunkFolder& folder, bool async,
                           std::function<void(bool written)> done) = 0;

    /// Every chunk file of the folder by origin, or only those of one column, given in blocks.
    virtual Position3Map<SChunkRecord> GetSavedChunks(const SChunkFolder& folder, std::optional<CPosition2> column) = 0;
};

/// What the block world needs from the game around it. As it stands, this is the host of a world with nobody in it.
class IWorldHost {
public:
    virtual ~IWorldHost() = default;

    /// Plays the sound of a hit block on the player's audio handle: once, and not as a 2D sound.
    virtual void PlayBlockSound(EPlayerSound /*sound*/) {}
    /// The cell that the hand aims at; a torch being placed leans toward it.
    virtual std::optional<CPosition3> AimedBlockPos() { return std::nullopt; }
    virtual void AddTooltip(const std::string& /*text*/, float /*seconds*/) {}
    virtual void SetLoadingText(const std::string& /*text*/) {}

    /// The chunk at `origin` has its first mesh and colliders, so creatures can stand on it.
    virtual void OnChunkLoaded(CPosition3 /*origin*/) {}
    /// The chunk at `origin` is about to leave the world.
    virtual void RemoveNpcsAtChunk(CPosition3 /*origin*/) {}
    /// Generation offers the top block of a column to the creature population; true when a creature was made.
    virtual bool GenerateRandomNpcOnBlock(int /*x*/, int /*y*/, int /*z*/) { return false; }
};

}  // namespace Vornhold

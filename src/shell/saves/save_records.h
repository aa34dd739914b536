#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "shell/saves/json_serializable_base.h"
#include "tables/items.h"
#include "tables/npc_types.h"
#include "world/chunks/world_records.h"

namespace Vornhold {

// The three JSON records of a saved world. Field names are the keys in the files. `Parse` and `Load` give only records
// whose values have been checked, and throw `CMalformedRecordError` otherwise. What moves or grows in play, they take
// in narrower bounds than `Serialize` writes, so that no session of play on a loaded record outgrows what a save takes.

/// The stored part of one of the day clock's planned actions.
struct CSerializedDayAction {
    float ActionTimeTotalSeconds = 0.f;
    float NextTimeSeconds = 0.f;
    int Actiontype = 0;  ///< A `CGameController::EDayAction`.

    bool operator==(const CSerializedDayAction&) const = default;
};

/// The file "world": what `CWorld::Save` gives, and the day clock.
struct CSerializedWorld : JsonSerializableBase, SWorldRecord {
    float seconds = 0.f;  ///< Game seconds into the day cycle.
    bool isDay = false;
    int dayCount = 0;
    std::vector<CSerializedDayAction> plannedActions;  ///< Empty when read from a version below 12.

    CSerializedWorld() = default;
    explicit CSerializedWorld(SWorldRecord world) : SWorldRecord(std::move(world)) {}

    /// Always in the current version, whichever the record was read from.
    std::string Serialize() const override;
    static CSerializedWorld Parse(std::string_view text);
    static CSerializedWorld Load(const std::string& path);

    bool operator==(const CSerializedWorld&) const = default;
};

/// The file "player".
struct CSerializedPlayer : JsonSerializableBase {
    static constexpr int kBottomBarSlots = 7;

    Engine::Vector3 position{0.f};                          ///< Stored as x, y, z.
    Engine::Quaternion rotation{1.f, 0.f, 0.f, 0.f};        ///< Of the body; stored as rx, ry, rz, rw.
    Engine::Quaternion cameraRotation{1.f, 0.f, 0.f, 0.f};  ///< Stored as crx, cry, crz, crw.
    std::int16_t health = 0;
    std::int16_t food = 0;
    std::int16_t armor = 0;
    std::vector<EBlockType> inventoryItemsKeys;        ///< No type stands twice.
    std::vector<SInventoryItem> inventoryItemsValues;  ///< Parallel to `inventoryItemsKeys`.
    std::array<EBlockType, kBottomBarSlots> bottomBarItems{};
    int bottomBarItemSelected = 0;

    std::string Serialize() const override;
    static CSerializedPlayer Parse(std::string_view text);
    static CSerializedPlayer Load(const std::string& path);

    bool operator==(const CSerializedPlayer&) const = default;
};

/// One creature.
struct CSerializedNPC {
    ENpcType type = ENpcType::None;
    std::int16_t health = 0;
    std::int16_t armor = 0;
    EMovingState state = EMovingState::None;
    Engine::Vector3 position{0.f};                    ///< Stored as x, y, z.
    Engine::Quaternion rotation{1.f, 0.f, 0.f, 0.f};  ///< Stored as rx, ry, rz, rw.
    Engine::Vector3 velocity{0.f};                    ///< Stored as vx, vy, vz.
    bool climb = false;

    bool operator==(const CSerializedNPC&) const = default;
};

/// The file "NPC".
struct SerializedNPCs : JsonSerializableBase {
    std::vector<CSerializedNPC> npcs;

    std::string Serialize() const override;
    static SerializedNPCs Parse(std::string_view text);
    static SerializedNPCs Load(const std::string& path);

    bool operator==(const SerializedNPCs&) const = default;
};

/// Everything of a game in progress but its chunks.
struct SGameRecords {
    CSerializedWorld world;
    CSerializedPlayer player;
    SerializedNPCs npcs;
};

}  // namespace Vornhold

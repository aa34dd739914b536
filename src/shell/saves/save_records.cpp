/*
 * Turns the records of the world, the player and the creatures into JSON text and back, and checks
 * them against bounds. The `Fields` overloads name the keys for both directions. `ParseWorld`,
 * `ParsePlayer` and `ParseNpcs` read the text and throw `CMalformedRecordError` at the first
 * broken rule. Loading applies the narrower `kLoaded` limits; saving parses its own output under
 * the wider `kWritten` limits and returns the text only if that succeeds.
 */
#include "shell/saves/save_records.h"

#include <algorithm>
#include <set>

#include "shell/saves/json_fields.h"
#include "world/chunks/chunk.h"

namespace Vornhold {
namespace SaveJson {

// One column's statuses. The file wraps each inner list in an object, so two columns read as
// [{"s":[0,1]},{"s":[2]}] and not as a list of lists.
struct CSerializedList {
    std::vector<GeneratorStatus> s;
};

// The file keeps the chests one level deeper than the record does, under a second key inside
// "serializedChests".
struct CSerializedChests {
    std::vector<CSerializedChest> chests;
};

/// A field that the file holds in another shape than the record.
template <class Value, class ToStored, class FromStored>
void Reshaped(auto& field, const char* key, Value& value, ToStored toStored, [[maybe_unused]] FromStored fromStored) {
    // In reading, this converts a still empty record, merely to get a variable of the stored type;
    // `field` then replaces its content.
    auto stored = toStored(value);
    field(key, stored);
    // The writer passes const records, so this step drops out when saving and the record is left
    // alone.
    if constexpr (!std::is_const_v<Value>) value = fromStored(stored);
}

void Fields(auto& field, Is<CPosition2> auto& position) {
    field("x", position.x);
    field("y", position.y);
}

void Fields(auto& field, Is<CSerializedList> auto& list) {
    field("s", list.s);
}

void Fields(auto& field, Is<ChestItem> auto& item) {
    field("type", item.type);
    field("amount", item.amount);
}

void RotationFields(auto& field, auto& rotation) {
    field("rx", rotation.x);
    field("ry", rotation.y);
    field("rz", rotation.z);
    field("rw", rotation.w);
}

// The position is written as x, y and z beside the items, not as an object of its own.
void Fields(auto& field, Is<CSerializedChest> auto& chest) {
    field("items", chest.items);
    PositionFields(field, chest.position);
}

void Fields(auto& field, Is<CSerializedChests> auto& list) {
    field("chests", list.chests);
}

void Fields(auto& field, Is<CSerializedDayAction> auto& action) {
    field("ActionTimeTotalSeconds", action.ActionTimeTotalSeconds);
    field("NextTimeSeconds", action.NextTimeSeconds);
    field("Actiontype", action.Actiontype);
}

std::vector<CSerializedList> WrapStatuses(const std::vector<std::vector<GeneratorStatus>>& columns) {
    std::vector<CSerializedList> lists;
    lists.reserve(columns.size());
    for (const auto& column : columns) lists.push_back({column});
    return lists;
}

std::vector<std::vector<GeneratorStatus>> UnwrapStatuses(const std::vector<CSerializedList>& lists) {
    std::vector<std::vector<GeneratorStatus>> columns;
    columns.reserve(lists.size());
    for (const CSerializedList& list : lists) columns.push_back(list.s);
    return columns;
}

// The strings are the file format. Changing one makes older files read as zero or empty for that
// field without an error, because the reader accepts missing keys.
void Fields(auto& field, Is<CSerializedWorld> auto& world) {
    field("version", world.version);
    field("chunk_version", world.chunk_version);
    field("map2D", world.map2D);
    field("map2D_chunkBitArray", world.map2D_chunkBitArray);
    Reshaped(field, "map2D_statuses", world.map2D_statuses, WrapStatuses, UnwrapStatuses);
    field("gameMode", world.gameMode);
    field("texturePack", world.texturePack);
    field("seed", world.seed);
    field("chunkSize", world.chunkSize);
    field("minWorldSize", world.minWorldSize);
    field("maxWorldSize", world.maxWorldSize);
    field("mapSize", world.mapSize);
    field("doors_k", world.doors_k);
    field("doors_v", world.doors_v);
    field("seconds", world.seconds);
    Reshaped(
        field, "serializedChests", world.serializedChests, [](const auto& chests) { return CSerializedChests{chests}; },
        [](const CSerializedChests& stored) { return stored.chests; });
    field("bedPositions", world.bedPositions);
    field("flagPositions", world.flagPositions);
    field("isDay", world.isDay);
    field("dayCount", world.dayCount);
    field("plannedActions", world.plannedActions);
}

void Fields(auto& field, Is<SInventoryItem> auto& item) {
    field("inBottomBar", item.inBottomBar);
    field("isEquipped", item.isEquipped);
    field("amount", item.amount);
}

using BottomBar = decltype(CSerializedPlayer::bottomBarItems);

BottomBar ToBottomBar(const std::vector<EBlockType>& items) {
    BottomBar bar{};
    // No items at all is accepted, as a missing key reads as an empty list, and leaves each slot
    // at its zero value. Any other count has to match exactly: a longer list would be copied past
    // the end of `bar`.
    Require(items.empty() || items.size() == bar.size(), "the bottom bar has the wrong number of slots");
    std::ranges::copy(items, bar.begin());
    return bar;
}

void Fields(auto& field, Is<CSerializedPlayer> auto& player) {
    PositionFields(field, player.position);
    RotationFields(field, player.rotation);
    // The extra "c" keeps the camera's rotation apart from the body's, as both lie in the same
    // flat object.
    field("crx", player.cameraRotation.x);
    field("cry", player.cameraRotation.y);
    field("crz", player.cameraRotation.z);
    field("crw", player.cameraRotation.w);
    field("health", player.health);
    field("food", player.food);
    field("armor", player.armor);
    field("inventoryItemsKeys", player.inventoryItemsKeys);
    field("inventoryItemsValues", player.inventoryItemsValues);
    Reshaped(
        field, "bottomBarItems", player.bottomBarItems,
        [](const BottomBar& bar) { return std::vector(bar.begin(), bar.end()); }, ToBottomBar);
    field("bottomBarItemSelected", player.bottomBarItemSelected);
}

void Fields(auto& field, Is<CSerializedNPC> auto& npc) {
    field("type", npc.type);
    field("health", npc.health);
    field("armor", npc.armor);
    field("state", npc.state);
    PositionFields(field, npc.position);
    RotationFields(field, npc.rotation);
    field("vx", npc.velocity.x);
    field("vy", npc.velocity.y);
    field("vz", npc.velocity.z);
    field("climb", npc.climb);
}

void Fields(auto& field, Is<SerializedNPCs> auto& list) {
    field("npcs", list.npcs);
}

}  // namespace SaveJson

namespace {

using SaveJson::Require;

// The bounds lie far beyond anything that play reaches. They keep the arithmetic on loaded values from overflowing and
// the loops over them short.
constexpr size_t kMaxFileSize = 64 << 20;
// A float still holds each whole number of this size exactly, which it does up to 16,777,216.
constexpr int kMaxCoordinate = 10'000'000;  ///< Blocks.
constexpr int kMaxChunkIndex = 100'000;
constexpr int kMaxChunkRows = 1'000;
constexpr int kMaxMapSize = 10'000;  ///< Blocks.
// Two amounts at this bound add up to 2,000,000,000, which still fits a 32-bit int with its
// highest value of 2,147,483,647.
constexpr int kMaxCount = 1'000'000'000;
constexpr float kMaxSeconds = 1e8f;
constexpr float kGameSecondsPerDay = 86400.f;

/// The bounds of what moves or grows in play.
struct SLimits {
    float coordinate;    ///< Of the player and the creatures, in blocks.
    float step;          ///< Of a creature's velocity, in metres per physics step.
    int count;           ///< Amounts of items.
    int days;            ///< The day count.
    float totalSeconds;  ///< Of the day actions, on the game clock since the first day.
};

/// What a save writes.
constexpr SLimits kWritten{kMaxCoordinate, kMaxCoordinate, kMaxCount, kMaxCount, kGameSecondsPerDay* kMaxCount};

/// What a world may start from. A session of play then stays within `kWritten` however long it lasts, so that every
/// save of it succeeds: nothing moving starts beyond the farthest limits that a world can have, creatures move no
/// faster than a hundred metres a step, and the day count and the amounts have room to grow. Up to this day count the
/// clock's seconds are still fine enough for the day actions to keep their periods.
constexpr SLimits kLoaded{kMaxChunkIndex * 10, 100, kMaxCount / 10, 100'000, kGameSecondsPerDay * 100'002};

// Both comparisons are false for a NaN, so it counts as out of range. Enumerations are compared by
// their numbers, so a range of them follows the order of declaration.
template <class T>
bool InRange(T value, T lowest, T highest) {
    return lowest <= value && value <= highest;
}

// Compares with the negated limit instead of taking an absolute value, which would overflow for
// the lowest int.
template <class T>
bool Within(T value, T limit) {
    return InRange(value, -limit, limit);
}

bool Within(CPosition3 cell, int limit) {
    return Within(cell.x, limit) && Within(cell.y, limit) && Within(cell.z, limit);
}

void CheckPoint(const Engine::Vector3& point, float limit) {
    for (int axis = 0; axis < 3; ++axis) {
        Require(Within(point[axis], limit), "a position or velocity is out of range");
    }
}

void CheckRotation(const Engine::Quaternion& rotation) {
    // The parts of a unit quaternion lie within 1, so 2 leaves room for rounding. The length is
    // not checked, and four zeros pass.
    for (int part = 0; part < 4; ++part) Require(Within(rotation[part], 2.f), "a rotation is out of range");
}

void CheckCells(const std::vector<CPosition3>& cells) {
    for (const CPosition3 cell : cells) Require(Within(cell, kMaxCoordinate), "a block position is out of range");
}

void CheckDistinct(const std::vector<CPosition3>& cells) {
    // The set drops repeated cells, so it comes out smaller than the list exactly when a cell
    // occurs twice.
    Require(Position3Set(cells.begin(), cells.end()).size() == cells.size(), "two doors or chests share a cell");
}

void CheckItem(EBlockType type, int amount, const SLimits& limits) {
    // The reader casts any number that fits the underlying type to the enumeration, so an unknown
    // type has to be caught here.
    Require(IsDefined(type), "an item type is unknown");
    Require(Within(amount, limits.count), "an amount is out of range");
}

void CheckSettings(const CSerializedWorld& world) {
    Require(InRange(world.gameMode, EGameMode::SurvivalMode, EGameMode::None), "the game mode is unknown");
    // Compared in two parts because `None` is accepted besides the packs up to `Savanna`.
    Require(world.texturePack <= ETexturePack::Savanna || world.texturePack == ETexturePack::None,
            "the texture pack is unknown");
    // A file without this key gives 0, which is accepted; any other size than the current one is
    // refused.
    Require(world.chunkSize == 0 || world.chunkSize == CChunk::CHUNK_SIZE, "the chunk size is not supported");
    Require(Within(world.mapSize, kMaxMapSize), "the map size is out of range");

    const CPosition3 min = world.minWorldSize;
    const CPosition3 max = world.maxWorldSize;
    Require(Within(min, kMaxChunkIndex) && Within(max, kMaxChunkIndex) && max.y < kMaxChunkRows,
            "the world limits are out of range");
    // A top of 0 or less skips the comparison of the corners, so a file without limits, which
    // reads as all zeros, passes. With max.y at 5, min.y has to lie from 0 to 5.
    Require(max.y <= 0 || (min.x <= max.x && InRange(min.y, 0, max.y) && min.z <= max.z),
            "the world limits enclose nothing");
}

void CheckColumns(const CSerializedWorld& world) {
    const size_t count = world.map2D.size();
    // What has to run parallel to `map2D` depends on the version: statuses from 11 on, masks from
    // 6 to 10, and neither before that.
    if (world.version > 10) {
        Require(world.map2D_statuses.size() == count, "the columns and their statuses differ in number");
    } else if (world.version > 5) {
        Require(world.map2D_chunkBitArray.size() == count, "the columns and their masks differ in number");
    }
    for (const CPosition2 column : world.map2D) {
        // Columns may lie up to 200,000 from the origin on either axis, twice as far as the world
        // limits may.
        Require(Within(column.ToPosition3(), 2 * kMaxChunkIndex), "a column is out of range");
    }
    for (const auto& statuses : world.map2D_statuses) {
        Require(statuses.size() <= kMaxChunkRows, "a column is too high");
        for (const GeneratorStatus status : statuses) {
            Require(status <= GeneratorStatus::NeedsToGenerate, "a chunk status is unknown");
        }
    }
}

void CheckRegistries(const CSerializedWorld& world, const SLimits& limits) {
    // The two lists are one map, with the key and the value of a door at the same index, so a
    // difference in length would leave a door without its partner.
    Require(world.doors_k.size() == world.doors_v.size(), "Key count not equal to value count");
    CheckCells(world.doors_k);
    CheckDistinct(world.doors_k);
    CheckCells(world.bedPositions);
    CheckCells(world.flagPositions);

    std::vector<CPosition3> chestCells;
    for (const CObjectChest& chest : world.serializedChests) {
        // Has to come before the conversion to a cell below, since a float too large for an int
        // has no defined result there.
        CheckPoint(chest.position, kMaxCoordinate);
        // Chests are compared by cell, so two different points inside one cell count as a
        // collision.
        chestCells.emplace_back(chest.position);
        for (const ChestItem& item : chest.items) CheckItem(item.type, item.amount, limits);
    }
    CheckDistinct(chestCells);
}

void CheckClock(const CSerializedWorld& world, const SLimits& limits) {
    Require(Within(world.seconds, kMaxSeconds) && Within(world.dayCount, limits.days), "the time is out of range");
    for (const CSerializedDayAction& action : world.plannedActions) {
        // For a loaded world the total may reach 100,002 days, or 8,640,172,800 seconds, two days
        // more than the highest day count allowed.
        Require(Within(action.ActionTimeTotalSeconds, limits.totalSeconds) &&
                    InRange(action.NextTimeSeconds, 0.f, kMaxSeconds),
                "the time of a day action is out of range");
        // It would run in every frame, and its time would never move.
        Require(action.NextTimeSeconds > 0, "a day action has no period");
    }
}

CSerializedWorld ParseWorld(std::string_view text, const SLimits& limits) {
    auto world = SaveJson::LoadFromJson<CSerializedWorld>(text);
    // Actions in files older than version 12 are dropped before the checks, so a bad time among
    // them cannot make the world unreadable.
    if (world.version < 12) world.plannedActions.clear();
    CheckSettings(world);
    CheckColumns(world);
    CheckRegistries(world, limits);
    CheckClock(world, limits);
    return world;
}

CSerializedPlayer ParsePlayer(std::string_view text, const SLimits& limits) {
    auto player = SaveJson::LoadFromJson<CSerializedPlayer>(text);
    CheckPoint(player.position, limits.coordinate);
    CheckRotation(player.rotation);
    CheckRotation(player.cameraRotation);

    const auto& keys = player.inventoryItemsKeys;
    Require(keys.size() == player.inventoryItemsValues.size(), "Key count not equal to value count");
    // Values belong to keys by index, so a repeated type would give two entries for the same item.
    Require(std::set(keys.begin(), keys.end()).size() == keys.size(), "an item type stands twice in the inventory");
    for (size_t i = 0; i < keys.size(); ++i) CheckItem(keys[i], player.inventoryItemsValues[i].amount, limits);
    // Bar slots hold no amount; the 0 always passes, and only the type is tested.
    for (const EBlockType type : player.bottomBarItems) CheckItem(type, 0, limits);
    Require(InRange(player.bottomBarItemSelected, 0, CSerializedPlayer::kBottomBarSlots - 1),
            "the selected slot does not exist");
    return player;
}

SerializedNPCs ParseNpcs(std::string_view text, const SLimits& limits) {
    auto list = SaveJson::LoadFromJson<SerializedNPCs>(text);
    for (const CSerializedNPC& npc : list.npcs) {
        // Covers each number from the first to the last enumerator named here, so a creature type
        // added after `Camel` is refused until this bound moves.
        Require(InRange(npc.type, ENpcType::None, ENpcType::Camel), "a creature's type is unknown");
        Require(InRange(npc.state, EMovingState::None, EMovingState::Following), "a creature's state is unknown");
        CheckPoint(npc.position, limits.coordinate);
        CheckRotation(npc.rotation);
        // Velocity has a limit of its own: 100 for a loaded creature, against 1,000,000 for its
        // position.
        CheckPoint(npc.velocity, limits.step);
    }
    return list;
}

/// One value that the reader refuses would lock the player out of the world, so the previous file is the better one.
template <class Record>
std::string ReadableText(const Record& record, Record (*parse)(std::string_view, const SLimits&)) {
    std::string text = SaveJson::SaveToJson(record);
    // Called only for its exceptions; the parsed record is thrown away. If a check fails, no text
    // is returned and the caller has nothing to write.
    parse(text, kWritten);
    return text;
}

}  // namespace

std::string CSerializedWorld::Serialize() const {
    // Works on a copy because the method is const and the version must change. `CheckColumns` goes
    // by that version when the text is parsed again.
    CSerializedWorld current = *this;
    current.version = kCurrentVersion;
    // Clears the old masks, so the text carries the chunks' state in `map2D_statuses` alone.
    current.map2D_chunkBitArray.clear();
    return ReadableText(current, ParseWorld);
}

CSerializedWorld CSerializedWorld::Parse(std::string_view text) {
    return ParseWorld(text, kLoaded);
}

CSerializedWorld CSerializedWorld::Load(const std::string& path) {
    // The limit is 64 << 20, or 67,108,864 bytes. It is applied before the parser sees any text,
    // which bounds the lists inside as well.
    return Parse(ReadFile(path, kMaxFileSize));
}

std::string CSerializedPlayer::Serialize() const {
    return ReadableText(*this, ParsePlayer);
}

CSerializedPlayer CSerializedPlayer::Parse(std::string_view text) {
    return ParsePlayer(text, kLoaded);
}

CSerializedPlayer CSerializedPlayer::Load(const std::string& path) {
    return Parse(ReadFile(path, kMaxFileSize));
}

std::string SerializedNPCs::Serialize() const {
    // The whole list stands or falls together: one creature with a value out of range makes this
    // throw, and none of them is written.
    return ReadableText(*this, ParseNpcs);
}

SerializedNPCs SerializedNPCs::Parse(std::string_view text) {
    return ParseNpcs(text, kLoaded);
}

SerializedNPCs SerializedNPCs::Load(const std::string& path) {
    // A file that cannot be read throws a system error, while content that breaks a rule throws
    // `CMalformedRecordError`, so a caller can tell the two apart.
    return Parse(ReadFile(path, kMaxFileSize));
}

}  // namespace Vornhold

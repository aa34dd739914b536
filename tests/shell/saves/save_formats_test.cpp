/*
 * Pins down the formats in which worlds, players, creatures and chunks are saved. Fixed texts and
 * byte strings are parsed and written again, and must come back exactly. Tables of broken variants
 * must raise CMalformedRecordError, and thousands of random mutants must either do the same or
 * give a record that survives another round trip. The sample constants at the top serve all of
 * these tests, so a change to one of them reaches far.
 */
#include <gmock/gmock.h>

#include "shell/saves/lz4_stream.h"
#include "shell/saves/save_records.h"
#include "shell/saves/serialized_chunk.h"
#include "support/mutate.h"

namespace Vornhold {
namespace {

using namespace testing;
using namespace std::string_literals;
using Method = CompressionMethod;

// The keys stand in the order in which Serialize writes them and without spaces, because the round
// trip compares the whole text. Floats keep a decimal point, as in 2400.0, and integers have none.
// The refusal tests replace pieces of this text by their exact wording.
const std::string worldText =
    R"({"version":12,"chunk_version":3,"map2D":[{"x":-1,"y":2}],"map2D_chunkBitArray":[],)"
    R"("map2D_statuses":[{"s":[1,0,2]}],"gameMode":1,"texturePack":2,"seed":77,"chunkSize":10,)"
    R"("minWorldSize":{"x":-1000,"y":0,"z":-1000},"maxWorldSize":{"x":999,"y":31,"z":999},)"
    R"("mapSize":{"x":30,"y":1,"z":30},"doors_k":[{"x":1,"y":2,"z":3}],"doors_v":[true],"seconds":21600.1,)"
    R"("serializedChests":{"chests":[{"items":[{"type":52,"amount":9}],"x":4.0,"y":5.0,"z":-6.0}]},)"
    R"("bedPositions":[{"x":7,"y":8,"z":9}],"flagPositions":[],"isDay":true,"dayCount":4,)"
    R"("plannedActions":[{"ActionTimeTotalSeconds":2400.0,"NextTimeSeconds":600.5,"Actiontype":2}]})";

// The item keys and values are parallel lists: item 52 has the first value, with an amount of 100,
// and item 99 the second. The bottom bar has seven places.
const std::string playerText =
    R"({"x":1.5,"y":33.1,"z":-2.25,"rx":0.1,"ry":0.2,"rz":0.3,"rw":0.9,"crx":0.4,"cry":0.5,"crz":0.6,"crw":0.7,)"
    R"("health":80,"food":55,"armor":15,"inventoryItemsKeys":[52,99],"inventoryItemsValues":[)"
    R"({"inBottomBar":true,"isEquipped":false,"amount":100},{"inBottomBar":false,"isEquipped":true,"amount":1}],)"
    R"("bottomBarItems":[0,52,0,0,0,0,0],"bottomBarItemSelected":1})";

const std::string npcText =
    R"({"npcs":[{"type":7,"health":20,"armor":5,"state":7,"x":1.0,"y":2.0,"z":3.0,"rx":0.0,"ry":0.6,"rz":0.0,"rw":0.8,)"
    R"("vx":0.0,"vy":-9.81,"vz":0.5,"climb":true}]})";

// Replaces the first occurrence only. If `old` is not found, replace throws std::out_of_range, so
// a case that no longer fits the sample text cannot pass as an unchanged one.
std::string With(std::string text, std::string_view old, std::string_view replacement) {
    return text.replace(text.find(old), old.size(), replacement);
}

const SChunkRecord oneStair = {
    {{1, 2, 9}},
    {{EBlockType::StairStone, EDirection::Left, EDirection::Up, ERotation::R300, ERotation::R45, -1}},
    true};
// The bytes of oneStair: 15 for the cell and its block, then one for p. Numbers of two bytes have
// the low one first, so the 300 of R300 is 2c 01 and -1 is ff ff. The s suffix is needed, since
// without it the string would end at the first zero byte.
const std::string oneStairList = "\x01\0\x02\0\x09\0\x04\x04\0\x2c\x01\x2d\0\xff\xff\x01"s;

SChunkRecord StoneChunk(int cells) {
    SChunkRecord chunk{.p = true};
    for (int i = 0; i < cells; ++i) {
        // The index is split into its decimal digits, so cell 357 lies at 3, 5, 7. More than 1000
        // cells would put x at 10, outside the chunk.
        chunk.k.emplace_back(i / 100, i / 10 % 10, i % 10);
        chunk.v.push_back({.t = EBlockType::Stones, .h = 20});
    }
    return chunk;
}

TEST(SaveRecords, KeepTheirKeysOrderAndValues) {
    const auto world = CSerializedWorld::Parse(worldText);
    EXPECT_EQ(world.Serialize(), worldText);
    // The field is a float, whose exact value is 21600.099609375. The text must nevertheless come
    // out as 21600.1, so it may not be printed with the digits of a double.
    EXPECT_EQ(world.seconds, 21600.1f);
    EXPECT_EQ(world.serializedChests.at(0).position, Engine::Vector3(4, 5, -6));
    EXPECT_EQ(world.map2D_statuses.at(0).at(2), GeneratorStatus::NeedsToGenerate);

    const auto player = CSerializedPlayer::Parse(playerText);
    EXPECT_EQ(player.Serialize(), playerText);
    EXPECT_EQ(player.rotation.w, 0.9f);
    EXPECT_EQ(player.cameraRotation.x, 0.4f);
    // The constructor takes the amount first, then inBottomBar and isEquipped, while the text has
    // the amount last.
    EXPECT_EQ(player.inventoryItemsValues.at(1), SInventoryItem(1, false, true));

    const auto list = SerializedNPCs::Parse(npcText);
    EXPECT_EQ(list.Serialize(), npcText);
    EXPECT_EQ(list.npcs.at(0).velocity.y, -9.81f);
}

TEST(SaveRecords, OldAndForeignTextsReadWithDefaults) {
    // A byte order mark, spaces, an unknown key and missing fields are all accepted here. The
    // largest 64-bit number must arrive without a detour through a double, which could not hold
    // it.
    auto old = CSerializedWorld::Parse(
        "\xEF\xBB\xBF"
        R"( {"seconds": 7, "version": 6, "weather": {"rain": [1]}, "generatorLimits": {"min": 1, "max": 2},
             "map2D": [{"x": 3}], "map2D_chunkBitArray": [18446744073709551615], "plannedActions": [{}]})");
    EXPECT_EQ(old.version, 6);
    EXPECT_EQ(old.seconds, 7.f);
    // The text does have this key, but its values are passed over like those of the unknown
    // weather.
    EXPECT_EQ(old.generatorLimits, SMinMax<int>());
    EXPECT_THAT(old.map2D, ElementsAre(CPosition2(3, 0)));
    EXPECT_THAT(old.map2D_chunkBitArray, ElementsAre(UINT64_MAX));
    EXPECT_THAT(old.plannedActions, IsEmpty());

    // The old text brought no statuses, and a version 12 text is refused if they do not match the
    // columns. Writing sets version 12 whatever was read, and drops the old bit array.
    old.map2D_statuses = {{}};
    EXPECT_THAT(old.Serialize(), AllOf(StartsWith(R"({"version":12,)"), HasSubstr(R"("map2D_chunkBitArray":[])")));
    EXPECT_EQ(CSerializedWorld::Parse("{}").version, 0);
    EXPECT_THAT(CSerializedPlayer::Parse("{}").bottomBarItems, Each(EBlockType::None));
}

TEST(SaveRecords, NonsenseIsRefused) {
    // Each text breaks the format in one way. The long run of brackets must be refused without
    // exhausting the stack. A texture pack of 258 would pass as 2 if it were cut to one byte, and
    // 1e39 is beyond the largest float, about 3.4e38.
    for (const std::string& text : {
             ""s,
             "null"s,
             worldText.substr(0, 200),
             std::string(100'000, '['),
             With(worldText, R"("doors_v":[true])", R"("doors_v":[])"),
             With(worldText, R"([{"s":[1,0,2]}])", "[]"),
             With(worldText, "[1,0,2]", "[1,0,3]"),
             With(worldText, R"("version":12)", R"("version":8)"),
             With(worldText, R"("gameMode":1)", R"("gameMode":5)"),
             With(worldText, R"("texturePack":2)", R"("texturePack":258)"),
             With(worldText, R"("chunkSize":10)", R"("chunkSize":-10)"),
             With(worldText, R"("y":31)", R"("y":2000000000)"),
             With(worldText, R"("seed":77)", R"("seed":"77")"),
             With(worldText, "21600.1", "1e39"),
             With(worldText, R"("type":52)", R"("type":13)"),
             With(worldText, R"("chests":[)", R"("chests":[{"x":4,"y":5,"z":-6},)"),
         }) {
        EXPECT_THROW(CSerializedWorld::Parse(text), CMalformedRecordError) << text.substr(0, 700);
    }
    // Among these are lists of unequal length, an item listed twice, an eighth place in a bar of
    // seven, and a selected place 7 where the last index is 6. A health of 40000 does not fit a
    // signed 16-bit number, which ends at 32767.
    for (const std::string& text : {
             With(playerText, "[52,99]", "[52]"),
             With(playerText, "[52,99]", "[52,52]"),
             With(playerText, "33.1", "NaN"),
             With(playerText, "33.1", "3e20"),
             With(playerText, R"("health":80)", R"("health":40000)"),
             With(playerText, "[0,52,0,", "[0,52,0,0,"),
             With(playerText, R"(Selected":1)", R"(Selected":7)"),
         }) {
        EXPECT_THROW(CSerializedPlayer::Parse(text), CMalformedRecordError) << text;
    }
    EXPECT_THROW(SerializedNPCs::Parse(With(npcText, R"("type":7)", R"("type":16)")), CMalformedRecordError);
    EXPECT_THROW(SerializedNPCs::Parse(With(npcText, R"("state":7)", R"("state":-1)")), CMalformedRecordError);
}

TEST(ChunkFiles, HaveTheirExactBytesInEveryForm) {
    // The third form puts two bytes before the list: 0 for a piece stored plain, and its length of
    // 16. So short a list is not compressed.
    const std::tuple<bool, Method, std::string> forms[] = {
        {false, Method::None,
         R"({"k":[{"x":1,"y":2,"z":9}],"v":[{"t":4,"f":4,"y":0,"x":300,"z":45,"h":-1}],"p":true})"},
        {true, Method::None, oneStairList},
        {true, Method::ZL4, "\0\x10"s + oneStairList},
    };
    for (const auto& [binary, method, file] : forms) {
        EXPECT_EQ(CSerializedChunk(oneStair, binary, method).Serialize(), file);
        EXPECT_EQ(CSerializedChunk::Parse(file, binary, method), oneStair);
        // The two empty chunks differ in p, which StoneChunk sets. The full chunk is the one that
        // gets compressed: its length of 15,001 is written seven bits at a time, low part first,
        // and 117 * 128 + 25 gives the bytes 99 and 75.
        for (const SChunkRecord& chunk : {SChunkRecord(), StoneChunk(0), StoneChunk(1000)}) {
            EXPECT_EQ(CSerializedChunk::Parse(CSerializedChunk(chunk, binary, method).Serialize(), binary, method),
                      chunk);
        }
    }
    // Compressed, and 15,001 bytes long before that.
    EXPECT_THAT(CSerializedChunk(StoneChunk(1000), true, Method::ZL4).Serialize(), StartsWith("\x01\x99\x75"));
}

TEST(ChunkFiles, OtherWritersChoicesAreRead) {
    SChunkRecord unfinished = oneStair;
    unfinished.p = false;
    // The first 15 bytes end before the flag, and the next call has one byte too many after it.
    // Either way the cells are kept and p is read as false.
    EXPECT_EQ(CSerializedChunk::LoadFromBytes(oneStairList.substr(0, 15)), unfinished);
    EXPECT_EQ(CSerializedChunk::LoadFromBytes(oneStairList + "\x01"), unfinished);

    // A plain piece, an empty one, and one in high-compression mode: a literal, a match of 14, five literals.
    const std::string stream = "\0\x02hi"s + "\0\0"s +
                               "\x03\x14\x0a\x1a"
                               "a\x01\0\x50"
                               "bcdef"s;
    // The third piece announces 20 bytes made from 10. Its match of 10 + 4 bytes reaches back by
    // one, so it copies its own output and turns the single literal into 15 times a.
    EXPECT_EQ(Lz4Stream::Decompress(stream, 100), "hi" + std::string(15, 'a') + "bcdef");
}

TEST(ChunkFiles, DamageIsFoundBeforeAnythingIsPlaced) {
    const std::string full = CSerializedChunk(StoneChunk(1000), true, Method::ZL4).Serialize();
    // Wraps the list as a plain piece of 16 bytes and changes one byte of it. Offsets 0 to 5 hold
    // the cell, 6 the type, 7 the direction and 9 to 10 the first rotation, so a 2 at offset 10
    // turns 300 into 556, which is no rotation.
    const auto stairWith = [](size_t offset, char value) {
        return "\0\x10"s + std::string(oneStairList).replace(offset, 1, 1, value);
    };
    // In the second short case the length byte 80 promises another byte that never comes. The five
    // length bytes ff ff ff ff 07 stand for 2,147,483,647, which must be refused by the number
    // alone. Two full chunks in a row decode well but hold more than one chunk can.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {full.substr(0, full.size() - 1), "cut short"},
        {"\x01\x80", "cut short"},
        {full + full, "too long"},
        {"\x01\xff\xff\xff\xff\x07\x01x", "too long"},
        {"\x01\x02\x03xyz", "longer than its content"},
        {"\x05" + full.substr(1), "Chunks with multiple passes are not supported."},
        {"\x01\x20\x02\xff\xff", "does not decode"},
        {stairWith(0, 10), "outside the chunk"},
        {stairWith(3, -1), "outside the chunk"},
        {stairWith(6, 13), "unknown"},
        {stairWith(7, 11), "unknown"},
        {stairWith(10, 2), "unknown"},
    };
    for (const auto& [file, complaint] : cases) {
        EXPECT_THAT([&] { CSerializedChunk::Parse(file, true, Method::ZL4); },
                    ThrowsMessage<CMalformedRecordError>(HasSubstr(complaint)));
    }
    // A cell without its block is refused: the lists k and v must be equally long.
    EXPECT_THROW(CSerializedChunk::Parse(R"({"k":[{}],"v":[]})", false, Method::None), CMalformedRecordError);
}

/// Each mutant must be refused as malformed, or else be a record that can be saved and read again unchanged.
void ReadMutants(const std::string& original, auto parse, auto serialize) {
    // The fixed seed repeats the same random numbers in each run, so a mutant that fails can be
    // met again.
    std::mt19937 random(1);
    int accepted = 0;
    for (int i = 0; i < 8000; ++i) {
        std::optional<decltype(parse(original))> record;
        try {
            // Only the format's own error counts as a refusal. Any other exception leaves the loop
            // and fails the test.
            record = parse(Testing::Mutate(original, random));
        } catch (const CMalformedRecordError&) {
            continue;
        }
        ++accepted;
        const std::string saved = serialize(*record);
        // The mutant itself may hold spaces or unknown keys that are not written back, so the
        // comparison starts from the first saved text.
        ASSERT_EQ(serialize(parse(saved)), saved);
    }
    // If all were refused or all accepted, one half of the check would never have run.
    EXPECT_THAT(accepted, AllOf(Gt(0), Lt(8000)));
}

TEST(SaveRecords, MutantsAreRefusedOrSound) {
    const auto serialize = [](const JsonSerializableBase& record) { return record.Serialize(); };
    ReadMutants(playerText, CSerializedPlayer::Parse, serialize);
    ReadMutants(npcText, SerializedNPCs::Parse, serialize);
    ReadMutants(worldText, CSerializedWorld::Parse, [](CSerializedWorld world) {
        // Loading an old version gives each column its statuses.
        world.map2D_statuses.resize(world.map2D.size());
        return world.Serialize();
    });
}

TEST(ChunkFiles, MutantsAreRefusedOrSound) {
    for (const auto& form : {std::pair(false, Method::None), {true, Method::None}, {true, Method::ZL4}}) {
        const auto serialize = [&](const SChunkRecord& chunk) {
            // An accepted mutant must keep its cells inside the chunk: a coordinate of 10 would
            // divide to 1.
            for (const CPosition3 cell : chunk.k) EXPECT_EQ(cell / 10, CPosition3::zero);
            return CSerializedChunk(chunk, form.first, form.second).Serialize();
        };
        const auto parse = [&](const std::string& file) {
            return CSerializedChunk::Parse(file, form.first, form.second);
        };
        ReadMutants(serialize(StoneChunk(form.first ? 120 : 5)), parse, serialize);
    }
}

}  // namespace
}  // namespace Vornhold

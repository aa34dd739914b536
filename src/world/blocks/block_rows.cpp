/*
 * Builds the list of block rows, each a shape with its type, category and damage type.
 * MakeBlockRows fills one CRowList in a fixed order: blocks, tools, items and last the
 * placeholder. A row line picks a shape builder such as Cube or Ramp, hands it atlas tiles and an
 * Info from a helper such as Solid or Partial, and CRowList stamps type and category on the
 * result. CConfigBlocks then indexes the rows by type, so a type should have one row: of two, its
 * lookup keeps the later one, while random picks count both.
 */
#include "world/blocks/block_rows.h"

#include <string>
#include <utility>

#include "world/shapes/cubes.h"
#include "world/shapes/object_block_data.h"
#include "world/shapes/partial_shapes.h"

namespace Vornhold {
namespace {

using enum EBlockType;
using Info = CBlockDataBase::SBlockInfo;
using Shape = std::unique_ptr<CBlockDataBase>;
using Tile = CPosition2;  ///< Column and row of an atlas. The last tile of a shape is its icon.
using Cells = std::vector<CPosition3>;

// For full cubes, whatever their number of tiles. Designated initializers must follow the field
// order of SBlockInfo, and fields left out keep their defaults.
constexpr Info Solid(std::int16_t health) {
    return {.maxHealth = health, .hasMeshCollider = true};
}

// For shapes that fill only part of their cell. The range of 9 holds for slabs, stairs, ramps, the
// metal bar and the ladder; Furniture passes 5 instead.
constexpr Info Partial(std::int16_t health, float range = 9.f) {
    return {.maxHealth = health, .hasBoxCollider = true, .hasMeshCollider = true, .transparent = true, .range = range};
}

// Only the stairs clear hasSameColliderGeometry. The rest comes from Partial, so a change there
// reaches the stairs too.
constexpr Info Stepped(std::int16_t health) {
    Info info = Partial(health);
    info.hasSameColliderGeometry = false;
    return info;
}

// For the flag, table, bed, doors, fence and torch. Furniture(10) gives health 10, both colliders,
// transparent and range 5.
constexpr Info Furniture(std::int16_t health) {
    return Partial(health, 5.f);
}

// Differs from Furniture in one flag: spikes do not ask for a mesh collider.
constexpr Info Spiked(std::int16_t health) {
    return {.maxHealth = health, .hasBoxCollider = true, .transparent = true, .range = 5.f};
}

// kPlant and kWeed differ in the rebuildable flag alone, so moving a row from one to the other
// changes nothing else.
constexpr Info kPlant{.maxHealth = 1, .hasBoxCollider = true, .transparent = true};
constexpr Info kWeed{.maxHealth = 1, .hasBoxCollider = true, .transparent = true, .rebuildable = true};
// Only Leafs2 uses this. Leafs1 and Leafs3 are Solid(1), which has the same health and collider
// but does not set transparent.
constexpr Info kOpenLeaves{.maxHealth = 1, .hasMeshCollider = true, .transparent = true};
// Water sets containsAlpha without transparent and has no mesh collider, while glass sets all of
// these.
constexpr Info kWater{.maxHealth = 20, .hasBoxCollider = true, .containsAlpha = true, .range = 3.f};
constexpr Info kGlass{.maxHealth = 10,
                      .hasBoxCollider = true,
                      .hasMeshCollider = true,
                      .transparent = true,
                      .containsAlpha = true,
                      .range = 3.f};

// The icon is a tile of its own and often differs: Sand is drawn with {8, 5} and has the icon {7,
// 10}.
Shape Cube(Tile tile, Tile icon, Info info) {
    return std::make_unique<C1TextureBlockData>(tile, icon, info);
}

// Bookshelf is the one user: {4, 0} is its front, and {4, 5}, the tile of PlankSpruce, covers the
// other faces.
Shape FrontCube(Tile front, Tile other, Tile icon, Info info) {
    return std::make_unique<C2TexturesBlockData>(front, other, icon, info);
}

// The order is up, side, down, while DeviceCube takes up, down, front, side. Every tile has the
// same type, so a mix-up compiles without complaint. Grass, for one, has {1, 1} on top, {0, 0} on
// the sides and {1, 0}, the tile of Ground, below.
Shape LayeredCube(Tile up, Tile side, Tile down, Tile icon, Info info) {
    return std::make_unique<C3TexturesBlockData>(up, side, down, icon, info);
}

// Furnace passes {8, 2} for both up and down, {6, 2} for the front and {7, 2} for the sides; its
// icon repeats the front.
Shape DeviceCube(Tile up, Tile down, Tile front, Tile side, Tile icon, Info info) {
    return std::make_unique<C4TexturesBlockData>(up, down, front, side, icon, info);
}

Shape Slab(Tile tile, Tile icon, Info info) {
    return std::make_unique<C1HalfTextureBlockData>(tile, icon, info, true);
}

// The metal bar and the glass pass a zPos of 0, the ladder 0.49, which is just short of half a
// cell.
Shape Plate(Tile tile, Tile icon, Info info, float zPos) {
    return std::make_unique<C1MidTextureBlockData>(tile, icon, info, zPos);
}

Shape Ramp(Tile tile, Tile icon, Info info) {
    return std::make_unique<C1ObliqueTextureBlockData>(tile, icon, info);
}

Shape Stair(Tile tile, Tile icon, Info info) {
    return std::make_unique<C1StairTextureBlockData>(tile, icon, info);
}

Shape Crossed(Tile tile, Tile icon, Info info) {
    return std::make_unique<C1DiagonalTexturesBlockData>(tile, icon, info);
}

// The icon comes first here, not last as in the builders above. One model can serve several rows:
// the four doors share "Door" and differ in icon, uv offset and health. Without cells, the object
// has just its own cell.
Shape Object(Tile icon, std::string model, std::vector<Tile> uvOffsets, Info info, Cells cells = {CPosition3::zero}) {
    return std::make_unique<CObjectBlockData>(icon, std::move(uvOffsets), std::move(model), info, std::move(cells));
}

// The six names are handed over by position, so their order has to match ModelNames.
// CConfigBlocks::LoadModels later asks for the side models by EFenceModel value.
Shape Fence(Tile icon, Info info) {
    const CObjectFenceData::ModelNames models{"Fence01a", "Fence01b", "Fence01c", "Fence01d", "Fence01e", "Fence01f"};
    return std::make_unique<CObjectFenceData>(icon, std::vector{Tile::zero}, models, info);
}

// Collects rows in call order. AddBlock, AddTool and AddItem fill in what their kind has in
// common, and all of them end in Add, the one place where the list grows.
class CRowList {
public:
    void Add(EBlockType type, EBlockCategory category, EDamageType damageType, Shape shape) {
        // The row holds its shape as const, so type and category are set before the move. The
        // shape must not be null, as it is dereferenced here.
        shape->SetType(type, category);
        rows.push_back({std::move(shape), damageType});
    }

    void AddBlock(EBlockType type, EDamageType damageType, Shape shape) {
        Add(type, EBlockCategory::Block, damageType, std::move(shape));
    }

    // Tools differ only in type, icon, model and range. The material is not passed, as
    // CConfigBlocks::GetWeaponType works it out from the type. With the damage type None,
    // CConfigBlocks::GetDamageType logs an error when asked about a tool, and the same goes for
    // items.
    void AddTool(EBlockType type, Tile icon, std::string model, float range) {
        const Info info{.maxHealth = 10, .hasMeshCollider = true, .transparent = true, .range = range};
        Add(type, EBlockCategory::Weapon, EDamageType::None, Object(icon, std::move(model), {Tile::zero}, info));
    }

    void AddItem(EBlockType type, EBlockCategory category, Tile tile, Tile icon) {
        // Hat, being armor, gets 2, while food and craft items such as Meat get 0.
        const std::int16_t health = category == EBlockCategory::Armor ? 2 : 0;
        Add(type, category, EDamageType::None, std::make_unique<C1BillboardBlockData>(tile, icon, health, 3.f));
    }

    // Moves the rows out and leaves the list empty, so it belongs after the last Add. The shapes
    // keep their addresses, since only the pointers that own them move.
    std::vector<SBlockRow> Take() { return std::move(rows); }

private:
    std::vector<SBlockRow> rows;
};

// Shapes of one material repeat its tile by hand: {0, 3} stands in Stones, HalfStone, StairStone
// and ObliqueStone. Moving a tile within the atlas therefore means changing each of these rows.
void AddBlocks(CRowList& rows) {
    using EDamageType::DamageHard, EDamageType::DamageNone, EDamageType::DamageSoft, EDamageType::DamageWood;
    // Offsets from the block's own cell, which is the first entry. The bed adds the next cell
    // along z, a door the next along y, and the flag forms a square of four in y and negative z.
    const Cells kBedCells{{0, 0, 0}, {0, 0, 1}};
    const Cells kDoorCells{{0, 0, 0}, {0, 1, 0}};
    const Cells kFlagCells{{0, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 1, -1}};

    rows.AddBlock(Stones, DamageHard, Cube({0, 3}, {0, 3}, Solid(20)));
    rows.AddBlock(StoneBrick, DamageHard, Cube({0, 6}, {0, 6}, Solid(80)));
    rows.AddBlock(StoneBrickMossy, DamageHard, Cube({3, 6}, {3, 6}, Solid(120)));
    rows.AddBlock(Ground, DamageSoft, Cube({1, 0}, {1, 0}, Solid(6)));
    rows.AddBlock(Sand, DamageSoft, Cube({8, 5}, {7, 10}, Solid(10)));
    rows.AddBlock(Sand01, DamageSoft, Cube({9, 5}, {8, 10}, Solid(10)));
    rows.AddBlock(Sand02, DamageSoft, Cube({10, 5}, {10, 10}, Solid(40)));
    rows.AddBlock(SandBricks, DamageHard, Cube({11, 5}, {11, 10}, Solid(40)));
    rows.AddBlock(SandBricks01, DamageHard, Cube({12, 5}, {12, 10}, Solid(40)));
    rows.AddBlock(SandStones, DamageHard, Cube({13, 5}, {13, 10}, Solid(40)));
    rows.AddBlock(SandDark, DamageSoft, Cube({14, 5}, {14, 10}, Solid(10)));
    rows.AddBlock(BricksDark, DamageHard, Cube({15, 5}, {9, 10}, Solid(40)));
    rows.AddBlock(Tntblock, DamageWood, Cube({8, 6}, {14, 2}, Solid(20)));
    rows.AddBlock(GoldenBrick, DamageHard, Cube({4, 2}, {4, 2}, Solid(40)));
    // Slabs of stone, stone brick, mossy brick and plank wood have half the health of their cubes,
    // as 40 against 80 for stone brick. HalfBirch has a quarter, 5 against 20.
    rows.AddBlock(HalfStone, DamageHard, Slab({0, 3}, {8, 2}, Partial(10)));
    rows.AddBlock(HalfStoneBrick, DamageHard, Slab({0, 6}, {8, 6}, Partial(40)));
    rows.AddBlock(HalfStoneBrickMossy, DamageHard, Slab({3, 6}, {11, 6}, Partial(60)));
    rows.AddBlock(HalfBirch, DamageWood, Slab({1, 5}, {7, 4}, Partial(5)));
    rows.AddBlock(StairBigOak, DamageWood, Stair({0, 5}, {8, 5}, Stepped(30)));
    rows.AddBlock(StairStone, DamageHard, Stair({0, 3}, {8, 3}, Stepped(10)));
    rows.AddBlock(StairStoneBrick, DamageHard, Stair({0, 6}, {4, 6}, Stepped(45)));
    rows.AddBlock(StairStoneBrickMossy, DamageHard, Stair({3, 6}, {7, 6}, Stepped(30)));
    rows.AddBlock(StairBirch, DamageWood, Stair({1, 5}, {9, 5}, Stepped(30)));
    rows.AddBlock(ObliqueStone, DamageHard, Ramp({0, 3}, {9, 7}, Partial(10)));
    rows.AddBlock(ObliqueStoneBrick, DamageHard, Ramp({0, 6}, {13, 7}, Partial(40)));
    rows.AddBlock(ObliquePlank, DamageWood, Ramp({4, 5}, {12, 8}, Partial(15)));
    rows.AddBlock(ObliqueBigOak, DamageWood, Ramp({0, 5}, {8, 8}, Partial(15)));
    rows.AddBlock(ObliqueBirch, DamageWood, Ramp({1, 5}, {9, 8}, Partial(15)));
    rows.AddBlock(ObliqueJungle, DamageWood, Ramp({2, 5}, {10, 8}, Partial(15)));
    rows.AddBlock(ObliqueOak, DamageWood, Ramp({3, 5}, {11, 8}, Partial(15)));
    rows.AddBlock(ObliqueRedBrick, DamageHard, Ramp({2, 2}, {10, 7}, Partial(50)));
    rows.AddBlock(ObliqueGreyBrick, DamageHard, Ramp({3, 2}, {11, 7}, Partial(75)));
    rows.AddBlock(ObliqueGoldenBrick, DamageHard, Ramp({4, 2}, {12, 7}, Partial(20)));
    rows.AddBlock(MetalBar, DamageHard, Plate({10, 3}, {10, 1}, Partial(40), 0.f));
    rows.AddBlock(Glass, DamageSoft, Plate({6, 3}, {6, 3}, kGlass, 0.f));
    rows.AddBlock(WoodLadder, DamageWood, Plate({11, 3}, {11, 0}, Partial(5), 0.49f));
    rows.AddBlock(Water01, DamageSoft, Cube({5, 6}, {12, 3}, kWater));
    rows.AddBlock(Leafs1, DamageSoft, Cube({8, 1}, {7, 1}, Solid(1)));
    rows.AddBlock(Leafs2, DamageSoft, Cube({2, 1}, {2, 1}, kOpenLeaves));
    rows.AddBlock(Leafs3, DamageSoft, Cube({3, 1}, {3, 1}, Solid(1)));
    rows.AddBlock(SnowLeaf, DamageSoft, Cube({0, 15}, {0, 15}, Solid(1)));
    rows.AddBlock(SnowLeaf2, DamageSoft, Cube({1, 15}, {1, 15}, Solid(1)));
    rows.AddBlock(Grass, DamageSoft, LayeredCube({1, 1}, {0, 0}, {1, 0}, {0, 0}, Solid(5)));
    rows.AddBlock(TundraPlant, DamageSoft, Crossed({2, 15}, {2, 15}, kWeed));
    rows.AddBlock(TundraPlant2, DamageSoft, Crossed({3, 15}, {3, 15}, kWeed));
    rows.AddBlock(Oak, DamageWood, LayeredCube({3, 0}, {2, 0}, {3, 0}, {2, 0}, Solid(20)));
    rows.AddBlock(BigOak, DamageWood, LayeredCube({1, 4}, {0, 4}, {1, 4}, {0, 4}, Solid(160)));
    rows.AddBlock(Birch, DamageWood, LayeredCube({3, 4}, {2, 4}, {3, 4}, {1, 4}, Solid(10)));
    rows.AddBlock(TreeJungle, DamageWood, LayeredCube({5, 4}, {4, 4}, {5, 4}, {2, 4}, Solid(80)));
    rows.AddBlock(Spruce, DamageWood, LayeredCube({7, 4}, {6, 4}, {7, 4}, {3, 4}, Solid(40)));
    rows.AddBlock(Coal, DamageHard, Cube({1, 3}, {1, 3}, Solid(20)));
    rows.AddBlock(Iron, DamageHard, Cube({10, 6}, {13, 5}, Solid(20)));
    rows.AddBlock(Diamond, DamageHard, Cube({3, 3}, {3, 3}, Solid(100)));
    rows.AddBlock(Ruby, DamageHard, Cube({2, 3}, {2, 3}, Solid(400)));
    rows.AddBlock(Gold, DamageHard, Cube({0, 2}, {0, 2}, Solid(50)));
    rows.AddBlock(RedBrick, DamageHard, Cube({2, 2}, {2, 2}, Solid(100)));
    rows.AddBlock(GreyBrick, DamageHard, Cube({3, 2}, {3, 2}, Solid(200)));
    rows.AddBlock(Clay, DamageSoft, Cube({5, 0}, {4, 0}, Solid(200)));
    rows.AddBlock(Bookshelf, DamageWood, FrontCube({4, 0}, {4, 5}, {3, 0}, Solid(10)));
    rows.AddBlock(Melon, DamageSoft, LayeredCube({8, 3}, {7, 3}, {8, 3}, {6, 0}, Solid(5)));
    rows.AddBlock(Cactus, DamageSoft, LayeredCube({8, 0}, {7, 0}, {6, 0}, {5, 0}, Solid(5)));
    rows.AddBlock(PlankBigOak, DamageWood, Cube({0, 5}, {0, 5}, Solid(20)));
    rows.AddBlock(PlankBirch, DamageWood, Cube({1, 5}, {1, 5}, Solid(20)));
    rows.AddBlock(PlankJungle, DamageWood, Cube({2, 5}, {2, 5}, Solid(20)));
    rows.AddBlock(PlankOak, DamageWood, Cube({3, 5}, {3, 5}, Solid(20)));
    rows.AddBlock(PlankSpruce, DamageWood, Cube({4, 5}, {4, 5}, Solid(20)));
    // The outer braces make the list and the inner ones a tile, so {{0, 0}} is one offset. The
    // flag is the only object with two.
    rows.AddBlock(Flag, DamageWood, Object({11, 9}, "Flag", {{14, 1}, {0, 0}}, Furniture(10), kFlagCells));
    rows.AddBlock(Table, DamageWood, Object({12, 9}, "Table", {{0, 0}}, Furniture(10)));
    rows.AddBlock(Bed, DamageWood, Object({13, 0}, "Bed", {{0, 0}}, Furniture(10), kBedCells));
    rows.AddBlock(DoorIron, DamageWood, Object({12, 1}, "Door", {{0, 0}}, Furniture(40), kDoorCells));
    rows.AddBlock(DoorWood, DamageWood, Object({13, 1}, "Door", {{1, 0}}, Furniture(10), kDoorCells));
    rows.AddBlock(DoorGold, DamageWood, Object({7, 7}, "Door", {{2, 0}}, Furniture(80), kDoorCells));
    rows.AddBlock(DoorDia, DamageWood, Object({6, 7}, "Door", {{3, 0}}, Furniture(160), kDoorCells));
    rows.AddBlock(Fence01, DamageWood, Fence({14, 0}, Furniture(10)));
    // The first number of the uv offset goes by material, for spikes as for doors: 0 is iron, 1
    // wood, 2 gold and 3 diamond.
    rows.AddBlock(WoodSpikes, DamageWood, Object({12, 0}, "Spikes", {{1, 0}}, Spiked(10)));
    rows.AddBlock(IronSpikes, DamageHard, Object({8, 9}, "Spikes", {{0, 0}}, Spiked(20)));
    rows.AddBlock(GoldSpikes, DamageHard, Object({9, 9}, "Spikes", {{2, 0}}, Spiked(40)));
    rows.AddBlock(DiaSpikes, DamageHard, Object({10, 9}, "Spikes", {{3, 0}}, Spiked(60)));
    rows.AddBlock(Torch, DamageWood, Object({14, 1}, "Torch", {{0, 0}}, Furniture(5)));
    rows.AddBlock(CraftingTable, DamageWood, DeviceCube({7, 1}, {7, 1}, {6, 1}, {5, 1}, {5, 1}, Solid(10)));
    rows.AddBlock(Chest, DamageWood, DeviceCube({9, 8}, {9, 6}, {9, 7}, {8, 7}, {13, 6}, Solid(10)));
    rows.AddBlock(Furnace, DamageHard, DeviceCube({8, 2}, {8, 2}, {6, 2}, {7, 2}, {6, 2}, Solid(10)));
    rows.AddBlock(PlankWood, DamageWood, Cube({7, 6}, {13, 2}, Solid(10)));
    rows.AddBlock(StairPlankWood, DamageWood, Stair({7, 6}, {11, 4}, Stepped(10)));
    rows.AddBlock(Deadbush, DamageSoft, Crossed({0, 7}, {0, 7}, kWeed));
    rows.AddBlock(SaplingOak, DamageSoft, Crossed({2, 7}, {2, 7}, kPlant));
    rows.AddBlock(WheatStage4, DamageSoft, Crossed({3, 7}, {3, 7}, kWeed));
    rows.AddBlock(WheatStage6, DamageSoft, Crossed({3, 7}, {3, 7}, kPlant));
    rows.AddBlock(WheatStage7, DamageSoft, Crossed({3, 7}, {3, 7}, kPlant));
    rows.AddBlock(MushroomBrown, DamageSoft, Crossed({4, 9}, {4, 9}, kPlant));
    rows.AddBlock(MushroomRed, DamageSoft, Crossed({5, 9}, {5, 9}, kPlant));
    // 32767 is the largest std::int16_t, so this health cannot be raised without a wider type.
    rows.AddBlock(DarkMaterial, DamageNone, Cube({6, 7}, {7, 9}, Solid(32767)));
    rows.AddBlock(HalfPlankWood, DamageWood, Slab({7, 6}, {12, 6}, Partial(5)));
    rows.AddBlock(ObliquePlankWood, DamageWood, Ramp({7, 6}, {8, 7}, Partial(10)));
    // Made of the tile of Snow on top and that of Ground below, so a change to either tile belongs
    // here too.
    rows.AddBlock(SnowGround, DamageSoft, LayeredCube({7, 5}, {4, 3}, {1, 0}, {4, 3}, Solid(5)));
    rows.AddBlock(Snow, DamageSoft, Cube({7, 5}, {7, 5}, Solid(5)));
}

// Stone, gold, diamond and iron each bring the same eight tools, and within one kind only the icon
// changes. The range goes by kind: 5 for the spear, 4 for pickaxe and sword, 3 for hammer and
// shovel, 2 for axe, bow and knife.
void AddTools(CRowList& rows) {
    // Icons keep one atlas row per material, 11 for stone, 12 for gold, 13 for diamond and 10 for
    // iron, and one column per kind, such as 6 for the pickaxe. The swords break this pattern: all
    // four lie in row 11, columns 11 to 14.
    rows.AddTool(StoneHammer, {0, 11}, "Hammer", 3);
    rows.AddTool(StonePickAxe, {6, 11}, "PickAxe", 4);
    rows.AddTool(StoneShovel, {4, 11}, "Shovel", 3);
    rows.AddTool(StoneAxe, {2, 11}, "Axe", 2);
    rows.AddTool(StoneBow, {1, 11}, "Bow", 2);
    rows.AddTool(StoneKnife, {3, 11}, "Knife", 2);
    rows.AddTool(StoneSpear, {5, 11}, "Spear", 5);
    rows.AddTool(StoneSword, {11, 11}, "Sword", 4);
    rows.AddTool(GoldHammer, {0, 12}, "Hammer", 3);
    rows.AddTool(GoldPickAxe, {6, 12}, "PickAxe", 4);
    rows.AddTool(GoldShovel, {4, 12}, "Shovel", 3);
    rows.AddTool(GoldAxe, {2, 12}, "Axe", 2);
    rows.AddTool(GoldBow, {1, 12}, "Bow", 2);
    rows.AddTool(GoldKnife, {3, 12}, "Knife", 2);
    rows.AddTool(GoldSpear, {5, 12}, "Spear", 5);
    rows.AddTool(GoldSword, {13, 11}, "Sword", 4);
    rows.AddTool(DiaHammer, {0, 13}, "Hammer", 3);
    rows.AddTool(DiaPickAxe, {6, 13}, "PickAxe", 4);
    rows.AddTool(DiaShovel, {4, 13}, "Shovel", 3);
    rows.AddTool(DiaAxe, {2, 13}, "Axe", 2);
    rows.AddTool(DiaBow, {1, 13}, "Bow", 2);
    rows.AddTool(DiaKnife, {3, 13}, "Knife", 2);
    rows.AddTool(DiaSpear, {5, 13}, "Spear", 5);
    rows.AddTool(DiaSword, {14, 11}, "Sword", 4);
    rows.AddTool(IronHammer, {0, 10}, "Hammer", 3);
    rows.AddTool(IronPickAxe, {6, 10}, "PickAxe", 4);
    rows.AddTool(IronShovel, {4, 10}, "Shovel", 3);
    rows.AddTool(IronAxe, {2, 10}, "Axe", 2);
    rows.AddTool(IronBow, {1, 10}, "Bow", 2);
    rows.AddTool(IronKnife, {3, 10}, "Knife", 2);
    rows.AddTool(IronSpear, {5, 10}, "Spear", 5);
    rows.AddTool(IronSword, {12, 11}, "Sword", 4);
}

// The first tile is for the billboard, the second is the icon, and the two are not
// interchangeable: {14, 8} is the billboard tile of Meat but the icon of RoastedMeat.
void AddItems(CRowList& rows) {
    using EBlockCategory::Armor, EBlockCategory::CraftItem, EBlockCategory::Food;

    // For food the icon keeps the column and its row number is 3 lower, as {14, 8} and {14, 5}
    // here.
    rows.AddItem(Meat, Food, {14, 8}, {14, 5});
    rows.AddItem(RoastedMeat, Food, {14, 11}, {14, 8});
    rows.AddItem(Seed, Food, {15, 11}, {15, 8});
    rows.AddItem(Plant, Food, {14, 10}, {14, 7});
    rows.AddItem(Egg, Food, {15, 10}, {15, 7});

    rows.AddItem(Hat, Armor, {14, 9}, {14, 6});
    // From here on, armor has its material in the tile's column, 6 to 9, and its piece in the row,
    // 12 for helmets down to 9 for boots. The icon lies one column and two rows further, so {6,
    // 12} goes with {7, 14}.
    rows.AddItem(Helmet, Armor, {6, 12}, {7, 14});
    rows.AddItem(IronHelmet, Armor, {7, 12}, {8, 14});
    rows.AddItem(GoldHelmet, Armor, {8, 12}, {9, 14});
    rows.AddItem(DiaHelmet, Armor, {9, 12}, {10, 14});
    rows.AddItem(Vest, Armor, {6, 11}, {7, 13});
    rows.AddItem(IronVest, Armor, {7, 11}, {8, 13});
    rows.AddItem(GoldVest, Armor, {8, 11}, {9, 13});
    rows.AddItem(DiaVest, Armor, {9, 11}, {10, 13});
    rows.AddItem(Pants, Armor, {6, 10}, {7, 12});
    rows.AddItem(IronPants, Armor, {7, 10}, {8, 12});
    rows.AddItem(GoldPants, Armor, {8, 10}, {9, 12});
    rows.AddItem(DiaPants, Armor, {9, 10}, {10, 12});
    rows.AddItem(Boots, Armor, {6, 9}, {7, 11});
    rows.AddItem(IronBoots, Armor, {7, 9}, {8, 11});
    rows.AddItem(GoldBoots, Armor, {8, 9}, {9, 11});
    rows.AddItem(DiaBoots, Armor, {9, 9}, {10, 11});

    rows.AddItem(BowlEmpty, CraftItem, {14, 7}, {14, 4});
    rows.AddItem(BowlMushroom, CraftItem, {13, 7}, {13, 4});
    rows.AddItem(PureCoal, CraftItem, {15, 7}, {15, 4});
    rows.AddItem(PureGold, CraftItem, {15, 8}, {15, 5});
    rows.AddItem(PureIron, CraftItem, {14, 6}, {14, 3});
    rows.AddItem(PureRuby, CraftItem, {15, 6}, {15, 3});
    rows.AddItem(PureDiamond, CraftItem, {15, 9}, {15, 6});
    // The arrows follow neither of the icon patterns above, so their tiles cannot be worked out
    // from one another.
    rows.AddItem(StoneArrow, CraftItem, {11, 6}, {6, 9});
    rows.AddItem(IronArrow, CraftItem, {12, 7}, {6, 8});
    rows.AddItem(GoldArrow, CraftItem, {11, 7}, {5, 8});
    rows.AddItem(DiaArrow, CraftItem, {10, 7}, {4, 8});
}

}  // namespace

// Each call builds a new set of shapes. CConfigBlocks keeps the set it builds, and shape pointers
// should come from there, as two sets share no addresses.
std::vector<SBlockRow> MakeBlockRows() {
    CRowList rows;
    AddBlocks(rows);
    AddTools(rows);
    AddItems(rows);
    // The row lets lookups of Placeholder succeed. Its category None keeps it out of random picks,
    // since CConfigBlocks::GetRandomBlock throws for that category.
    rows.Add(Placeholder, EBlockCategory::None, EDamageType::DamageEnemy, std::make_unique<CEmptyBlockData>());
    return rows.Take();
}

}  // namespace Vornhold

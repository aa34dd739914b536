/*
 * Compares the block table with the names of the block types, the models and the texture packs.
 * The tests walk over the block types and look at shapes, sprites, categories and materials. Later
 * ones switch packs, which replaces the atlases in the shared sprite cache, while the table keeps
 * icons it has already made until it is cleared. The last test covers choosing and unlocking
 * packs, where the unlocking outlives a restart of the app.
 */
#include <map>

#include "engine/platform/prefs.h"
#include "world/shapes/object_model_component.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using enum EBlockType;
using BlockTable = WorldTest;

TEST_F(BlockTable, HasARowForEveryTypeButTwo) {
    std::map<EBlockCategory, int> categories;
    std::map<EDamageType, int> materials;
    for (const EBlockType type : AllBlockTypes()) {
        const CBlockDataBase* shape = CConfigBlocks::GetBlockData(type);
        // Only None and mushroom lack a shape. The next check ties the icon to it, so a type has
        // both or neither.
        EXPECT_EQ(shape == nullptr, type == None || type == mushroom) << ToString(type);
        EXPECT_EQ(CConfigBlocks::GetBlockSprite(type) != nullptr, shape != nullptr);
        EXPECT_EQ(ParseBlockType(ToString(type)), type);
        // A missing key starts at zero, so the counts need no setup. They include the types
        // without a row, whose category is asked for as well.
        ++categories[CConfigBlocks::GetBlockCategory(type)];
        ++materials[CConfigBlocks::GetDamageType(type)];
    }
    EXPECT_EQ(categories[EBlockCategory::Block], 96);
    EXPECT_EQ(categories[EBlockCategory::Weapon], 32);
    EXPECT_EQ(categories[EBlockCategory::Armor], 17);
    EXPECT_EQ(materials[EDamageType::DamageWood], 37);
    EXPECT_EQ(materials[EDamageType::DamageHard], 31);
    EXPECT_EQ(CConfigBlocks::GetBlockData(EBlockType(13)), nullptr);
    // A type without a shape cannot be placed, and the attempt returns null.
    EXPECT_EQ(Place(mushroom, {}), nullptr);
}

TEST_F(BlockTable, ToolsAreOfTheMaterialThatTheirNamesSay) {
    const std::pair<std::string, EWeaponMaterial> kPrefixes[] = {{"Stone", EWeaponMaterial::Stone},
                                                                 {"Iron", EWeaponMaterial::Iron},
                                                                 {"Gold", EWeaponMaterial::Gold},
                                                                 {"Dia", EWeaponMaterial::Diamond}};
    for (const EBlockType type : AllBlockTypes()) {
        if (CConfigBlocks::GetBlockCategory(type) != EBlockCategory::Weapon) continue;
        for (const auto& [prefix, material] : kPrefixes) {
            // Comparing two truth values checks both directions: a Stone tool needs the Stone
            // material, and a tool of another name must not have it.
            EXPECT_EQ(CConfigBlocks::GetWeaponType(type) == material, ToString(type).starts_with(prefix));
        }
    }
}

TEST_F(BlockTable, RandomPicksCoverOneCategory) {
    std::set<EBlockType> drawn;
    // With even odds among the five foods, a given one is missed by all 100 draws with a chance of
    // 0.8^100, about 2 in 10 billion.
    for (int i = 0; i < 100; ++i) drawn.insert(CConfigBlocks::GetRandomBlock(EBlockCategory::Food));
    EXPECT_EQ(drawn, (std::set{Meat, RoastedMeat, Seed, Plant, Egg}));
    EXPECT_THROW(CConfigBlocks::GetRandomBlock(EBlockCategory::None), std::out_of_range);
}

TEST_F(BlockTable, EveryObjectHasAModelWithTextureCoordinates) {
    for (const EBlockType type : AllBlockTypes()) {
        if (!CConfigBlocks::HasBlockObjectModel(type)) continue;
        // The cast relies on the filter above, which lets through only types with an object model.
        const auto* model = static_cast<const CObjectBlockData*>(CConfigBlocks::GetBlockData(type))->ModelComponent();
        ASSERT_NE(model, nullptr) << ToString(type);
        // Flag is the one model of two meshes. Only the first mesh has its texture coordinates
        // counted against its vertices.
        ASSERT_EQ(model->NumOfMeshes(), type == Flag ? 2 : 1) << ToString(type);
        EXPECT_EQ(model->GetSharedMesh(0)->Uvs().size(), model->GetSharedMesh(0)->Vertices().size());
    }
}

/// The share of a tile's pixels that are not see-through.
float Coverage(const Engine::Texture& atlas, Engine::Rect tile) {
    // The tile is given in fractions of the atlas, so 0.25 of a 256 pixel atlas starts at pixel
    // 64. A tile smaller than one pixel would give 0 / 0, a NaN, which fails the greater-than
    // checks of the caller.
    const int left = static_cast<int>(tile.x * atlas.Width()), bottom = static_cast<int>(tile.y * atlas.Height());
    const int width = static_cast<int>(tile.width * atlas.Width()),
              height = static_cast<int>(tile.height * atlas.Height());
    int covered = 0;
    for (int y = bottom; y < bottom + height; ++y) {
        for (int x = left; x < left + width; ++x) covered += atlas.GetPixel(x, y).a > 0.1f;
    }
    return static_cast<float>(covered) / static_cast<float>(width * height);
}

TEST_F(BlockTable, EveryPackPaintsTheTilesAndIconsOfEveryRow) {
    constexpr float kLeastCoverage = 0.05f;  // The thinnest plants cover about a tenth of their tile.
    for (const CTexturePack& pack : Scenes::TexturePacksOnOffer()) {
        // Has to come before the atlases are read below, since it exchanges them.
        spriteCache->SetTexturePack(pack.namePack);
        for (const EBlockType type : AllBlockTypes()) {
            const CBlockDataBase* shape = CConfigBlocks::GetBlockData(type);
            // Placeholder has a row but no picture to check.
            if (!shape || type == Placeholder) continue;
            const std::string row = ToString(pack.namePack) + " " + ToString(type);
            EXPECT_GT(Coverage(*spriteCache->atlasSpriteTexture, shape->SpriteRect()), kLeastCoverage) << row;
            if (shape->IsObject()) continue;  // A model is painted on the tiles of its own.
            for (const EDirection face : {EDirection::Up, EDirection::Down, EDirection::Front, EDirection::Back,
                                          EDirection::Left, EDirection::Right}) {
                EXPECT_GT(Coverage(*spriteCache->atlasTexture, TileRect(shape->TexturePosition(face))), kLeastCoverage)
                    << row << " toward " << static_cast<int>(face);
            }
        }
    }
}

TEST_F(BlockTable, IconsKeepTheirPackUntilTheCacheIsCleared) {
    // Makes the icons now, from the atlas of the pack in use, so that the switch below comes after
    // them.
    CConfigBlocks::Init();
    const auto normalIcons = spriteCache->atlasSpriteTexture;
    spriteCache->SetTexturePack(ETexturePack::Savanna);
    // The material follows the new pack at once, unlike the icons.
    EXPECT_EQ(spriteCache->inHandMaterialTransparent->texture, spriteCache->atlasTexture);
    EXPECT_EQ(CConfigBlocks::GetBlockSprite(Grass)->texture, normalIcons);

    CConfigBlocks::ClearCache();
    EXPECT_NE(CConfigBlocks::GetBlockSprite(Grass)->texture, normalIcons);
    // A block's own texture is one tile wide, and the atlas is 16 tiles across.
    EXPECT_EQ(CConfigBlocks::GetBlockData(Grass)->Texture()->Width(), spriteCache->atlasTexture->Width() / 16);

    CConfigBlocks::ClearCache();
    // The new scene is built with nothing in it, so there is no sprite cache to make icons from.
    // The clearing above matters, as kept icons would hide that.
    BuildScene([] {});
    EXPECT_EQ(CConfigBlocks::GetBlockSprite(Grass), nullptr);
    EXPECT_THROW(CConfigBlocks::Init(), std::runtime_error);
}

TEST_F(BlockTable, ThePackCarouselWrapsAndUnlocksLast) {
    auto& packs = Engine::SceneObject::Create("Packs").AddComponent<CTexturePackManager>();
    // Without any packs there is nothing to select, and null is returned.
    EXPECT_EQ(packs.GetActualTexturePack(0), nullptr);

    packs.texturePacks = Scenes::TexturePacksOnOffer();
    // Stepping back from the first pack wraps to the last. The number passed below is an offset
    // from the selected pack, and it wraps too.
    packs.ActualPackPrev();
    EXPECT_EQ(packs.GetActualTexturePack(0)->namePack, ETexturePack::Savanna);
    EXPECT_EQ(packs.GetActualTexturePack(2)->namePack, ETexturePack::Normal);

    packs.locked = true;
    // Savanna is selected, so unlocking another pack leaves the lock on.
    packs.UnlockTexturePack(ETexturePack::Normal);
    EXPECT_TRUE(packs.locked);
    packs.UnlockTexturePack(ETexturePack::Savanna);
    EXPECT_FALSE(packs.locked);

    RestartApp();
    // The unlocking is kept in the preferences, which is why it is still there after the restart.
    EXPECT_EQ(Engine::Prefs::GetInt("Map_2"), 1);
    EXPECT_TRUE(CTexturePackManager::IsUnlocked(ETexturePack::Savanna));
    EXPECT_FALSE(CTexturePackManager::IsUnlocked(ETexturePack::Realistic));
}

}  // namespace
}  // namespace Vornhold

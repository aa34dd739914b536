/*
 * Assembles the block world's scene objects in code: the root with its streaming components, the
 * template for chunks, the pooled torch light, the held-block view and the outline of the aimed
 * cell. BuildWorld() makes the sprite cache first, because the block templates and the chunk
 * template take their materials from it. Those materials are shared, so a change to one shows on
 * every chunk and model that uses it. BuildHeldBlockView() needs the filled cache too, and
 * therefore comes after BuildWorld(). Renderers start without a mesh and switched off where a view
 * fills them later.
 */
#include "scenes/world/world_builder.h"

#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "scenes/world/block_templates.h"
#include "tables/layers.h"
#include "world/chunks/chunk.h"
#include "world/chunks/objects_pool_id.h"
#include "world/meshing/chunk_shading.h"
#include "world/meshing/torch_light.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;

constexpr Color kFlameColor{1.f, 0.66f, 0.28f, 1.f};
constexpr Color kTerrainTint{1.15f, 1.15f, 1.15f};  ///< Gives back most of what the chunks' shading takes.
constexpr int kTorchLightPoolSize = 8;
constexpr float kTorchTriggerRadius = 6.f;  ///< Metres; with a chunk's search radius it covers all that a torch lights.

/// Metres from the camera; the block floats above it. Far off and large, so that its sway looks gentle.
constexpr Vector3 kHeldViewPosition{1.3f, -1.56f, 1.9f};
constexpr Vector3 kHeldViewAngles{0.f, -12.f, 0.f};
constexpr float kHeldViewScale = 0.62f;
constexpr float kHeldTorchIntensity = 1.4f;
constexpr float kHeldTorchRange = 10.f;  ///< Metres.

constexpr float kOutlineBarWidth = 0.018f;  ///< Metres.
constexpr Color kOutlineColor{0.06f, 0.06f, 0.08f, 1.f};

// Alpha testing goes with the opaque mode alone: `Opaque` cuts holes out of a texture, while
// `Alpha` leaves see-through parts to blending.
std::shared_ptr<Material> BlockMaterial(BlendMode blend) {
    auto material = Material::Lit();
    material->blend = blend;
    material->alphaTest = blend == BlendMode::Opaque;
    return material;
}

// The light map is what sets these apart from held materials, which come straight from
// BlockMaterial() and go without it.
std::shared_ptr<Material> ChunkMaterial(BlendMode blend) {
    auto material = BlockMaterial(blend);
    material->lightMap = Resources::Load<Texture>("Textures/LightMap");
    return material;
}

std::shared_ptr<Material> HeldMaterial(BlendMode blend) {
    auto material = BlockMaterial(blend);
    material->overlay = true;
    material->fog = false;
    return material;
}

CSpriteCache& AddSpriteCache(SceneObject& object) {
    auto& cache = object.AddComponent<CSpriteCache>();
    cache.chunkMaterialNonTransparent = ChunkMaterial(BlendMode::Opaque);
    // Set on the opaque material alone; the transparent one keeps its default colour. The models
    // of RegisterBlockTemplates() share this material and so are tinted as well.
    cache.chunkMaterialNonTransparent->color = kTerrainTint;
    cache.chunkMaterialTransparent = ChunkMaterial(BlendMode::Alpha);
    cache.inHandMaterialNonTransparent = HeldMaterial(BlendMode::Opaque);
    cache.inHandMaterialTransparent = HeldMaterial(BlendMode::Alpha);
    return cache;
}

/// A renderer that stays off until the view has a mesh for it.
MeshRenderer& AddRenderer(CChunkView& view, std::shared_ptr<Material> material) {
    auto& renderer = view.object->AddComponent<MeshRenderer>().Set(nullptr, std::move(material));
    renderer.SetEnabled(false);
    return renderer;
}

Template ChunkTemplate(const CSpriteCache& cache) {
    // The lambda keeps its own pointers to the two materials. Changing a material reaches all
    // chunks, but putting another one into the cache later would not reach this template.
    const auto build = [opaque = cache.chunkMaterialNonTransparent,
                        blended = cache.chunkMaterialTransparent](SceneObject& root) {
        root.SetLayer(Layer::Chunk);
        auto& chunk = root.AddComponent<CChunk>();
        chunk.meshRenderer = AddRenderer(chunk, opaque);
        chunk.meshRendererTransparent = AddRenderer(chunk, blended);
        root.AddComponent<CChunkShading>();

        // Both colliders start off, so a new chunk blocks nothing until one of them is enabled.
        chunk.meshCollider = root.AddComponent<MeshCollider>();
        chunk.meshCollider->SetEnabled(false);
        chunk.mainBoxCollider = root.AddComponent<BoxCollider>();
        chunk.mainBoxCollider->SetEnabled(false);
        // Blocks are centred on whole coordinates, so the box has to begin half a metre before
        // block 0. With 16 blocks, for example, the centre is 15 / 2 = 7.5 and the box spans -0.5
        // to 15.5.
        chunk.mainBoxCollider->SetCenter(Vector3(CChunk::LAST_BLOCK / 2.f));
        chunk.mainBoxCollider->SetSize(Vector3(CChunk::CHUNK_SIZE));
    };
    return {"Chunk", build};
}

Light& AddFlameLight(SceneObject& object) {
    auto& light = object.AddComponent<Light>();
    light.color = kFlameColor;
    return light;
}

void BuildTorchLight(SceneObject& root) {
    root.SetLayer(Layer::Light);
    auto& poolId = root.AddComponent<CObjectsPoolId>();
    poolId.poolId = EBlockType::Torch;
    poolId.poolSize = kTorchLightPoolSize;

    // Chunks get this light through their light map; the lamp is for creatures and for what the player holds.
    Light& light = AddFlameLight(root);
    // The inverted mask keeps every layer except the chunks'. Without it, terrain near a torch
    // would be lit twice, by light map and lamp.
    light.cullingMask = ~static_cast<std::uint32_t>(LayerMasks::Chunk);
    root.AddComponent<CTorchLight>().baseLight = light;

    auto& trigger = root.AddComponent<SphereCollider>();
    trigger.SetRadius(kTorchTriggerRadius);
    trigger.SetTrigger(true);
}

/// The twelve edges of a cell as thin bars.
std::shared_ptr<Mesh> OutlineMesh() {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 size(kOutlineBarWidth);
        // A bar is one width longer than the cell, 1.018, so it reaches from -0.509 to 0.509 and
        // fills the corners where three bars meet.
        size[axis] += 1.f;
        const auto bar = Primitives::Cube(size);
        for (int edge = 0; edge < 4; ++edge) {
            Vector3 center(0.f);
            // The two bits of `edge` pick the side on each of the other two axes. For axis 0, edge
            // 1 gives y = 0.5 and z = -0.5; for axis 2 the modulo wraps round to x and y.
            center[(axis + 1) % 3] = edge & 1 ? 0.5f : -0.5f;
            center[(axis + 2) % 3] = edge & 2 ? 0.5f : -0.5f;
            // Indices go in before vertices: `vertices.size()` must still be the count without
            // this bar, which is the offset that its triangles need.
            for (const int index : bar->Triangles()) triangles.push_back(static_cast<int>(vertices.size()) + index);
            for (const Vector3& vertex : bar->Vertices()) vertices.push_back(center + vertex);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

}  // namespace

BlockWorld BuildWorld(Transform& player) {
    SceneObject& root = SceneObject::Create("World");
    CSpriteCache& spriteCache = AddSpriteCache(root);
    RegisterBlockTemplates(spriteCache.chunkMaterialNonTransparent);

    auto& world = root.AddComponent<CWorld>();
    world.playerTransform = player;
    world.chunkTemplate = ChunkTemplate(spriteCache);
    world.chunkContainer = root.AddChild("Chunks").transform;
    world.poolManager.templates = {{"TorchLight", BuildTorchLight}};
    world.poolManager.poolHolder = root.AddChild("Pools").transform;

    auto& recycler = root.AddComponent<CChunkRecycler>();
    recycler.world = world;
    recycler.playerTransform = player;
    // World and recycler point at each other, so this link has to wait until the recycler exists.
    world.chunkRecycler = recycler;
    return {world, recycler, spriteCache};
}

CInHandChunk& BuildHeldBlockView(SceneObject& camera, const CSpriteCache& spriteCache) {
    SceneObject& object = camera.AddChild("InHandChunk");
    object.transform->SetLocal(kHeldViewPosition, Euler(kHeldViewAngles), Vector3(kHeldViewScale));

    auto& view = object.AddComponent<CInHandChunk>();
    view.meshRenderer = AddRenderer(view, spriteCache.inHandMaterialNonTransparent);
    view.meshRendererTransparent = AddRenderer(view, spriteCache.inHandMaterialTransparent);

    // The offset is in the view's local space and shrinks with its scale of 0.62: 1.5 becomes 0.93
    // metres and 1.8 about 1.12.
    SceneObject& flame = object.AddChild("TorchLight", {-1.5f, 1.8f, -1.5f});
    flame.SetActive(false);
    auto& torch = flame.AddComponent<CTorchLight>();
    // Unlike the pooled lamp, this one keeps the light's default culling mask and has no trigger
    // or pool id.
    torch.baseLight = AddFlameLight(flame);
    torch.intensity = kHeldTorchIntensity;
    torch.SetRange(kHeldTorchRange);
    view.torchLightObject = flame;
    return view;
}

COutlineCube& BuildOutlineCube() {
    SceneObject& object = SceneObject::Create("OutlineCube");
    object.SetActive(false);
    object.AddComponent<MeshRenderer>().Set(OutlineMesh(), Material::Unlit(nullptr, kOutlineColor));
    return object.AddComponent<COutlineCube>();
}

std::vector<CTexturePack> TexturePacksOnOffer() {
    std::vector<CTexturePack> packs;
    // The list is written out by hand and its order is the order on offer, so a new pack must be
    // added here as well.
    for (const ETexturePack pack : {ETexturePack::Normal, ETexturePack::Realistic, ETexturePack::Savanna}) {
        packs.push_back({pack, Resources::Load<Sprite>("TexturePacks/" + ToString(pack) + "/Preview")});
    }
    return packs;
}

}  // namespace Scenes

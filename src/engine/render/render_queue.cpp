/*
 * Turns the renderers a camera may see into sorted draw calls. `Gather` sets the view, picks the
 * lights and lets each visible renderer submit itself; the `Add` calls made meanwhile store items
 * that carry the current `source`. `Push` files each item as opaque or blended, and the two draw
 * passes sort indices into `items` by packed keys. Every item then goes through `Draw`, which sets
 * its state with `Apply` first. Since items hold plain pointers and the passes read what `Gather`
 * left behind, gathering comes first and the submitted objects stay in place until both passes are
 * done.
 */
#include "engine/render/render_queue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Gpu::Uniform;

static_assert(sizeof(DrawVertex) == 9 * sizeof(float), "draw vertices are compared as bits, so they have no padding");

/// The first triangles are the nearest and fill most of the picture, so each further flush waits for twice as many.
constexpr int trianglesBeforeFirstFlush = 3000;

// Used where a caller gives no material. As it is unlit, `BeginList` returns white for it.
const Material plainMaterial = [] {
    Material material;
    material.lit = false;
    material.blend = BlendMode::Alpha;
    return material;
}();

/// A distance, which is never negative, orders as the bits of its float do; the index of the item breaks ties.
std::uint64_t Nearest(float distance, int index) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(distance)} << 32 | static_cast<std::uint32_t>(index);
}

// Inverting the bits of the distance puts far before near. The index is not inverted, so items at
// the same distance are still drawn in the order in which they were added.
std::uint64_t Farthest(float distance, int index) {
    return std::uint64_t{~std::bit_cast<std::uint32_t>(distance)} << 32 | static_cast<std::uint32_t>(index);
}

/// `std::ilogb` of a number of at least 1, read from its bits when it is finite, without a call.
int Doubling(float value) {
    // The eight bits above the mantissa hold the exponent plus 127: 5 is 1.25 * 4, stored as 129,
    // which gives 2.
    const int exponent = static_cast<int>(std::bit_cast<std::uint32_t>(value) >> 23 & 0xffu);
    return exponent > 0 && exponent < 0xff ? exponent - 127 : std::ilogb(value);
}

/// 0 for a point inside. Asked of every renderer that may be seen, and of each light for each lit item.
[[gnu::always_inline]] inline float Gap(const Bounds& bounds, Vector3 point) {
    return glm::distance(bounds.ClosestPoint(point), point);
}

}  // namespace

// The returned mesh is the same object each time, so a list has to be drawn before the next one is
// uploaded.
const Gpu::MeshObject& ListStream::Upload(const DrawList& list) {
    const std::vector<DrawVertex>& vertices = list.Vertices();
    const auto pack = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            packed[i].position = vertices[i].position;
            packed[i].uv = vertices[i].uv;
            packed[i].color = Gpu::Pack(vertices[i].color);
        }
    };
    // Compared as bits, since the packed vertices are made from the bits. From one frame to the next most of a list
    // stays as it was, and so it is compared a block at a time and only the blocks that changed are packed again.
    bool changed = !mesh.vertexArray || sentVertices.size() != vertices.size();
    if (changed) {
        sentVertices = vertices;
        packed.resize(vertices.size());
        pack(0, vertices.size());
    } else {
        constexpr std::size_t block = 64;
        for (std::size_t from = 0; from < vertices.size(); from += block) {
            // The last block may be short: 150 vertices are compared as 0 to 64, 64 to 128 and 128
            // to 150.
            const std::size_t to = std::min(from + block, vertices.size());
            const std::size_t bytes = (to - from) * sizeof(DrawVertex);
            if (std::memcmp(&sentVertices[from], &vertices[from], bytes) == 0) continue;
            std::memcpy(&sentVertices[from], &vertices[from], bytes);
            pack(from, to);
            changed = true;
        }
    }
    const std::vector<std::uint32_t>& indices = list.Indices();
    if (sentIndices.size() != indices.size() ||
        (!indices.empty() && std::memcmp(sentIndices.data(), indices.data(), indices.size() * sizeof(indices[0])))) {
        sentIndices = indices;
        changed = true;
    }
    // A single changed block or index sends the whole list again; the blocks only save comparing
    // and packing work.
    if (changed) mesh.Upload(packed, indices, true);
    return mesh;
}

void RenderQueue::Gather(const Camera& camera) {
    view = View(camera);
    items.clear();
    opaque.clear();
    blended.clear();
    water = nullptr;
    // Needs the new view, since lamps are picked by their distance from the camera.
    GatherLights();

    std::optional<Bounds> scratch;
    for (Renderer* renderer : RenderScene::Current().renderers) {
        if (renderer->tint.a <= 0.f) continue;
        const Bounds* bounds = renderer->CurrentBounds(scratch);
        if (!bounds) continue;
        // Measured to the nearest point of the bounds, so that a large object is not dropped while
        // its near side is still within reach.
        const float distance = Gap(*bounds, view.position);
        if (distance > view.reach || !view.MaySee(*bounds)) continue;
        const int layer = renderer->Layer();
        const float limit = camera.layerCullDistances.at(layer);
        // A limit of 0 means that the layer has no cull distance of its own.
        if (!(camera.cullingMask & 1u << layer) || (limit > 0.f && distance > limit)) continue;
        // Set before `Submit`, because every `Add` copies it into its item. Unlike the culling
        // above, sorting uses the distance to the centre.
        source = {*bounds, renderer->tint, 1u << layer, glm::distance(bounds->Center(), view.position)};
        renderer->Submit(*this);
    }
}

void RenderQueue::GatherLights() {
    lights.clear();
    for (const Light* light : RenderScene::Current().lights) {
        if (light->type != LightType::Point || light->intensity <= 0.f || light->range <= 0.f) continue;
        const Vector3 place = light->transform->Position();
        // A lamp beyond the view's reach still counts if its light can extend into it.
        if (glm::distance(place, view.position) > view.reach + light->range) continue;
        const Vector3 color = light->color.Rgb() * light->intensity;
        lights.push_back({place, light->range, color, light->cullingMask});
    }
}

void RenderQueue::Add(const Mesh& mesh, int subMesh, const Material& material, const Matrix4& model) {
    Push({source, &material, &mesh, subMesh, nullptr, model}, material.blend);
}

void RenderQueue::Add(const DrawList& list, const Material* material, const Matrix4& model) {
    if (list.Empty()) return;
    // A list is drawn whole in one pass, and its first batch decides which; later batches may
    // still switch the blend mode as they are drawn.
    Push({source, material ? material : &plainMaterial, nullptr, 0, &list, model}, list.Batches().front().state.blend);
}

Color RenderQueue::BeginList(DrawList& list, const Material* material) const {
    if (!material) material = &plainMaterial;
    list.Clear();
    list.SetTexture(material->texture);
    list.SetBlend(material->blend);
    // Lists are never lit by the shader, as `Apply` lights only meshes. A lit material's light
    // therefore goes into the vertex colours, and it comes from the view that `Gather` set.
    return material->lit ? view.light : Color::white;
}

void RenderQueue::Push(const Item& item, BlendMode blend) {
    // An opaque material with a tint alpha of 0.5 has to mix with what lies behind it, so it joins
    // the blended items. Indices are kept because `items` may move as it grows.
    const bool solid = blend == BlendMode::Opaque && item.source.tint.a >= 1.f;
    (solid ? opaque : blended).push_back(static_cast<int>(items.size()));
    items.push_back(item);
}

// Near to far, so that hidden pixels fail the depth test before they are shaded. Within each doubling of the distance
// the textures are kept together, which saves state changes.
void RenderQueue::DrawOpaque() {
    order.clear();
    for (int index : opaque) {
        const Item& item = items[index];
        // Bands end at 8, 24, 56 and so on: a distance of 10 gives 2.25 and so band 1. Overlays
        // get -1, which becomes 0 in the key and puts them ahead of all other items.
        const int band = item.material->overlay ? -1 : Doubling(item.source.distance / 8.f + 1.f);
        // Alpha-tested items follow the others of their band. In band 1 the keys are 4 without the
        // test and 5 with it.
        order.push_back({static_cast<std::uint64_t>(band + 1) << 1 | item.material->alphaTest,
                         reinterpret_cast<std::uintptr_t>(item.material->texture.get()),
                         Nearest(item.source.distance, index)});
    }
    std::ranges::sort(order);
    int flushedAt = device.stats.triangles;
    int trianglesPerFlush = trianglesBeforeFirstFlush;
    for (const SortKey& key : order) {
        // The low 32 bits of the last key are the item's index.
        Draw(items[static_cast<std::uint32_t>(key.last)]);
        // Checked after whole items, so a large mesh can overshoot the threshold. Flushes come
        // after at least 3000, then 6000, then 12000 further triangles.
        if (device.stats.triangles - flushedAt < trianglesPerFlush) continue;
        flushedAt = device.stats.triangles;
        trianglesPerFlush *= 2;
        device.StartRasterising();
    }
}

void RenderQueue::DrawBlended() {
    order.clear();
    for (int index : blended) {
        const Item& item = items[index];
        // The order's sign bit flipped, so that it counts up as an unsigned number does.
        const auto rank = static_cast<std::uint32_t>(item.material->order) ^ 0x8000'0000u;
        // Overlays come last, then `order` decides, and only within equal orders does distance
        // count, far to near, so that nearer items mix over farther ones. Orders -1, 0 and 1
        // become 0x7fffffff, 0x80000000 and 0x80000001.
        order.push_back({std::uint64_t{item.material->overlay} << 32 | rank, 0, Farthest(item.source.distance, index)});
    }
    std::ranges::sort(order);
    for (const SortKey& key : order) Draw(items[static_cast<std::uint32_t>(key.last)]);
}

void RenderQueue::WarmUp(const Material& material) {
    Mesh point;
    point.SetVertices(std::array{Vector3(0.f)});
    // All three corners are the same point, so the triangle has no area and covers no pixel, yet
    // it passes through the same `Apply` as a real item.
    point.SetTriangles(std::array{0, 0, 0});
    Item item{{}, &material, &point, 0, nullptr, Matrix4(1.f)};
    Draw(item);
    if (material.lightMap) return;  // The landscape never fades.
    // Half transparent, an opaque material takes the fading path in `Apply`, which blends.
    item.source.tint.a = 0.5f;
    Draw(item);
}

void RenderQueue::Draw(const Item& item) {
    if (item.mesh) {
        Apply(item, item.material->texture.get(), item.material->blend);
        DrawMesh(item);
        return;
    }
    // Uploaded right before its batches are drawn, because all lists of this queue share one
    // stream.
    const Gpu::MeshObject& mesh = stream.Upload(*item.list);
    for (const DrawList::Batch& batch : item.list->Batches()) {
        Apply(item, batch.state.texture.get(), batch.state.blend);
        device.Draw(mesh, {batch.firstIndex, batch.indexCount});
    }
}

void RenderQueue::DrawMesh(const Item& item) {
    const Gpu::MeshObject& mesh = item.mesh->OnDevice();
    // Only when the model matrix does nothing but move the mesh can the facings' normals be
    // compared with the eye without transforming them. Two-sided materials show their backs, and
    // an orthographic view has no single eye point.
    const bool unturned = glm::mat3(item.model) == glm::mat3(1.f);
    if (mesh.facings.empty() || !unturned || item.material->twoSided || view.orthographic) {
        device.Draw(mesh, mesh.subMeshes[item.subMesh]);
        return;
    }
    const Vector3 eye = view.position - Vector3(item.model[3]);
    Gpu::IndexRange run;
    for (const Gpu::Facing& facing : mesh.facings) {
        // For a normal of (1, 0, 0) and a `rearmost` of 0.5, an eye at x = 0.3 skips the facing
        // and one at x = 2 keeps it.
        if (glm::dot(facing.normal, eye) < facing.rearmost) continue;
        // Neighbouring ranges are joined into one draw. If indices 0 to 12 and 18 to 24 are kept,
        // the first run is drawn on reaching 18 and the second after the loop.
        if (run.first + run.count != facing.range.first) device.Draw(mesh, std::exchange(run, {facing.range.first}));
        run.Extend(facing.range);
    }
    device.Draw(mesh, run);
}

void RenderQueue::Apply(const Item& item, const Texture* texture, BlendMode blend) {
    const Material& material = *item.material;
    const bool lit = material.lit && item.mesh;
    const bool filled = material.fillAmount < 1.f;
    const Texture* lightMap = lit ? material.lightMap.get() : nullptr;
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding, so the other
    // side has to be culled.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.f;
    // A fading item blends but still writes depth, since `depthWrite` below looks at the
    // material's own mode. This hides its own farther parts where nearer ones were drawn first.
    const bool fading = blend == BlendMode::Opaque && item.source.tint.a < 1.f;

    device.SetState({
        .blend = fading ? BlendMode::Alpha : blend,
        .cull = material.twoSided || item.list ? Gpu::Cull::None
                : mirrored                     ? Gpu::Cull::Front
                                               : Gpu::Cull::Back,
        .depthTest = true,
        .depthWrite = blend == BlendMode::Opaque || material.blendWritesDepth,
        .overlay = material.overlay,
    });
    const auto when = [](bool condition, Gpu::Feature feature) { return condition ? unsigned{feature} : 0u; };
    device.Use(Gpu::Shader::Surface, when(texture, Gpu::Textured) | when(lit, Gpu::Lit) |
                                         when(lightMap, Gpu::LightMapped) | when(filled, Gpu::Filled) |
                                         when(texture && material.alphaTest, Gpu::AlphaTested));
    device.SetTextures(texture, lightMap);

    const Color color = material.color * item.source.tint;
    device.Set(Uniform::Model, item.model);
    device.Set(Uniform::Color, Vector4(color.Rgb(), color.a * material.tintWeight));
    device.Set(Uniform::UvTransform, Vector4(material.textureScale, material.textureOffset));
    device.Set(Uniform::Params, Vector4(material.lightMapOffset, material.fog, blend != BlendMode::Additive));
    if (filled) device.Set(Uniform::Fill, material.fillAmount);
    if (lit) ApplyLights(item.source);
}

void RenderQueue::ApplyLights(const Source& lit) {
    // Most of the time no lamp is near, and empty lists change nothing.
    if (lights.empty()) return device.Set(Uniform::LightCount, 0);
    struct Choice {
        float weight = 0.f;
        const PointLight* light = nullptr;
    };
    std::array<Choice, Gpu::maxPointLights> best{};
    for (const PointLight& light : lights) {
        // Range is tested against the nearest point of the bounds, so a lamp at one end of a long
        // wall still lights it.
        if (!(light.mask & lit.layerBit) || Gap(lit.bounds, light.position) >= light.range) continue;
        const float weight = glm::length(light.color) / (1.f + glm::distance(lit.bounds.Center(), light.position));
        // Replaces the weakest choice so far; empty slots weigh 0 and are taken first. A colour of
        // length 2 at distance 3 weighs 2 / (1 + 3) = 0.5 and would displace one of 0.3.
        Choice& weakest = *std::ranges::min_element(best, {}, &Choice::weight);
        if (weight > weakest.weight) weakest = {weight, &light};
    }
    std::array<Vector4, Gpu::maxPointLights> places;
    std::array<Vector4, Gpu::maxPointLights> colors;
    int count = 0;
    for (const Choice& choice : best) {
        if (!choice.light) continue;
        // Places are relative to the camera. The division is sound because `GatherLights` leaves
        // out ranges of 0 or less.
        places[count] = Vector4(choice.light->position - view.position, 1.f / choice.light->range);
        colors[count++] = Vector4(choice.light->color, 0.f);
    }
    device.Set(Uniform::LightCount, count);
    device.Set(Uniform::LightPlaces, std::span(places).first(count));
    device.Set(Uniform::LightColors, std::span(colors).first(count));
}

}  // namespace Engine

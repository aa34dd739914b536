#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"
#include "engine/render/view.h"

namespace Engine {

class WaterSurface;

/// Sends draw lists to the device, one at a time. A list that is the same as the last one sent, as a still UI is
/// from frame to frame, is not sent again.
class ListStream {
public:
    const Gpu::MeshObject& Upload(const DrawList& list);

private:
    std::vector<Gpu::Vertex> packed;
    std::vector<DrawVertex> sentVertices;
    std::vector<std::uint32_t> sentIndices;
    Gpu::MeshObject mesh;
};

/// Gathers what one camera sees, sorts it and draws it. What is added must live until it has been drawn.
class RenderQueue {
public:
    explicit RenderQueue(Gpu::Device& device) : device(device) {}

    /// Has every renderer that the camera can see submit itself.
    void Gather(const Camera& camera);
    void DrawOpaque();
    void DrawBlended();
    /// Draws nothing visible, in the ways in which a material will be drawn.
    void WarmUp(const Material& material);

    const View& GetView() const { return view; }
    const WaterSurface* Water() const { return water; }

    void Add(const Mesh& mesh, int subMesh, const Material& material, const Matrix4& model);
    /// Texture and blend mode come from the list, the rest from the material, which may be null.
    void Add(const DrawList& list, const Material* material, const Matrix4& model = Matrix4(1.f));
    void Add(const WaterSurface& surface) { water = &surface; }
    /// Empties a list and gives it a material's texture and blend mode. Returns the light for its vertex colours.
    Color BeginList(DrawList& list, const Material* material) const;

private:
    /// What the items of one renderer have in common.
    struct Source {
        Bounds bounds;
        Color tint;
        std::uint32_t layerBit = 0;
        float distance = 0.f;
    };
    struct Item {
        Source source;
        const Material* material;
        const Mesh* mesh;
        int subMesh;
        const DrawList* list;
        Matrix4 model;
    };
    /// The order in which items are drawn, as whole numbers that compare quickly; the last holds the item's index.
    struct SortKey {
        std::uint64_t first;
        std::uint64_t second;
        std::uint64_t last;

        auto operator<=>(const SortKey&) const = default;
    };
    struct PointLight {
        Vector3 position;
        float range;
        Vector3 color;
        std::uint32_t mask;
    };

    void GatherLights();
    void Push(const Item& item, BlendMode blend);
    void Draw(const Item& item);
    void DrawMesh(const Item& item);
    void Apply(const Item& item, const Texture* texture, BlendMode blend);
    void ApplyLights(const Source& lit);

    Gpu::Device& device;
    View view;
    Source source;
    std::vector<Item> items;
    std::vector<int> opaque;
    std::vector<int> blended;
    std::vector<SortKey> order;
    std::vector<PointLight> lights;
    const WaterSurface* water = nullptr;
    ListStream stream;
};

}  // namespace Engine

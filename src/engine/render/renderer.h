#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class RenderQueue;

/// A component that cameras draw while it is enabled and its object is active.
class Renderer : public Component {
public:
    /// One per sub-mesh. Any further ones draw the last sub-mesh again, on top: a flash, for example.
    std::vector<std::shared_ptr<Material>> materials;
    /// Multiplies the colour of every material, for this renderer only. An alpha below 1 fades even opaque ones.
    Color tint;

    /// The first material; null when there is none.
    std::shared_ptr<Material> GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first material, replaced by a copy beforehand if anything else holds it, so that changes stay local.
    Material& OwnMaterial();

    /// The world-space box around what is drawn; none while there is nothing to draw.
    virtual std::optional<Bounds> WorldBounds() const = 0;
    /// Hands a camera that sees the bounds what there is to draw.
    virtual void Submit(RenderQueue& queue) = 0;

    /// What `WorldBounds` gives, or null for none: from a mesh renderer, which most are, without a virtual call or a
    /// copy, and from others through `scratch`. The cameras ask it of every renderer in every frame.
    const Bounds* CurrentBounds(std::optional<Bounds>& scratch) const;

    /// Its object's layer, kept at hand: the cameras read it of every renderer in every frame.
    int Layer() const { return layer; }

protected:
    Renderer() = default;
    explicit Renderer(bool drawsMesh) : drawsMesh(drawsMesh) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    friend class RenderScene;
    int slot = -1;  ///< Place in the list of enabled renderers.
    int layer = 0;
    bool drawsMesh = false;  ///< Whether this is a `MeshRenderer`.
};

/// Draws a mesh at its object's transform.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    MeshRenderer() : Renderer(true) {}

    MeshRenderer& Set(std::shared_ptr<Mesh> newMesh, std::shared_ptr<Material> material);
    /// The mesh, replaced by a copy beforehand if anything else holds it, so that changes stay local.
    Mesh& OwnMesh();

    std::optional<Bounds> WorldBounds() const override {
        const Bounds* bounds = KeptBounds();
        return bounds ? std::optional(*bounds) : std::nullopt;
    }
    void Submit(RenderQueue& queue) override;

private:
    friend class Renderer;

    /// The world bounds, brought up to date; null for none.
    const Bounds* KeptBounds() const {
        if (!mesh) return nullptr;
        if (boundsShape != mesh->ShapeVersion() || boundsPose != transform->Version()) [[unlikely]]
            UpdateBounds();
        return boundsEmpty ? nullptr : &worldBounds;
    }
    void UpdateBounds() const;

    /// The last world bounds, kept while neither the pose nor the vertices change: most renderers stand still.
    mutable Bounds worldBounds;
    mutable std::uint64_t boundsShape = 0;  ///< The mesh's shape version that they hold for; 0 for none.
    mutable std::uint32_t boundsPose = 0;   ///< The transform's version that they hold for.
    mutable bool boundsEmpty = true;
};

inline const Bounds* Renderer::CurrentBounds(std::optional<Bounds>& scratch) const {
    if (drawsMesh) return static_cast<const MeshRenderer*>(this)->KeptBounds();
    scratch = WorldBounds();
    return scratch ? &*scratch : nullptr;
}

}  // namespace Engine

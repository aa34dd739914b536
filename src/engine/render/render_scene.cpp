/*
 * Keeps the lists of what takes part in drawing, one scene per run, with each renderer remembering
 * its own slot so that it can be removed without a search.
 */
#include "engine/render/render_scene.h"

#include "engine/core/run_local.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace Engine {

RenderScene& RenderScene::Current() {
    static RunLocal<RenderScene> scene;
    return *scene;
}

void RenderScene::Add(Renderer& renderer) {
    if (renderer.slot >= 0) return;
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer.slot < 0) return;
    // The last renderer fills the gap, so the order of the list is not kept. If the removed one is
    // itself the last, it is given its own slot again, which is why -1 is set at the end.
    renderers[renderer.slot] = renderers.back();
    renderers.back()->slot = renderer.slot;
    renderers.pop_back();
    renderer.slot = -1;
}

void RenderScene::Remember(const std::shared_ptr<Material>& material) {
    // Expired materials are swept only when the list would have to grow, which keeps most calls
    // cheap.
    if (materials.size() == materials.capacity()) {
        std::erase_if(materials, [](const auto& known) { return known.expired(); });
    }
    materials.push_back(material);
}

RenderSettings& RenderSettings::Current() {
    return RenderScene::Current().settings;
}

void Light::OnEnable() {
    RenderScene::Current().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Current().lights, this);
}

}  // namespace Engine

#include "framework/fx/decal_manager.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

CDecalMeshCutter Cut(CDecalMeshCutter cutter) {
    cutter.GetDecalRenderer();
    return cutter;
}

}  // namespace

float CDecalManager::NextOffset() {
    constexpr float step = 0.0001f;
    offset += step;
    if (offset > 0.001f) offset += step;
    return offset;
}

void CDecalManager::AddDecal(std::span<Transform* const> targets, Vector3 midPoint, Quaternion rotation,
                             std::shared_ptr<Material> material, float size) {
    CDecalMeshCutter cutter(targets, midPoint, rotation, std::move(material), size, NextOffset());
    if (threadCount > 0) {
        queuedDecals.push_back(std::move(cutter));
    } else {
        Cut(std::move(cutter)).CreateDecal();
    }
}

void CDecalManager::AddDecal(Transform& target, Vector3 midPoint, Quaternion rotation,
                             std::shared_ptr<Material> material, float size) {
    AddDecal(std::array{&target}, midPoint, rotation, std::move(material), size);
}

void CDecalManager::OnUpdate() {
    for (CDecalThread& cut : runningThreads) {
        if (cut.valid() && cut.wait_for(std::chrono::seconds(0)) == std::future_status::ready) cut.get().CreateDecal();
        if (cut.valid() || queuedDecals.empty()) continue;
        cut = std::async(std::launch::async, Cut, std::move(queuedDecals.front()));
        queuedDecals.pop_front();
    }
}

}  // namespace KorvoEngine

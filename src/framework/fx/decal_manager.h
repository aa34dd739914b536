#pragma once

#include <deque>
#include <future>

#include "framework/core/extended_behaviour.h"
#include "framework/fx/decal_mesh_cutter.h"

namespace KorvoEngine {

/// Places decals, each a little further off the surface than the last so that overlapping ones do not flicker.
class CDecalManager : public CExtendedBehaviour {
public:
    int threadCount = 0;  ///< Cuts that may run at once, each on a thread of its own; 0 cuts inside `AddDecal`.

    /// `size` is half the edge of the cube that cuts the decal out of the targets.
    void AddDecal(std::span<Engine::Transform* const> targets, Engine::Vector3 midPoint, Engine::Quaternion rotation,
                  std::shared_ptr<Engine::Material> material, float size);
    void AddDecal(Engine::Transform& target, Engine::Vector3 midPoint, Engine::Quaternion rotation,
                  std::shared_ptr<Engine::Material> material, float size);

    /// Advances to the next decal's distance from the surface, in metres.
    float NextOffset();

    /// Makes a slot for each thread.
    void Init() { runningThreads.resize(std::max(threadCount, 0)); }

    void OnCreate() override { Init(); }
    void OnUpdate() override;

private:
    /// A cut on a thread of its own, which gives the cutter back when it is done.
    using CDecalThread = std::future<CDecalMeshCutter>;

    std::vector<CDecalThread> runningThreads;
    std::deque<CDecalMeshCutter> queuedDecals;
    float offset = 0;
};

}  // namespace KorvoEngine

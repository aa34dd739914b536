#pragma once

#include <future>
#include <memory>

#include "framework/fx/decal_manager.h"

namespace Rewards {

/// A developer's aid: puts a decal on whatever is clicked.
class DecalTesting : public Engine::Behaviour {
public:
    Engine::Ref<KorvoEngine::CDecalManager> decalManager;
    std::shared_ptr<Engine::Material> material;
    float size = .5f;  ///< Half the decal's edge, in metres.

    /// Optional. It is cut once, on a thread of its own, and from then on makes its decal in every frame.
    std::shared_ptr<KorvoEngine::CDecalMeshCutter> cutter;

    void OnUpdate() override;

private:
    void StampAt(Engine::Vector2 screenPoint);

    std::future<void> cutting;
};

}  // namespace Rewards

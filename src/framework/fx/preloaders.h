#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/extended_behaviour.h"

namespace Engine {
struct Material;
class RenderTexture;
}  // namespace Engine

/// Tools that make the renderer prepare things ahead, so that their first appearance stalls no frame.
namespace KorvoEngine {

class CMaterialPreloaderBase;

/// Declares materials, and perhaps a particle effect, to be warmed up.
class CMaterialPreloadObserverBase : public CExtendedBehaviour {
public:
    std::vector<std::shared_ptr<Engine::Material>> materials;
    Engine::Template particleObject;  ///< The effect to play once; empty when it is none.
    float maxParticleDuration = 0;    ///< Seconds.
    std::string guid;                 ///< Observers with the same one register once.

    bool IsParticleSystem() const { return static_cast<bool>(particleObject); }
    virtual CMaterialPreloaderBase& GetPreloader() const = 0;
    void Register();
};

/// Shows all that the observers declare for a few frames, under a holder that the scene keeps out of the player's
/// sight.
class CMaterialPreloaderBase : public CExtendedBehaviour {
public:
    Engine::Ref<Engine::Transform> preloadHolder;

    /// Does nothing once a snapshot has been taken.
    void TryRegister(const CMaterialPreloadObserverBase& observer);
    /// Has every observer of the scene register, active or not, and runs the warm-up.
    virtual void TakeSnapshot();
    /// A new quad under the holder.
    Engine::Transform& GetQuad();

private:
    struct CParticlePreloader {
        Engine::Template ParticleObject;
        float Duration;
    };

    Engine::Routine FinishRoutine();

    bool snapshotTaken = false;
    std::set<std::string> registeredGuids;
    std::set<std::shared_ptr<Engine::Material>> materials;
    std::vector<CParticlePreloader> particleSystems;
};

/// Draws an object once with the camera on its own object, into a small texture.
class CAssetGPULoader : public Engine::Behaviour {
public:
    void PreLoadObject(Engine::SceneObject& target) { SnapshotObject(target); }
    /// Leaves the object active, and the camera without its texture.
    void SnapshotObject(Engine::SceneObject& target);

    void OnCreate() override;

private:
    std::shared_ptr<Engine::RenderTexture> renderTexture;
};

}  // namespace KorvoEngine

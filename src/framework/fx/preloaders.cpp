/*
 * Warms up the renderer by drawing declared materials and particle effects before play needs them.
 * TakeSnapshot gathers what the observers declare, fills the holder with a quad for each material
 * and an instance of each effect, and FinishRoutine hides the holder some frames later. Apart from
 * that, CAssetGPULoader renders one given object from above.
 */
#include "framework/fx/preloaders.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr int warmUpFrames = 15;
constexpr int snapshotPixels = 64;
constexpr float snapshotHeight = 40;  ///< Metres above the object.

}  // namespace

void CMaterialPreloadObserverBase::Register() {
    GetPreloader().TryRegister(*this);
}

void CMaterialPreloaderBase::TryRegister(const CMaterialPreloadObserverBase& observer) {
    // A false second means that the guid is already known, so of two observers with one guid the
    // first alone counts, even if their materials differ.
    if (snapshotTaken || !registeredGuids.insert(observer.guid).second) return;
    // The set compares pointers, so a material that several observers share gets one quad.
    materials.insert(observer.materials.begin(), observer.materials.end());
    if (observer.IsParticleSystem()) particleSystems.push_back({observer.particleObject, observer.maxParticleDuration});
}

void CMaterialPreloaderBase::TakeSnapshot() {
    for (auto* observer : Scene::FindAll<CMaterialPreloadObserverBase>(true)) observer->Register();
    Graphics::WarmUpShaders();
    preloadHolder->object->SetActive(true);

    SceneObject& effects = preloadHolder->object->AddChild("Particles");
    for (const auto& material : materials) GetQuad().object->Require<MeshRenderer>().SetMaterial(material);
    float longest = 0;
    for (const auto& [recipe, duration] : particleSystems) {
        Instantiate(recipe, preloadHolder->Position(), noRotation, effects.transform);
        longest = std::max(longest, duration);
    }
    // The effects share a parent, so the longest duration decides for them all: with 2 and 5 it is
    // 5.
    effects.Destroy(longest);
    StartRoutine(FinishRoutine());
}

Transform& CMaterialPreloaderBase::GetQuad() {
    SceneObject& quad = preloadHolder->object->AddChild("Quad");
    quad.AddComponent<MeshRenderer>().Set(Primitives::Quad(), Material::Lit());
    return *quad.transform;
}

Routine CMaterialPreloaderBase::FinishRoutine() {
    for (int frame = 0; frame < warmUpFrames; ++frame) co_await EndOfFrame();
    snapshotTaken = true;
    preloadHolder->object->SetActive(false);
}

void CAssetGPULoader::OnCreate() {
    renderTexture = std::make_shared<RenderTexture>(snapshotPixels, snapshotPixels);
    object->Require<Camera>().target = renderTexture;
}

void CAssetGPULoader::SnapshotObject(SceneObject& target) {
    target.SetActive(true);
    const Vector3 position = target.transform->Position();
    transform->SetPosition(position + Axis::up * snapshotHeight);
    // The view runs along the vertical, so Axis::up could not fix its roll; forward does.
    transform->LookAt(position, Axis::forward);
    auto& activeCamera = object->Require<Camera>();
    activeCamera.Render();
    activeCamera.target = nullptr;
}

}  // namespace KorvoEngine

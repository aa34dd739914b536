/*
 * Connects object block types with their model templates. `Model` returns the template itself,
 * while `ModelComponent` and `SideModel` read from one inactive copy per model name, built at the
 * first request and then shared.
 */
#include "world/shapes/object_block_data.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "world/shapes/object_model_component.h"

namespace Vornhold {
namespace {

std::shared_ptr<Engine::Template> LoadModel(const std::string& name) {
    return Engine::Resources::Load<Engine::Template>("Prefabs/" + name);
}

/// A template has no components to read until it is built, so one inactive copy of each is kept for the whole run.
const CObjectModelComponent* Prototype(const std::string& name) {
    static Engine::RunLocal<std::unordered_map<std::string, Engine::Ref<CObjectModelComponent>>> prototypes;

    // The entry is made before loading, so each name is loaded here once; if that fails, it stays
    // null and later calls do not try again.
    const auto [entry, isNew] = prototypes->try_emplace(name);
    if (const auto model = isNew ? LoadModel(name) : nullptr) {
        Engine::SceneObject& copy = Engine::InstantiateInactive(*model);
        // The copy has to outlive a change of scene, because an existing entry is never built
        // anew.
        copy.KeepAcrossScenes();
        entry->second = copy.GetComponent<CObjectModelComponent>();
    }
    return entry->second.Get();
}

}  // namespace

// The icon tile also serves as the main tile. `footprint` must not be empty, since
// `MainBlockPosition` takes its first cell.
CObjectBlockData::CObjectBlockData(CPosition2 icon, std::vector<CPosition2> uvOffsets, std::string modelName,
                                   const SBlockInfo& info, std::vector<CPosition3> footprint)
    : CBlockDataBase(icon, icon, info),
      blockPositions(std::move(footprint)),
      uvOffsets(std::move(uvOffsets)),
      modelName(std::move(modelName)) {}

std::shared_ptr<Engine::Template> CObjectBlockData::Model() const {
    return LoadModel(modelName);
}

const CObjectModelComponent* CObjectBlockData::ModelComponent() const {
    return Prototype(modelName);
}

Engine::Vector2 CObjectBlockData::GetUVOffset(int index) const {
    // An offset of (2, 1) tiles becomes (0.125, 0.0625).
    if (index >= 0 && index < std::ssize(uvOffsets)) return uvOffsets[index].ToVector2() * kTileSize;
    Engine::Log::Warning("Index je mimo rozsah nactenych uv!");
    return Engine::Vector2(0.f);
}

// The base gets the first name, so `Model` and `ModelComponent` give the fence of `NoSide`.
CObjectFenceData::CObjectFenceData(CPosition2 icon, std::vector<CPosition2> uvOffsets, const ModelNames& models,
                                   const SBlockInfo& info)
    : CObjectBlockData(icon, std::move(uvOffsets), models.front(), info), models(models) {}

const CObjectModelComponent* CObjectFenceData::SideModel(EFenceModel model) const {
    // The value of the enum is the index, so the names must keep its order.
    return Prototype(models[static_cast<std::size_t>(model)]);
}

}  // namespace Vornhold

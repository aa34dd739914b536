/*
 * Reuses scene objects instead of creating and destroying them each time.
 * CPoolControllerBase::Init makes a CResourcesPool for each usable template, filed under the id
 * that the template's CPoolIdBase carries. Take hands a copy out; ReturnToPool leads through the
 * controller back to the pool with the same id. A copy waits in freeObjects while it is idle and
 * leaves that list when taken.
 */
#include "framework/core/pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace KorvoEngine {

using namespace Engine;

void CPoolIdBase::Init() {
    poolables.clear();
    // The list is built once per Init, so a poolable component added to the copy later gets no
    // messages until Init runs again.
    for (IPoolable* poolable : object->GetComponentsInChildren<IPoolable>(true)) {
        poolables.emplace_back(dynamic_cast<Component*>(poolable));
    }
    Tell(&IPoolable::Init);
}

void CPoolIdBase::Tell(void (IPoolable::*message)()) {
    for (const Ref<Component>& component : poolables) {
        // Components destroyed since Init are skipped. The cast back to IPoolable holds because
        // the list was filled from that interface.
        if (component) (dynamic_cast<IPoolable&>(*component).*message)();
    }
}

void CPoolIdBase::ReturnToPool(bool returnToParent) {
    if (CPoolControllerBase* controller = GetPoolController()) controller->Return(this, returnToParent);
}

std::optional<CResourcesPool::TemplateInfo> CResourcesPool::Inspect(const Template& recipe) {
    if (!recipe) return std::nullopt;
    // The id and size are read from a throwaway copy and copied out before it is destroyed. A
    // recipe without a CPoolIdBase gives none.
    SceneObject& sample = InstantiateInactive(recipe);
    std::optional<TemplateInfo> info;
    if (const auto* poolId = sample.GetComponent<CPoolIdBase>()) info = TemplateInfo{poolId->GetId(), poolId->poolSize};
    sample.DestroyNow();
    return info;
}

// Uses the given cache size in place of the template's own. The recipe is copied, not moved,
// because Inspect reads it in the same argument list.
CResourcesPool::CResourcesPool(Template pooled, int initialCacheSize, Transform* parentSingleton)
    : CResourcesPool(pooled, {Inspect(pooled).value_or(TemplateInfo{}).id, initialCacheSize}, parentSingleton) {}

CResourcesPool::CResourcesPool(Template pooled, TemplateInfo info, Transform* parentSingleton)
    : recipe(std::move(pooled)), initialCacheSize(info.poolSize) {
    parentObject = SceneObject::Create(std::to_string(info.id)).transform;
    parentObject->SetParent(parentSingleton);
    if (initialCacheSize > 0) CreateResources(initialCacheSize);
}

void CResourcesPool::CreateResources(int count) {
    if (!recipe) return Log::Warning("Can't initialize Object poool because prefab is null");
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = Instantiate(recipe, parentObject);
        copy.SetActive(false);
        auto& poolId = copy.Require<CPoolIdBase>();
        poolId.Init();
        // The suffix is the number of free copies at that moment: 0, 1, 2 in the first fill. Take
        // refills only an empty list, so numbering restarts at 0 and names can repeat.
        copy.name += std::to_string(freeObjects.size());
        freeObjects.emplace_back(poolId);
        allObjects.emplace_back(poolId);
    }
}

CPoolIdBase* CResourcesPool::Take(bool setActive) {
    // A copy that was given back under a foreign parent dies with that parent.
    while (!freeObjects.empty() && !freeObjects.front()) freeObjects.pop_front();
    // Grows by the initial size: with 5 copies all in use, the next Take makes 5 more and leaves 4
    // free. The max makes a pool of size 0 grow by one.
    if (freeObjects.empty()) CreateResources(std::max(1, initialCacheSize));
    // Still empty when the recipe is empty, so callers must expect null.
    if (freeObjects.empty()) return nullptr;

    CPoolIdBase* copy = freeObjects.front();
    freeObjects.pop_front();
    if (setActive) copy->object->SetActive(true);
    copy->SetIsActive(true);
    return copy;
}

void CResourcesPool::ReportMissing(const CPoolIdBase& copy, const std::type_info& type) {
    Log::Error("Požadovaný obejkt {} nemá komponentu {}", copy.object->name, FullTypeName(type));
}

void CResourcesPool::Return(CPoolIdBase* copy) {
    if (!copy) return Log::Warning("You are trying return null object");
    // A second return of a waiting copy is ignored; listed twice, it would be handed to two users
    // at once.
    if (std::find(freeObjects.begin(), freeObjects.end(), copy) != freeObjects.end()) return;
    freeObjects.emplace_back(copy);
    copy->object->SetActive(false);
    copy->SetIsActive(false);
}

void CPoolControllerBase::Init() {
    for (const Template& recipe : templates) {
        const auto info = CResourcesPool::Inspect(recipe);
        if (!info) {
            Log::Error("Prefab {} nemá komponentu nesoucí id poolu!", recipe.name);
        } else if (info->id == 0) {
            Log::Error("Na prefabu {} je id 0!", recipe.name);
        } else {
            // Unlike the two cases above, which only skip a template, a duplicate also makes
            // AddUnique throw, so Init stops here and later templates get no pool.
            if (poolDatabase.contains(info->id)) {
                Log::Error("Duplicitní klíč v poolu {} - {}", poolHolder ? poolHolder->object->name : "", info->id);
            }
            AddUnique(poolDatabase, info->id, CResourcesPool(recipe, *info, poolHolder));
        }
    }
    // Emptied so that another Init does not meet the same ids and throw.
    templates.clear();
}

CResourcesPool* CPoolControllerBase::RequirePool(int id) {
    if (const auto found = poolDatabase.find(id); found != poolDatabase.end()) return &found->second;
    Log::Error("Identifikátor '{}' ve seznamu poolů neexisuje, nebo je ve prázdný!", id);
    return nullptr;
}

void CPoolControllerBase::Return(CPoolIdBase* copy, bool returnToPoolHolder) {
    if (!copy) return Log::Info("Objekt který ničím nemá komponentu poolu");
    const auto found = poolDatabase.find(copy->GetId());
    if (found == poolDatabase.end()) return Log::Info("Objekt není napoolovaný");

    // Told first, while the copy still has its old parent and has not yet been switched off by the
    // pool.
    copy->OnReturnToPool();
    if (returnToPoolHolder) copy->transform->SetParent(poolHolder);
    found->second.Return(copy);
}

void CDestroyAfterTime::DestroyObject() {
    // A pooled copy goes back but stays under its present parent; an object without a pool id is
    // destroyed.
    if (poolId) {
        poolId->ReturnToPool(false);
    } else {
        object->Destroy();
    }
}

}  // namespace KorvoEngine

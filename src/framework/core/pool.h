#pragma once

#include <deque>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/collections.h"
#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

class CPoolControllerBase;

/// For the components of a pooled object, or of its children, that want to know what the pool does with it.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// The object has just been made, and is inactive.
    virtual void Init() = 0;
    virtual void OnReturToPool() = 0;
    virtual void OnGetFromPool() = 0;
};

/// On the root of every pooled template: says which pool its copies belong to.
class CPoolIdBase : public CExtendedBehaviour {
public:
    int poolSize = 1;  ///< Copies made up front, and the step by which an empty pool grows.

    /// Not 0. It must be known once the template is built: it is also asked of a copy whose hooks never run.
    virtual int GetId() const = 0;
    virtual CPoolControllerBase* GetPoolController() = 0;

    /// Whether the copy is taken from its pool.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool state) { isActive = state; }

    /// Gathers the poolable components, inactive ones too, and initialises them. Later ones are never told anything.
    void Init();
    void OnGetFromPool() { Tell(&IPoolable::OnGetFromPool); }
    void OnReturnToPool() { Tell(&IPoolable::OnReturToPool); }
    void ReturnToPool(bool returnToParent);

private:
    void Tell(void (IPoolable::*message)());

    std::vector<Engine::Ref<Engine::Component>> poolables;
    bool isActive = false;
};

/// The copies of one template. It only grows, and hands out the copy that has been free longest.
/// It tells the poolable components nothing but `Init`: the rest is up to its owner.
class CResourcesPool {
public:
    struct TemplateInfo {
        int id;
        int poolSize;
    };

    /// What a template's `CPoolIdBase` says; none when it has none.
    static std::optional<TemplateInfo> Inspect(const Engine::Template& recipe);

    /// Makes a holder object under `parentSingleton`, named by the pool id, and the first copies in it.
    CResourcesPool(Engine::Template recipe, int initialCacheSize, Engine::Transform* parentSingleton);
    /// The same for a template whose `Inspect` gave `info`, with `info.poolSize` first copies, so that the template is
    /// not built once more only to read its id.
    CResourcesPool(Engine::Template recipe, TemplateInfo info, Engine::Transform* parentSingleton);

    /// Takes a copy and gives its `T`; null, with an error in the log, when it has none.
    template <class T = CPoolIdBase>
    T* Get(bool setActive) {
        CPoolIdBase* copy = Take(setActive);
        if (!copy) return nullptr;
        T* component = copy->object->GetComponent<T>();
        if (!component) ReportMissing(*copy, typeid(T));
        return component;
    }

    /// Deactivates the copy and makes it free, unless it is free already.
    void Return(CPoolIdBase* copy);
    void CreateResources(int count);

    Engine::Transform* ParentObject() const { return parentObject; }
    const std::deque<Engine::Ref<CPoolIdBase>>& FreeObjects() const { return freeObjects; }
    const std::vector<Engine::Ref<CPoolIdBase>>& AllObjects() const { return allObjects; }

private:
    CPoolIdBase* Take(bool setActive);
    static void ReportMissing(const CPoolIdBase& copy, const std::type_info& type);

    Engine::Template recipe;
    int initialCacheSize;
    Engine::Ref<Engine::Transform> parentObject;
    std::deque<Engine::Ref<CPoolIdBase>> freeObjects;
    std::vector<Engine::Ref<CPoolIdBase>> allObjects;
};

/// One pool for each of a list of templates, by pool id.
class CPoolControllerBase {
public:
    std::vector<Engine::Template> templates;    ///< Emptied by `Init`.
    Engine::Ref<Engine::Transform> poolHolder;  ///< Parent of the pools' holder objects.

    virtual ~CPoolControllerBase() = default;

    /// Makes the pools. Throws when two templates have the same id.
    virtual void Init();

    /// Takes a copy, tells its poolables and gives its `T`; null, with an error in the log, for an unknown id.
    template <std::derived_from<Engine::Component> T = CPoolIdBase>
    T* Get(int id, bool setActive) {
        CResourcesPool* pool = RequirePool(id);
        T* component = pool ? pool->Get<T>(setActive) : nullptr;
        if (component) component->object->template Require<CPoolIdBase>().OnGetFromPool();
        return component;
    }

    void Return(CPoolIdBase* copy, bool returnToPoolHolder);
    void Return(Engine::SceneObject& copy, bool returnToPoolHolder) {
        Return(copy.GetComponent<CPoolIdBase>(), returnToPoolHolder);
    }

private:
    CResourcesPool* RequirePool(int id);

    IntDictionary<CResourcesPool> poolDatabase;
};

/// Gives its object back a fixed time after it was taken. An object that is not pooled is destroyed at once.
class CDestroyAfterTime : public CExtendedBehaviour, public IPoolable {
public:
    float destroyDelay = 3;  ///< Seconds of game time.

    /// Counts from the next take.
    void SetDeatroyDelay(float delay) { destroyDelay = delay; }

    void Init() override { poolId = object->GetComponent<CPoolIdBase>(); }
    void OnGetFromPool() override { destroyTime = Engine::Time::Now() + destroyDelay; }
    void OnReturToPool() override {}
    virtual void DestroyObject();

    void OnUpdate() override {
        if (destroyTime < Engine::Time::Now()) DestroyObject();
    }

private:
    float destroyTime = 0;
    Engine::Ref<CPoolIdBase> poolId;
};

}  // namespace KorvoEngine

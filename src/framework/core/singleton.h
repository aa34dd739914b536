#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace KorvoEngine {

/// How a singleton comes to be when no scene holds it.
struct CSingletonAttribute {
    std::string name{};                    ///< Resource path of its `Engine::Template`; empty for a bare object.
    bool persistant = false;               ///< It survives scene loads.
    std::vector<int> banedSceneIndexes{};  ///< Scenes in which the template must not be instantiated.
    std::vector<std::string> banedSceneNames{};
};

namespace Detail {
bool AppIsQuitting();
void WarnOfDuplicateSingletons(const std::type_info& type);
/// Null in a banned scene. Throws when the template is missing.
Engine::SceneObject* MakeSingletonObject(const CSingletonAttribute& attribute, const std::type_info& type);
}  // namespace Detail

/// A component of which one exists at a time: found in the scene, or made on first use.
///
///     class CClock : public CSingleton<CClock> {
///     public:
///         static CSingletonAttribute Attribute() { return {.persistant = true}; }
///
/// A subclass that overrides `OnCreate`, `OnDestroy` or `OnAppQuit` calls the base version.
template <class T>
class CSingleton : public Engine::Behaviour {
public:
    static CSingletonAttribute Attribute() { return {}; }

    /// Empty when there is none and none may be made: in a banned scene, or once the app quits.
    static Engine::Ref<T> Instance() {
        if (!state->instantiated) Establish();
        return state->instance;
    }

    /// Never makes an instance, so it is safe to ask while a scene or the app shuts down.
    static bool IsNull() { return !state->instance; }

    /// Runs once on the component that becomes the instance.
    virtual void Init() {}

    void OnCreate() override {
        if (!state->instance) {
            if (!state->instantiated) Establish();
        } else if (state->instance.Get() != this) {
            object->Destroy();
        }
        if (T::Attribute().persistant) object->KeepAcrossScenes();
    }

    void OnDestroy() override {
        if (state->instance.Get() != this) return;
        state->instantiated = false;
        state->instance = nullptr;
    }

    void OnAppQuit() override { state->destroyed = true; }

private:
    struct State {
        bool instantiated = false;
        bool destroyed = false;
        Engine::Ref<T> instance;
    };

    static void Establish() {
        if (state->destroyed || Detail::AppIsQuitting()) return;
        state->instantiated = true;
        if (const std::vector<T*> found = Engine::Scene::FindAll<T>(); !found.empty()) {
            if (found.size() > 1) Detail::WarnOfDuplicateSingletons(typeid(T));
            for (std::size_t i = 1; i < found.size(); ++i) found[i]->object->Destroy();
            state->instance = found.front();
        } else {
            Engine::SceneObject* made = Detail::MakeSingletonObject(T::Attribute(), typeid(T));
            if (!made) return;
            state->instance = made->GetOrAddComponent<T>();
        }
        static_cast<CSingleton&>(*state->instance).Init();
    }

    static inline Engine::RunLocal<State> state;
};

}  // namespace KorvoEngine

/*
 * Drives a component's life from its flags. `Refresh` compares them with what has already run and
 * calls the creation, enable or disable hooks that are due; `Finish` runs the closing hooks once,
 * and after it `Refresh` does nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

SceneObject* Checked(SceneObject* object) {
    if (!object) throw std::logic_error("Components are made by SceneObject::AddComponent");
    return object;
}

}  // namespace

// Takes the object that `SceneObject` left in `constructing` and clears it, so a component made
// any other way throws.
Component::Component()
    : object(Checked(std::exchange(SceneObject::constructing, nullptr))), transform(object->transform) {}

// The object's `transform` is not set yet while its first component is being made, so the
// transform passes itself.
Component::Component(Transform* self)
    : object(Checked(std::exchange(SceneObject::constructing, nullptr))), transform(self) {}

void Component::SetEnabled(bool enable) {
    if (std::exchange(enabled, enable) != enable && created) Refresh();
}

void Component::Destroy() {
    Stage::Get().DestroyLater(*this);
}

void Component::WatchTransform() {
    transform->Watch(*this);
}

void Component::Refresh() {
    if (finished) return;
    if (!created && object->active) {
        created = true;
        RunHook([this] { OnCreate(); });
    }

    // The flags are read again here because `OnCreate` may have disabled, deactivated or finished
    // the component.
    const bool shouldRun = created && enabled && object->active && !finished;
    // `running` changes before the hook is called, so a nested `Refresh` sees the new state and
    // does not repeat the hook.
    if (std::exchange(running, shouldRun) != shouldRun) {
        if (shouldRun) BeginRunning();
        RunHook([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    if (!object->active) ObjectDeactivated();
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    if (std::exchange(running, false)) RunHook([this] { OnDisable(); });
    if (created) RunHook([this] { OnDestroy(); });
    transform->Unwatch(*this);
}

void Component::ReportError(const std::exception& error) const {
    Log::Error("{} (in {} of \"{}\")", error.what(), ShortTypeName(typeid(*this)), object->name);
}

}  // namespace Engine

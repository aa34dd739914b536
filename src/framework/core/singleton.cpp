/*
 * Does the work of the singleton template that needs no knowledge of the concrete class, which
 * arrives as a `type_info`. When the template finds no instance in the scene, it asks here for an
 * object and then adds the component if the object lacks it.
 */
#include "framework/core/singleton.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/platform/app.h"
#include "engine/resources/resources.h"

namespace KorvoEngine::Detail {

using namespace Engine;

bool AppIsQuitting() {
    return App::IsQuitting();
}

void WarnOfDuplicateSingletons(const std::type_info& type) {
    Log::Warning(
        "There is more than one instance of Singleton of type \"{}\". Keeping the first one. Destroying the others.",
        FullTypeName(type));
}

SceneObject* MakeSingletonObject(const CSingletonAttribute& attribute, const std::type_info& type) {
    const std::string name = (attribute.persistant ? "#(SP) " : "#(S) ") + ShortTypeName(type);
    // Returns before the scene check, so a ban affects only singletons that name a template.
    if (attribute.name.empty()) return &SceneObject::Create(name);

    // A match by index or by name is enough.
    if (std::ranges::count(attribute.banedSceneIndexes, Scene::Index()) > 0 ||
        std::ranges::count(attribute.banedSceneNames, Scene::Name()) > 0) {
        // The Czech text says that a singleton was requested in a banned scene and that its
        // creation is cancelled.
        Log::Error("Pokoušíš se vyrobit singleton v zabanované scéně. Vytváření ruším!");
        return nullptr;
    }
    const auto recipe = Resources::TryLoad<Template>(attribute.name);
    if (!recipe) {
        throw std::runtime_error(fmt::format("Could not find Prefab \"{}\" on Resources for Singleton of type \"{}\".",
                                             attribute.name, FullTypeName(type)));
    }
    SceneObject& made = Instantiate(*recipe);
    made.name = name;
    return &made;
}

}  // namespace KorvoEngine::Detail

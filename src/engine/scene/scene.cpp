/*
 * Keeps the list of scene recipes, builds objects from templates and searches the loaded scene.
 * `Load` only notes an index; the frame loop later calls `FinishLoad`, which tears down the old
 * scene and builds the requested one. All building goes through `Stage::Build`, which holds back
 * hooks until the builder has returned.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

struct SceneList {
    std::vector<SceneRecipe> recipes;
    std::string loadedName;
    int loaded = -1;
    int requested = -1;

    int IndexOf(std::string_view name) const {
        // Gives the size of the list when there is no such name; callers test for that.
        return static_cast<int>(std::ranges::find(recipes, name, &SceneRecipe::name) - recipes.begin());
    }
};

RunLocal<SceneList> scenes;

template <class Finish>
SceneObject& Copy(const Template& recipe, Transform* parent, Finish finish) {
    if (!recipe) throw std::logic_error(fmt::format("The template \"{}\" is empty", recipe.name));
    SceneObject& root = SceneObject::Create(recipe.name, parent);
    BuildWhole([&] {
        // `finish` runs inside the build, so a position or an inactive root is in place before any
        // hook could see the object.
        recipe.build(root);
        root.name += "(Clone)";
        finish(root);
    });
    return root;
}

/// Visits the active objects until `visit` returns true.
template <class Visit>
bool Walk(std::span<Transform* const> transforms, const Visit& visit) {
    // An inactive object is skipped along with everything below it. `any_of` stops at the first
    // true, which ends the walk at every level.
    return std::ranges::any_of(transforms, [&](const Transform* transform) {
        return transform->object->IsActive() && (visit(*transform->object) || Walk(transform->Children(), visit));
    });
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, Transform* parent) {
    return Copy(recipe, parent, [](SceneObject&) {});
}

SceneObject& Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, Transform* parent) {
    return Copy(recipe, parent, [&](SceneObject& root) { root.transform->SetPositionAndRotation(position, rotation); });
}

SceneObject& InstantiateInactive(const Template& recipe, Transform* parent) {
    return Copy(recipe, parent, [](SceneObject& root) { root.SetActive(false); });
}

void BuildWhole(const std::function<void()>& builder) {
    Stage::Get().Build(builder);
}

void Scene::Register(SceneRecipe recipe) {
    const size_t index = scenes->IndexOf(recipe.name);
    // A new name gets a fresh slot at the end. A known one is overwritten in place, so the indices
    // of the other scenes stay valid.
    if (index == scenes->recipes.size()) scenes->recipes.emplace_back();
    scenes->recipes[index] = std::move(recipe);
}

void Scene::Load(std::string_view name) {
    const int index = scenes->IndexOf(name);
    if (index == std::ssize(scenes->recipes)) return Log::Error("There is no scene \"{}\"", name);
    // A later request in the same frame replaces this one. An unknown name returns above and
    // leaves an earlier request standing.
    scenes->requested = index;
}

void Scene::Load(int index) {
    if (index < 0 || index >= std::ssize(scenes->recipes)) return Log::Error("There is no scene {}", index);
    scenes->requested = index;
}

const std::string& Scene::Name() {
    return scenes->loadedName;
}

int Scene::Index() {
    return scenes->loaded;
}

std::span<Transform* const> Scene::Roots() {
    return Stage::Get().roots;
}

SceneObject* Scene::FindObject(std::string_view name) {
    const size_t slash = name.find('/');
    SceneObject* found = nullptr;
    Walk(Roots(), [&](SceneObject& object) {
        // For "Canvas/Panel" this compares "Canvas", and "Panel" is then looked up below it.
        // Without a slash, `substr` gives the whole name.
        if (object.name != name.substr(0, slash)) return false;
        const Transform* end = slash == name.npos ? object.transform : object.transform->Find(name.substr(slash + 1));
        // If the rest of the path is missing or inactive here, the walk goes on, and another
        // object with the same first name may still match.
        if (end && end->object->IsActive()) found = end->object;
        return found != nullptr;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    Walk(Roots(), [&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

void Scene::FinishLoad(const std::function<void()>& between) {
    // Cleared before anything else runs, so a `Load` called by a hook or builder during this load
    // is kept for the next call.
    const int index = std::exchange(scenes->requested, -1);
    if (index < 0) return;

    Stage& stage = Stage::Get();
    stage.DestroyScene(false);
    stage.Sweep();
    between();

    // A copy, because the builder may call `Register`, which can move or replace the entries in
    // the list.
    const SceneRecipe recipe = scenes->recipes[index];
    scenes->loaded = index;
    scenes->loadedName = recipe.name;
    Guarded("the builder of " + recipe.name, [&] { stage.Build(recipe.build); });
    stage.RunStarts();
}

}  // namespace Engine

/*
 * Keeps the scene's objects, runs the hooks of their components by order, and takes apart what is
 * destroyed. New behaviours wait until `RunStarts`, then join a list for each frame hook they
 * override, which `Run` merges and walks. Destroying runs the last hooks, cuts the links and moves
 * the object to the graveyard, so its memory lasts until `Sweep`. Since hooks may create or
 * destroy objects, lists are taken out, copied or walked by index around them.
 */
#include "engine/scene/stage.h"

#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

Stage* current = nullptr;

// Equal orders fall back to the id: with order 0 and ids 7 and 9, 7 runs first. Neither pointer
// may be null, so lists of refs are rid of nulls before sorting.
bool RunsBefore(const Component* a, const Component* b) {
    return a->order != b->order ? a->order < b->order : a->Id() < b->Id();
}

}  // namespace

Stage::Stage() {
    current = this;
}

Stage::~Stage() {
    current = nullptr;
}

Stage& Stage::Get() {
    if (!current) throw std::logic_error("Scene objects need a running App");
    return *current;
}

SceneObject& Stage::Add(std::unique_ptr<SceneObject> object) {
    object->stageIndex = objects.size();
    return *objects.emplace_back(std::move(object));
}

void Stage::Build(const std::function<void()>& builder) {
    ++buildDepth;
    std::exception_ptr error;
    try {
        builder();
    } catch (...) {
        error = std::current_exception();
    }
    // Only the outermost builder releases the hooks, even when it threw, so that what was made
    // before the error still gets them. The list is emptied first, since a hook may start a build
    // of its own.
    if (--buildDepth == 0) Refresh(std::exchange(heldBack, {}));
    if (error) std::rethrow_exception(error);
}

void Stage::Refresh(std::vector<Component*> components) {
    if (buildDepth > 0) {
        heldBack.insert(heldBack.end(), components.begin(), components.end());
        return;
    }
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components) component->Refresh();
}

// An unstarted behaviour joins no frame list yet; `RunStarts` calls this again once `started` is
// set. `listed` keeps one that stops and resumes between two runs from being added twice.
void Stage::Enlist(Behaviour& behaviour) {
    if (!behaviour.started) return unstarted.push_back(behaviour);
    for (size_t kind = 0; kind < hookLists.size(); ++kind)
        if (behaviour.overrides[kind] && !behaviour.listed[kind]) hookLists[kind].joining.push_back(behaviour);
    behaviour.listed = behaviour.overrides;
}

void Stage::RunStarts() {
    while (!unstarted.empty()) {
        auto batch = std::exchange(unstarted, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, RunsBefore);
        for (Behaviour* behaviour : batch) {
            // An earlier hook of this batch may have destroyed or stopped this one, and one
            // enlisted twice has started by its second turn. One that is not running keeps
            // `started` false and has to be enlisted again.
            if (!behaviour || !behaviour->running || std::exchange(behaviour->started, true)) continue;
            Enlist(*behaviour);
            behaviour->RunHook([&] { behaviour->OnStart(); });
        }
    }
}

void Stage::Run(Behaviour::FrameHook kind, void (Behaviour::*hook)()) {
    RunStarts();

    auto& [members, joining] = hookLists[kind];
    const auto leaves = [kind](Behaviour* behaviour) {
        if (behaviour) behaviour->listed[kind] = behaviour->running;
        return !behaviour || !behaviour->running;
    };
    std::erase_if(members, leaves);
    std::erase_if(joining, leaves);
    // `members` is in order already, so only the newcomers are sorted and then merged in.
    std::ranges::sort(joining, RunsBefore);
    const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
    std::inplace_merge(members.begin(), firstNew, members.end(), RunsBefore);
    joining.clear();

    // The hooks in between push the members out of the cache, and the loop would wait for each of them in turn.
    constexpr std::ptrdiff_t lookAhead = 4;
    // `Enlist` adds to `joining` alone, so these iterators stay valid while hooks run, and a
    // newcomer gets its first call in the next run.
    for (auto place = members.begin(), end = members.end(); place != end; ++place) {
        // Keeps `place[lookAhead]` inside the list: of 10 members, index 5 is the last to fetch
        // ahead, and it fetches index 9.
        if (end - place > lookAhead) {
            if (const Behaviour* const ahead = place[lookAhead]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->running);
            }
        }
        Behaviour* const behaviour = *place;
        if (behaviour && behaviour->running) behaviour->RunHook([&] { (behaviour->*hook)(); });
    }
}

void Stage::Broadcast(const std::function<void(Behaviour&)>& hook) {
    std::vector<Behaviour*> behaviours = Scene::FindAll<Behaviour>();
    std::ranges::sort(behaviours, RunsBefore);
    for (Behaviour* behaviour : behaviours)
        if (behaviour->created && !behaviour->finished) behaviour->RunHook([&] { hook(*behaviour); });
}

void Stage::DestroyLater(SceneObject& object, float delay) {
    doomedObjects.push_back({object, Time::PreciseNow() + delay});
}

void Stage::DestroyLater(Component& component) {
    if (&component != component.transform) doomedComponents.push_back(component);
}

void Stage::DestroyNow(const std::vector<SceneObject*>& tops) {
    std::vector<SceneObject*> victims;
    const auto mark = [&](SceneObject& object) {
        if (!std::exchange(object.dying, true)) victims.push_back(&object);
    };
    for (SceneObject* top : tops) mark(*top);

    // All hooks run before the first reference dies. They may add children to the dying, which then die too.
    for (size_t done = 0; done < victims.size();) {
        for (size_t i = done; i < victims.size(); ++i)
            for (Transform* child : victims[i]->transform->children) mark(*child->object);
        for (const size_t count = victims.size(); done < count; ++done) {
            const auto& components = victims[done]->components;
            for (size_t i = 0; i < components.size(); ++i) components[i]->Finish();
        }
        // If the hook of a child B adds C to its parent A after A had its turn, this finds C and
        // the outer loop goes round again.
        for (size_t i = 0; i < done; ++i)
            for (Transform* child : victims[i]->transform->children) mark(*child->object);
    }

    for (SceneObject* victim : victims) Bury(*victim);
    // The victims are retired by now, so only the link from a surviving parent needs erasing; the
    // links among the dead are cleared below.
    for (SceneObject* victim : victims) {
        Transform& transform = *victim->transform;
        if (transform.parent && transform.parent->IsAlive()) std::erase(transform.parent->children, &transform);
    }
    for (SceneObject* victim : victims) {
        victim->transform->parent = nullptr;
        victim->transform->children.clear();
    }
    std::erase_if(roots, [](const Transform* root) { return !root->IsAlive(); });
}

void Stage::Bury(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) object.components[i]->Finish();
    for (const auto& component : object.components) component->Retire();
    object.Retire();
    object.active = object.activeSelf = false;

    // The last object fills the gap, so nothing shifts: with 5 objects, burying index 1 moves
    // index 4 there. `stageIndex` must follow, as the next burial relies on it.
    objects.back()->stageIndex = object.stageIndex;
    std::swap(objects[object.stageIndex], objects.back());
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void Stage::DestroyNow(Component& component) {
    component.Finish();
    component.Retire();
    auto& components = component.object->components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    components.erase(place);
}

void Stage::DestroyScene(bool keptObjectsToo) {
    // Destroy hooks may make new objects.
    for (;;) {
        std::vector<SceneObject*> tops;
        for (const Transform* root : roots)
            if (keptObjectsToo || !root->object->kept) tops.push_back(root->object);
        if (tops.empty()) return;
        DestroyNow(tops);
    }
}

void Stage::Sweep() {
    // Destroy hooks may doom more, so this repeats until a pass finds nothing due.
    for (;;) {
        std::vector<SceneObject*> due;
        std::erase_if(doomedObjects, [&](const Doomed& doomed) {
            const bool isDue = doomed.object && doomed.time <= Time::PreciseNow();
            if (isDue) due.push_back(doomed.object);
            return isDue || !doomed.object;
        });
        if (due.empty() && doomedComponents.empty()) break;

        for (Component* component : std::exchange(doomedComponents, {}))
            if (component) DestroyNow(*component);
        // A component's hook may already have destroyed one of these; its `dying` mark makes this
        // skip it, and its memory is still in the graveyard.
        DestroyNow(due);
    }

    // A routine's locals may point into its owner, so the routines go first.
    Scheduler::DropEnded();
    for (auto& entity : std::exchange(graveyard, {})) entity.reset();
}

}  // namespace Engine

/*
 * Finds the components that sit beside a behaviour on its object and remembers them. Apart from
 * root, the accessors here hand their own cache slot to Lookup, which searches only while that
 * slot is unset. They are const but write to the mutable cache, so two threads must not make a
 * first call at the same time.
 */
#include "framework/core/extended_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

// A missing component leaves the slot unset, so repeated calls search and log each time. The quote
// fills {2} around both names: an object named Menu appears as 'Menu' when the quote is an
// apostrophe, and bare with the default.
template <class T>
Ref<T> Lookup(Ref<T>& cache, const SceneObject& object, std::string_view quote = "") {
    if (cache.IsSet()) return cache;
    cache = object.GetComponent<T>();
    if (!cache) {
        Log::Info("Na objektu {2}{0}{2} není poažadovaná komponenta {2}{1}{2}", object.name, ShortTypeName(typeid(T)),
                  quote);
    }
    return cache;
}

}  // namespace

Ref<Transform> CExtendedBehaviour::root() const {
    // Nothing here resets this slot, so code that needs the new top after a change of parent must
    // ask the transform itself.
    if (!cached.root.IsSet()) cached.root = transform->Root();
    return cached.root;
}

Ref<Animator> CExtendedBehaviour::anim() const {
    return Lookup(cached.anim, *object);
}

Ref<Camera> CExtendedBehaviour::camera() const {
    return Lookup(cached.camera, *object);
}

Ref<Collider> CExtendedBehaviour::collider() const {
    return Lookup(cached.collider, *object);
}

Ref<Renderer> CExtendedBehaviour::rend() const {
    return Lookup(cached.rend, *object);
}

Ref<Rigidbody> CExtendedBehaviour::rigid() const {
    return Lookup(cached.rigid, *object);
}

Ref<CharacterController> CExtendedBehaviour::characterController() const {
    return Lookup(cached.characterController, *object);
}

Ref<RectTransform> CExtendedBehaviour::rectTrans() const {
    return Lookup(cached.rectTrans, *object);
}

Ref<Image> CExtendedBehaviour::image() const {
    return Lookup(cached.image, *object);
}

Ref<Button> CExtendedBehaviour::button() const {
    return Lookup(cached.button, *object);
}

Ref<Toggle> CExtendedBehaviour::toggle() const {
    return Lookup(cached.toggle, *object);
}

Ref<Text> CExtendedBehaviour::text() const {
    return Lookup(cached.text, *object, "'");
}

Ref<Canvas> CExtendedBehaviour::canvas() const {
    return Lookup(cached.canvas, *object, "'");
}

}  // namespace KorvoEngine

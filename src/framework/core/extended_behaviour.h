#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CharacterController;
class Collider;
class Image;
class RectTransform;
class Renderer;
class Rigidbody;
class Text;
class Toggle;
}  // namespace Engine

namespace KorvoEngine {

/// The framework's base component. Its accessors look a component of the same object up once and then keep it. While
/// there is none they log that, give an empty reference and look again next time.
class CExtendedBehaviour : public Engine::Behaviour {
public:
    /// True from the moment the app tells its components that it quits.
    static bool IsQuiting() { return *quitting; }

    /// The top of the hierarchy that the object was in when first asked.
    Engine::Ref<Engine::Transform> root() const;
    Engine::Ref<Engine::Transform> trans() const { return transform; }
    Engine::Ref<Engine::SceneObject> gObject() const { return object; }
    Engine::Ref<Engine::Animator> anim() const;
    Engine::Ref<Engine::Camera> camera() const;
    Engine::Ref<Engine::Collider> collider() const;
    Engine::Ref<Engine::Renderer> rend() const;
    Engine::Ref<Engine::Rigidbody> rigid() const;
    Engine::Ref<Engine::CharacterController> characterController() const;
    Engine::Ref<Engine::RectTransform> rectTrans() const;
    Engine::Ref<Engine::Image> image() const;
    Engine::Ref<Engine::Button> button() const;
    Engine::Ref<Engine::Toggle> toggle() const;
    Engine::Ref<Engine::Text> text() const;
    Engine::Ref<Engine::Canvas> canvas() const;

    void OnAppQuit() override { *quitting = true; }

private:
    static inline Engine::RunLocal<bool> quitting;

    mutable struct {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Animator> anim;
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<Engine::Renderer> rend;
        Engine::Ref<Engine::Rigidbody> rigid;
        Engine::Ref<Engine::CharacterController> characterController;
        Engine::Ref<Engine::RectTransform> rectTrans;
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Toggle> toggle;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::Canvas> canvas;
    } cached;
};

}  // namespace KorvoEngine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Image;
class Light;
class ParticleSystem;
class Text;
struct Material;
struct Sprite;
}  // namespace Engine

/// The raft survival game. Its behaviours are wired and tuned by the builders in `scenes/raft/`. Those of which a scene
/// has one publish themselves in `instance` when they are created; the last one created wins.
namespace Raft {

using Engine::Animator, Engine::AudioClip, Engine::AudioSource, Engine::Behaviour, Engine::Button, Engine::Camera,
    Engine::Collider, Engine::Color, Engine::Image, Engine::Light, Engine::Material, Engine::ParticleSystem,
    Engine::Quaternion, Engine::Ref, Engine::Rigidbody, Engine::Routine, Engine::RoutineHandle, Engine::SceneObject,
    Engine::Sprite, Engine::Template, Engine::Text, Engine::Time, Engine::Transform, Engine::TriggerListener,
    Engine::Vector2, Engine::Vector3;

namespace Layer {
inline constexpr int unseen = Engine::Layers::Number("Ignore Raycast");  ///< Ghosts and zones.
inline constexpr int sea = 4;
inline constexpr int surface = 10;  ///< What free-placed objects stand on, and what a ghost must not overlap.
inline constexpr int floorSnap = 11, wallSnap = 12, roofSnap = 13, doorSnap = 14;
inline constexpr int detail = 16;  ///< Small things, which are only drawn nearby.
inline constexpr int player = Engine::Layers::Number("Player");

/// What the player can look at and strike: not the own body, the water, snap points or ghosts.
inline constexpr int lookMask =
    ~(1 << unseen | 1 << sea | 1 << floorSnap | 1 << wallSnap | 1 << roofSnap | 1 << doorSnap | 1 << player);
}  // namespace Layer

inline constexpr float lookReach = 4;  ///< Metres within which things can be used.

inline bool IsEveryNthFrame(int n) {
    return Time::FrameCount() % n == 0;
}

/// For a timer that is re-armed by its owner: true once it has run out, else it falls by the frame time.
inline bool CountDown(float& timer) {
    if (timer <= 0) return true;
    timer -= Time::Delta();
    return false;
}

/// That of the object which carries the backpack.
Transform& PlayerTransform();

inline bool IsPlayer(const Collider& collider) {
    return collider.object->tag == "Player";
}

/// What lies in the middle of a camera's view, within `reach` metres.
std::optional<Engine::RaycastHit> LookRay(const Camera& camera, float reach, int layers = Layer::lookMask);

/// Blends the rotation of `turned` by `factor` towards looking at `point`.
void TurnTowards(Transform& turned, Vector3 point, float factor);

/// Lets a text or panel spring from nothing to its full size, after `delay` seconds.
void ScalePop(SceneObject& object, float delay = 0);

/// Shows the parent of `text`, counts `word` up to 100 % on it in about two seconds and hides it again.
Routine ShowProgress(Ref<Text> text, std::string word);

}  // namespace Raft

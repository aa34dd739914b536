#pragma once

#include <string>
#include <string_view>

#include "engine/math/geometry.h"
#include "raft/items/item.h"
#include "scenes/widgets/widgets.h"

namespace Engine {
class BoxCollider;
class Model;
}  // namespace Engine

/// Small helpers that all builders of the raft game share.
namespace Scenes::RaftGame {

/// One of the two, by the language chosen on the game-select screen.
std::string Say(std::string_view chinese, std::string_view english);

/// The name that the player reads, and the path of the icon.
std::string TitleOf(Raft::ItemType type);
std::string IconOf(Raft::ItemType type);

/// The model "Raft/<path>".
const Engine::Model& ModelAt(std::string_view path);
/// Gives `object` an animator that plays one clip of a model.
void PlayClip(Engine::SceneObject& object, const Engine::Model& model, const std::string& clip);

Engine::BoxCollider& AddSolid(Engine::SceneObject& object, const Engine::Bounds& box);
Engine::BoxCollider& AddTrigger(Engine::SceneObject& object, const Engine::Bounds& box);
void AddSphereTrigger(Engine::SceneObject& object, float radius);

/// The clip "Sounds/<path>".
std::shared_ptr<Engine::AudioClip> Sound(std::string_view path);
/// A source that is ready to play "Sounds/<path>".
Engine::AudioSource& AddSound(Engine::SceneObject& object, std::string_view path, bool loop = false);
/// A loop of a resource that plays from the start, on an object of its own.
Engine::AudioSource& AddBackgroundLoop(std::string name, std::string_view resource);

/// The scene's main canvas, whose buttons click.
Widgets::Node MakeMainCanvas();
/// Lets the children of a menu pop up one after another.
void PopChildren(const Widgets::Node& menu);
/// What a button does to open, or to close, a panel.
std::function<void()> Shows(Engine::Ref<Engine::SceneObject> panel, bool shown = true);
/// A hidden window on a dimmer named `name`, with a working close button. The result's own node is the dimmer.
Widgets::WindowWidget AddPopup(const Widgets::Node& canvas, std::string name, const std::string& title, float width,
                               float height, bool closeButton = true);
/// The hidden screen that covers a scene change.
Widgets::Node AddLoadingScreen(const Widgets::Node& canvas);

}  // namespace Scenes::RaftGame

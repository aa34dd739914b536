/*
 * Holds the shared steps from which the raft's scenes are put together: text by language,
 * resources by short path, colliders, sounds and common windows. The click sound ties several
 * parts together. MakeMainCanvas first creates one named audio object and then gives the canvas a
 * callback, which finds that object by name and hooks it to a button.
 */
#include "scenes/raft/kit.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "raft/effects/ui_effects.h"

namespace Scenes::RaftGame {

using namespace Engine;
using namespace Widgets;

namespace {

// Creation and lookup both use this constant, since the name is the only link between them.
constexpr std::string_view clickSourceName = "ClickSound";

void AddClickSound(SceneObject& control) {
    auto& sound = control.AddComponent<Raft::PlayButtonSound>();
    // One source is shared by all buttons. It must exist before the first button does, which
    // MakeMainCanvas sees to.
    sound.btnSource = Scene::FindObject(clickSourceName)->Require<AudioSource>();
    sound.clip = Sound("UI/Click");
    control.Require<Engine::Button>().onClick.Add(&sound, &Raft::PlayButtonSound::PlaySound);
}

}  // namespace

// Without a stored choice the language is Chinese. Every value other than "zh" gives English, so a
// third language has to be handled by the caller.
std::string Say(std::string_view chinese, std::string_view english) {
    return std::string(Prefs::GetString("lang", "zh") == "zh" ? chinese : english);
}

std::string IconOf(Raft::ItemType type) {
    // Icon files are named after what ToString returns, so a change there needs the files renamed
    // too.
    return fmt::format("Raft/Icons/{}", ToString(type));
}

const Model& ModelAt(std::string_view path) {
    const auto model = Resources::Load<Model>(fmt::format("Raft/{}", path));
    // A missing model stops the build of the scene with its path in the message, so callers can
    // use the reference without a check.
    if (!model) throw std::runtime_error(fmt::format("The raft game lacks the model \"{}\"", path));
    return *model;
}

void PlayClip(SceneObject& object, const Model& model, const std::string& clip) {
    auto controller = std::make_shared<AnimatorController>();
    // The clip becomes the controller's only state, under its own name, so there is no other for
    // the animator to be in.
    controller->AddState(clip, model.Clip(clip));
    object.AddComponent<Animator>().SetController(controller);
}

// Turns two corners into centre and size. The sea's box from -100 to 0 in height gets its centre
// at -50 and a height of 100.
BoxCollider& AddSolid(SceneObject& object, const Bounds& box) {
    auto& collider = object.AddComponent<BoxCollider>();
    collider.SetCenter(box.Center());
    collider.SetSize(box.Size());
    return collider;
}

BoxCollider& AddTrigger(SceneObject& object, const Bounds& box) {
    BoxCollider& collider = AddSolid(object, box);
    collider.SetTrigger(true);
    return collider;
}

void AddSphereTrigger(SceneObject& object, float radius) {
    auto& collider = object.AddComponent<SphereCollider>();
    collider.SetRadius(radius);
    collider.SetTrigger(true);
}

std::shared_ptr<AudioClip> Sound(std::string_view path) {
    return Resources::Load<AudioClip>(fmt::format("Sounds/{}", path));
}

AudioSource& AddSound(SceneObject& object, std::string_view path, bool loop) {
    auto& source = object.AddComponent<AudioSource>();
    // Nothing starts playback here. A caller that wants it on its own sets playOnEnable, as the
    // pickup notice does.
    source.clip = Sound(path);
    source.loop = loop;
    return source;
}

AudioSource& AddBackgroundLoop(std::string name, std::string_view resource) {
    auto& source = SceneObject::Create(std::move(name)).AddComponent<AudioSource>();
    // The path is used as it stands, without the "Sounds/" that Sound puts in front, so that music
    // can be loaded from its own folder.
    source.clip = Resources::Load<AudioClip>(resource);
    source.loop = source.playOnEnable = true;
    return source;
}

Node MakeMainCanvas() {
    SceneObject::Create(std::string(clickSourceName)).AddComponent<AudioSource>();
    return MakeCanvas("Canvas", {.addClickSound = AddClickSound});
}

void PopChildren(const Node& menu) {
    // The order comes from the place among the siblings. Call this once the menu is complete, as
    // children added later get no tween.
    for (const Transform* child : menu.object->transform->Children())
        child->object->AddComponent<Raft::ButtonShowTween>().showOrder = child->SiblingIndex();
}

std::function<void()> Shows(Ref<SceneObject> panel, bool shown) {
    // The reference is captured by value, so the action still works after the builder that made it
    // has returned.
    return [panel, shown] { panel->SetActive(shown); };
}

WindowWidget AddPopup(const Node& canvas, std::string name, const std::string& title, float width, float height,
                      bool closeButton) {
    const Node dimmer = canvas.Dimmer(std::move(name)).Hidden();
    const WindowWidget window = dimmer.Window("Window", title, width, height, closeButton);
    // Closing hides the dimmer and not just the window, or the darkened layer would stay behind.
    if (closeButton) window.close.OnClick(Shows(dimmer, false));
    // The dimmer takes the place of the window's own node, so whoever shows or hides the result
    // moves both together.
    return {dimmer, window.body, window.title, window.close};
}

Node AddLoadingScreen(const Node& canvas) {
    const Node screen = canvas.Dimmer("Loading").Hidden();
    screen.Label("Text", Say("正在出海...", "Setting sail..."), Sized(700, 90), 48, Ink::Light);
    return screen;
}

}  // namespace Scenes::RaftGame

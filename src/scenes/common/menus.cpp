/*
 * Supplies what the game's menus share: the animation that opens and closes them, the contents of
 * a confirm dialog, translated labels and the sounds of controls. An animator calls SetMenuAlpha
 * and SetWindowScale with values from the curves that MenuAnimation sets up. The control clips
 * live in one run-local set, so controls share the same clip objects, and a new mixer group also
 * reaches controls that were built earlier.
 */
#include "scenes/common/menus.h"

#include "engine/animation/animator_controller.h"
#include "engine/resources/resources.h"
#include "framework/ui/translated_text.h"

namespace Scenes {

using namespace Engine;
using namespace Widgets;
using KorvoEngine::Audio::CAudioClipBase;

namespace {

constexpr float openTime = 0.18f;   ///< Seconds.
constexpr float closeTime = 0.12f;  ///< Seconds.
constexpr float shrunk = 0.88f;     ///< Scale of a window that is out of sight.

// Adds the group on first use, so a menu needs no CanvasGroup of its own to be able to fade.
void SetMenuAlpha(SceneObject& menu, float alpha) {
    menu.GetOrAddComponent<CanvasGroup>().alpha = alpha;
}

void SetWindowScale(SceneObject& menu, float scale) {
    if (Transform* window = menu.transform->FindDeep("Window")) window->SetLocalScale({scale, scale, 1});
}

/// A sound that controls play directly, and that is therefore never filed under an id.
class ControlClip : public CAudioClipBase {
public:
    explicit ControlClip(std::string_view path) {
        clips = {Resources::Load<AudioClip>(path)};
        volume = {1, 1};
        pitch = {0.97f, 1.03f};
        ignorePause = true;
    }

    // All three clips answer 0 here, so nothing may tell them apart by id.
    int GetId() const override { return 0; }
    int GetCategory() const override { return 0; }
    int GetCustomCurveId() const override { return 0; }
    KorvoEngine::Audio::CSoundManagerBase& GetManager() const override {
        throw std::logic_error("The sound of a control has no manager of its own");
    }
};

struct ControlClips {
    std::shared_ptr<ControlClip> click = std::make_shared<ControlClip>("Sounds/UI/Click");
    std::shared_ptr<ControlClip> refusal = std::make_shared<ControlClip>("Sounds/UI/Error");
    std::shared_ptr<ControlClip> hover = std::make_shared<ControlClip>("Sounds/UI/Hover");
};

RunLocal<ControlClips> controlClips;

}  // namespace

std::shared_ptr<const AnimatorController> MenuAnimation() {
    AnimationClip open{.length = openTime};
    // Both curves turn at 0.126 s, which is 0.7 of the length: by then the menu is opaque and the
    // window has overshot to 1.02. The last 0.054 s bring it back to 1.
    open.Float("", "alpha", SetMenuAlpha, {{0, 0}, {openTime * 0.7f, 1}})
        .Float("", "window", SetWindowScale, {{0, shrunk}, {openTime * 0.7f, 1.02f}, {openTime, 1}});
    AnimationClip close{.length = closeTime};
    close.Float("", "alpha", SetMenuAlpha, {{0, 1}, {closeTime, 0}})
        .Float("", "window", SetWindowScale, {{0, 1}, {closeTime, shrunk}});

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Empty");
    controller->AddState("Open", std::move(open));
    // Close leaves by itself once its clip has run out, without a blend. Open has no such exit and
    // holds its last values until another state is entered.
    controller->AddState("Close", std::move(close)).To("Empty").AfterExitTime().Fade(0);
    return controller;
}

void BuildConfirmDialog(Node root, KorvoEngine::CMenuConfirmDialog& dialog) {
    const DialogWidget widget =
        root.Dialog("Dimmer", Translated("Dialog.Title"), "", Translated("Dialog.Yes"), Translated("Dialog.No"));
    // Wraps the parent of the yes button, so that the third button lands beside the other two and
    // is built with the root's hooks.
    const Node buttons(*widget.ok.object->transform->Parent()->object, root.hooks);
    dialog.okButton = widget.ok;
    dialog.noButton = widget.cancel;
    dialog.closeButton = buttons.Button("Close", Translated("Dialog.Close"), Sized(230, 76), Tone::Blue).Hidden();
    dialog.content = widget.message;
    dialog.overrideController = MenuAnimation();
}

void Translate(Text& label, const std::string& key) {
    // Whole, so that a label made during play has its key before it is enabled.
    BuildWhole([&] { label.object->AddComponent<KorvoEngine::CTextTranslation>().key = key; });
}

void GiveClickSounds(KorvoEngine::CUISoundBase& sound) {
    sound.clickSoundOk = controlClips->click;
    sound.clickSoundError = controlClips->refusal;
    sound.pointerEnter = controlClips->hover;
}

void SetClickSoundGroup(std::shared_ptr<MixerGroup> group) {
    controlClips->click->group = controlClips->refusal->group = controlClips->hover->group = std::move(group);
}

}  // namespace Scenes

#pragma once

#include <memory>

#include "framework/ui/menu_base.h"
#include "framework/ui/ui_sound_base.h"
#include "scenes/widgets/widgets.h"

/// What screens that run on the framework's menus, translations and sounds have in common.
namespace Scenes {

/// For a menu's `overrideController`: the whole menu fades, and an object named "Window" in it also pops.
std::shared_ptr<const Engine::AnimatorController> MenuAnimation();

/// Fills `root`, which covers the screen and carries `dialog`, with the dialog's window, and animates it.
void BuildConfirmDialog(Widgets::Node root, KorvoEngine::CMenuConfirmDialog& dialog);

/// Makes a label show the text of a key in the current language.
void Translate(Engine::Text& label, const std::string& key);

/// Gives a control the theme's click, refusal and hover sounds, which are also heard while the game is paused.
void GiveClickSounds(KorvoEngine::CUISoundBase& sound);
/// Sets the mixer group through which those sounds play from now on.
void SetClickSoundGroup(std::shared_ptr<Engine::MixerGroup> group);

/// The widget hooks of a game whose controls sound through a `UiSound`: `MakeCanvas("Canvas", GameHooks<CUISound>())`.
template <std::derived_from<KorvoEngine::CUISoundBase> UiSound>
Widgets::Hooks GameHooks() {
    return {[](Engine::SceneObject& control) { GiveClickSounds(control.AddComponent<UiSound>()); }, Translate};
}

}  // namespace Scenes

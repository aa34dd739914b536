#pragma once

#include "framework/ui/translated_text.h"
#include "shell/menus/menus.h"

namespace Engine {
class Slider;
}

namespace Vornhold {

class CQualityButton;

/// Edits the settings, in the main menu and in the game, where a change shows at once.
class CUIOptionsMenu : public CMenuBaseVH {
public:
    Engine::Ref<Engine::Slider> renderDistanceSlider;  ///< In tens of metres.
    Engine::Ref<Engine::Slider> sensitivitySlider;
    Engine::Ref<Engine::Slider> soundVolumeSlider;
    Engine::Ref<Engine::Toggle> bloodEnabled;
    Engine::Ref<Engine::Toggle> particlesEnabled;
    Engine::Ref<Engine::Text> qualityText;
    Engine::Ref<CQualityButton> qualityButton;

    void SliderRenderDistanceMove(float value);
    void SliderSensitivityMove(float value);
    void SliderSoundVolumeMove(float value);
    void ToggleBloodEnabled();
    void ToggleParticlesEnabled();
    void ButtonBack() { CloseCurrentMenu(); }

    void SetQualityText();

    /// Moves the render distance to the preset of the stored quality.
    void SetQualitySettings();

    void OnEnable() override;
    void OnClose(bool closeInterupted) override;
};

/// Steps through the three quality presets.
class CQualityButton : public KorvoEngine::CSwitchButtonBase {
public:
    Engine::Ref<CUIOptionsMenu> optionsMenu;

    void RefreshComponent() override;
    void OnEnable() override;
};

}  // namespace Vornhold

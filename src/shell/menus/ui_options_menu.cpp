/*
 * Carries values between the options controls and the stored settings. OnEnable fills the
 * controls, and the handlers write changes back and, where needed, apply them to the running game.
 * Quality and render distance are tied together: moving the slider marks the quality custom, while
 * the quality button stores a preset and has SetQualitySettings move the slider to it.
 */
#include "shell/menus/ui_options_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/audio/sound_manager.h"
#include "shell/daycycle/weather_controller.h"
#include "shell/root/game_controller.h"
#include "shell/root/vornhold.h"

namespace Vornhold {
namespace {

using KorvoEngine::CPreferences;

constexpr float metresPerStep = 10;
constexpr std::string_view lastQualityKey = "LastQualityGFX";

struct SQualityPreset {
    const char* label;
    float renderDistance;
};

constexpr SQualityPreset presets[] = {{"低", 30}, {"中", 80}, {"高", 140}};

bool IsPreset(int quality) {
    return quality >= 0 && quality < std::ssize(presets);
}

CGameSettings& Settings() {
    return *CVornhold::Instance()->settings;
}

bool InGame() {
    return CVornhold::Instance()->actualScene == CVornhold::EGameScene::InGame;
}

}  // namespace

void CUIOptionsMenu::OnEnable() {
    // Moving the distance slider makes the quality custom, also when it is moved from here.
    const int quality = Settings().Quality();
    renderDistanceSlider->SetValue(Settings().RenderDistance() / metresPerStep);
    sensitivitySlider->SetValue(Settings().TouchSensitivity());
    soundVolumeSlider->SetValue(Settings().MasterVolume());
    bloodEnabled->SetIsOn(Settings().BloodEnabled());
    particlesEnabled->SetIsOn(Settings().ParticlesEnabled());
    Settings().SetQuality(quality);
    SetQualityText();
}

void CUIOptionsMenu::OnClose(bool closeInterupted) {
    if (BaseMenuId() != EGameMenuId::None) OpenOther(menuOnClose, true);
    CMenuBaseVH::OnClose(closeInterupted);
}

void CUIOptionsMenu::SliderRenderDistanceMove(float value) {
    Settings().SetRenderDistance(value * metresPerStep);
    // Game() needs the game scene's controller, so in the main menu the value is only stored; the
    // controller applies it in its OnCreate.
    if (InGame()) Game().ApplyRenderDistance();
    Settings().SetQuality(CGameSettings::customQuality);
    SetQualityText();
}

void CUIOptionsMenu::SliderSensitivityMove(float value) {
    Settings().SetTouchSensitivity(value);
    if (InGame()) Game().ApplySensitivity();
}

void CUIOptionsMenu::SliderSoundVolumeMove(float value) {
    Settings().SetMasterVolume(value);
    Sounds().SetMasterVolume(value);
}

void CUIOptionsMenu::ToggleBloodEnabled() {
    Settings().SetBloodEnabled(bloodEnabled->IsOn());
}

void CUIOptionsMenu::ToggleParticlesEnabled() {
    Settings().SetParticlesEnabled(particlesEnabled->IsOn());
    // Only switching off acts at once; switching on just stores the setting.
    if (!particlesEnabled->IsOn() && InGame()) Game().weatherController->HideWeather();
}

void CUIOptionsMenu::SetQualityText() {
    const int quality = Settings().Quality();
    // A quality that is neither a preset nor custom leaves the text as it was.
    if (IsPreset(quality)) qualityText->SetText(presets[quality].label);
    if (quality == CGameSettings::customQuality) qualityText->SetText("自定义");
}

void CUIOptionsMenu::SetQualitySettings() {
    const int quality = Settings().Quality();
    if (IsPreset(quality)) renderDistanceSlider->SetValue(presets[quality].renderDistance / metresPerStep);
    // The slider's handler may just have stored the custom quality, so the preset read above is
    // put back. Preset 1, for example, moves the slider to 80 / 10 = 8.
    Settings().SetQuality(quality);
    SetQualityText();
}

void CQualityButton::OnEnable() {
    // A stored index outside the table is pulled back into 0 to 2, since it is later used to pick
    // a preset.
    currentComponentIndex =
        std::clamp(CPreferences::GetInt(lastQualityKey, 0), 0, static_cast<int>(std::size(presets)) - 1);
}

void CQualityButton::RefreshComponent() {
    // This has to come before SetQualitySettings, which reads the quality back from the settings.
    Settings().SetQuality(currentComponentIndex);
    CPreferences::SetInt(lastQualityKey, currentComponentIndex);
    optionsMenu->SetQualitySettings();
}

}  // namespace Vornhold

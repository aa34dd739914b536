/*
 * Applies and stores the player's choices of quality and music in the menu, and lets the play
 * camera read the quality when it starts. OnStart sends stored choices through the same methods as
 * the buttons, so effect, preference and button state stay together.
 */
#include "raft/menu/settings.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/water_surface.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "publisher/bridge/constant.h"
#include "publisher/bridge/sound_preference.h"

namespace Raft {

using namespace Engine;

bool Settings::IsMusicOff() {
    return Publisher::SoundPreference::Read() == false;
}

void Settings::OnStart() {
    Constant::Instance()->changeState(1);
    if (Prefs::Has("quality")) ChangeQuality(Prefs::GetInt("quality"));
    // Only the off state is applied again, since ChangeMusic(true) would also raise the listener
    // volume to 1.
    if (IsMusicOff()) ChangeMusic(false);
}

void Settings::ChangeQuality(int id) {
    if (id < 1 || id > std::ssize(btns)) return;
    Graphics::SetQualityLevel(id);
    Prefs::SetInt("quality", id);
    UpdateGUI(id);
}

void Settings::UpdateGUI(int id) {
    // Qualities count from 1 and buttons from 0, so quality 2 turns btns[1] green.
    for (int i = 0; i < std::ssize(btns); ++i) btns[i]->SetColor(i == id - 1 ? Color::green : Color::white);
}

void Settings::ChangeMusic(bool isOn) {
    // Just one of the two buttons can be pressed at a time, the one that would change the state.
    btnMusic[0]->SetInteractable(isOn);
    btnMusic[1]->SetInteractable(!isOn);
    Publisher::SoundPreference::Write(isOn);
    source->mute = !isOn;
    // The game select's switch, which shares the preference, may have silenced all sound.
    if (isOn) Audio::SetListenerVolume(1);
}

void Settings::ShowCrossPromo() {
    (Random::Range(0, 2) == 1 ? crossPromo : secondCrossPromo)->SetActive(true);
}

void CameraSettings::OnStart() {
    const int quality = Prefs::GetInt("quality");
    // Quality 2 adds bloom alone, quality 3 bloom and refractive water.
    if (quality == 2 || quality == 3) object->Require<Bloom>().SetEnabled(true);
    if (quality == 3) water->mode = WaterMode::Refractive;
}

void CullDist::OnStart() {
    auto& distances = object->Require<Camera>().layerCullDistances;
    distances.fill(0);
    distances[Layer::detail] = 6;
}

}  // namespace Raft

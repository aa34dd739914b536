/*
 * Drives the publisher's buttons and some small scene effects. On start a ButtonMgr decides,
 * mostly from the channel, whether its object shows, and it passes clicks to the Constant bridge.
 * MusicManager polls the stored sound preference on every update, and volume and icons follow it.
 * ButtonScaleEff changes the scale in a routine, while its physics step turns the direction round.
 * GameReward hides a prop on a click and counts the time until it returns.
 */
#include "publisher/shell/buttons.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "publisher/bridge/constant.h"
#include "publisher/bridge/sound_preference.h"
#include "publisher/shell/localization_manager.h"

using namespace Engine;

namespace {

namespace SoundPreference = Publisher::SoundPreference;

constexpr float pulseStep = .01f;
constexpr float propAbsence = 30;  ///< Seconds.

}  // namespace

void ButtonMgr::OnCreate() {
    btn = object->GetComponent<Button>();
}

void ButtonMgr::OnStart() {
    // Bound for each kind; for those whose click the scene binds, Click takes its default branch
    // and does nothing, so one tap does not act twice.
    if (btn) btn->onClick.Add(this, &ButtonMgr::Click);
    object->SetActive(IsWanted());
    if (name == BTN::AGE && object->IsActiveSelf()) {
        const std::string rating = "My/Textrues/" + std::to_string(Constant::Instance()->getAge());
        object->Require<Image>().SetSprite(Resources::TryLoad<Sprite>(rating));
    }
}

bool ButtonMgr::IsWanted() const {
    const std::string channel = Constant::Instance()->getChannel();
    switch (name) {
        case BTN::REWARD: return Constant::Instance()->getReward();
        case BTN::MOREGAME: return channel == "oppo";
        // The channel "none" hides this button but still shows AGE, which is left out overseas
        // only.
        case BTN::YINSI: return channel != "none" && channel != "overseas";
        case BTN::KEFU: return channel == "oppo" || channel == "vivo" || channel == "hwedu";
        case BTN::EXIT: return true;
        case BTN::AGE: return channel != "overseas";
        case BTN::LANG: return channel == "hw";
        default: return false;
    }
}

void ButtonMgr::Click() {
    Constant& bridge = *Constant::Instance();
    switch (name) {
        case BTN::MOREGAME: return bridge.moreGame();
        case BTN::YINSI: return bridge.clickYS();
        case BTN::KEFU: return bridge.clickKF();
        case BTN::EXIT: return bridge.exit();
        default: return;
    }
}

void ButtonMgr::clickReward() {
    Constant::Instance()->openVideo([] { Log::Info("激励回调成功"); });
}

void ButtonMgr::changeLang() {
    LocalizationManager& texts = LocalizationManager::GetInstance();
    // Anything but "zh" switches to "zh". GetInstance has run by now, so the preference is already
    // stored.
    texts.setLang(Prefs::GetString(LocalizationManager::preference) == "zh" ? "en" : "zh");
}

void MusicManager::setMusic(int state) {
    Prefs::SetInt(SoundPreference::key, state);
}

void MusicManager::OnCreate() {
    if (!Prefs::Has(SoundPreference::key)) setMusic(SoundPreference::on);
}

void MusicManager::OnUpdate() {
    const std::optional<bool> isOn = SoundPreference::Read();
    // With no preference to read, volume and icons stay as they are.
    if (!isOn) return;
    Audio::SetListenerVolume(*isOn ? 1 : 0);
    music_on->SetActive(*isOn);
    music_off->SetActive(!*isOn);
}

void ButtonScaleEff::OnEnable() {
    animator = object->GetOrAddComponent<Animator>();
    animator->unscaledTime = true;
    if (auto controller = Resources::TryLoad<AnimatorController>(controllerPath))
        animator->SetController(std::move(controller));
    else
        Log::Error("Resources 未找到指定 AnimatorController ");
    animator->SetEnabled(false);

    // Equal or reversed limits leave no range to swing in, so both are replaced, by 1 and 1.4.
    if (pulseStartValue >= pulseEndValue) {
        Log::Error("缩放参数错误，请重新设置");
        pulseStartValue = 1;
        pulseEndValue = 1.4f;
    }
    StartRoutine(Pulse());
}

// From 1 to 1.4 takes 40 steps, at least 0.6 s with a delay of 0.015 s. Once the time scale is
// seen to differ from 1 the routine ends and the animator takes over; OnEnable starts the routine
// anew.
Routine ButtonScaleEff::Pulse() {
    while (Time::Scale() == 1) {
        transform->SetLocalScale(transform->LocalScale() + Vector3(isAdd ? pulseStep : -pulseStep));
        co_await Wait(pulseStepDelay);
    }
    animator->SetEnabled(true);
}

void ButtonScaleEff::OnPhysicsStep() {
    const float scale = transform->LocalScale().x;
    // Each direction is tested against its own end, so an overshoot flips once: at 1.41 growing
    // turns to shrinking, and the next flip waits until the scale is down to the start value.
    if (isAdd ? scale >= pulseEndValue : scale <= pulseStartValue) isAdd = !isAdd;
}

void GameReward::OnStart() {
    for (const Ref<Button>& button : btns) button->onClick.Add(this, &GameReward::TakeAway);
}

void GameReward::TakeAway() {
    RewardProps->SetActive(false);
    isShow = true;
}

void GameReward::OnUpdate() {
    if (!isShow) return;
    // A further click during the absence does not restart the count, as TakeAway leaves time
    // alone: clicked again after 10 s, the prop still returns 20 s later.
    time += Time::Delta();
    if (time < propAbsence) return;
    RewardProps->SetActive(true);
    isShow = false;
    time = 0;
}

#include "raft/player/player_vitals.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "publisher/bridge/constant.h"
#include "raft/world/weather_controller.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr float drowningTime = 25;  // Seconds in which full health is lost without oxygen.
constexpr float lowFill = .8f;      // At or below this a refill is offered.

// Heights of the player.
constexpr float splashRearmed = -.1f, splashHeard = -.5f, breathless = -1.1f;

void Change(Image& bar, float amount) {
    bar.SetFillAmount(bar.FillAmount() + amount);
}

void OfferRefillWhenLow(const Image& bar, SceneObject& button) {
    button.SetActive(bar.FillAmount() <= lowFill);
}

}  // namespace

void PlayerVitals::OnStart() {
    splashSource = object->GetComponent<AudioSource>();
    healthSlider->SetFillAmount(static_cast<float>(maxHealth));
    hungerSlider->SetFillAmount(static_cast<float>(maxHunger));
}

void PlayerVitals::OnUpdate() {
    ControlHealth();
    ControlHunger();
    ControlOxygen();
}

void PlayerVitals::ControlHealth() {
    healthSlider->SetFillAmount(std::min(healthSlider->FillAmount(), static_cast<float>(maxHealth)));
    if (hungerSlider->FillAmount() <= 0) Change(*healthSlider, -Time::Delta() / healthFallRate);
    if (oxygenSlider->FillAmount() <= 0) Change(*healthSlider, -Time::Delta() / drowningTime);
    OfferRefillWhenLow(*healthSlider, *healthRew);
    if (healthSlider->FillAmount() <= 0)
        CharacterDeath();
    else
        isDead = false;
}

void PlayerVitals::ControlHunger() {
    Change(*hungerSlider, -Time::Delta() / hungerFallRate);
    OfferRefillWhenLow(*hungerSlider, *hungerRew);
}

void PlayerVitals::ControlOxygen() {
    const float y = player->transform->Position().y;
    if (y > splashRearmed) isInWater = false;
    if (!isInWater && y < splashHeard) {
        splashSource->Play();
        isInWater = true;
    }

    inWater = y < breathless;
    if (inWater != submerged) SetSubmerged(inWater);
    Change(*oxygenSlider, (inWater ? -1.f : 1.f) * Time::Delta() / oxyFallRate);
    OfferRefillWhenLow(*oxygenSlider, *oxyRew);
}

void PlayerVitals::SetSubmerged(bool under) {
    submerged = under;
    // After a fast ascent the fog from above the water is back already, and may be that of a foggy day.
    if (!WeatherController::instance->diver->isReady)
        RenderSettings::Current().fogEnd = under ? Fog::nearEnd : Fog::farEnd;
    bubbles->SetActive(under);
    particle->visible = !under;
    if (under)
        sourceUnderwater->Play();
    else
        sourceUnderwater->Stop();
}

void PlayerVitals::TakeDamage() {
    hitSource->clip = hitClip[Random::Range(0, 2)];
    hitSource->Play();
    Change(*healthSlider, -Random::Range(.05f, .1f));
    StartRoutine(FlashRed());
}

void PlayerVitals::Nourish(float hunger, float health) {
    Change(*hungerSlider, hunger);
    Change(*healthSlider, health);
}

Routine PlayerVitals::FlashRed() {
    constexpr int peak = 4;  // Tenths of full opacity.
    co_await Wait(.35f);
    for (int step = -peak; step <= peak; ++step) {
        redscreenP->SetColor(Color::red.WithAlpha(static_cast<float>(peak - std::abs(step)) / 10));
        co_await Wait(.01f);
    }
}

void PlayerVitals::CharacterDeath() {
    // This runs in every frame in which health is empty, but a host may answer a report with an advert.
    if (!isDead) Constant::Instance()->changeState(3);
    isDead = true;
    deathPanel->SetActive(true);
}

void WaterSystem::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) PlayerVitals::instance->inWater = true;
}

void WaterSystem::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) PlayerVitals::instance->inWater = false;
}

}  // namespace Raft

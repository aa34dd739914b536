/*
 * Drives small decorations in the world: bobbing, scrolling and tiled textures, things that follow
 * or face the player, torches and the sway of a gun. The classes do not depend on each other; each
 * works from its own fields, and some also from the player's position.
 */
#include "raft/effects/world_effects.h"

#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr float flamesPerIntensity = 20;  // A second.

}  // namespace

void UpAndDown::OnUpdate() {
    timer += Time::Delta() * speed;
    // The step is added to the present position, so no rest height is stored. The default height
    // gives steps of at most .005 m.
    transform->SetPosition(transform->Position() + Axis::up / 4.f * std::sin(timer) * height);
}

void WaterScroller::OnUpdate() {
    const float travel = Time::Now() * scrollSpeed;
    object->Require<Renderer>().GetMaterial()->SetTextureOffset("_MainTex", {travel / 10, travel});
}

void FixedTiling::OnStart() {
    // Only the scale's x and y count: 20 by 5 at the default tileScale repeats the texture 2 by .5
    // times.
    object->Require<Renderer>().GetMaterial()->textureScale = Vector2(transform->LocalScale()) * tileScale;
}

void LightLook::OnUpdate() {
    // Taking the object's own height for the target keeps it from tilting.
    transform->LookAt(WithY(PlayerTransform().Position(), transform->Position().y));
}

void MoveToPlayer::OnUpdate() {
    if (IsEveryNthFrame(10)) transform->SetPosition(WithY(PlayerTransform().Position(), 0));
}

void TorchFlicker::OnStart() {
    TorchLight->intensity = IntensityLight;
    MainFlame->rate = IntensityLight * flamesPerIntensity;
}

void TorchFlicker::OnUpdate() {
    IntensityLight = std::clamp(IntensityLight, 0.f, MaxLightIntensity);
    const float flicker = Lerp(IntensityLight - .1f, IntensityLight + .1f, std::cos(Time::Now() * 30));
    TorchLight->intensity = IntensityLight * .5f + flicker;
    // Red is full from intensity 1.5 and green from 2, so a weaker torch is redder: 1 gives about
    // .67 and .5.
    TorchLight->color = {std::min(IntensityLight / 1.5f, 1.f), std::min(IntensityLight * .5f, 1.f), 0};
    MainFlame->rate = IntensityLight * flamesPerIntensity;
}

void GunSway::OnStart() {
    SceneObject& overlay = SceneObject::Create("GunSwayOverlay");
    overlay.AddComponent<Canvas>();
    auto& hint = overlay.AddChild("Hint").AddComponent<Text>();
    hint.SetText("Press 'R' to reload");
    hint.style = {.fontSize = 14, .align = Align::TopLeft};
    hint.rectTransform->SetAnchors({0, 1}, {0, 1});
    hint.rectTransform->SetOffsets({10, -40}, {160, -10});
}

void GunSway::OnUpdate() {
    const Vector3 sway = Vector3(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), 0) * Time::Delta() * moveAmount;
    // Each frame covers a share of the remaining way, 4 % at .02 s and the default speed, so the
    // gun drifts back to defaultPosition when the mouse rests.
    gun->SetLocalPosition(Lerp(gun->LocalPosition(), defaultPosition + sway, moveSpeed * Time::Delta()));
}

}  // namespace Raft

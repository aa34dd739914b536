/*
 * Sets up sun, water, sky, fog and sea bed, and keeps their colours in tune. BuildSeascape hands
 * the same handles to its caller and to an Atmosphere, which reads the sun's angle, the rain and
 * the fog colour in every late update and writes the rest from them. Whoever holds the Seascape
 * can therefore turn the sun without calling anything here.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/water_surface.h"
#include "engine/scene/scene.h"
#include "scenes/raft/scenery.h"
#include "scenes/raft/scenery/kit.h"

namespace Scenes::RaftScenery {
namespace {

using namespace Engine;

// Red has to stay 0, because Paint takes the fog's red for mist. Green and blue must not be 0,
// because Paint divides by them.
constexpr Color seaFog{0.f, .5f, .5f};
constexpr Color seaColor{.05f, .68f, .8f, .5f};
constexpr Color stormSeaColor{.16f, .42f, .5f, .8f};

// By the sine of the sun's elevation. The night is bright enough to play in, and a low sun is helped by the sky.
const Gradient ambientLight{
    {-.25f, {.44f, .5f, .72f}}, {-.02f, {.7f, .6f, .66f}}, {.2f, {.92f, .89f, .9f}}, {.8f, {.82f, .84f, .88f}}};
const Gradient sunlight{{0.f, {.8f, .42f, .16f}}, {.25f, {.56f, .48f, .34f}}, {.8f, {.34f, .31f, .25f}}};
const Gradient waterLight{{-.25f, {.13f, .17f, .32f}}, {-.02f, {.6f, .52f, .62f}}, {.2f, {1.f, 1.f, 1.f}}};
// Night is complete when the sun is about 14 degrees below the horizon, and gone once it is about
// 6 degrees above.
const Curve darkness{{-.24f, 1.f}, {.1f, 0.f}};

/// Colours light, sky and sea after the sun's height, the rain, and the side of the surface that the camera is on.
/// The game sets only the sun's angle and intensity, and the fog.
class Atmosphere : public Behaviour {
public:
    Seascape seascape;
    Ref<ParticleSystem> motes;  ///< Drift around a diver.

    // Searches just once, so scenery with a WaterSide must exist by then; what is added later is
    // not switched with the camera.
    void OnStart() override {
        for (Rain* found : Scene::FindAll<Rain>(true)) rain = found;
        for (WaterSide* side : Scene::FindAll<WaterSide>(true))
            (side->kind == WaterSide::Kind::Depths ? depths : shallows)
                .emplace_back(side->object->GetComponent<Renderer>());
    }

    void OnLateUpdate() override {
        const Camera* camera = Camera::Main();
        // Without a main camera the view counts as above water, as it does at a height of exactly
        // 0.
        const bool diving = camera && camera->transform->Position().y < 0.f;
        for (const auto& renderer : depths) renderer->SetEnabled(diving);
        for (const auto& renderer : shallows) renderer->SetEnabled(!diving);
        motes->visible = diving;
        motes->intensity = diving ? 1.f : 0.f;
        if (diving) motes->transform->SetPosition(camera->transform->Position() + camera->transform->Forward() * 4.f);
        Paint(diving);
    }

private:
    void Paint(bool diving) {
        RenderSettings& settings = RenderSettings::Current();
        const float sunHeight = -seascape.sun->Forward().y;
        // Reaches 1 at a rain intensity of about .77. A scene without Rain, such as the menu,
        // stays at 0.
        const float overcast = rain ? Clamp01(rain->intensity * 1.3f) : 0.f;
        const float mist = settings.fogColor.r;  // Only the white fog of the weather has any red.

        const Color gloom = Lerp(Color::white, {.72f, .76f, .8f}, overcast);
        settings.ambient = ambientLight.Evaluate(sunHeight) * (diving ? Color{.92f, 1.08f, 1.15f} : gloom);
        // The stronger of rain and mist counts, not their sum, so at least a fifth of the sunlight
        // is left. Overcast .5 with mist .25 leaves .6.
        seascape.sunLight->color = Shaded(sunlight.Evaluate(sunHeight), 1.f - .8f * std::max(overcast, mist));

        const Color light = waterLight.Evaluate(sunHeight) * Lerp(Color::white, {.6f, .62f, .5f}, overcast);
        // The shallows are unlit, so without this tint they would stay as bright at night as by
        // day.
        for (const auto& renderer : shallows) renderer->tint = light;
        // Turns seaFog into deepWater: (0, .5, .5) times (1, .88, 1.44) is (0, .44, .72). In clear
        // weather the far sea thus matches the outer rim of the shallows, since both are also
        // multiplied by the same light.
        const Color fogToDeep{1.f, deepWater.g / seaFog.g, deepWater.b / seaFog.b};
        const Color fogTint = diving ? Lerp(light, Color::white, .12f) * Color{1.f, 1.12f, 1.44f}
                                     : light * Lerp(fogToDeep, {.86f, .9f, .93f}, mist);
        // Both skies get the same values, so it makes no difference which one the settings hold.
        for (Sky* sky : {seascape.daySky.get(), seascape.nightSky.get()}) {
            sky->blend = darkness.Evaluate(sunHeight);
            sky->overcast = overcast;
            sky->fogTint = fogTint;
        }

        Color water = Lerp(seaColor, stormSeaColor, overcast);
        // Mist makes the water more opaque, starting from what the rain has left: in dry weather a
        // mist of .5 lifts alpha from .5 to .71.
        water.a = Lerp(water.a, .92f, mist);
        // Shaded leaves alpha alone, so night darkens the water to .6 without making it clearer or
        // denser.
        seascape.water->color = Shaded(water, 1.f - .4f * darkness.Evaluate(sunHeight));
    }

    Ref<Rain> rain;
    std::vector<Ref<Renderer>> depths;
    std::vector<Ref<Renderer>> shallows;
};

std::shared_ptr<Sky> MakeSky(Transform* sun) {
    auto sky = std::make_shared<Sky>();
    sky->day.zenith = {.2f, .54f, .96f};
    sky->day.horizon = {.76f, .92f, .99f};
    sky->night.zenith = {.02f, .04f, .14f};
    sky->night.horizon = {.1f, .17f, .34f};
    sky->sun = sun;
    sky->hazeDistance = 120.f;
    return sky;
}

ParticleSystem& AddMotes(SceneObject& object) {
    auto& motes = object.AddComponent<ParticleSystem>();
    motes.SetMaterial(Material::Lit(Texture::SoftDisc()));
    motes.GetMaterial()->blend = BlendMode::Alpha;
    motes.shape = EmitterShape::Box;
    motes.boxSize = {9.f, 6.f, 9.f};
    // With a lifetime of 3 seconds, about 90 motes are in the water at once.
    motes.rate = 30.f;
    motes.lifetime = 3.f;
    motes.speed = {.05f, .3f};
    motes.size = {.03f, .08f};
    motes.color = {.9f, 1.f, 1.f, .7f};
    motes.flutter = .1f;
    motes.fadeIn = motes.fadeOut = .3f;
    return motes;
}

}  // namespace

Seascape BuildSeascape() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform->SetEulerAngles({45.f, -25.f, 0.f});
    auto& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;

    SceneObject& sea = SceneObject::Create("Seascape");
    auto& water = sea.AddChild("Surface").AddComponent<WaterSurface>();
    water.waveHeight = .05f;     // Stays below the deck.
    water.flow = {.06f, -.35f};  // The way that the boxes drift.
    BuildSeabed(sea);

    Seascape seascape{sun.transform, &light, MakeSky(sun.transform), MakeSky(sun.transform), &water};
    auto& atmosphere = sea.AddComponent<Atmosphere>();
    // This and the motes must be set before the first late update, which uses them without a test.
    atmosphere.seascape = seascape;
    atmosphere.motes = &AddMotes(sea.AddChild("Motes"));

    RenderSettings& settings = RenderSettings::Current();
    settings.sky = seascape.daySky;
    settings.fog = true;
    settings.fogColor = seaFog;
    settings.fogStart = 0.f;
    settings.fogEnd = 500.f;
    return seascape;
}

}  // namespace Scenes::RaftScenery

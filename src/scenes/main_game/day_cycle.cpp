#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "scenes/main_game/shell_builders.h"
#include "shell/daycycle/day_controller.h"
#include "shell/daycycle/sun.h"
#include "shell/menus/fade_components.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/textures/sprite_cache.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;
using namespace Widgets;

/// Fades the banner's lettering together with its image.
class FollowAlpha : public Behaviour {
public:
    Ref<Graphic> leader;
    Ref<CanvasGroup> followers;

private:
    void OnLateUpdate() override { followers->alpha = leader->Alpha(); }
};

/// Carries the sun that is painted on the sky, so that it rises in the middle of dawn and sets in the middle of dusk.
/// The sunlight cannot serve: it is up for twelve hours, and starts from the east after every load.
class PaintedSun : public Behaviour {
public:
    Ref<CDayController> clock;

private:
    void OnLateUpdate() override {
        constexpr float sunrise = 6, hoursUp = 14;
        const float sinceSunrise = Repeat(clock->seconds / clock->totalSeconds * 24 - sunrise, 24);
        const float angle =
            pi * (sinceSunrise < hoursUp ? sinceSunrise / hoursUp : 1 + (sinceSunrise - hoursUp) / (24 - hoursUp));
        transform->SetRotation(LookRotation(-Vector3(std::cos(angle), std::sin(angle), -.42f)));
    }
};

CSun& AddSun(Vector3 playerPosition) {
    SceneObject& object = SceneObject::Create("Sun");
    auto& sun = object.AddComponent<CSun>();
    sun.intensity = .36f;
    sun.height = 30;
    sun.sunLight = object.AddComponent<Light>();
    sun.sunLight->type = LightType::Directional;
    sun.sunLight->color = Color::Hex(0xFFEECC);

    // Just risen in the east, and a little behind the player, so that no two sides of a block are lit alike.
    const Vector3 circled = WithY(playerPosition, sun.height);
    object.transform->SetPosition(circled + Vector3(100, 26, -42));
    object.transform->LookAt(circled);
    return sun;
}

/// Tells for a step's drops at once which stand in a block: the same answer as `CWorld::GetBlock(cell, true)` gives,
/// for less. Each chunk is looked up once a step rather than once a drop, and all cells are sent for before the first
/// is read, so that their trips to memory overlap. Nothing is kept from one step to the next, since blocks come and go
/// and chunks are recycled between them.
class CBlocksInTheWay {
public:
    void operator()(std::span<const Vector3> points, std::span<bool> inside) {
        const CWorld& world = *Game().world;
        // The drops of a step fall within a few chunks on each axis, so that two bits of each axis tell those chunks
        // apart; one that takes the slot of another is looked up again.
        struct SSlot {
            CPosition3 origin;
            const CChunk* chunk = nullptr;  ///< Null when it is not loaded.
            bool known = false;
        };
        std::array<SSlot, 64> chunks{};
        cells.resize(points.size());
        for (std::size_t index = 0; index < points.size(); ++index) {
            const CPosition3 cell(points[index]);
            const CPosition3 origin = CWorld::GetClosestChunkPosition(cell);
            const CPosition3 key = origin / CChunk::CHUNK_SIZE;
            SSlot& slot = chunks[static_cast<std::size_t>((key.x & 3) << 4 | (key.y & 3) << 2 | (key.z & 3))];
            if (!slot.known || slot.origin != origin) slot = {origin, world.GetChunkByWorldPosition(cell), true};
            const CBlock* block = slot.chunk ? &slot.chunk->At(cell - origin) : nullptr;
            if (block) __builtin_prefetch(&block->type);
            cells[index] = block;
        }
        for (std::size_t index = 0; index < points.size(); ++index)
            inside[index] = cells[index] && !cells[index]->IsEmpty();
    }

private:
    std::vector<const CBlock*> cells;  ///< Of the points asked about, in their order; null where no block can be.
};

ParticleSystem& AddFallingParticles(SceneObject& player, const std::string& name, float heightAbove) {
    auto& particles = player.AddChild(name, {0, heightAbove, 0}).AddComponent<ParticleSystem>();
    particles.playOnEnable = false;
    particles.shape = EmitterShape::Box;
    particles.boxSize = {22, 1, 22};
    particles.direction = Axis::down;
    particles.maxParticles = 1500;
    particles.nearClip = 1;
    particles.findObstacles = CBlocksInTheWay();
    auto material = Material::Lit();
    material->blend = BlendMode::Alpha;
    particles.materials = {material};
    return particles;
}

CWeatherController& AddWeather(SceneObject& host, SceneObject& player) {
    auto& weather = host.AddComponent<CWeatherController>();
    weather.timeBetweenWeather = 420;
    weather.weatherDurationMin = 40;
    weather.weatherDurationMax = 80;

    ParticleSystem& rain = AddFallingParticles(player, "Rain", 10);
    rain.rate = 800;
    rain.speed = {15, 18};
    rain.lifetime = .85f;
    rain.size = .02f;
    rain.stretch = .03f;
    rain.color = Color::Hex(0xD5E6FF, .6f);
    weather.rainParticles = rain;

    ParticleSystem& snow = AddFallingParticles(player, "Snow", 7);
    snow.rate = 260;
    snow.speed = {1.6f, 2.4f};
    snow.lifetime = 5;
    snow.size = {.04f, .08f};
    snow.spin = {-90, 90};
    snow.flutter = .6f;
    snow.fadeIn = snow.fadeOut = .1f;
    weather.snowParticles = snow;
    return weather;
}

CFadeImageComponent& AddNightBanner(const Node& layer) {
    const auto banner = layer.Picture("NightBanner", "UI/Shell/NightBanner", At(0, 100, 720, 120));
    const Node lettering = banner.Group("Lettering");
    lettering.Picture("Moon", Icon::moon, At(-190, 0, 72, 72));
    lettering.Label("Text", Translated("Hud.NightBegins"), At(36, 0, 360, 72), 44, Ink::Light);

    auto& follow = banner.Add<FollowAlpha>();
    follow.leader = banner;
    follow.followers = lettering.Add<CanvasGroup>();
    auto& fade = banner.Add<CFadeImageComponent>();
    fade.image = banner;
    fade.fadeDuration = 1;
    banner.Hidden();
    return fade;
}

}  // namespace

void BuildDayCycle(const GameScene& scene) {
    CGameController& game = scene.game;
    SceneObject& host = SceneObject::Create("DayController");
    auto& day = host.AddComponent<CDayController>();
    day.sun = AddSun(game.playerTransform->Position());
    day.ambientDayIntensity = .92f;
    day.ambientNightIntensity = .42f;
    day.FogColorDay = Color::Hex(0xBFE0F2);
    day.FogColorNight = Color::Hex(0x16223F);
    day.chunkMaterial = game.spriteCache->chunkMaterialNonTransparent;
    day.chunkTransparentMaterial = game.spriteCache->chunkMaterialTransparent;
    day.skybox = std::make_shared<Sky>();
    day.skybox->mist = .3f;
    day.skybox->moonlight = {0, .15f, .36f};  // Blue enough to outweigh the red that dusk leaves in the light.
    auto& paintedSun = host.AddChild("PaintedSun").AddComponent<PaintedSun>();
    paintedSun.clock = day;
    day.skybox->sun = paintedSun.transform;
    day.uiText = scene.hud.Toast("Clock", TopRight(100, 22, 200, 52)).label;
    day.uiText->SetText("07:00 第1天");
    day.nightBeginsFadeComponent = AddNightBanner(scene.notices);

    RenderSettings::Current().sky = day.skybox;
    RenderSettings::Current().fog = true;
    game.dayController = day;
    game.weatherController = AddWeather(host, *game.playerTransform->object);
}

}  // namespace Scenes

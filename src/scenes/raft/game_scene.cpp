/*
 * Builds the playable raft scene out of templates, scenery and widgets. BuildGameScene makes one
 * Game and passes it by reference through a chain of builders. Each one creates its objects and
 * stores references to them in the parts of that Game, where later builders and the running
 * systems pick them up. The order of calls therefore counts: the weather hands its rain to the
 * vitals, and the HUD reaches the treasure chest through game.saves, which BuildIslands has to
 * fill first.
 */
#include "engine/animation/model.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/water_surface.h"
#include "raft/effects/world_effects.h"
#include "raft/loot/air_drop.h"
#include "raft/loot/box_items.h"
#include "raft/menu/settings.h"
#include "raft/world/weather_controller.h"
#include "scenes/raft/buildables.h"
#include "scenes/raft/game_parts.h"
#include "scenes/raft/raft_scenes.h"
#include "scenes/raft/scenery.h"
#include "scenes/raft/templates.h"

namespace Scenes::RaftGame {

using namespace Engine;
using Raft::ItemType;

namespace {

// The airfield and the drop zone both take their height from here. If only one of them moved, the
// planes would miss the zone.
constexpr float flightHeight = 35;  // Metres.

/// Makes the rain as loud as it is heavy.
class RainSound : public Behaviour {
public:
    Ref<ParticleSystem> rain;
    Ref<AudioSource> source;

    // The source loops without a pause, so silence is made by volume: hidden rain gives 0,
    // whatever its intensity still says.
    void OnUpdate() override { source->volume = rain->visible ? rain->intensity : 0; }
};

SceneObject& Put(const Template& recipe, Vector3 position, float yaw = 0) {
    return Instantiate(recipe, position, Euler(0, yaw, 0));
}

/// A carrier that stands somewhere and faces along `yaw`.
SceneObject& Post(std::string name, Vector3 position, float yaw) {
    SceneObject& post = SceneObject::Create(std::move(name));
    post.transform->SetPositionAndRotation(position, Euler(0, yaw, 0));
    return post;
}

void BuildSea(Game& game) {
    const RaftScenery::Seascape seascape = RaftScenery::BuildSeascape();
    game.clock.time = 32'000;
    game.clock.speed = 200;  // A day of 7 minutes, of which 3 are night.
    game.clock.sunTransform = seascape.sun;
    game.clock.sun = seascape.sunLight;
    game.clock.daySky = seascape.daySky;
    game.clock.nightSky = seascape.nightSky;
    game.head.AddComponent<Raft::CameraSettings>().water = seascape.water;

    SceneObject& sea = SceneObject::Create("Sea");
    sea.SetLayer(Raft::Layer::sea);
    // The top face lies at height 0, so whatever is below zero, down to 100, is inside the
    // trigger. It reaches 3000 to each side of the raft.
    AddTrigger(sea, {{-3000, -100, -3000}, {3000, 0, 3000}});
    sea.AddComponent<Raft::WaterSystem>();
    AddBackgroundLoop("Waves", "Sounds/Raft/Sea");
    // The notices are given the music loop's own source here, not a separate one.
    game.notices.source = AddBackgroundLoop("Music", "Music/RaftSea");

    // The first circles near the raft; the others are met on the way to the islands.
    Put(Templates::Shark(), {-14, -1, 12}, 100);
    Put(Templates::Shark(), {30, -8, -60}, 0);
}

void BuildRaft(Game& game) {
    // This has to come before the first put, which looks up its templates in this list.
    game.building.objects = Buildables();
    const auto put = [&](ItemType type, Vector3 position) {
        // The build use names the index in building.objects and how far the piece is raised above
        // the given point. The result is used unchecked, so put takes only types that have a build
        // use.
        const Raft::BuildUse& use = *Raft::BuildUseOf(type);
        Put(game.building.objects[use.object].objectTemplate, position + Axis::up * use.offset);
    };
    // Two values of x times two of z make the starting raft, a square of four floor tiles.
    for (const float x : {0.f, tileSize})
        for (const float z : {0.f, -tileSize}) put(ItemType::FLOOR, {x, 0, z});
    put(ItemType::WORKBENCH, {4, 0, 0});

    const Model& rigging = ModelAt("Props/Rigging");
    SceneObject& mast = Post("Mast", {-1, 0, -4}, 0);
    PlayClip(rigging.AddTo(mast), rigging, "Idle");
    AddSolid(mast, {{-.1f, deckTop, -.1f}, {.1f, 3, .1f}});
}

void BuildIslands(Game& game) {
    const RaftScenery::IslandLayout layout = RaftScenery::BuildIslands();
    float yaw = 0;
    // The yaw is shared by all the loops below and grows by the golden angle with each thing:
    // 137.5, 275, then 412.5, which is the same as 52.5. Neighbours thus face different ways
    // without random numbers, and a rebuilt scene looks the same.
    const auto scatter = [&](const Template& recipe, Vector3 position) { Put(recipe, position, yaw += 137.5f); };
    // The layout's kind is cast without a check, so its numbers have to match the values of
    // ItemType.
    for (const auto& [position, kind] : layout.ores) scatter(Templates::Ore(static_cast<ItemType>(kind)), position);
    for (const Vector3 position : layout.seaweed) scatter(Templates::Seaweed(), position);
    for (const Vector3 position : layout.lootChests) scatter(Templates::LootChest(), position);
    // Even places get boars and odd ones crabs: five animals would be boars at 0, 2 and 4 and
    // crabs at 1 and 3.
    for (size_t i = 0; i < layout.animals.size(); ++i)
        scatter(i % 2 == 0 ? Templates::Boar() : Templates::Crab(), layout.animals[i]);

    auto& chest = Put(Templates::TreasureChest(), layout.treasure).Require<Raft::Chest>();
    auto& key = Put(Templates::TreasureKey(), layout.key).Require<Raft::Key>();
    // Key and save system must refer to the same chest. BuildNotices later attaches the hint for
    // the locked chest through saves.chest.
    game.saves.chest = key.chest = chest;
    game.saves.key = key;
    game.compass.target = key.transform;
    game.compass.laterTargets = {chest.transform, game.rules.transform};  // At last it leads home.
}

void BuildLoot(Game& game) {
    game.rules.AddComponent<Raft::ParticleInvoke>().particleBox = Templates::Splash();

    // Two currents, along the raft's sides. A spawner sways its own rotation, so its heading is its parent's.
    for (const float x : {0.f, tileSize}) {
        // The post stands at z 25 and is turned by 180 degrees, so it faces back towards the raft.
        // The heading goes on this parent because a yaw set on the spawner itself would be lost in
        // its sway.
        auto& spawner = Post("Current", {x, 0, 25}, 180).AddChild("BoxSpawner").AddComponent<Raft::BoxSystem>();
        spawner.boxTemplate = Templates::DriftingBox();
        // The first spawner starts at 0 and the second at twice the tile size, so the two do not
        // start in step.
        spawner.timer = 2 * x;
    }
    // This box begins at z 16, nearer than the spawners at 25, so that one is already on its way
    // when the scene opens.
    Put(Templates::DriftingBox(), {1.5f, 0, 16}, 180);

    // With yaw turning from +z towards +x, 150 degrees leads back over the raft: 240 metres along
    // that line, x has gone from -120 to 0 and z from 230 to about 22.
    Post("Airfield", {-120, flightHeight, 230}, 150).AddComponent<Raft::AirPlaneSystem>().planeTemplate =
        Templates::Plane();
    SceneObject& zone = SceneObject::Create("DropZone");
    zone.tag = "Air";
    zone.SetLayer(Raft::Layer::unseen);
    AddTrigger(zone, Bounds::FromCenter({0, flightHeight, 0}, {64, 10, 64}));
    zone.AddComponent<Raft::MoveToPlayer>();
}

void BuildWeather(Game& game) {
    auto& weather = game.rules.AddComponent<Raft::WeatherController>();
    weather.delay = 100;
    weather.lightTemplates = {Templates::Lightning(0), Templates::Lightning(1), Templates::Lightning(2)};
    // As a child of the player the rain travels along, so it need not cover the whole sea.
    weather.rain = RaftScenery::AddRain(game.player.AddChild("Rain"));
    weather.diver = game.player.AddComponent<Raft::DrawTerrain>();
    // A negative order puts it ahead of behaviours with higher ones, just as the 1 given to
    // game.saves puts that one behind.
    weather.diver->order = -1;

    auto& sound = game.rules.AddComponent<RainSound>();
    sound.rain = game.vitals.particle = weather.rain;
    sound.source = AddBackgroundLoop("RainSound", "Sounds/Raft/Rain");
    // The loop plays from the start, so without this it could be heard until RainSound's first
    // update.
    sound.source->volume = 0;
}

void TuneVitals(Game& game) {
    Raft::PlayerVitals& vitals = game.vitals;
    vitals.hungerFallRate = 600;
    vitals.healthFallRate = 90;
    vitals.oxyFallRate = 35;
    vitals.player = game.player;
    AddSound(game.rules, "Raft/Splash");
    vitals.sourceUnderwater = AddSound(game.rules, "Raft/Underwater", true);
    // This source has no clip of its own. The two hurt sounds are kept beside it in hitClip.
    vitals.hitSource = game.rules.AddComponent<AudioSource>();
    vitals.hitClip = {Sound("Raft/Hurt1"), Sound("Raft/Hurt2")};
}

void WriteMissions(Raft::MissionManager& missions) {
    // The counts go with the descriptions by position, so the 4 belongs to catching boxes. The
    // fifth text, about the compass, has no count.
    missions.missionNeedCount = {4, 1, 1, 1};
    missions.missionDescription = {
        Say("走到木筏边，用抓钩捞起漂来的木箱", "Step to the edge and catch drifting boxes with your hook"),
        Say("打开背包，铺一块木地板来扩建木筏", "Open the backpack and add a floor to your raft"),
        Say("在工作台制作一面墙，再把它建起来", "Craft a wall at the workbench and build it"),
        Say("种下一棵香蕉树", "Plant a banana tree"),
        Say("跟着罗盘寻找钥匙和宝藏\n用信号枪射向飞机就能获救",
            "Follow the compass to the key and the treasure. Fire a flare at a plane to be rescued"),
    };
    // Say knows two languages only, so the Russian texts need a list of their own. It must keep
    // the order of the list above, as the same index means the same mission.
    missions.missionDescriptionRU = {
        "Подойдите к краю плота и ловите ящики крюком",
        "Откройте рюкзак и пристройте к плоту пол",
        "Сделайте стену на верстаке и поставьте её",
        "Посадите банановую пальму",
        "Компас ведёт к ключу и кладу. Чтобы спастись, выстрелите из ракетницы в самолёт",
    };
    missions.missionCompleteDescr = Say("任务完成！", "Mission complete!");
}

void BuildSleepScreen(Game& game, const Widgets::Node& mainCanvas) {
    using namespace Widgets;
    SceneObject& camera = SceneObject::Create("SleepCamera");
    // It is switched off before the camera and the listener are added, so that neither competes
    // with the player's own.
    camera.SetActive(false);
    camera.AddComponent<Camera>();
    camera.AddComponent<AudioListener>();

    const Node screen = MakeCanvas("SleepCanvas").Hidden();
    screen.Solid("UpperLid", Palette::dim, TopBand(0, 70));
    const Node strip = screen.Solid("LowerLid", Palette::dim, BottomBand(0, 90));
    strip.Picture("Moon", Icon::moon, At(-110, 0, 56, 56));
    game.sleep.textSleep = strip.Label("Text", Say("睡觉", "Sleep"), At(80, 0, 300, 60), 40, Ink::Light, Align::Left);
    game.sleep.mainCanvas = mainCanvas;
    game.sleep.secCanvas = screen;
    game.sleep.camSec = camera;
    game.sleep.player = game.player;
}

}  // namespace

void BuildGameScene() {
    // This comes before all other widgets because it also creates the sound object that each new
    // button looks up.
    const Widgets::Node canvas = MakeMainCanvas();
    Game game;
    BuildPlayer(game);
    BuildSea(game);
    BuildRaft(game);
    BuildIslands(game);
    BuildLoot(game);
    BuildWeather(game);
    TuneVitals(game);
    WriteMissions(game.missions);

    const Widgets::Node hud = canvas.Group("Hud");
    // BuildPanels is an argument, so it has finished before BuildHud starts, and the HUD's buttons
    // can be wired to panels that exist.
    BuildHud(game, hud, BuildPanels(game, canvas.Group("Panels")));
    BuildSleepScreen(game, canvas);

    game.saves.dayCycle = game.clock;
    game.saves.order = 1;  // It restores into behaviours that have started.
}

}  // namespace Scenes::RaftGame

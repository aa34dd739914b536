#include "scenes/creatures/creature_templates.h"

#include <map>

#include "creatures/bee.h"
#include "creatures/friendly_npc.h"
#include "creatures/npc_manager.h"
#include "creatures/npc_model_lag.h"
#include "creatures/spider.h"
#include "engine/animation/model.h"
#include "engine/core/run_local.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "scenes/creatures/body_reach.h"
#include "tables/layers.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;
using enum ENpcType;

/// What every creature has.
struct Kind {
    ENpcType type;
    EMovingType legs;
    Vector3 box;     ///< Metres. Slimmer than the model, so that it fits through the gaps that its rays find.
    int widthClass;  ///< Of its sensing rays.
    int rows;        ///< Of them above the lowest. It also shies from drops of more than 3 m a row.
    std::int16_t health;
    float walkSpeed;  ///< m/s, as the next.
    float runSpeed;   ///< An enemy slower than 3.3 would count as stuck.
};

/// What an enemy has besides.
struct Threat {
    std::int16_t armor;
    int toPlayer;  ///< Damage. Below 3, any armor would cancel it.
    int toOthers;  ///< Against blocks, a `Hand` takes 1 from earth and wood, and nothing from stone.
    EWeaponType weapon;
    float reach;     ///< Metres from its front.
    float daySight;  ///< Metres. Short, so that a new player is seldom set upon in the first minute.
};

using Archer = CShootingEnemy;
constexpr auto two = EMovingType::TwoLegs, four = EMovingType::FourLegs, wings = EMovingType::Flying;
constexpr auto paw = EWeaponType::Hand, blade = EWeaponType::Sword;

std::vector<SReward> Loot(ENpcType type) {
    using enum EBlockType;
    switch (type) {
        case Sheep: return {{Meat, 2, 1.f}, {Hat, 1, 0.1f}};
        case Horse: return {{Meat, 3, 1.f}, {Boots, 1, 0.1f}};
        case Cow: return {{Meat, 3, 1.f}, {Vest, 1, 0.1f}};
        case Pig: return {{Meat, 2, 1.f}, {Meat, 1, 0.5f}};
        case Doe: return {{Meat, 2, 1.f}, {Pants, 1, 0.1f}};
        case Camel: return {{Meat, 4, 1.f}};
        case Chicken: return {{Meat, 1, 1.f}, {Egg, 1, 0.6f}, {Seed, 1, 0.3f}};
        case Zombie: return {{Seed, 2, 0.5f}, {Coal, 1, 0.5f}};
        case ZombieBasicPro: return {{Iron, 1, 0.7f}, {Helmet, 1, 0.15f}};
        case ZombieFatBoy: return {{RoastedMeat, 2, 1.f}, {Gold, 1, 0.4f}};
        case FingerDog: return {{Meat, 1, 0.5f}, {Coal, 1, 0.4f}};
        case Bear: return {{Meat, 3, 1.f}, {MushroomRed, 2, 0.5f}};
        case Skeleton: return {{StoneArrow, 4, 1.f}, {IronArrow, 2, 0.4f}};
        case ZombieSpider: return {{Ruby, 1, 0.4f}, {Diamond, 1, 0.15f}};
        case ZombieBee: return {{Gold, 1, 0.5f}};
        case ENpcType::None: break;
    }
    return {};
}

std::shared_ptr<AnimatorController> MakeController(const Model& model) {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "Walk", "Run", "Eat", "Attack"}) {
        if (!model.HasClip(name)) continue;
        controller->AddState(name, model.Clip(name));
        controller->AnyStateTo(name).OnTrigger(name).Fade(0.15f);
    }
    if (model.HasClip("Climbing")) {
        controller->AddState("Climbing", model.Clip("Climbing")).To("Run").WhenBool(Animations::Climbing, false);
        controller->AnyStateTo("Climbing").WhenBool(Animations::Climbing).Fade(0.15f);
    }
    return controller;
}

/// Measured once a run for each model: the kinds share their meshes, and a pool that grows builds its template again.
const std::vector<float>& BodyReach(const Model& model) {
    static RunLocal<std::map<const Model*, std::vector<float>>> measured;
    auto [known, isNew] = measured->try_emplace(&model);
    if (isNew) known->second = MeasureBodyReach(model);
    return known->second;
}

/// A box for arrows around what a node of the model draws. The body's reaches down to the feet.
void AddHitBox(SceneObject& model, const char* nodeName, bool isHead) {
    Transform& node = *model.transform->FindDeep(nodeName);
    Bounds bounds = node.object->Require<MeshRenderer>().mesh->GetBounds();
    if (!isHead) bounds.min.y = -node.LocalPosition().y;

    SceneObject& object = node.object->AddChild("HitBox");
    object.SetLayer(Layer::ShootCollider);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetCenter(bounds.Center());
    box.SetSize(bounds.Size());
    object.AddComponent<CNpcCollider>().IsHead = isHead;
}

BoxCollider& AddStandingBox(SceneObject& root, Vector3 size) {
    auto& box = root.AddComponent<BoxCollider>();
    box.SetCenter(Axis::up * size.y / 2.f);
    box.SetSize(size);
    return box;
}

template <std::derived_from<CNpcBase> Npc>
Npc& AddCreature(SceneObject& root, const Kind& kind) {
    root.tag = "NPC";
    root.SetLayer(Layer::NPC);
    root.AddComponent<CNpcPoolId>().poolId = kind.type;

    auto& body = root.AddComponent<Rigidbody>();
    body.drag = 0.9f;  // Also what is left of a knock-back after each step.
    body.interpolate = true;
    BoxCollider& box = AddStandingBox(root, kind.box);

    const auto model = Resources::Load<Model>("Models/Creatures/" + ToString(kind.type));
    SceneObject& shown = model->AddTo(root);
    shown.AddComponent<CNpcModelLag>();
    AddHitBox(shown, "Body", false);
    AddHitBox(shown, "Head", true);
    root.AddComponent<Animator>().SetController(MakeController(*model));

    Npc& npc = root.AddComponent<Npc>();
    npc.npcType = kind.type;
    npc.movingType = kind.legs;
    npc.maxHealth = kind.health;
    npc.walkMovement = kind.walkSpeed * Time::physicsStep;
    npc.runMovement = kind.runSpeed * Time::physicsStep;
    npc.jumpSpeed = 1.3f;
    npc.soundTimer = {9.f, 24.f};
    npc.rewards = Loot(kind.type);
    npc.raycastPivot = {0.f, 0.3f, kind.box.z / 2.f - 0.05f};
    npc.size = {kind.widthClass, kind.rows, 1};
    npc.mainCollider = box;
    npc.bodyReach = BodyReach(*model);
    npc.hitMaterial = Material::Unlit(nullptr, {1.f, 0.15f, 0.1f, 0.55f}, BlendMode::Alpha);
    for (MeshRenderer* renderer : shown.GetComponentsInChildren<MeshRenderer>()) npc.meshRenderers.push_back(renderer);
    return npc;
}

template <std::derived_from<CFriendlyNpc> Npc = CFriendlyNpc>
Template Animal(Kind kind) {
    return {ToString(kind.type), [kind](SceneObject& root) { AddCreature<Npc>(root, kind).eatsGrass = true; }};
}

void Equip(CEnemyNpc&) {}

void Equip(CShootingEnemy& archer) {
    archer.damageHeight = 1.35f;
}

void Equip(CSpider& spider) {
    spider.jumpSpeed = 1.6f;  // It lets go of a wall 1.3 below the top.
}

void Equip(CBee& bee) {
    bee.maxHeight = 6.f;
    bee.deathCollider = AddStandingBox(*bee.object, {0.5f, 0.5f, 0.7f});
}

template <std::derived_from<CEnemyNpc> Npc = CEnemyNpc>
Template Enemy(Kind kind, Threat threat) {
    return {ToString(kind.type), [kind, threat](SceneObject& root) {
                Npc& enemy = AddCreature<Npc>(root, kind);
                enemy.armor = threat.armor;
                enemy.damageInfo = {threat.toOthers, threat.weapon, 0.1f, {}, threat.toPlayer};
                enemy.damageRange = threat.reach;
                // From the eyes. From lower down it would see the player under a lintel, and stop breaking that.
                enemy.playerRayOffset = Axis::up * kind.box.y / 3.f;
                enemy.nightSpeedRate = 1.05f;  // It counts twice.
                enemy.visibilityRange = threat.daySight;
                // The first night adds half of this, and its wave must see the player from 20 m and more.
                enemy.visibilityIncreaseAtNight = 2.f * (26.f - threat.daySight);
                enemy.visibilityAngle = 110.f;
                Equip(enemy);
            }};
}

}  // namespace

std::vector<Template> CreatureTemplates() {
    // clang-format off
    return {
        //                type            legs   box                  width rows health walk  run
        Animal(          {Sheep,          four,  {0.7f, 1.05f, 1.1f}, 1,    1,   10,    0.9f, 3.0f}),
        Animal(          {Horse,          four,  {0.7f, 1.6f,  1.4f}, 1,    2,   20,    1.4f, 4.6f}),
        Animal(          {Cow,            four,  {0.8f, 1.35f, 1.4f}, 1,    2,   16,    0.8f, 2.8f}),
        Animal(          {Pig,            four,  {0.7f, 0.85f, 1.1f}, 1,    1,   10,    0.9f, 3.0f}),
        Animal(          {Doe,            four,  {0.6f, 1.25f, 1.0f}, 1,    2,   12,    1.2f, 4.8f}),
        Animal(          {Camel,          four,  {0.8f, 1.9f,  1.4f}, 1,    2,   24,    1.1f, 3.6f}),
        Animal<CChicken>({Chicken,        two,   {0.5f, 0.7f,  0.5f}, 1,    1,   4,     0.7f, 2.4f}),

        // The second line: armor, damage to the player and to others, weapon, reach, sight by day.
        // The kinds of the first day deal about 3 a second, so that a new player who is set upon has half a minute
        // to find where the blows come from.
        Enemy(           {Zombie,         two,   {0.6f, 1.8f,  0.6f}, 1,    2,   16,    0.9f, 3.4f},
                         {0,  4,  3, paw,   1.3f, 8.f}),
        Enemy(           {ZombieBasicPro, two,   {0.6f, 1.85f, 0.6f}, 1,    2,   24,    1.1f, 3.6f},
                         {25, 7,  4, blade, 1.5f, 8.f}),
        Enemy(           {ZombieFatBoy,   two,   {1.0f, 1.9f,  0.9f}, 2,    2,   40,    0.7f, 3.4f},
                         {0,  12, 8, blade, 1.5f, 8.f}),
        Enemy(           {FingerDog,      four,  {0.6f, 0.9f,  0.9f}, 1,    2,   8,     1.3f, 4.0f},
                         {0,  3,  3, paw,   1.1f, 8.f}),
        Enemy(           {Bear,           four,  {0.9f, 1.4f,  1.3f}, 1,    2,   24,    1.0f, 3.5f},
                         {0,  5,  5, paw,   1.3f, 8.f}),
        Enemy<Archer>(   {Skeleton,       two,   {0.6f, 1.8f,  0.6f}, 1,    2,   16,    1.1f, 3.5f},
                         {0,  5,  3, paw,   9.f,  11.f}),
        Enemy<CSpider>(  {ZombieSpider,   four,  {0.8f, 1.5f,  0.9f}, 1,    2,   20,    1.2f, 3.7f},
                         {0,  6,  3, paw,   1.3f, 8.f}),
        Enemy<CBee>(     {ZombieBee,      wings, {0.6f, 0.7f,  0.7f}, 1,    2,   10,    1.5f, 3.8f},
                         {0,  4,  2, blade, 1.2f, 8.f}),
    };
    // clang-format on
}

}  // namespace Scenes

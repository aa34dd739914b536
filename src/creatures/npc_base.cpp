/*
 * Runs the life that creatures share on a pooled object: getting ready, thinking, moving, being
 * hurt, dying and going back to the pool. OnEnable clears what the last life left behind, and
 * Spawn gives the new one its damage handler; without that handler Dead() is true and OnUpdate
 * does nothing. OnUpdate thinks in ticks that may change the state and the velocity, while
 * OnPhysicsStep applies the velocity to the body. Apart from Remove, state changes go through
 * SetMovingState, which keeps tick interval, animation and velocity in step. Death is a fade that
 * ends in Remove.
 */
#include "creatures/npc_base.h"

#include "creatures/friendly_npc.h"
#include "creatures/npc_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/core/timer.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/root/game_controller.h"
#include "shell/saves/save_records.h"
#include "tables/layers.h"
#include "world/chunks/world.h"

namespace Vornhold {

using namespace Engine;
using enum EMovingState;
using Timers = KorvoEngine::CTimerExtensionsForComponent;

namespace {

constexpr float hitAcceleration = 43.f;  // m/s^2 for one physics step, away from the attacker.
constexpr float hitLift = 3.f;           // Times as much upward.
constexpr float spentVelocity = 0.01f;   // Metres per physics step at which a knock-back ends.
constexpr float spikeCooldown = 1.f;     // Seconds, as the three below.
constexpr float fallTime = 1.f;
constexpr float fadeTime = 3.f;
constexpr float removalDelay = 1.f;
// Metres around the player's eyes that a creature keeps clear: the near plane, the head's bob, and a step's walk of
// either.
constexpr float eyeClearance = .2f;

}  // namespace

std::string ToString(ENpcType type) {
    // The order must match the values of ENpcType, because the enum value is the index. A value
    // past the end makes at() throw std::out_of_range.
    static constexpr std::array names = {
        "None",      "ZombieFatBoy",   "Sheep",   "Horse",  "Cow",  "Skeleton", "ZombieBee", "ZombieSpider",
        "FingerDog", "ZombieBasicPro", "Chicken", "Zombie", "Bear", "Pig",      "Doe",       "Camel"};
    return names.at(static_cast<int>(type));
}

CNpcBase::CNpcBase() = default;
CNpcBase::~CNpcBase() = default;

void CNpcBase::OnCreate() {
    halfHeightVec = Axis::up * mainCollider->Size().y / 2.f;
    damageInfoToSpikes.source = {transform, this};
    // One row for the lowest rays and one for each metre above: a size.y of 2 gives 3 rows. The
    // max keeps a negative size.y from turning into a huge count.
    raycastHits.resize(std::max(size.y + 1, 0));
    body = object->Require<Rigidbody>();
    animator = object->GetComponent<Animator>();
    audioHandle = std::make_unique<CAudioHandle>(*object);

    // Eyes farther than this from the feet are above, below or wide of every slice; the centimetre covers the rounding
    // of the turn into the creature's own space.
    const float widest = bodyReach.empty() ? 0.f : *std::ranges::max_element(bodyReach);
    // The eyes can touch a slice only within this width and height, so the diagonal bounds both.
    // With a widest reach of 0.8 m and 18 slices (1.8 m), eyesApart is hypot(1.0, 2.0) + 0.01,
    // about 2.25 m.
    const float tallest = static_cast<float>(bodyReach.size()) * reachSlice;
    eyesApart = std::hypot(widest + eyeClearance, tallest + eyeClearance) + .01f;
}

void CNpcBase::OnEnable() {
    // Nothing of the object's last life may reach into this one.
    ShowHitMaterial(false);
    SetAlpha(1.f);
    externalForce = false;
    frontObjectCounter = 0;
    std::ranges::fill(raycastHits, RayRow{});

    const EGameMode mode = Game().gameMode();
    canGetDamage = mode == EGameMode::SurvivalMode || mode == EGameMode::CreativeMode;
    // From here to the layer, this undoes what OnNpcDied and DeathAnimation do to a corpse: tipped
    // over, animator off, rotation unlocked, moved to the dead layer.
    transform->SetRotation(noRotation);
    if (animator) animator->SetEnabled(true);
    body->useGravity = true;
    body->freezeRotation = true;
    object->SetLayer(Layer::NPC);

    ReloadAnimations();
    // Remove leaves the state at None, so an object fresh from the pool decides nothing here. One
    // that is switched on again while Standing does.
    if (movingState == Standing) MakeRandomDecision(true);
    if (soundTimer.maxValue > 0.f) {
        // Drawn once for each enabling, not anew for each call. A maximum of 0 means that no timer
        // is started at all.
        const float delay = soundTimer.Random();
        const auto call = [this] { audioHandle->PlaySound(npcType, false, false); };
        Timers::Timer(*this, call, delay, delay, true);
    }
}

void CNpcBase::Spawn(EMovingState pMovingState, Vector3 pVelocity, std::int16_t pHealth, std::int16_t pArmor,
                     bool pClimbing) {
    // Both must be 0. A saved creature with health 12 and armor 0 keeps its worn-out armor instead
    // of getting the template's back.
    const bool isNew = pHealth == 0 && pArmor == 0;
    damageHandler =
        std::make_shared<CDamageEnemyHandler>(isNew ? maxHealth : pHealth, maxHealth, isNew ? armor : pArmor, false);
    jumping = false;
    // The order matters: for a moving state this computes the velocity from the current heading,
    // so the saved velocity has to be written afterwards. The handler is already in place, so the
    // creature counts as alive by now.
    SetMovingState(pMovingState);
    velocity = pVelocity;
    SetData(pClimbing);
}

void CNpcBase::Remove() {
    // Set directly, since SetMovingState would go on to reload animations and the tick interval
    // for a creature that is leaving.
    movingState = None;
    damageHandler.reset();  // Whoever still aims at it finds it dead.
    // The fade of a corpse still holds callbacks on this object; left running, they could fade or
    // remove its next life.
    Tween::CancelAll(*object);
    RemoveArrows();
    // Comes last, because it hands the object back to the pool.
    Game().npcManager->OnNpcDied(*this);
}

CSerializedNPC CNpcBase::Save() const {
    return {.type = npcType,
            .health = static_cast<std::int16_t>(damageHandler->Health()),
            .armor = static_cast<std::int16_t>(damageHandler->Armor()),
            .state = movingState,
            .position = Position(),
            .rotation = transform->Rotation(),
            .velocity = velocity};
}

std::string CNpcBase::ToString() const {
    return Vornhold::ToString(npcType) + " " + CPosition3(Position()).ToString();
}

// State

bool CNpcBase::IsInMove() const {
    return movingState == Walking || movingState == Running || movingState == Following;
}

bool CNpcBase::IsFollowingOrAttacking() const {
    return movingState == Attacking || movingState == Following;
}

float CNpcBase::Speed() const {
    const bool runs = movingState == Running || movingState == Following;
    return runs ? runMovement * runningSpeedAnim : walkMovement * baseSpeedAnim;
}

float CNpcBase::AnimSpeed() const {
    return movingState == Running || movingState == Following ? runningSpeedAnim : baseSpeedAnim;
}

void CNpcBase::SetMovingState(EMovingState state) {
    // Setting the same state again neither restarts the animation nor recomputes the velocity.
    // Code that only turns a walking creature must therefore refresh the velocity itself, as
    // SetRotation and Face do.
    if (state == movingState) return;
    movingState = state;
    SetUpdateTimer();
    ReloadAnimations();
}

void CNpcBase::SetUpdateTimer() {
    switch (movingState) {
        case Standing:
        case Eating: aiUpdateTimer = 0.3f; break;
        case Walking: aiUpdateTimer = 0.2f; break;
        case Attacking:
        case Running:
        case Following: aiUpdateTimer = 0.1f; break;
        // Neither state needs an interval, as OnUpdate returns before the timer for dead creatures
        // and for those out of play.
        case None:
        case EMovingState::Dead: break;
    }
}

void CNpcBase::ReloadAnimations() {
    switch (movingState) {
        case Standing: Animate(Animations::Idle, AnimSpeed()); break;
        case Walking: Animate(Animations::Walk, AnimSpeed()); break;
        case Attacking: Animate(Animations::Attack, AnimSpeed()); break;
        case Running:
        case Following: Animate(Animations::Run, AnimSpeed()); break;
        case Eating: Animate(Animations::Eat, AnimSpeed()); break;
        case EMovingState::Dead:
            if (animator) animator->SetEnabled(false);
            break;
        case None: break;
    }
    // The new state may have another speed, and velocity is stored ready-made, so it has to
    // follow.
    if (IsInMove()) RecomputeVelocity();
}

void CNpcBase::Animate(AnimatorId pAnimation, float pAnimSpeed) {
    if (!animator) return;
    ResetAnimations();
    animator->SetTrigger(pAnimation);
    animator->speed = pAnimSpeed;
}

void CNpcBase::Pause(bool pValue) {
    if (animator) animator->speed = pValue ? 0.f : 1.f;
}

void CNpcBase::OnUpdate() {
    if (Game().paused() || externalForce || Dead()) return;
    // Fallen below the world. Return at once, because after Remove the object belongs to the pool.
    if (Position().y < 0.f) return Remove();

    aiTimer += Time::Delta();
    if (aiTimer < aiUpdateTimer) return;
    // Starts again from zero instead of keeping the surplus, so a long frame gives one tick: at an
    // interval of 0.1 s, a frame of 0.25 s still thinks once.
    aiTimer = 0.f;
    UpdateBehavior();
    CheckNpcReactions();
    // Asked after the other two steps, so a creature that has just stopped in this tick takes no
    // moving step.
    if (IsInMove()) ProcessMovingForward();
}

float CNpcBase::DrawDecision(bool forced, float forcedRange) {
    // The upper bound is the largest float below forcedRange, so even a draw of the bound itself
    // stays under the range.
    return forced ? Random::Range(0.f, std::nextafter(forcedRange, 0.f)) : Random::Value();
}

// Movement

Vector3 CNpcBase::Position() const {
    return body ? body->Position() : transform->Position();
}

void CNpcBase::OnPhysicsStep() {
    if (Game().paused()) return;

    if (IsInMove() || externalForce) body->MovePosition(Position() + velocity * (animator ? animator->speed : 1.f));
    // The whole height is added in a single step, and exchange clears the request so that one jump
    // lifts only once.
    if (std::exchange(jumping, false)) body->MovePosition(Position() + Axis::up * jumpSpeed);
    KeepOutOfPlayersView();
    if (!externalForce) return;

    // Here drag is the share of the velocity kept per step. With 0.5, a knock-back of 0.06 goes to
    // 0.03, 0.015 and 0.0075, and the fourth step ends it. Then thinking resumes, from Standing if
    // the creature still lives.
    if (Length(velocity) > spentVelocity) {
        velocity *= body->drag;
    } else {
        velocity = Axis::zero;
        externalForce = false;
        if (Alive()) SetIdle();
    }
}

void CNpcBase::KeepOutOfPlayersView() {
    if (bodyReach.empty() || !Alive()) return;

    const Vector3 eyes = Game().playeraCamera3D->transform->Position();
    const Vector3 fromFeet = eyes - Position();
    // A cheap test on squared lengths that spares distant creatures the rotation and the search
    // through the slices.
    if (SqrLength(fromFeet) >= eyesApart * eyesApart) return;

    // In the creature's own upright space, for a spider on a wall is upright to the wall.
    const Quaternion upright = transform->Rotation();
    const Vector3 local = Inverse(upright) * fromFeet;
    // Picks the slices within eyeClearance above and below the eyes. Eyes at 1.55 m give 1.35 to
    // 1.75 m, thus slices 13 to 17; the clamps keep the indices inside bodyReach, and an empty
    // range means the eyes are over the head or under the feet.
    const int lowest = std::max(0, FloorToInt((local.y - eyeClearance) / reachSlice));
    const int highest =
        std::min(static_cast<int>(bodyReach.size()) - 1, FloorToInt((local.y + eyeClearance) / reachSlice));
    if (lowest > highest) return;
    const float reach = *std::max_element(bodyReach.begin() + lowest, bodyReach.begin() + highest + 1);

    // Points from the eyes to the axis, level in the creature's own space. With a reach of 0.4 m
    // the least distance is 0.6 m, so eyes 0.35 m away call for a push of 0.25 m.
    const Vector2 apart(-local.x, -local.z);
    const float distance = Length(apart), least = reach + eyeClearance;
    if (distance >= least) return;

    // The creature gives way, sliding along what is around it; where that holds it, the player gives the rest.
    const Vector2 away = distance > 1e-3f ? apart / distance : Vector2(0.f, -1.f);
    const Vector3 push = upright * Vector3(away.x, 0.f, away.y);
    const Vector3 start = Position();
    body->MovePosition(start + push * (least - distance));
    // Only progress along the push counts, not sideways sliding. If a wall stops the creature
    // after 0.15 m of 0.25 m, the player is moved the remaining 0.1 m the other way, and never up
    // or down.
    const float rest = least - distance - Dot(Position() - start, push);
    if (rest > 1e-3f) Game().playerManager->object->Require<CharacterController>().Move(WithY(-push * rest, 0.f));
}

void CNpcBase::RecomputeVelocity() {
    velocity = WithY(transform->Forward(), 0.f) * Speed();
}

void CNpcBase::SetRotation(float pAngle) {
    transform->Rotate(Axis::up * pAngle);
    if (IsInMove()) RecomputeVelocity();
}

void CNpcBase::SetLookingDirection(Vector3 pLookAtVec) {
    // Dropping the height keeps the creature upright when its target stands higher or lower.
    Face(WithY(pLookAtVec - Position(), 0.f));
}

void CNpcBase::Face(Vector3 direction) {
    if (movingState == EMovingState::Dead) return;  // It would stand the corpse up again.
    // A zero direction, as from a target straight overhead, has no heading to look along, so the
    // old one stays.
    if (direction != Axis::zero) transform->SetRotation(LookRotation(direction));
    if (IsInMove()) RecomputeVelocity();
}

void CNpcBase::SetRandomLookingDirection(bool p3D) {
    if (p3D) transform->Rotate(Axis::right * Random::Range(-45.f, 45.f));
    SetRotation(Random::Value() >= 0.5f ? 45.f : -45.f);
}

void CNpcBase::TurnAndWalk(bool in3D) {
    // Between them the two calls cover both cases: a creature already moving gets its new velocity
    // from the turn, a standing one from the change of state.
    SetRandomLookingDirection(in3D);
    SetMovingState(Walking);
}

// Damage and death

bool CNpcBase::LastDamageWasFromPlayer() const {
    if (!damageHandler || !damageHandler->lastDamageSource) return false;
    return damageHandler->lastDamageSource.damageable == Game().playerManager.Get();
}

bool CNpcBase::GetDamage(const DamageInfo& pDamageInfo, bool /*pInstantKill*/) {
    isHitMaterialShownTimer.Stop();
    if (Dead()) return true;

    if (hitMaterial) {
        ShowHitMaterial(true);
        const Transform* attacker = pDamageInfo.source.attacker;
        const Vector3 away = attacker ? Normalized(Position() - attacker->Position()) : Axis::zero;
        // An attacker level with the creature gives 43 m/s² sideways and 129 upward. Without an
        // attacker only the lift is left.
        body->AddForce((away + Axis::up * hitLift) * hitAcceleration, ForceMode::Acceleration);
        const auto endFlash = [this] { ShowHitMaterial(false); };
        // Replaces the timer of an earlier flash, stopped above, which would otherwise end this
        // one early. With a time of 0.3 s, two hits 0.2 s apart show one flash of 0.5 s.
        isHitMaterialShownTimer = Timers::Timer(*this, endFlash, hitMaterialTime, true);
    }
    audioHandle->PlaySound(EPlayerSound::NpcKilled, false, false);
    damageHandler->Damage(pDamageInfo);
    return Dead();
}

void CNpcBase::OnCollisionEnter(const Collision& collision) {
    if (!IsActive()) return;

    SceneObject& other = *collision.collider.object;
    if (other.tag == "NPC") {
        // A creature that is not chasing turns its mind elsewhere and is done. A chaser keeps its
        // course, makes a friendly animal decide anew instead, and goes on to the test for spikes.
        if (!IsFollowingOrAttacking()) return MakeRandomDecision(true);
        if (auto* animal = other.GetComponent<CFriendlyNpc>()) animal->MakeRandomDecision(true);
    }
    const auto* box = dynamic_cast<const BoxCollider*>(&collision.collider);
    if (canGetDamage && box) {
        // The collider itself does not know its block, so the block is looked up by the world
        // position of the box's centre.
        TryToGetDamage(Game().world->GetBlock(CPosition3(box->Center() + other.transform->Position()), true));
    }
}

void CNpcBase::TryToGetDamage(CBlock* block) {
    if (!block || !block->IsSpikes()) return;

    audioHandle->PlaySound(EOthersSound::Spikes, false, false);
    GetDamage(block->GetWeaponInfo().CreateDamageInfo());
    block->GetDamage(damageInfoToSpikes);
    // Further contacts within the cooldown cost nothing, neither for the creature nor for the
    // spikes, which also take damage from each hit.
    canGetDamage = false;
    const auto rearm = [this] { canGetDamage = true; };
    Timers::Timer(*this, rearm, spikeCooldown, true);
}

void CNpcBase::OnNpcDied(const DamageInfo& pDamageInfo) {
    // Also switches the animator off through ReloadAnimations, so it does not play on while the
    // body tips over.
    SetMovingState(EMovingState::Dead);
    body->freezeRotation = false;
    object->SetLayer(Layer::NPCDead);
    RemoveArrows();
    DeathAnimation();

    // The source is tested first, because damage without one has no attacker to ask for a tag.
    // Only a kill by the player pays out.
    if (!pDamageInfo.source || pDamageInfo.source.attacker->object->tag != "Player") return;
    for (const SReward& reward : GetRewards()) Game().playerManager->AddItem(reward.type, reward.amount, true);
}

void CNpcBase::DeathAnimation() {
    const auto tipOver = [this](Vector3 axis) {
        Tween::RotateLocal(*object, transform->LocalEulerAngles() + axis * 90.f, fallTime);
    };
    if (movingType == EMovingType::TwoLegs) tipOver(Axis::left);
    if (movingType == EMovingType::FourLegs) tipOver(Random::Value() >= 0.5f ? Axis::back : Axis::forward);
    if (movingType == EMovingType::Flying) body->useGravity = true;

    const auto remove = [this] { Remove(); };
    // Fall and fade start together. The body lies after 1 s, is invisible after 3 s, and leaves
    // one further second later, 4 s after death.
    Tween::Progress(*object, fadeTime, [this](float t) { SetAlpha(1.f - t); }).OnComplete([this, remove] {
        if (object->IsActive()) Timers::Timer(*this, remove, removalDelay, true);
    });
}

std::vector<SReward> CNpcBase::GetRewards() const {
    std::vector<SReward> drawn;
    for (const SReward& reward : rewards) {
        // Each reward is drawn on its own, so one kill may give several or none. A probability of
        // 0.25 wins with a draw of 0.1 and loses with 0.25; a win gives the full amount.
        if (reward.probability > Random::Value()) drawn.push_back(reward);
    }
    return drawn;
}

void CNpcBase::ShowHitMaterial(bool show) {
    // Without this guard a second hit during a flash would add the material twice.
    if (std::exchange(isHitMaterialShown, show) == show) return;
    for (Renderer* renderer : meshRenderers) {
        if (show) {
            renderer->materials.push_back(hitMaterial);
        } else {
            std::erase(renderer->materials, hitMaterial);
        }
    }
}

void CNpcBase::SetAlpha(float alpha) {
    for (Renderer* renderer : meshRenderers) renderer->tint.a = alpha;
}

void CNpcBase::AddArrow(Transform& arrow) {
    // Compares addresses, so the same arrow is kept once however often it is added.
    if (std::ranges::find(arrows, &arrow, &Ref<Transform>::Get) == arrows.end()) arrows.emplace_back(arrow);
}

void CNpcBase::RemoveArrow(const Transform& arrow) {
    std::erase_if(arrows, [&](const Transform* kept) { return kept == &arrow; });
}

void CNpcBase::RemoveArrows() {
    // The list is emptied before the loop, so a call to RemoveArrow while an arrow is being hidden
    // cannot disturb the iteration.
    for (Transform* arrow : std::exchange(arrows, {})) {
        // The pool may have sent it elsewhere since.
        if (arrow && arrow->IsWithin(*transform)) arrow->object->SetActive(false);
    }
}

}  // namespace Vornhold

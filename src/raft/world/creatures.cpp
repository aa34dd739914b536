/*
 * Runs the shark and the land animals, which share `Fighter` for health, the floating bar and the
 * bite. A new health value enters through an animal's `SetCurHealth`, and when
 * `Fighter::SetHealth` reports the killing blow, the animal removes itself in its own way. The
 * shark decides in `OnUpdate` whether to chase and moves in `OnPhysicsStep`. The land animal does
 * both in `OnUpdate` and leaves the walking to its navigation agent.
 */
#include "raft/world/creatures.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/image.h"
#include "raft/items/backpack_system.h"
#include "raft/player/player_vitals.h"
#include "raft/progress/experience_controller.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr float biteCoolDown = 1.5f;

// Metres from the player.
constexpr float sharkSight = 8, sharkReach = 2;
constexpr float animalSight = 7, animalReach = 3.5f;

// Looks at most 50 m down and passes through triggers. Callers keep their former target when
// nothing is hit.
std::optional<Vector3> GroundBelow(Vector3 point) {
    const auto hit = Physics::Raycast(point, Axis::down, 50, {.triggers = Triggers::Ignore});
    if (!hit) return std::nullopt;
    return hit->point;
}

}  // namespace

bool Fighter::SetHealth(float value) {
    // Without this a second hit on a dying animal would pay the reward again.
    if (isDeath) return false;
    curHealth = value;
    if (curHealth <= 0) {
        isDeath = true;
        ExperienceController::instance->AddPoint();
        BackpackSystem::instance->AddItems(ItemType::MEAT, 1);
    }
    healthImg->object->SetActive(true);
    health->SetFillAmount(curHealth / maxHealth);
    TurnBarToPlayer();
    // Cancels the hiding left over from the previous change, which would otherwise cut short the
    // bar's time for this one.
    pendingHide.Stop();
    pendingHide = owner.Invoke(barTime, [this] { healthImg->object->SetActive(false); });
    return isDeath;
}

void Fighter::TurnBarToPlayer() {
    // A canvas is read from behind.
    healthImg->SetRotation(LookRotation(healthImg->Position() - PlayerTransform().Child(0).Position()));
}

void Fighter::Bite() {
    // Tests and clears the flag in one step, so callers may ask on each step while in reach and
    // still land one bite per 1.5 s.
    if (!std::exchange(isReady, false)) return;
    anim->SetTrigger("Attack");
    PlayerVitals::instance->TakeDamage();
    owner.Invoke(biteCoolDown, [this] { isReady = true; });
}

void SharkAI::OnStart() {
    player = PlayerTransform();
    // Health starts at 0, so it has to be filled here. This also shows the bar for a moment.
    SetCurHealth(fighter.maxHealth);
}

void SharkAI::SetCurHealth(float value) {
    if (!fighter.SetHealth(value)) return;
    // The carcass is an object of its own that stays for 10 s, while the living shark goes at
    // once.
    Instantiate(dieSharkTemplate, transform->Position(), transform->Rotation()).Destroy(10);
    object->Destroy();
}

void SharkAI::OnUpdate() {
    // Between looks `isChasing` keeps its value, and the physics steps go on acting on it.
    if (fighter.isDeath || !IsEveryNthFrame(10)) return;
    isChasing = PlayerVitals::instance->inWater && Distance(transform->Position(), player->Position()) < sharkSight;
    if (isChasing) fighter.TurnBarToPlayer();
}

void SharkAI::OnPhysicsStep() {
    // The patrol timer stands still during a chase, because `CountDown` is not reached.
    if (isChasing) {
        Chase();
    } else if (CountDown(timer)) {
        ChoosePatrolPoint();
        timer = 10;
    } else {
        Move();
    }
}

void SharkAI::Chase() {
    TurnTowards(*transform, player->Position(), Time::Delta());
    // The shark has already turned by now, so it keeps facing the player even when it stops to
    // bite.
    if (Distance(transform->Position(), player->Position()) > sharkReach)
        SwimOn();
    else
        fighter.Bite();
}

void SharkAI::Move() {
    TurnTowards(*transform, randomPos, Time::Delta());
    SwimOn();
}

void SharkAI::Fall() {
    transform->Translate(Axis::down * speed * Time::Delta());
}

void SharkAI::SwimOn() {
    const Vector3 next = transform->Position() + transform->Forward() * speed * Time::Delta();
    // Only the height is limited: a step to y = -0.5 ends at -0.9, with x and z unchanged.
    transform->SetPosition(WithY(next, std::min(next.y, ceiling)));
}

void SharkAI::ChoosePatrolPoint() {
    // The whole-number range excludes its upper end, so the point lies 2 to 9 m above the seabed.
    // If the ray misses, the old point stays.
    if (const auto seabed = GroundBelow({Random::Range(-70.f, 70.f), -5, Random::Range(-90.f, 40.f)}))
        randomPos = *seabed + Vector3(0, Random::Range(2, 10), 0);
}

void EnemyAI::OnStart() {
    player = PlayerTransform();
    // Runs before `agent` is set, which works because `SetCurHealth` uses the agent only on death.
    // `maxHealth` must therefore be above zero.
    SetCurHealth(fighter.maxHealth);
    fighter.healthImg->object->SetActive(false);
    agent = object->Require<NavAgent>();
    oldPos = transform->Position();
}

void EnemyAI::SetCurHealth(float value) {
    if (!fighter.SetHealth(value)) return;
    // The body stays for 4 s to play its death, so it must neither collide nor walk on meanwhile.
    object->Require<Collider>().SetEnabled(false);
    agent->Stop();
    fighter.anim->SetTrigger("Death");
    object->Destroy(4);
}

void EnemyAI::OnUpdate() {
    if (fighter.isDeath) return;
    // Goes before `Chase`, which overrides the same "isWalk" flag.
    AnimateWalking();
    const float distance = Distance(transform->Position(), player->Position());
    if (distance <= animalSight && !PlayerVitals::instance->inWater) {
        Chase(distance);
    } else if (CountDown(timer)) {
        Patrol();
        timer = timerChangePoint;
    }
}

void EnemyAI::AnimateWalking() {
    // The limit is a speed of 0.1 m/s: in a frame of 0.02 s, a move of more than 2 mm counts as
    // walking.
    const bool moves = Distance(transform->Position(), oldPos) > .1f * Time::Delta();
    if (moves != isRun) fighter.anim->SetBool("isWalk", moves);
    isRun = moves;
    oldPos = transform->Position();
}

void EnemyAI::Chase(float distance) {
    agent->SetDestination(player->Position());
    // Aims at the player's place but at the animal's own height, so it does not tilt on a slope.
    TurnTowards(*transform, WithY(player->Position(), transform->Position().y), Time::Delta());
    fighter.TurnBarToPlayer();
    fighter.anim->SetBool("isWalk", true);
    // At 5 m the flag is on and no bite follows; at 3 m it is off and the animal bites.
    fighter.anim->SetBool("isWalkAttack", distance > animalReach);
    if (distance <= animalReach) fighter.Bite();
}

void EnemyAI::Patrol() {
    fighter.anim->SetBool("isWalkAttack", false);
    // Starting 25 m up, the 50 m ray finds ground as far as 25 m below the animal as well as on
    // higher land.
    const Vector3 offset{Random::Range(-radius, radius), 25, Random::Range(-radius, radius)};
    if (const auto enemyDest = GroundBelow(transform->Position() + offset)) agent->SetDestination(*enemyDest);
}

}  // namespace Raft

/*
 * Lets an animal wander, graze and flee. Random draws move it between standing, walking, running
 * and eating, while a blow with a known source sets runningAway, which suspends those draws until
 * a timer clears it. Eating takes two steps: Eat remembers the cell, and CompleteEat turns it to
 * bare ground and starts the timer for its regrowth.
 */
#include "creatures/friendly_npc.h"

#include "engine/animation/animator.h"
#include "framework/core/timer.h"
#include "shell/root/game_controller.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"

namespace Vornhold {

using namespace Engine;
using enum EMovingState;
using Timers = KorvoEngine::CTimerExtensionsForComponent;

namespace {

constexpr float stepDistance = 0.3f;  // Metres before a step at which it jumps.
constexpr float regrowthTime = 10.f;  // Seconds.

/// Changes a cell that holds `from`, and gives it; null when it holds anything else.
CBlock* Replace(CPosition3 cell, EBlockType from, EBlockType to) {
    CBlock* block = Game().world->GetBlock(cell, true);
    // The type is tested at the moment of the change, so a cell that was altered in the meantime
    // is left alone.
    if (!block || block->type != from) return nullptr;
    block->SetBlock(to);
    block->chunk->UpdateNext();
    return block;
}

}  // namespace

void CFriendlyNpc::OnEnable() {
    runningAway = false;
    eatingBlock.reset();
    CNpcBase::OnEnable();
}

void CFriendlyNpc::ResetAnimations() {
    for (const AnimatorId trigger : {Animations::Idle, Animations::Walk, Animations::Eat, Animations::Run}) {
        animator->ResetTrigger(trigger);
    }
}

void CFriendlyNpc::UpdateBehavior() {
    if (!runningAway) MakeRandomDecision(false);
}

void CFriendlyNpc::MakeRandomDecision(bool pForced) {
    const float x = DrawDecision(pForced, 0.004f);
    if (x >= 0.004f) return;

    // Each 0.001 of the range stands for one choice. A standing animal with 0.0025 runs ahead, and
    // with 0.0035 it turns and walks. An eating one acts on the first quarter alone and otherwise
    // goes on eating.
    if (MovingState() == Standing) {
        if (x < 0.001f) return SetRandomLookingDirection(false);
        if (x < 0.002f) return Eat();
        x < 0.003f ? MoveForward(true) : TurnAndWalk();
    } else if (MovingState() == Walking) {
        if (x < 0.001f) return SetIdle();
        if (x < 0.002f) return MoveForward(true);
        x < 0.003f ? Eat() : SetRandomLookingDirection(false);
    } else if (MovingState() == Running) {
        x < 0.002f ? SetIdle() : MoveForward(false);
    } else if (MovingState() == Eating && x < 0.001f) {
        CompleteEat();
        TurnAndWalk();
    }
}

void CFriendlyNpc::ProcessMovingForward() {
    jumping = false;
    CastHeightRays();
    if (!HaveSpace(1, size.y - 1)) return SetRandomLookingDirection(false);
    if (!IsColliderInFront()) return frontObjectCounter > maxTicksAtDrop ? SetIdle() : SetRandomLookingDirection(false);
    // With nothing to climb within 0.3 metres it simply walks on; the jump below also needs room
    // above the step.
    if (!HitCollider(0, stepDistance, false)) return;

    jumping = HaveSpace(1, stepDistance, size.y);
    if (!jumping) SetRandomLookingDirection(false);
}

void CFriendlyNpc::Eat() {
    if (!eatsGrass || MovingState() == Eating) return;

    // Half a metre down, the point lies in the block under the feet and not at its upper border.
    const CPosition3 cell(Position() + Axis::down / 2.f);
    const CBlock* block = Game().world->GetBlock(cell, true);
    eatingBlock.reset();
    if (!block || block->type != EBlockType::Grass) return;
    eatingBlock = cell;
    SetMovingState(Eating);
}

void CFriendlyNpc::CompleteEat() {
    // Taking the cell out empties the member, so a second call without a new meal changes nothing.
    const std::optional<CPosition3> cell = std::exchange(eatingBlock, std::nullopt);
    CBlock* eaten = cell ? Replace(*cell, EBlockType::Grass, EBlockType::Ground) : nullptr;
    if (!eaten) return;

    // On the chunk, so that it outlives the animal but ends when the chunk is unloaded.
    const auto regrow = [cell = *cell] { Replace(cell, EBlockType::Ground, EBlockType::Grass); };
    // The callback holds the cell's position and goes through Replace again, so the grass returns
    // only if the cell is still bare ground after 10 seconds.
    Timers::Timer(*eaten->chunk, regrow, regrowthTime, true);
}

bool CFriendlyNpc::GetDamage(const DamageInfo& pDamageInfo, bool pInstantKill) {
    if (Dead()) return true;
    if (CNpcBase::GetDamage(pDamageInfo, pInstantKill)) {
        OnNpcDied(pDamageInfo);
        return true;
    }
    // Damage without a source gives nothing to run from, so the animal carries on as before.
    if (!pDamageInfo.source) return false;

    runningAway = true;
    const auto calmDown = [this] { StopRunningAway(); };
    Timers::Timer(*this, calmDown, RUNNING_AWAY_TIME, true);
    MoveForward(true);
    const Vector3 attacker = pDamageInfo.source.attacker->Position();
    // At 4.9 metres it turns straight away from the attacker; at exactly 5 it already takes a
    // random direction.
    Distance(attacker, Position()) < MAX_DISTANCE_TO_RUN ? FaceAwayFrom(attacker) : SetRandomLookingDirection(false);
    return false;
}

void CFriendlyNpc::StopRunningAway() {
    runningAway = false;
    // The timer may fire on an animal that has died, and OnNpcDied calls this too; a dead one must
    // not be set to idle.
    if (Alive()) SetIdle();
}

void CFriendlyNpc::OnNpcDied(const DamageInfo& pDamageInfo) {
    StopRunningAway();
    CNpcBase::OnNpcDied(pDamageInfo);
}

}  // namespace Vornhold

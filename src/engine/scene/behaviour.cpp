/*
 * Starts and stops a behaviour's routines and delayed calls through the scheduler. Routines and
 * delayed calls are kept in separate lists, so `StopAllRoutines`, which also runs on deactivation,
 * leaves the delayed calls going.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

Routine DelayedCall(float delay, std::function<void()> call, float interval) {
    // Kept as an absolute time so that lateness does not add up: with an interval of 1, a call due
    // at 12 that runs at 12.1 is followed by a wait of 0.9.
    double due = Time::PreciseNow() + delay;
    do {
        co_await Wait(static_cast<float>(due - Time::PreciseNow()));
        Guarded("a delayed call", call);
        due += interval;
    } while (interval > 0);
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (object->IsActive()) return Scheduler::Start(std::move(routine), *this, routines);
    Log::Warning("{} cannot start a routine on the inactive \"{}\"", ShortTypeName(typeid(*this)), object->name);
    return {};
}

void Behaviour::StopAllRoutines() {
    // The list is emptied before the first `Stop`, so the loop runs over a copy that nothing else
    // can change.
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

RoutineHandle Behaviour::Invoke(float delay, std::function<void()> call, float interval) {
    return Scheduler::Start(DelayedCall(delay, std::move(call), interval), *this, invokes);
}

void Behaviour::BeginRunning() {
    Stage::Get().Enlist(*this);
}

}  // namespace Engine

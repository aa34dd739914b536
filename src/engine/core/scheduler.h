#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

/// Resumes the routines. Game code starts them through `Behaviour`.
namespace Engine::Scheduler {

enum class Phase { AfterUpdate, EndOfFrame };

/// Adds the routine's handle to `list`, and then runs it to its first wait, so that already its first step can stop it
/// through the list. It is dropped once `owner` is gone.
RoutineHandle Start(Routine routine, const Entity& owner, std::vector<RoutineHandle>& list);

/// Resumes, in the order of their start, the routines whose wait ends in this phase.
void Run(Phase phase);

/// Frees the routines that have ended or lost their owner.
void DropEnded();

}  // namespace Engine::Scheduler

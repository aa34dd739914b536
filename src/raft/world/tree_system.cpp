/*
 * Grows a tree step by step, then drops bananas from it at intervals.
 */
#include "raft/world/tree_system.h"

#include "engine/math/random.h"

namespace Raft {

using namespace Engine;

void TreeSystem::OnUpdate() {
    constexpr float grownAge = 120;
    timerCheck += Time::Delta();
    if (!CountDown(timerUpd)) return;
    if (timerCheck < grownAge) {
        // About twenty steps in 120 s add 1 to the scale.
        transform->SetLocalScale(transform->LocalScale() + .05f);
        timerUpd = 6;
    } else {
        Instantiate(bananaTemplate, transform->Child(Random::Range(1, 5)).Position(), noRotation);
        timerUpd = 30;
    }
}

}  // namespace Raft

/*
 * Links the values newest first; `ResetAll` unlinks each before resetting it, so values made
 * meanwhile are reset too.
 */
#include "engine/core/run_local.h"

#include <utility>

namespace Engine::Detail {
namespace {

RunLocalBase* newest = nullptr;

}  // namespace

void RunLocalBase::Enlist() {
    older = std::exchange(newest, this);
}

void RunLocalBase::ResetAll() {
    while (newest) std::exchange(newest, newest->older)->Reset();
}

}  // namespace Engine::Detail

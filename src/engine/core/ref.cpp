/*
 * Gives each entity a slot and that slot's current generation, which a reference compares to tell
 * whether its entity is alive. Construction takes a slot from the free list; retiring raises the
 * generation and gives the slot back.
 */
#include "engine/core/ref.h"

#include <vector>

namespace Engine {
namespace {

/// Slot 0 never matches the generation 0 of an empty reference.
constexpr uint32_t reservedSlot = 1;

struct Slots {
    std::vector<uint32_t> generations{reservedSlot};
    std::vector<uint32_t> free;
    uint64_t lastId = 0;
};

/// Never destroyed, because statics that hold references may outlive any other static.
Slots& TheSlots() {
    static union Keeper {
        Keeper() : slots() {}
        ~Keeper() {}
        Slots slots;
    } keeper;
    return keeper.slots;
}

}  // namespace

const uint32_t* Detail::generations = &reservedSlot;

void Detail::ThrowDeadReference() {
    throw std::logic_error("Used a reference that is empty or whose object is gone");
}

Entity::Entity() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // `push_back` may have moved the array, and `IsAlive` reads it through this pointer.
        Detail::generations = slots.generations.data();
    }
    handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
    id = ++slots.lastId;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor also comes here after an earlier call, and the slot must not be freed twice.
    if (!IsAlive()) return;
    Slots& slots = TheSlots();
    ++slots.generations[handle.slot];
    slots.free.push_back(handle.slot);
}

}  // namespace Engine

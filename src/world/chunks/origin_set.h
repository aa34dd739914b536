#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/blocks/position.h"

namespace Vornhold {

/// A set of positions in one flat table, for the origins that wait in the generation queue. A step into a new column
/// adds a thousand of them at once and the next frames take them out again, which in a set of nodes would cost an
/// allocation each. It has no order to iterate in, and is never iterated.
///
/// Open addressing with linear probing: an entry lies at its home slot or after it, with no free slot between. At most
/// half the slots are taken, so that a miss ends soon.
class COriginSet {
public:
    /// False when the position was there already.
    bool Insert(CPosition3 position) {
        if (2 * (count + 1) > slots.size()) Grow();
        std::size_t slot = HomeOf(position);
        for (; slots[slot].taken; slot = Next(slot)) {
            if (slots[slot].position == position) return false;
        }
        slots[slot] = {position, true};
        ++count;
        return true;
    }

    /// False when the position was not there.
    bool Erase(CPosition3 position) {
        if (count == 0) return false;
        std::size_t slot = HomeOf(position);
        for (; slots[slot].taken; slot = Next(slot)) {
            if (slots[slot].position == position) break;
        }
        if (!slots[slot].taken) return false;
        // Moves each later entry of the run back into the hole, unless its home lies after the hole, so that every
        // entry stays reachable from its home.
        for (std::size_t next = Next(slot); slots[next].taken; next = Next(next)) {
            const std::size_t home = HomeOf(slots[next].position);
            const bool homeAfterHole = slot < next ? (slot < home && home <= next) : (slot < home || home <= next);
            if (homeAfterHole) continue;
            slots[slot] = slots[next];
            slot = next;
        }
        slots[slot].taken = false;
        --count;
        return true;
    }

    bool Contains(CPosition3 position) const {
        if (count == 0) return false;
        for (std::size_t slot = HomeOf(position); slots[slot].taken; slot = Next(slot)) {
            if (slots[slot].position == position) return true;
        }
        return false;
    }

    std::size_t Size() const { return count; }

    /// Keeps the table's size.
    void Clear() {
        for (Slot& slot : slots) slot.taken = false;
        count = 0;
    }

private:
    struct Slot {
        CPosition3 position;
        bool taken = false;
    };

    static constexpr std::size_t kFirstSize = 1024;  ///< A power of two, as every size is.

    /// Spreads the hash over the upper bits, which pick the slot: the low bits of origins, all multiples of 10, vary
    /// little.
    std::size_t HomeOf(CPosition3 position) const {
        const std::uint64_t hash = static_cast<std::uint32_t>(position.GetHashCode()) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(hash >> shift);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }

    void Grow() {
        std::vector<Slot> old(slots.empty() ? kFirstSize : 2 * slots.size());
        old.swap(slots);
        shift = 64 - std::countr_zero(slots.size());
        count = 0;
        for (const Slot& slot : old) {
            if (slot.taken) Insert(slot.position);
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
    int shift = 64;
};

}  // namespace Vornhold

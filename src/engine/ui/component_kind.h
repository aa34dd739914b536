#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/scene_object.h"

namespace Engine {

namespace Detail {

/// What a class is known to be, by the address of its type, in open addressing. Entries stay for good, as the
/// classes are few; one that finds no room near its place is tested each time.
struct KindTable {
    struct Entry {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    std::array<Entry, 256> entries{};

    static std::size_t PlaceOf(const std::type_info* type) {
        return std::uint64_t{reinterpret_cast<std::uintptr_t>(type) >> 3} * 0x9E3779B97F4A7C15u >> 56;
    }

    template <class Test>
    [[gnu::noinline]] bool Learn(const std::type_info* type, Test test) {
        for (std::size_t probe = 0, place = PlaceOf(type); probe < 8; ++probe, place = (place + 1) % entries.size()) {
            Entry& entry = entries[place];
            if (entry.type == type) return entry.is;
            if (!entry.type) return (entry = {type, test()}).is;
        }
        return test();
    }
};

}  // namespace Detail

/// Whether a component is a `T`, with the answer kept per class. The UI asks this of every component on every
/// rectangle in every frame, and a `dynamic_cast` that fails walks the component's whole class tree.
template <class T>
bool IsKind(const Component& component) {
    static Detail::KindTable known;
    const std::type_info* type = &typeid(component);
    const Detail::KindTable::Entry& first = known.entries[Detail::KindTable::PlaceOf(type)];
    if (first.type == type) return first.is;
    return known.Learn(type, [&] { return dynamic_cast<const T*>(&component) != nullptr; });
}

/// `component` as a `T`, or null: a `dynamic_cast` that is only made when it succeeds.
template <class T>
T* AsKind(Component* component) {
    if (!component || !IsKind<T>(*component)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

/// The first component of `object` that is a `T`, as `SceneObject::GetComponent` finds it.
template <class T>
T* FindKind(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (T* match = AsKind<T>(component.get())) return match;
    return nullptr;
}

}  // namespace Engine

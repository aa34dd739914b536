#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Whether a component is a `T`, with the answer kept per class. The UI asks this of every component on every
/// rectangle in every frame, and a `dynamic_cast` that fails walks the component's whole class tree.
template <class T>
bool IsKind(const Component& component) {
    struct Entry {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    // Open addressing by the class's address. Entries stay for good, as the classes are few; one that finds no room
    // near its place is cast each time.
    static std::array<Entry, 256> known;
    const std::type_info* type = &typeid(component);
    const std::uint64_t hash = std::uint64_t{reinterpret_cast<std::uintptr_t>(type) >> 3} * 0x9E3779B97F4A7C15u;
    for (std::size_t probe = 0, place = hash >> 56; probe < 8; ++probe, place = (place + 1) % known.size()) {
        Entry& entry = known[place];
        if (entry.type == type) return entry.is;
        if (!entry.type) {
            entry = {type, dynamic_cast<const T*>(&component) != nullptr};
            return entry.is;
        }
    }
    return dynamic_cast<const T*>(&component) != nullptr;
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

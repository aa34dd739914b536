#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Engine {

namespace Detail {

/// The generation of every entity slot. It changes when the slot's entity is destroyed. Slot 0 is never handed out.
extern const uint32_t* generations;

/// Names an entity without pointing at it.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;
};

[[noreturn]] void ThrowDeadReference();

}  // namespace Detail

/// Something with an identity that a `Ref` can follow: scene objects, components, or any class that derives from it.
/// Entities belong to the main thread.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// False once it has been destroyed. Its memory lasts to the end of that frame.
    bool IsAlive() const { return handle.IsAlive(); }

    /// Unique for the whole run; later entities have larger ones.
    uint64_t Id() const { return id; }

protected:
    /// Makes every reference to this entity test false.
    void Retire();

private:
    template <class>
    friend class Ref;

    Detail::Handle handle;
    uint64_t id;
};

/// A reference that knows when its entity is gone: it then converts to a null pointer, and `->` and `*` throw, which
/// ends the running hook with an error in the log. `T` may be incomplete wherever the reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* entity) : pointer(entity), handle(entity ? static_cast<const Entity*>(entity)->handle : Detail::Handle{}) {}
    Ref(T& entity) : Ref(&entity) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!handle.IsAlive()) Detail::ThrowDeadReference();
        return *pointer;
    }

    /// Whether it was ever given an entity, living or not.
    bool IsSet() const { return pointer != nullptr; }

private:
    T* pointer = nullptr;
    Detail::Handle handle;
};

}  // namespace Engine

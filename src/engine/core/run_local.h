#pragma once

#include <memory>

namespace Engine {

namespace Detail {

class RunLocalBase {
public:
    /// Destroys every value made in this run, the newest first.
    static void ResetAll();

protected:
    ~RunLocalBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;

    RunLocalBase* older = nullptr;
};

}  // namespace Detail

/// A static that lasts for one run of the `App`: value-initialised on first use and destroyed when the app ends, after
/// all scene objects and before the engine's systems. The first use belongs on the main thread.
///
///     static inline Engine::RunLocal<Engine::Ref<Shop>> instance;    *instance = this;
template <class T>
class RunLocal final : Detail::RunLocalBase {
public:
    constexpr RunLocal() = default;

    T& operator*() {
        if (!value) {
            value = std::make_unique<T>();
            Enlist();
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    void Reset() override { value.reset(); }

    std::unique_ptr<T> value;
};

}  // namespace Engine

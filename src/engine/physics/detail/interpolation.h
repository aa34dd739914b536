#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/math/math.h"

namespace Engine {
class Transform;
}

namespace Engine::Collide {

/// Physics steps and frames do not keep time, so an object that moves by steps would stand still in some frames. This
/// shows it between its last two steps, and puts it back before the next. Whoever sets the position meanwhile wins.
class Interpolation {
public:
    Interpolation(Transform& moved, std::function<bool()> isWanted);
    ~Interpolation();
    Interpolation(const Interpolation&) = delete;
    Interpolation& operator=(const Interpolation&) = delete;

    /// The position that the simulation knows.
    Vector3 TruePosition() const;
    /// Puts the object at its true position.
    void Restore();

    void BeginFrame();
    void EndStep();
    /// `fraction` is how much of the next step's time has passed.
    void Show(float fraction);

    /// The same for many: those that move have their hierarchies fetched together first.
    static void BeginFrame(std::span<Interpolation* const> all);
    static void Show(std::span<Interpolation* const> all, float fraction);

private:
    Transform& transform;
    std::function<bool()> wanted;
    Vector3 before{0.f}, after{0.f};
    std::optional<Vector3> shown;
};

}  // namespace Engine::Collide

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"

/// What the files of the scenery share.
namespace Scenes::RaftScenery {

/// Chance that is the same in every game, because saved buildings stand on what it shapes.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float operator()(float low, float high) { return Engine::Lerp(low, high, float(engine() >> 8) / float(1 << 24)); }

private:
    std::mt19937 engine;
};

/// Gathers coloured triangles into one mesh, which costs one draw call.
class Batch {
public:
    /// Corners run clockwise.
    void AddTriangle(const std::array<Engine::Vector3, 3>& corners, const std::array<Engine::Color, 3>& tones);
    /// Adds the model "Raft/Nature/<name>".
    void AddModel(std::string_view name, Engine::Vector3 position, float yaw, float scale, Engine::Color tint = {});

    /// The height of the highest triangle at (x, z), if there is one.
    std::optional<float> HeightAt(Engine::Vector2 place) const;

    /// Draws the triangles on `object`; without a material they are lit and opaque.
    Engine::MeshRenderer& Show(Engine::SceneObject& object, std::shared_ptr<Engine::Material> material = nullptr) const;
    void MakeSolid(Engine::SceneObject& object) const;

private:
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Color> colors;
    std::vector<int> triangles;
};

/// Turns its object about y, and so carries the children round.
class Carousel : public Engine::Behaviour {
public:
    float speed = 10.f;  ///< Degrees a second.

    void OnUpdate() override { transform->Rotate({0.f, speed * Engine::Time::Delta(), 0.f}); }
};

/// The rain, which the atmosphere finds by this type.
class Rain : public Engine::ParticleSystem {};

/// Marks a renderer that only cameras on one side of the sea's surface draw. From above, the depths are left out
/// altogether: they would fill half the screen for nothing.
class WaterSide : public Engine::Component {
public:
    enum class Kind {
        Depths,
        Shallows,  ///< Seen from above: unlit, and tinted like the deep water into which it fades.
    };
    Kind kind = Kind::Depths;
};

/// The vertex colour at which `Shallows` cannot be told from deep water.
inline constexpr Engine::Color deepWater{0.f, .44f, .72f};

/// Where a wreck lies on the sea bed; the reefs leave room for it.
inline constexpr Engine::Vector3 wreckSite{-5.f, 0.f, -17.f};

/// The colour of the ground under water, for a diver, at a height.
Engine::Color SeabedColor(float height);
/// The height of the sea bed's mesh, leaving the islands aside.
float SeabedHeight(Engine::Vector2 place);
void BuildSeabed(Engine::SceneObject& sea);
/// Adds a clump of corals or kelp.
void AddReefGrowth(Batch& batch, Engine::Vector3 position, Dice& dice);

/// Draws `batch` on a new child of `parent`, for cameras on one side of the surface.
void ShowFromSide(const Batch& batch, Engine::SceneObject& parent, WaterSide::Kind kind);

/// Adds the model "Raft/<path>" as a child, with a clip playing if one is named.
Engine::SceneObject& Place(Engine::SceneObject& parent, std::string_view path, Engine::Vector3 position,
                           float yaw = 0.f, std::string_view clip = {});
/// A child that turns about `centre`. What is placed on its +x side should face -z.
Engine::SceneObject& AddCarousel(Engine::SceneObject& parent, Engine::Vector3 centre, float speed, float startYaw);

/// The level unit vector at a bearing, in degrees clockwise from +z.
inline Engine::Vector3 Bearing(float degrees) {
    return Engine::Euler(0.f, degrees, 0.f) * Engine::Axis::forward;
}

inline Engine::Color Shaded(Engine::Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

}  // namespace Scenes::RaftScenery

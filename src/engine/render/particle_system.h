#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// Each particle draws its own value between the two.
struct ParticleRange {
    ParticleRange(float both) : min(both), max(both) {}
    ParticleRange(float min, float max) : min(min), max(max) {}
    float min;
    float max;
};

struct Particle {
    Vector3 position{0.f};  ///< In the system's simulation space.
    Vector3 velocity{0.f};
    float rotation = 0.f;  ///< Degrees, clockwise.
    float spin = 0.f;      ///< Degrees a second.
    float startSize = 1.f;
    Color startColor;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;

    /// 0 at birth, 1 at death.
    float Age() const { return 1.f - remainingLifetime / startLifetime; }
};

enum class EmitterShape : std::uint8_t {
    Sphere,  ///< From within `radius`, outward.
    Cone,    ///< From a disc of `radius`, up to `coneAngle` away from `direction`.
    Box,     ///< From within `boxSize`, along `direction`.
};
enum class SimulationSpace : std::uint8_t { Local, World };
/// What the object's scale applies to: everything, or only the places where particles are born.
enum class ParticleScaling : std::uint8_t { Hierarchy, Shape };

/// Flips through the tiles of a texture over each particle's life.
struct TextureSheetAnimation {
    enum class Kind : std::uint8_t { WholeSheet, SingleRow };

    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    Kind kind = Kind::WholeSheet;
    int rowIndex = 0;
    int cycleCount = 1;
    Curve frameOverTime{{0.f, 0.f}, {1.f, 1.f}};

    /// The texture rectangle at an age from 0 to 1; the whole texture when not enabled. Tile 0 is at the lower left.
    Rect UvAt(float age) const;
};

/// Emits, moves and draws small quads that face the camera. Without a material they are plain blended squares; a lit
/// material dims them with the scene's light. `Play`, `Stop`, `Pause` and `Clear` also reach the systems on children.
class ParticleSystem : public Renderer {
public:
    float duration = 1.f;  ///< Seconds of emission, or of one loop.
    bool loop = true;
    bool playOnEnable = true;
    int maxParticles = 1000;
    SimulationSpace space = SimulationSpace::World;
    ParticleScaling scaling = ParticleScaling::Hierarchy;

    float rate = 10.f;      ///< Particles a second.
    float intensity = 1.f;  ///< Scales `rate`: how hard it rains.
    int burst = 0;          ///< Particles at the start of each loop.
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.f;
    float coneAngle = 25.f;  ///< Degrees.
    Vector3 boxSize{1.f};
    Vector3 direction{0.f, 1.f, 0.f};  ///< In the object's space.

    ParticleRange lifetime = 1.f;  ///< Seconds.
    ParticleRange speed = 1.f;     ///< Metres a second.
    ParticleRange size = 0.1f;     ///< Metres.
    ParticleRange rotation = 0.f;  ///< Degrees.
    ParticleRange spin = 0.f;      ///< Degrees a second.
    Color color;
    std::optional<Color> otherColor;  ///< When set, each particle takes a random mix of the two.

    Vector3 acceleration{0.f};  ///< Metres a second squared, in world space: gravity, buoyancy, wind.
    float drag = 0.f;           ///< Share of the speed lost per second.
    float flutter = 0.f;        ///< Metres a second of sideways sway: snowflakes, bubbles.
    float endSize = 1.f;        ///< Factor on the size that is reached at death.
    Color endTint;              ///< Factor on the colour that is reached at death.
    float fadeIn = 0.f;         ///< Share of the life over which a particle appears.
    float fadeOut = 0.f;        ///< Share of the life over which it vanishes.
    float stretch = 0.f;        ///< Seconds of travel by which a particle is drawn out along its velocity: rain.
    float nearClip = 0.f;       ///< Metres. Nearer to the camera, a particle would fill the view, and is not drawn.
    /// When set, a particle dies where this is true of its position: rain on a roof.
    std::function<bool(Vector3)> isObstacle;
    /// The same question for all of a step's living particles at once, for a test that is quicker in bulk: it answers
    /// each point in `inside`, in the same order. When set, it is asked in place of `isObstacle`.
    std::function<void(std::span<const Vector3> points, std::span<bool> inside)> findObstacles;
    TextureSheetAnimation sheet;
    bool visible = true;  ///< When false it goes on simulating, but no camera draws it.

    /// Resumes after a pause; otherwise starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission. Live particles finish their lives.
    void Stop();
    void Pause();
    void Clear();
    /// Adds particles at once. They move unless the system is paused.
    void Emit(int count);
    /// Advances by hand, in short steps, and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Not paused, and emitting or with live particles.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    bool IsEmitting() const { return emitting && !paused; }
    bool IsPaused() const { return paused; }

    std::span<const Particle> Particles() const { return particles; }
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

    std::optional<Bounds> WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    std::vector<ParticleSystem*> Family();
    void Restart();
    void Step(float seconds);
    /// Ages every particle, and asks `findObstacles` about those whose time is not up.
    std::span<const bool> AgeAndFindObstacles(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle() const;
    float Scale() const;
    Matrix4 SimulationToWorld() const;

    std::vector<Particle> particles;
    DrawList quads;
    std::vector<std::array<DrawVertex, 4>> corners;  ///< Of this frame's quads, before they go to the list at once.
    std::vector<Vector3> obstacleQueries;            ///< The points of a step's question to `findObstacles`.
    std::unique_ptr<bool[]> obstacleAnswers;         ///< Room for its answers.
    std::size_t obstacleAnswerRoom = 0;
    float clock = 0.f;  ///< Seconds into the current loop.
    float owed = 0.f;   ///< The fraction of a particle that is yet to be emitted.
    bool burstDue = false;
    bool emitting = false;
    bool paused = false;
};

}  // namespace Engine

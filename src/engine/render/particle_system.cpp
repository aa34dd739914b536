/*
 * Simulates particles on the CPU and turns the live ones into camera-facing quads. A step ages the
 * particles, drops the expired and the blocked, moves the survivors, then lets the emitter add
 * newborns, which move in that same step. Particles are built in the object's space, and are
 * either carried into world space at birth or stay local until the bounds and the drawing apply
 * the simulation matrix. Playing, stopping and pausing set flags across a family of systems;
 * stepping itself does not look at the pause flag. Random values come from the current scene's
 * shared generator.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/render_queue.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float longestStep = 0.02f;
constexpr float turn = 2.f * pi;

float Roll(ParticleRange range = {0.f, 1.f}) {
    return glm::mix(range.min, range.max, std::generate_canonical<float, 24>(RenderScene::Current().random));
}

/// Evenly spread over the directions whose z is at least `lowestZ`.
Vector3 RollDirection(float lowestZ) {
    // Equal slices of height on a sphere have equal area, so an even z gives an even spread;
    // rolling two angles instead would crowd the poles.
    const float z = Roll({lowestZ, 1.f});
    const float angle = Roll() * turn;
    // Rounding can take 1 - z * z just below 0, whose root would be NaN.
    return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(std::max(1.f - z * z, 0.f)), z};
}

}  // namespace

Rect TextureSheetAnimation::UvAt(float age) const {
    if (!enabled) return {0.f, 0.f, 1.f, 1.f};
    const float time = glm::fract(frameOverTime.Evaluate(age) * static_cast<float>(cycleCount));
    const int frames = tilesX * tilesY;
    const bool whole = kind == Kind::WholeSheet;
    // With 4 by 2 tiles at time 0.7, the whole sheet gives int(5.6) = 5, which is column 1 of row
    // 1; a single row with index 1 gives int(2.8) + 4 = 6, column 2 of row 1. The remainder wraps
    // a row index beyond the last row.
    const int frame = (static_cast<int>(time * (whole ? frames : tilesX)) + (whole ? 0 : rowIndex * tilesX)) % frames;
    const Vector2 tile = 1.f / Vector2(tilesX, tilesY);
    const int column = frame % tilesX, row = frame / tilesX;
    return {static_cast<float>(column) * tile.x, static_cast<float>(row) * tile.y, tile.x, tile.y};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    RenderScene::Current().particleSystems.push_back(this);
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // The scene holds a bare pointer, so each registration in `OnEnable` needs this removal.
    std::erase(RenderScene::Current().particleSystems, this);
    particles.clear();
    emitting = paused = false;
}

std::vector<ParticleSystem*> ParticleSystem::Family() {
    return object->GetComponentsInChildren<ParticleSystem>(true);
}

// Leaves live particles alone; callers that want an empty start clear them first.
void ParticleSystem::Restart() {
    clock = owed = 0.f;
    emitting = burstDue = true;
    paused = false;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        // The pause is lifted before `IsPlaying` is asked, since that is false for a paused
        // system. One paused after its emission ended, with particles still alive, thus resumes
        // without starting to emit again.
        const bool resumes = std::exchange(system->paused, false) && system->IsPlaying();
        if (!resumes && !system->emitting) system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->emitting = system->paused = false;
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Family()) system->paused = true;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // What does not fit under `maxParticles` is dropped, not postponed: `RunEmitter` carries over
    // no more than a fraction.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) particles.push_back(NewParticle());
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    // Rounding up keeps steps within the limit: 0.05 seconds become 3 steps of about 0.017. Zero
    // seconds give no steps, so the division in the loop is never reached.
    const int steps = static_cast<int>(std::ceil(seconds / longestStep));
    for (ParticleSystem* system : withChildren ? Family() : std::vector{this}) {
        if (restart) {
            system->particles.clear();
            system->Restart();
        }
        for (int i = 0; i < steps; ++i) system->Step(seconds / static_cast<float>(steps));
        system->paused = true;
    }
}

void ParticleSystem::Step(float seconds) {
    // The push is worked out once, and only when something is left to move.
    std::optional<Vector3> push;
    float kept = 0.f;
    const auto move = [&](Particle& particle) {
        if (!push) {
            const bool local = space == SimulationSpace::Local;
            // The acceleration is given in world space; the conjugate of a unit rotation is its
            // inverse and turns it into the object's space.
            push = (local ? glm::conjugate(transform->Rotation()) * acceleration : acceleration) * seconds;
            // Exponential decay makes the loss independent of the step length: two half steps keep
            // the same share as one whole step.
            kept = std::exp(-drag * seconds);
        }
        particle.velocity = (particle.velocity + *push) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (flutter == 0.f) return;
        // Size and remaining life set the phase, so particles sway out of step without storing
        // anything more. The sway goes straight into the position, where drag does not reach it
        // and it does not build up as speed.
        const float phase = particle.remainingLifetime * 2.5f + particle.startSize * 997.f;
        particle.position += Vector3(std::sin(phase), 0.f, std::cos(phase * 0.7f)) * (flutter * seconds);
    };

    // One pass ages the particles, lets those die whose time is up or who stand in an obstacle, and moves the rest;
    // those born in this step move after it. A test in bulk is asked before that pass, once they have aged.
    const bool aged = static_cast<bool>(findObstacles);
    const std::span<const bool> blocked = aged ? AgeAndFindObstacles(seconds) : std::span<const bool>();
    std::size_t asked = 0;
    auto survivor = particles.begin();
    for (Particle& particle : particles) {
        if (!aged) particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0.f) continue;
        // `asked` may advance only for particles that passed the lifetime test above, as only
        // those were put in the queries. Swapping the two tests would pair answers with the wrong
        // particles.
        if (aged ? blocked[asked++] : isObstacle && isObstacle(particle.position)) continue;
        move(particle);
        *survivor++ = particle;
    }
    // Erasing before emission frees places under `maxParticles` for the newborns. They are then
    // reached by index, because adding them can reallocate the list.
    particles.erase(survivor, particles.end());
    const std::size_t born = particles.size();
    if (emitting) RunEmitter(seconds);
    for (std::size_t index = born; index < particles.size(); ++index) move(particles[index]);
}

std::span<const bool> ParticleSystem::AgeAndFindObstacles(float seconds) {
    obstacleQueries.clear();
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        // Negated rather than written as `> 0`, so that it is the exact opposite of the test in
        // `Step`, even for NaN.
        if (!(particle.remainingLifetime <= 0.f)) obstacleQueries.push_back(particle.position);
    }
    const std::size_t count = obstacleQueries.size();
    if (obstacleAnswerRoom < count) {
        // Matching the capacity of the queries avoids a new allocation each time the count creeps
        // up by a few.
        obstacleAnswerRoom = std::max(count, obstacleQueries.capacity());
        obstacleAnswers = std::make_unique<bool[]>(obstacleAnswerRoom);
    }
    const std::span<bool> answers(obstacleAnswers.get(), count);
    // The array is reused, so old answers are wiped; a point that the callback leaves unanswered
    // counts as free.
    std::ranges::fill(answers, false);
    findObstacles(obstacleQueries, answers);
    return answers;
}

void ParticleSystem::RunEmitter(float seconds) {
    if (std::exchange(burstDue, false)) Emit(burst);
    const float density = 0.25f + 0.25f * static_cast<float>(RenderScene::Current().qualityLevel);
    // Quality level 0 emits a quarter of the rate and level 3 the full rate; bursts are not
    // thinned. At 10 a second and full density, a step of 0.02 owes 0.2, so a particle appears
    // about every fifth step. Without looping, the last step counts only up to the end of the
    // duration.
    owed += std::max(rate * intensity, 0.f) * density * (loop ? seconds : std::min(seconds, duration - clock));
    Emit(static_cast<int>(owed));
    owed = glm::fract(owed);

    clock += seconds;
    if (clock < duration) return;
    // Carries the surplus into the next loop: 1.01 of a 1 second loop leaves 0.01. A duration of 0
    // would make `fmod` give NaN.
    clock = duration > 0.f ? std::fmod(clock, duration) : 0.f;
    emitting = burstDue = loop;
}

Particle ParticleSystem::NewParticle() const {
    Particle particle;
    Vector3 heading = Normalized(direction);
    switch (shape) {
        case EmitterShape::Sphere:
            heading = RollDirection(-1.f);
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly;
            // for the disc of the cone, the square root does the same.
            particle.position = heading * (radius * std::cbrt(Roll()));
            break;
        case EmitterShape::Cone: {
            const Quaternion basis = FromToRotation(Axis::forward, direction);
            const Vector3 tilt = RollDirection(std::cos(glm::radians(coneAngle)));
            const float angle = Roll() * turn;
            heading = basis * tilt;
            particle.position = basis * Vector3(std::cos(angle), std::sin(angle), 0.f) * (radius * std::sqrt(Roll()));
            break;
        }
        case EmitterShape::Box: particle.position = (Vector3{Roll(), Roll(), Roll()} - 0.5f) * boxSize; break;
    }
    particle.velocity = heading * Roll(speed);
    // World particles take on the object's transform here, once, and do not follow it afterwards.
    // For local ones `SimulationToWorld` supplies it, but leaves out the scale under `Shape`
    // scaling, so the birth position takes that here.
    if (space == SimulationSpace::World) {
        particle.position = transform->TransformPoint(particle.position);
        particle.velocity = transform->Rotation() * particle.velocity * Scale();
    } else if (scaling == ParticleScaling::Shape) {
        particle.position *= transform->WorldScale();
    }
    particle.rotation = Roll(rotation);
    particle.spin = Roll(spin);
    particle.startSize = Roll(size);
    particle.startColor = otherColor ? Lerp(color, *otherColor, Roll()) : color;
    // `Age` divides by the starting lifetime, so it must not be 0.
    particle.startLifetime = particle.remainingLifetime = std::max(Roll(lifetime), 1e-4f);
    return particle;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * glm::mix(1.f, endSize, particle.Age());
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    const float age = particle.Age();
    Color current = particle.startColor * Lerp(Color::white, endTint, age);
    // A fade of 0 does not pass its comparison, which also keeps it from being a divisor.
    if (age < fadeIn) current.a *= age / fadeIn;
    if (1.f - age < fadeOut) current.a *= (1.f - age) / fadeOut;
    return current;
}

float ParticleSystem::Scale() const {
    return scaling == ParticleScaling::Hierarchy ? std::abs(transform->WorldScale().x) : 1.f;
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    if (space == SimulationSpace::World) return Matrix4(1.f);
    if (scaling == ParticleScaling::Hierarchy) return transform->LocalToWorld();
    return Compose(transform->Position(), transform->Rotation(), Axis::one);
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
    if (!visible || particles.empty()) return std::nullopt;
    Vector3 low = particles.front().position;
    Vector3 high = low;
    for (const Particle& particle : particles) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
    }
    // The box so far holds only middles. A turned square reaches about 0.71 of its side from its
    // middle, so a whole side of margin covers it.
    const float margin = (size.max * std::max(endSize, 1.f) + stretch * speed.max) * std::max(Scale(), 1.f);
    return Bounds{low - margin, high + margin}.Transformed(SimulationToWorld());
}

void ParticleSystem::Submit(RenderQueue& queue) {
    const View& view = queue.GetView();
    const Material* material = GetMaterial().get();
    const Color light = queue.BeginList(quads, material);
    const Matrix4 toWorld = SimulationToWorld();
    const Vector3 forward = glm::cross(view.right, view.up);
    const float scale = Scale();

    corners.clear();
    for (const Particle& particle : particles) {
        const Vector3 middle(toWorld * Vector4(particle.position, 1.f));
        // With `nearClip` at 0 this still drops particles behind the camera plane.
        if (glm::dot(middle - view.position, forward) <= nearClip) continue;
        const float half = CurrentSize(particle) * scale / 2.f;
        Vector3 right = view.right * half;
        Vector3 up = view.up * half;
        if (stretch > 0.f) {
            const Vector3 velocity = glm::mat3(toWorld) * particle.velocity;
            // Perpendicular to both the velocity and the line of sight, so the streak shows its
            // broad side. Its length is size plus speed times `stretch`: 0.1 + 10 * 0.05 = 0.6.
            // `rotation` has no effect here.
            right = Normalized(glm::cross(velocity, middle - view.position)) * half;
            up = Normalized(velocity) * half + velocity * (stretch / 2.f);
        } else if (particle.rotation != 0.f) {
            const float sine = std::sin(glm::radians(particle.rotation));
            const float cosine = std::cos(glm::radians(particle.rotation));
            // The pair is complete before either is assigned, so the new `up` is still worked out
            // from the old `right`.
            std::tie(right, up) = std::pair(right * cosine - up * sine, up * cosine + right * sine);
        }
        const Color shade = CurrentColor(particle) * light;
        const Rect uv = sheet.UvAt(particle.Age());
        corners.push_back({{{middle - right - up, {uv.x, uv.y}, shade},
                            {middle - right + up, {uv.x, uv.y + uv.height}, shade},
                            {middle + right + up, {uv.x + uv.width, uv.y + uv.height}, shade},
                            {middle + right - up, {uv.x + uv.width, uv.y}, shade}}});
    }
    quads.AddQuads(corners);
    queue.Add(quads, material);
}

}  // namespace Engine

/*
 * Sets up the particle effects and lightning bolts on objects that the caller supplies. Each
 * function adds its components, sets their values and returns; from then on the engine runs the
 * effect. Splash and muzzle flash start from the same single burst and differ in their numbers,
 * while a bolt is a mesh drawn by a streak that calls itself for its forks.
 */
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "scenes/raft/scenery.h"
#include "scenes/raft/scenery/kit.h"

namespace Scenes::RaftScenery {
namespace {

using namespace Engine;

// Gives a new material at each call, so AddFlareSmoke can change the order of the glare without
// touching the smoke.
std::shared_ptr<Material> Puffs() {
    return Material::Unlit(Texture::SoftDisc(), Color::white, BlendMode::Alpha);
}

/// Plain squares that grow dark with the night.
std::shared_ptr<Material> Drops() {
    auto material = Material::Lit();
    material->blend = BlendMode::Alpha;
    return material;
}

/// Throws `count` tumbling squares along +z, once.
ParticleSystem& AddBurst(SceneObject& object, int count, float coneAngle) {
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.loop = false;
    burst.duration = .1f;
    // With no steady rate and no loop, the burst is the sole source of particles. Callers still
    // have to choose lifetime, speed, size and colours.
    burst.rate = 0.f;
    burst.burst = count;
    burst.shape = EmitterShape::Cone;
    burst.direction = Axis::forward;
    burst.coneAngle = coneAngle;
    burst.rotation = {0.f, 360.f};
    burst.spin = {-240.f, 240.f};
    return burst;
}

/// A jagged streak down to `bottom`, as two crossed ribbons with a white core, which forks if it is wide enough.
void AddStreak(Batch& batch, Vector3 from, float bottom, float lean, float width, Dice& dice) {
    constexpr Color core{1.f, 1.f, 1.f}, halo{.6f, .7f, 1.f, 0.f};
    // Every step goes down by at least 1.8, so the loop ends. The last point may lie up to 4.2
    // below the bottom.
    for (int step = 0; from.y > bottom; ++step) {
        const float zigzag = step % 2 ? 1.f : -1.f;
        // The sideways swing changes sign at each step, and the lean is added on top. Braces
        // evaluate their values from left to right, so one seed gives one shape.
        const Vector3 to = from + Vector3{lean + zigzag * dice(.3f, 1.8f), -dice(1.8f, 4.2f), dice(-1.2f, 1.2f)};
        // Right and left form one flat ribbon, forward and back a second across it, so the bolt
        // has width from every side. At width .3 the halo reaches 1.2 and the core .15. The halo
        // fades from half opacity in the middle to nothing at its rim.
        for (const Vector3 side : {Axis::right, Axis::left, Axis::forward, Axis::back}) {
            for (const auto& [reach, rim] : {std::pair(width * 4.f, halo), {width * .5f, core}}) {
                const Color middle = rim == core ? core : halo.WithAlpha(.5f);
                batch.AddTriangle({from, from + side * reach, to}, {middle, rim, middle});
                batch.AddTriangle({to, from + side * reach, to + side * reach}, {middle, rim, rim});
            }
        }
        // Forks leave after every fifth step. A trunk of .3 gives branches of .135, which is below
        // .2, so these do not fork again. They draw from the same dice, and a change to them
        // alters the rest of the trunk as well.
        if (width > .2f && step % 5 == 4) AddStreak(batch, to, to.y - 8.f, zigzag * 1.6f - lean, width * .45f, dice);
        from = to;
    }
}

}  // namespace

ParticleSystem& AddRain(SceneObject& object) {
    // The drops start 8 above the object and, at 15 to 18 for .62 s, fall 9.3 to 11.2, so they
    // pass its height before they vanish. A shorter lifetime would end the rain in mid-air.
    auto& rain = object.AddChild("Drops", {0.f, 8.f, 0.f}).AddComponent<Rain>();
    rain.SetMaterial(Drops());
    rain.shape = EmitterShape::Box;
    rain.boxSize = {20.f, 1.f, 20.f};
    rain.direction = Axis::down;
    rain.intensity = 0.f;
    rain.rate = 1200.f;
    rain.lifetime = .62f;
    rain.speed = {15.f, 18.f};
    rain.size = .016f;
    rain.stretch = .035f;
    rain.color = {.88f, .94f, 1.f, .55f};
    return rain;
}

ParticleSystem& AddFlame(SceneObject& object) {
    auto& flame = object.AddComponent<ParticleSystem>();
    flame.shape = EmitterShape::Cone;
    flame.radius = .11f;
    flame.coneAngle = 6.f;
    // At 30 a second and .5 to .8 s of life, some 15 to 24 puffs burn at a time.
    flame.rate = 30.f;
    flame.lifetime = {.5f, .8f};
    flame.speed = {.4f, .7f};
    flame.acceleration = {0.f, .7f, 0.f};
    flame.size = {.14f, .24f};
    flame.endSize = .1f;
    flame.rotation = {0.f, 360.f};
    flame.spin = {-120.f, 120.f};
    flame.color = Color::Hex(0xFFE860, .95f);
    flame.otherColor = Color::Hex(0xFFA428, .95f);
    flame.endTint = {1.f, .2f, .1f};
    flame.fadeIn = .12f;
    return flame;
}

ParticleSystem& AddFlareSmoke(SceneObject& object) {
    auto& glare = object.AddChild("Glare").AddComponent<ParticleSystem>();
    glare.SetMaterial(Puffs());
    glare.GetMaterial()->order = 1;  // Shines through its own smoke.
    // Local space keeps the glare on the moving flare. The smoke is not given this setting, as it
    // has to stay behind as a trail.
    glare.space = SimulationSpace::Local;
    glare.rate = 40.f;
    glare.lifetime = .15f;
    glare.speed = .5f;
    glare.size = {.4f, 1.f};
    glare.color = Color::Hex(0xFFF0C0);
    glare.otherColor = Color::Hex(0xFF5030);

    auto& smoke = object.AddComponent<ParticleSystem>();
    smoke.SetMaterial(Puffs());
    smoke.rate = 45.f;
    smoke.lifetime = {1.2f, 1.8f};
    smoke.speed = {.1f, .5f};
    smoke.size = .3f;
    smoke.endSize = 4.f;
    smoke.color = {1.f, .42f, .36f, .4f};
    smoke.fadeOut = .8f;
    return smoke;
}

void AddSplash(SceneObject& object) {
    auto& spray = AddBurst(object, 46, 32.f);
    // The splinters sit on a child because the object itself already carries the spray. Both share
    // the loop's values, among them gravity, which pulls them back down.
    auto& splinters = AddBurst(object.AddChild("Splinters"), 8, 50.f);
    for (ParticleSystem* part : {&spray, &splinters}) {
        part->SetMaterial(Drops());
        part->radius = .3f;
        part->lifetime = {.6f, 1.f};
        part->speed = {2.f, 4.8f};
        part->acceleration = {0.f, -9.8f, 0.f};
        part->size = {.07f, .17f};
    }
    spray.otherColor = Color::Hex(0xA0E8FF, .8f);
    spray.endSize = .3f;
    splinters.color = Color::Hex(0xDCA062);
    splinters.otherColor = Color::Hex(0x7D4C2A);
}

void AddMuzzleFlash(SceneObject& object) {
    auto& sparks = AddBurst(object, 22, 28.f);
    // The burst lasts .1 s and a spark .35 s at most, so all is over after about .45 s.
    sparks.lifetime = {.12f, .35f};
    sparks.speed = {1.5f, 5.f};
    sparks.size = {.01f, .04f};
    sparks.endSize = .2f;
    sparks.color = Color::Hex(0xFFF4A0);
    sparks.otherColor = Color::Hex(0xFF6428);
}

void AddLightning(SceneObject& object, int variant) {
    // The seed depends on the variant alone, so each bolt looks the same whenever it is built.
    // Variants 0, 1 and 2 lean by -.25, 0 and .25 per step.
    Dice dice(variant + 1);
    Batch bolt;
    AddStreak(bolt, {0.f, 48.f, 0.f}, -7.f, .25f * float(variant - 1), .3f, dice);
    const auto material = Material::Unlit(nullptr, Color::white, BlendMode::Alpha);
    // The ribbons are flat and can be seen from behind, hence both sides are drawn. Without fog a
    // distant bolt keeps its brightness.
    material->twoSided = true;
    material->fog = false;
    bolt.Show(object, material);

    auto& flash = object.AddChild("Flash").AddComponent<Light>();
    flash.color = {.8f, .85f, 1.f};
    flash.range = 140.f;
}

}  // namespace Scenes::RaftScenery

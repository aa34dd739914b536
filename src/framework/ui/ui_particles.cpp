/*
 * Draws a particle system as quads of a UI graphic. Initialize takes the system over and switches
 * off its own visibility, a Stepper on the same object advances it once a frame, and
 * OnPopulateMesh turns its current particles into the mesh.
 */
#include "framework/ui/ui_particles.h"

#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"

namespace KorvoEngine {

using namespace Engine;

/// Gives the graphic the per-frame hooks that only behaviours have.
class CUIParticles::Stepper : public Behaviour {
public:
    explicit Stepper(CUIParticles& graphic) : graphic(graphic) {}

    void OnUpdate() override { Step(false); }
    void OnLateUpdate() override { Step(true); }

private:
    void Step(bool late) {
        // Both hooks come here, and comparing `late` with fixedTime lets just one of them through,
        // so time does not advance twice in a frame.
        if (!graphic || !graphic->IsEnabled() || graphic->fixedTime != late) return;
        graphic->pSystem->Simulate(Time::UnscaledDelta(), false, false);
    }

    Ref<CUIParticles> graphic;
};

void CUIParticles::OnCreate() {
    if (Initialize()) {
        // Added only after Initialize has found a system, because Step uses it unchecked.
        object->AddComponent<Stepper>(*this);
    } else {
        SetEnabled(false);
    }
}

bool CUIParticles::Initialize() {
    pSystem = object->GetComponent<ParticleSystem>();
    if (!pSystem) return false;
    // Only ever lowers the system's own limit. At four corners a particle, the mesh stays within
    // 56000 vertices.
    pSystem->maxParticles = std::min(pSystem->maxParticles, particleLimit);
    pSystem->visible = false;
    pSystem->scaling = ParticleScaling::Hierarchy;
    return true;
}

std::shared_ptr<Texture> CUIParticles::MainTexture() const {
    const auto currentMaterial = pSystem ? pSystem->GetMaterial() : nullptr;
    return currentMaterial ? currentMaterial->texture : nullptr;
}

void CUIParticles::OnPopulateMesh(UiMesh& mesh) {
    if (!pSystem) return;
    const Canvas* canvas = Canvas::RootOf(*object);
    // Initialize sets Hierarchy, so this is 1 unless the scaling is changed to Shape afterwards; a
    // canvas factor of 2 then gives 0.5.
    const float positionScale = pSystem->scaling == ParticleScaling::Shape && canvas ? 1 / canvas->ScaleFactor() : 1;
    const Matrix4 toLocal = pSystem->space == SimulationSpace::World ? transform->WorldToLocal() : Matrix4(1);

    for (const Particle& particle : pSystem->Particles()) {
        const Vector2 center = Vector2(TransformPoint(toLocal, particle.position)) * positionScale;
        // Negated because positive rotation turns clockwise: at 90 degrees `right` points down and
        // `up` points right. Both are half the particle's size long, so the corners lie at center
        // plus or minus each.
        const float angle = -particle.rotation * degreesToRadians;
        const Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * (pSystem->CurrentSize(particle) / 2);
        const Vector2 up(-right.y, right.x);
        const Rect imageUV = pSystem->sheet.UvAt(particle.Age());
        const Color color = pSystem->CurrentColor(particle);
        mesh.AddQuad({{{center - right - up, imageUV.Min(), color},
                       {center - right + up, {imageUV.x, imageUV.Max().y}, color},
                       {center + right + up, imageUV.Max(), color},
                       {center + right - up, {imageUV.Max().x, imageUV.y}, color}}});
    }
}

}  // namespace KorvoEngine

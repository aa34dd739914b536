#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

/// Tells a scene editor where to mark the vertices of its object's mesh. It draws nothing in a running game.
class CVertexVizualizer : public CExtendedBehaviour {
public:
    Engine::Color color = Engine::Color::red;
    float sphereRadius = 0.025f;  ///< Metres.

    /// In world space, without the object's scale.
    std::vector<Engine::Vector3> SphereCenters() const {
        const auto& mesh = object->Require<Engine::MeshRenderer>().mesh;
        std::vector<Engine::Vector3> centers = mesh ? mesh->Vertices() : std::vector<Engine::Vector3>();
        for (Engine::Vector3& center : centers) center = transform->Position() + transform->TransformDirection(center);
        return centers;
    }
};

}  // namespace KorvoEngine

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Who is to walk on a navigation mesh. Lengths in metres.
struct NavSettings {
    float agentRadius = 0.5f;
    float agentHeight = 1.5f;
    float maxStep = 0.5f;
    float maxSlope = 45.f;    ///< Degrees.
    float cellSize = 0.25f;   ///< The grain of the mesh. Halving it makes the build four times as long.
    float minHeight = -1e9f;  ///< Ground below this world height, such as a shore under water, is left out.
};

/// The ground on which `NavAgent`s find their way, one for each island. It is built once, when the component is
/// created, from the solid box and mesh colliders on its object and below it; spheres and capsules count as the boxes
/// around them. Colliders of agents are left out. What appears or goes later changes nothing.
class NavMesh : public Component {
public:
    NavSettings settings;

    NavMesh();
    ~NavMesh() override;

    /// The walkable point nearest to a position, if there is one within `reach` along each axis.
    std::optional<Vector3> Nearest(Vector3 position, float reach) const;
    /// The corners of the shortest way, both ends included. When the goal is off the mesh or cut off, the way ends as
    /// near to it as one can get. Empty when the start is not near the mesh.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

protected:
    void OnCreate() override;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

}  // namespace Engine

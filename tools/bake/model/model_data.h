#pragma once

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bake::Models {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec2 uv;
};

/// What makes triangles need a material of their own.
struct Surface {
    std::string texture;        ///< Resource path; empty for plain colours.
    std::string textureSource;  ///< The source that bakes to `texture`, for icons and sheets.
    bool glow = false;
    bool blend = false;

    auto operator<=>(const Surface&) const = default;
};

struct Node {
    std::string name;
    int parent = -1;  ///< Comes before its children.
    glm::vec3 position{0.f};
    glm::vec3 rotation{0.f};  ///< Euler degrees.
    glm::mat4 rest{1.f};      ///< From the node's space to the model's, without animation.
    std::map<Surface, std::vector<Vertex>> triangles{};
};

/// A node's local position, rotation and scale, in that order.
using Pose = std::array<glm::vec3, 3>;

struct Clip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    /// Evenly spaced samples from the start to the end, both included, for each node that moves.
    std::map<int, std::vector<Pose>> samples{};
    std::multimap<float, std::string> events{};
};

struct Icon {
    std::string path = "Icons/*";
    int width = 128, height = 128;
    glm::vec3 view{22.f, -28.f, 0.f};  ///< The camera's pitch, yaw and roll.
    float zoom = 1.f;
    float outline = 3.f;  ///< Pixels.
    glm::vec4 ink{0.14f, 0.1f, 0.09f, 1.f};
    bool only = false;  ///< The model itself is not written.
};

struct Model {
    std::string name;
    std::vector<Node> nodes;  ///< The first is the model's own object.
    std::vector<Clip> clips{};
    std::optional<Icon> icon{};
};

/// The engine's Euler angles: degrees, applied z, x, y.
inline glm::mat4 EulerMatrix(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::rotate(glm::rotate(glm::rotate(glm::mat4(1.f), r.y, {0, 1, 0}), r.x, {1, 0, 0}), r.z, {0, 0, 1});
}

inline Pose RestPose(const Node& node) {
    return {node.position, node.rotation, glm::vec3(1.f)};
}

}  // namespace Bake::Models

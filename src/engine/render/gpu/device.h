#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/render/gpu/objects.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace Engine::Gpu {

enum class Cull : std::uint8_t { None, Back, Front };

struct DrawState {
    BlendMode blend = BlendMode::Opaque;
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = false;
    bool overlay = false;  ///< Squeezes depths into a sliver in front of everything else.

    bool operator==(const DrawState&) const = default;
};

/// The current GL context, and what is set in it, so that nothing is set twice.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Throws when there is none.
    static Device& Current();
    /// Differs for every device of the process; 0 while there is none.
    static int ContextId() { return Handle::currentContext; }

    /// Directs drawing and reading to a texture, or to the window for null.
    void SetTarget(const Texture* texture, bool withDepth = true);
    const Texture* Target() const { return target; }
    glm::ivec2 TargetSize() const { return targetSize; }
    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);
    /// Copies the target into a texture, stretched to fit.
    void CopyTargetTo(const Texture& texture);
    /// An opaque copy in main memory of what was drawn into a texture, or into the window for null.
    std::shared_ptr<Texture> Read(const Texture* texture);

    void SetView(const ViewBlock& view);
    void SetState(const DrawState& next);
    void SetClip(const std::optional<Rect>& next);
    void Use(Shader shader, unsigned features = 0);
    /// Uniforms of the shader in use.
    void Set(Uniform uniform, int value);
    void Set(Uniform uniform, float value);
    void Set(Uniform uniform, const Vector4& value);
    void Set(Uniform uniform, std::span<const Vector4> values);
    void Set(Uniform uniform, const Matrix4& value);
    /// Unit 0 is `uTexture`, unit 1 `uSecond`.
    void SetTextures(const Texture* first, const Texture* second = nullptr);
    void BindTexture(int unit, const Handle& texture);
    /// A deleted texture's name may come back as another's.
    void ForgetTextures() { boundTextures = {}; }

    void Draw(const MeshObject& mesh, IndexRange range);
    /// A software rasteriser fills no pixel until it is flushed. This lets its threads start on what has been drawn
    /// while this thread goes on with the vertices. On a real device, where a flush is costly, it does nothing.
    void StartRasterising();

    Graphics::FrameStats stats;

private:
    /// The most floats that one uniform holds: a matrix, or the places of all point lights.
    static constexpr int mostFloats = 16;
    struct Program {
        Handle handle;
        std::array<int, static_cast<int>(Uniform::Count)> locations{};
        /// What each uniform was last set to, bit for bit, and how many of its floats that covers: a program keeps
        /// its uniforms while others are in use, and most draws set the same colour and parameters again.
        std::array<std::array<std::uint32_t, mostFloats>, static_cast<int>(Uniform::Count)> values{};
        std::array<int, static_cast<int>(Uniform::Count)> known{};
    };

    static Program Link(Shader shader, unsigned features);
    static unsigned FramebufferOf(const Texture* texture, bool withDepth);
    int Location(Uniform uniform) const { return program->locations[static_cast<int>(uniform)]; }
    /// Notes a value for a uniform of the program in use. False when the uniform holds it already or does not exist.
    bool Changes(Uniform uniform, const void* value, int floats);

    std::map<std::pair<Shader, unsigned>, Program> programs;
    Program* program = nullptr;
    std::pair<Shader, unsigned> programKey{};
    Handle viewBuffer;
    bool software = false;
    DrawState state;
    std::array<unsigned, 2> boundTextures{};
    const Texture* target = nullptr;
    glm::ivec2 targetSize{1};
};

}  // namespace Engine::Gpu

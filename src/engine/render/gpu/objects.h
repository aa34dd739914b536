#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine {
class Texture;
}

/// The renderer's inside: the only code that talks to GL.
namespace Engine::Gpu {

/// Owns one GL object. Textures and meshes may outlive the context that they were sent to; their handles then test
/// false and delete nothing.
class Handle {
public:
    enum class Kind : std::uint8_t { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// Inline, since every use of a texture or a mesh asks it.
    explicit operator bool() const { return name != 0 && context == currentContext; }
    unsigned Name() const { return name; }

private:
    friend class Device;
    static inline int currentContext = 0;  ///< What `Device::ContextId` gives, kept here by the device.

    unsigned name = 0;
    int context = 0;
    Kind kind = Kind::Texture;
};

/// RGBA pixels of one level of a texture on their way to the device.
struct Level {
    int width;
    int height;
    std::vector<std::uint8_t> bytes;

    /// The pixel at `x`, `y`, or the nearest on the edge for a place outside.
    std::uint8_t* At(int x, int y);
};

/// Gives invisible pixels the colour of their visible neighbours, so that smooth filtering shows no dark fringe.
void SpreadColors(Level& level);
/// The next smaller level: each pixel the mean of four, in which each colour counts by its opacity.
Level Halve(Level& level);

struct TextureObject {
    /// Sends rows `from` up to `to`; everything the first time.
    void Upload(const Texture& source, int from, int to);
    /// Copies a block of the largest level into `rows`, bottom row first, four bytes a pixel.
    void Read(int x, int y, int width, int height, std::span<std::uint8_t> rows) const;

    Handle texture;
    Handle framebuffer;  ///< Once something has drawn into it.
    Handle depth;
};

/// Each channel clamped to 0 to 1 and rounded to a byte, the four at once: every vertex is packed.
inline std::array<std::uint8_t, 4> Pack(const Color& color) {
    using Lanes = float __attribute__((vector_size(16)));
    using Whole = std::int32_t __attribute__((vector_size(16)));
    const Lanes value{color.r, color.g, color.b, color.a};
    // As `Clamp01` does it, lane by lane.
    const Lanes below = 1.f < value ? Lanes{1.f, 1.f, 1.f, 1.f} : value;
    const Lanes clamped = value < 0.f ? Lanes{} : below;
    // Adding a half and cutting off rounds, since nothing is negative; a call to round for every vertex is slow.
    const Whole bytes = __builtin_convertvector(clamped * 255.f + 0.5f, Whole);
    if constexpr (std::endian::native == std::endian::little) {
        // The four bytes joined in a register, rather than stored one at a time.
        const auto byte = [&](int lane) { return static_cast<std::uint32_t>(bytes[lane]) & 255u; };
        return std::bit_cast<std::array<std::uint8_t, 4>>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    } else {
        const auto byte = [&](int lane) { return static_cast<std::uint8_t>(bytes[lane]); };
        return {byte(0), byte(1), byte(2), byte(3)};
    }
}

/// The one vertex layout. A software rasteriser compiles every shader anew for each layout that it meets.
struct Vertex {
    /// Inline, since meshes are packed a vertex at a time. The three parts at once, each as `std::clamp` does it.
    void SetNormal(Vector3 value) {
        using Lanes = float __attribute__((vector_size(16)));
        using Whole = std::int32_t __attribute__((vector_size(16)));
        const Lanes part{value.x, value.y, value.z, 0.f};
        const Lanes below = 1.f < part ? Lanes{1.f, 1.f, 1.f, 1.f} : part;
        const Lanes clamped = part < -1.f ? Lanes{-1.f, -1.f, -1.f, -1.f} : below;
        const Whole whole = __builtin_convertvector(clamped * 127.f, Whole);
        for (int i = 0; i < 3; ++i) normal[i] = static_cast<std::int8_t>(whole[i]);
    }

    Vector3 position{0.f};
    Vector2 uv{0.f};
    Vector2 lightUv{0.f};
    std::int8_t normal[4] = {0, 127, 0, 0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

struct IndexRange {
    int first = 0;
    int count = 0;
    /// The vertices that the indices use, when known: then the device need not look for them.
    int lowest = 0;
    int highest = -1;

    /// Takes in the range that follows this one.
    void Extend(const IndexRange& next) {
        lowest = count ? std::min(lowest, next.lowest) : next.lowest;
        highest = count ? std::max(highest, next.highest) : next.highest;
        count += next.count;
    }
};

/// Triangles that all face along one axis. They show only to an eye that is further along it than the rearmost.
struct Facing {
    Vector3 normal{0.f};  ///< Zero for the triangles that are slanted.
    float rearmost = 0.f;
    IndexRange range;
};

struct MeshObject {
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, bool everyFrame = false);

    Handle vertexArray;
    Handle vertexBuffer;
    Handle indexBuffer;
    std::vector<IndexRange> subMeshes;
    std::vector<Facing> facings;  ///< The parts of a large mesh's only sub-mesh, in order; otherwise empty.
};

}  // namespace Engine::Gpu

/*
 * Moves pixels and meshes from main memory into GL objects, reads texture pixels back, and owns
 * the names of those objects. A texture upload fixes the storage once and then sends pixels; RGBA
 * pixels go through a copy that is halved for each further level. A mesh upload refills two
 * buffers and describes the vertex layout only for a new vertex array. Both uploads take a false
 * handle as new, so whatever was lost with its context is built again by the next upload.
 */
#include "engine/render/gpu/objects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "engine/render/gpu/device.h"
#include "engine/render/texture.h"

namespace Engine::Gpu {
namespace {

/// The mean of some pixels, in which each colour counts by its opacity.
struct Mean {
    // The first three sum colour times opacity, the last opacity alone. Nine pixels reach at most
    // 9 * 255 * 255 = 585225, well within an int.
    int sum[4] = {};

    void Add(const std::uint8_t* pixel) {
        for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
        sum[3] += pixel[3];
    }
    void WriteColor(std::uint8_t* pixel) const {
        // With no opacity at all the pixel keeps its colour, which also avoids dividing by zero.
        // Red 200 at opacity 255 beside red 0 at opacity 0 gives 51000 / 255 = 200, not 100.
        for (int c = 0; c < 3 && sum[3] > 0; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / sum[3]);
    }
};

int LevelCount(const Texture& source) {
    if (!source.GetSampling().mipmaps || source.Format() != TextureFormat::Rgba) return 1;
    // The bit width counts the halvings down to one pixel, the full size included: 256 gives 9
    // levels, 100 gives 7.
    const int all = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(source.Width(), source.Height()))));
    return std::clamp(source.GetSampling().maxLevel + 1, 1, all);
}

// Works on the texture bound at the time. Immutable storage cannot be given a new size or format,
// so this runs once for each GL texture.
void Allocate(const Texture& source) {
    const bool alpha = source.Format() == TextureFormat::Alpha;
    const bool point = source.GetSampling().filter == TextureFilter::Point;
    const int levels = LevelCount(source);
    const GLint filter = point ? GL_NEAREST : GL_LINEAR;
    const GLint mipFilter = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    const GLint wrap = source.GetSampling().wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    glTexStorage2D(GL_TEXTURE_2D, levels, alpha ? GL_R8 : GL_RGBA8, source.Width(), source.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (!alpha) return;
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

std::uint8_t* Level::At(int x, int y) {
    return &bytes[4 * (std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1))];
}

void SpreadColors(Level& level) {
    // A pixel given a colour stays invisible, so it adds nothing to the mean of its neighbours: the order of the
    // pixels does not matter.
    const std::ptrdiff_t row = std::ptrdiff_t{4} * level.width;
    for (int y = 0; y < level.height; ++y) {
        const bool innerRow = y > 0 && y < level.height - 1;
        std::uint8_t* pixel = level.At(0, y);
        for (int x = 0; x < level.width; ++x, pixel += 4) {
            if (pixel[3] != 0) continue;
            Mean mean;
            if (innerRow && x > 0 && x < level.width - 1) {
                // Away from the edges the neighbours are where they are, with nothing to clamp. Most invisible pixels
                // have only invisible ones, which leave them as they are.
                const std::uint8_t* above = pixel - row + 3;
                const std::uint8_t* below = pixel + row + 3;
                // These are the opacity bytes of the eight neighbours: pixel[-1] ends the left one
                // and pixel[7] the right one.
                if ((above[-4] | above[0] | above[4] | pixel[-1] | pixel[7] | below[-4] | below[0] | below[4]) == 0)
                    continue;
                // Walks the 3 by 3 block: i = 5 gives row 0 and column 1, the right neighbour. The
                // pixel itself adds nothing, its opacity being 0.
                for (int i = 0; i < 9; ++i) mean.Add(pixel + (i / 3 - 1) * row + (i % 3 - 1) * 4);
            } else {
                for (int i = 0; i < 9; ++i) mean.Add(level.At(x + i % 3 - 1, y + i / 3 - 1));
            }
            mean.WriteColor(pixel);
        }
    }
}

Level Halve(Level& level) {
    // A side of 1 stays 1. An odd side leaves out its last row or column: 5 becomes 2, made from 0
    // to 3.
    Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
    half.bytes.resize(std::size_t{4} * half.width * half.height);
    // With two or more pixels each way, the four below every pixel of the half lie inside.
    const bool inside = level.width >= 2 && level.height >= 2;
    const std::ptrdiff_t row = std::ptrdiff_t{4} * level.width;
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += 4) {
            Mean mean;
            if (inside) {
                const std::uint8_t* first = level.bytes.data() + 2 * y * row + std::ptrdiff_t{8} * x;
                for (int i = 0; i < 4; ++i) mean.Add(first + (i / 2) * row + (i % 2) * 4);
            } else {
                for (int i = 0; i < 4; ++i) mean.Add(level.At(2 * x + i % 2, 2 * y + i / 2));
            }
            mean.WriteColor(out);
            // Adding 2 rounds to the nearest: opacities 255, 255, 0 and 0 give 512 / 4 = 128.
            out[3] = static_cast<std::uint8_t>((mean.sum[3] + 2) / 4);
        }
    }
    return half;
}

Handle::Handle(Kind kind) : context(Device::ContextId()), kind(kind) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

Handle& Handle::operator=(Handle&& other) noexcept {
    // The old object goes to `other`, whose destructor deletes it. The move constructor starts
    // from an empty handle, so it leaves its source empty.
    std::swap(name, other.name);
    std::swap(context, other.context);
    std::swap(kind, other.kind);
    return *this;
}

Handle::~Handle() {
    // After a change of context the same number may name something else there, so a stale name
    // must not be deleted.
    if (!*this) return;
    switch (kind) {
        case Kind::Texture:
            glDeleteTextures(1, &name);
            Device::Current().ForgetTextures();
            break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

void TextureObject::Upload(const Texture& source, int from, int to) {
    const bool fresh = !texture;
    if (fresh) texture = Handle(Handle::Kind::Texture);
    Device::Current().BindTexture(0, texture);
    if (fresh) Allocate(source);

    if (source.Format() == TextureFormat::Alpha) {
        if (fresh) from = 0, to = source.Height();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, source.Width(), to - from, GL_RED, GL_UNSIGNED_BYTE,
                        &source.Bytes()[std::size_t(from) * source.Width()]);
        return;
    }
    // RGBA goes out whole, whatever `from` and `to` say: a changed row also affects the colours
    // around it and the smaller levels. The copy keeps the source's own pixels unaltered.
    Level level{source.Width(), source.Height(), {source.Bytes().begin(), source.Bytes().end()}};
    for (int index = 0; index < LevelCount(source); ++index) {
        if (index > 0) level = Halve(level);
        // Needed anew for each level, since `Halve` leaves black where all four pixels are
        // invisible. Point filtering mixes no neighbours and goes without.
        if (source.GetSampling().filter == TextureFilter::Linear) SpreadColors(level);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.bytes.data());
    }
}

void TextureObject::Read(int x, int y, int width, int height, std::span<std::uint8_t> rows) const {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Handle window(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    if (rows.size() >= std::size_t{4} * width * height)
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // Restored before `window` is destroyed, as deleting a bound framebuffer would switch the
    // binding to 0.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

void MeshObject::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, bool everyFrame) {
    const bool fresh = !vertexArray;
    if (fresh) {
        vertexArray = Handle(Handle::Kind::VertexArray);
        vertexBuffer = Handle(Handle::Kind::Buffer);
        indexBuffer = Handle(Handle::Kind::Buffer);
    }
    const GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    // The vertex array remembers its index buffer, so it must already be bound here, or another
    // one would be changed.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    if (!fresh) return;
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    // Four floats from `uv` on run over into `lightUv`, which therefore must follow it directly.
    DescribeAttribute(1, 4, GL_FLOAT, offsetof(Vertex, uv));  // Both UV sets.
    DescribeAttribute(2, 4, GL_BYTE, offsetof(Vertex, normal));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace Engine::Gpu

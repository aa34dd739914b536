/*
 * Wraps the GL context and remembers what is set in it, so that repeated settings cost no GL call.
 * A draw needs a target, a state, a shader from `Use`, then uniforms and textures; uniforms go to
 * the program in use, so `Use` must come before `Set`. Programs are linked on first use and
 * framebuffers are made when a texture first becomes a target. The remembered values hold only
 * while GL calls elsewhere leave the same settings alone.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace Engine::Gpu {
namespace {

// The far end of the overlay's depth range: a depth of 0.5 lands at 0.01.
constexpr float overlayDepth = 0.02f;

Device* current = nullptr;
// Only ever counts up, so the id of a destroyed device is not given out again.
int devicesMade = 0;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // A shader attached to a program is only marked for deletion and lives as long as it stays
    // attached. Marking it before the throw means that a failed compile leaves no stray shader.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

}  // namespace

Device::Device() {
    current = this;
    Handle::currentContext = ++devicesMade;
    viewBuffer = Handle(Handle::Kind::Buffer);
    // This also binds the buffer to the general uniform buffer target, which `SetView` writes to
    // without binding it again.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer.Name());
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = name && std::string_view(name).starts_with("llvmpipe");
    SetView({});
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // GL starts with depth writes on, while `state` starts with them off. The two must agree, as
    // `SetState` skips whatever seems unchanged. The other fields already match GL's defaults.
    glDepthMask(state.depthWrite);
    glDisable(GL_DITHER);
    // Rows of uploaded pixels are packed without padding, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// What is still on the device goes with the context.
Device::~Device() {
    current = nullptr;
    Handle::currentContext = 0;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("There is no graphics device");
    return *current;
}

unsigned Device::FramebufferOf(const Texture* texture, bool withDepth) {
    if (!texture) return 0;
    TextureObject& object = texture->OnDevice();
    // Made once for each texture, so `withDepth` counts only on the call that makes the
    // framebuffer.
    if (object.framebuffer) return object.framebuffer.Name();

    object.framebuffer = Handle(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, object.framebuffer.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.texture.Name(), 0);
    if (withDepth) {
        object.depth = Handle(Handle::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, object.depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->Width(), texture->Height());
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, object.depth.Name());
    }
    return object.framebuffer.Name();
}

void Device::SetTarget(const Texture* texture, bool withDepth) {
    // Only the pointer is kept: the texture must live for as long as it is the target.
    target = texture;
    targetSize = texture ? texture->Size() : glm::max(Screen::Size(), 1.f);
    // Binds for both drawing and reading, which lets `CopyTargetTo` and `Read` take their pixels
    // from the target.
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture, withDepth));
    glViewport(0, 0, targetSize.x, targetSize.y);
}

void Device::Clear(std::optional<Color> color) {
    DrawState writing = state;
    // `glClear` obeys the depth mask, so with writes off the depth would stay as it was. Going
    // through `SetState` keeps the remembered state true; depth writes stay on afterwards. A clip
    // that is set also limits the clear.
    writing.depthWrite = true;
    SetState(writing);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::CopyTargetTo(const Texture& texture) {
    // Replaces only the framebuffer for drawing; the target stays bound for reading and is the
    // source of the blit. `SetTarget` at the end binds it for both again.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(&texture, false));
    glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, texture.Width(), texture.Height(), GL_COLOR_BUFFER_BIT,
                      texture.Width() == targetSize.x ? GL_NEAREST : GL_LINEAR);
    SetTarget(target);
}

std::shared_ptr<Texture> Device::Read(const Texture* texture) {
    SetTarget(texture);
    auto picture = std::make_shared<Texture>(targetSize.x, targetSize.y);
    std::vector<std::uint8_t>& bytes = picture->bytes;
    glReadPixels(0, 0, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // Every fourth byte, from index 3, is a pixel's alpha. Blending may have left any value there.
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    picture->MarkChanged(0, targetSize.y);
    // The window is the target afterwards, whatever it was before.
    SetTarget(nullptr);
    return picture;
}

void Device::SetView(const ViewBlock& view) {
    // Replaces the whole storage, so draws already issued still see the view they were issued
    // with.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Device::SetState(const DrawState& next) {
    if (next.blend != state.blend) {
        Switch(GL_BLEND, next.blend != BlendMode::Opaque);
        // With alpha 0.25, `Alpha` blending gives 0.25 of the new colour plus 0.75 of what is
        // behind; `Additive` keeps all of what is behind. The target's alpha adds the source's in
        // full, not multiplied by itself.
        const GLenum behind = next.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        glBlendFuncSeparate(GL_SRC_ALPHA, behind, GL_ONE, behind);
    }
    if (next.cull != state.cull) {
        Switch(GL_CULL_FACE, next.cull != Cull::None);
        glCullFace(next.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (next.depthTest != state.depthTest) Switch(GL_DEPTH_TEST, next.depthTest);
    // While the depth test is off GL writes no depth, whatever this mask says.
    if (next.depthWrite != state.depthWrite) glDepthMask(next.depthWrite);
    if (next.overlay != state.overlay) glDepthRangef(0.f, next.overlay ? overlayDepth : 1.f);
    state = next;
}

void Device::SetClip(const std::optional<Rect>& next) {
    Switch(GL_SCISSOR_TEST, next.has_value());
    if (!next) return;
    // Rounds the edges and not the size, so that neighbouring clips meet without a gap or overlap.
    // From x 0.4 with width 10.2 the edges are 0 and 11, and a clip that starts at 10.6 starts at
    // 11 too. A negative size would be a GL error, hence the 0.
    const glm::ivec2 from(std::lround(next->x), std::lround(next->y));
    const glm::ivec2 to(std::lround(next->x + next->width), std::lround(next->y + next->height));
    glScissor(from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0));
}

Device::Program Device::Link(Shader shader, unsigned features) {
    Program made{Handle(Handle::Kind::Program)};
    const GLuint name = made.handle.Name();
    Attach(name, GL_VERTEX_SHADER, VertexSource(shader, features));
    Attach(name, GL_FRAGMENT_SHADER, FragmentSource(shader, features));
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(name, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("A shader does not link: ") + message);
    }
    for (std::size_t i = 0; i < made.locations.size(); ++i) {
        // A uniform that this variant does not use gets -1, which `Changes` takes as nothing to
        // set.
        made.locations[i] = glGetUniformLocation(name, uniformNames[i]);
    }
    // `glUniform1i` acts on the program in use, so it has to be this one. Samplers start at unit
    // 0, so only `uSecond` needs a value.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "uSecond"), 1);
    return made;
}

void Device::Use(Shader shader, unsigned features) {
    // Spares the map lookup for runs of draws with one shader. `program` is tested too, because
    // the initial key could equal a real one before any program is in use.
    if (program && programKey == std::pair(shader, features)) return;
    programKey = {shader, features};
    auto found = programs.find({shader, features});
    if (found == programs.end()) found = programs.emplace(std::pair(shader, features), Link(shader, features)).first;
    if (program == &found->second) return;
    // The pointer stays valid as more programs are added, since a `std::map` does not move its
    // elements.
    program = &found->second;
    glUseProgram(program->handle.Name());
}

bool Device::Changes(Uniform uniform, const void* value, int floats) {
    const auto index = static_cast<std::size_t>(uniform);
    if (program->locations[index] < 0) return false;
    int& known = program->known[index];
    // Too long to remember: five `Vector4` are 20 floats against room for 16. Such a value is sent
    // each time, and what was known is dropped because the program no longer holds it.
    if (floats > mostFloats) {
        known = 0;
        return true;
    }
    auto& held = program->values[index];
    const std::size_t bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(floats);
    // Compared as bits: a float that compares equal, such as -0 to 0, may still be another value. An array keeps
    // the elements after those that are set, so what is known of it only grows.
    if (floats <= known && std::memcmp(held.data(), value, bytes) == 0) return false;
    std::memcpy(held.data(), value, bytes);
    // After 8 floats and then 4 others, all 8 are still known: the new 4 and the old last 4.
    known = std::max(known, floats);
    return true;
}

void Device::Set(Uniform uniform, int value) {
    if (Changes(uniform, &value, 1)) glUniform1i(Location(uniform), value);
}

void Device::Set(Uniform uniform, float value) {
    if (Changes(uniform, &value, 1)) glUniform1f(Location(uniform), value);
}

void Device::Set(Uniform uniform, const Vector4& value) {
    if (Changes(uniform, &value.x, 4)) glUniform4fv(Location(uniform), 1, &value.x);
}

void Device::Set(Uniform uniform, std::span<const Vector4> values) {
    // The empty case must be tested first, as `front` needs an element.
    if (values.empty() || !Changes(uniform, &values.front().x, 4 * static_cast<int>(values.size()))) return;
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Device::Set(Uniform uniform, const Matrix4& value) {
    if (Changes(uniform, &value[0].x, 16)) glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Device::SetTextures(const Texture* first, const Texture* second) {
    // Uploads go through unit 0, so it is bound last.
    if (second) BindTexture(1, second->OnDevice().texture);
    // Null leaves the unit's earlier texture bound; it does not unbind it.
    if (first) BindTexture(0, first->OnDevice().texture);
}

void Device::BindTexture(int unit, const Handle& texture) {
    if (boundTextures[unit] == texture.Name()) return;
    boundTextures[unit] = texture.Name();
    if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // Unit 0 is left active, so that code that binds a texture without choosing a unit reaches
    // unit 0.
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

void Device::Draw(const MeshObject& mesh, IndexRange range) {
    if (range.count == 0) return;
    glBindVertexArray(mesh.vertexArray.Name());
    // GL wants the offset in bytes: a first index of 6 is 24. The index buffer itself comes with
    // the vertex array.
    const void* offset = reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t));
    // The lowest and highest vertex are a promise to the driver, so each index in the range must
    // lie between them. A highest below the lowest means that they are not given.
    if (range.highest >= range.lowest) {
        glDrawRangeElements(GL_TRIANGLES, static_cast<GLuint>(range.lowest), static_cast<GLuint>(range.highest),
                            range.count, GL_UNSIGNED_INT, offset);
    } else {
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, offset);
    }
    ++stats.drawCalls;
    stats.triangles += range.count / 3;
}

void Device::StartRasterising() {
    if (software) glFlush();
}

}  // namespace Engine::Gpu

void Engine::Graphics::Finish() {
    // Waits until everything issued so far is complete, unlike `glFlush`, which only sets it
    // going.
    glFinish();
}

#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine {

class Bloom;

/// Blurs the bright parts of a small copy of the target, and adds them back.
class BloomPainter {
public:
    BloomPainter();

    void Draw(Gpu::Device& device, const Bloom& bloom);

private:
    Mesh cover;  ///< One triangle over the whole target.
    std::array<std::unique_ptr<Texture>, 2> copies;
};

}  // namespace Engine

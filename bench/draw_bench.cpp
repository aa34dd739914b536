// Whole frames at 1280x720, waited for to the last pixel: a made-up landscape of blocks, and an open sea.
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/water_surface.h"
#include "engine/scene/scene.h"
#include "support/app_driver.h"

namespace {

using namespace Engine;

constexpr int chunkSize = 10;

// The sines keep the surface between -7 and 7, so only the chunk layers y = -1 and 0 get any faces
// in BuildLandscape; the other five stay empty.
bool IsSolid(Vector3 cell) {
    const float hills =
        5.f * std::sin(cell.x * .09f) * std::cos(cell.z * .07f) + 2.f * std::sin((cell.x + cell.z) * .23f);
    return cell.y < hills;
}

// Keeps only faces that border an empty cell. Neighbours are tested in world cells, beyond the
// chunk's edge too, so no faces arise where chunks meet in solid ground. Vertices stay relative to
// the origin, which the chunk's transform adds.
std::shared_ptr<Mesh> MeshChunk(Vector3 origin) {
    const auto cube = Primitives::Cube();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int i = 0; i < chunkSize * chunkSize * chunkSize; ++i) {
        // x runs fastest, then y, then z: i = 237 gives the cell (7, 3, 2).
        const Vector3 cell(i % chunkSize, i / chunkSize % chunkSize, i / chunkSize / chunkSize);
        if (!IsSolid(origin + cell)) continue;
        for (int face = 0; face < 6; ++face) {
            if (IsSolid(origin + cell + cube->Normals()[face * 4])) continue;
            // Reuses the cube's first six indices for each face, shifted by the vertices so far,
            // so it must run before the face's own four are added: the second visible face starts
            // from 4.
            for (int k = 0; k < 6; ++k) triangles.push_back(cube->Triangles()[k] + static_cast<int>(vertices.size()));
            for (int k = face * 4; k < face * 4 + 4; ++k) {
                vertices.push_back(cell + cube->Vertices()[k]);
                // The face number picks the atlas column: face 1 spans u from 1/16 to 2/16, the
                // green pixels 16 to 31.
                uvs.push_back((cube->Uvs()[k] + Vector2(face, 1)) / 16.f);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

Camera& BuildOutdoors(float eyeHeight, float fogStart, float fogEnd) {
    RenderSettings::Current() = {.fog = true, .fogStart = fogStart, .fogEnd = fogEnd, .sky = std::make_shared<Sky>()};
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.intensity = .6f;
    sun.transform->SetEulerAngles({35, 150, 0});
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 85;
    camera.transform->SetPositionAndRotation({0, eyeHeight, 0}, Euler(10, 0, 0));
    return camera;
}

void BuildLandscape(int renderDistance) {
    const float distance = static_cast<float>(renderDistance);
    BuildOutdoors(3, distance / 2, distance / 2 + 3).farClip = distance;
    // At level 4 a tile of 16 pixels is down to one; further levels would blend neighbouring
    // tiles.
    auto atlas = std::make_shared<Texture>(256, 256, Sampling{.mipmaps = true, .maxLevel = 4});
    for (int i = 0; i < 256 * 256; ++i) {
        const Color tile = i % 256 / 16 == 1 ? Color::Hex(0x6ab04c) : Color::Hex(0x96694a);
        atlas->SetPixel(i % 256, i / 256, (tile * Random::Range(.85f, 1.f)).WithAlpha(1));
    }
    const auto material = Material::Lit(atlas);
    material->lightMap = Texture::Solid(Color::black);

    // Distance 30 gives 2 rings, so 5 x 5 x 7 = 175 chunks that reach at least 20 units out, past
    // the fog's end at 18.
    const int rings = renderDistance / 20 + 1;
    for (int x = -rings; x <= rings; ++x) {
        for (int z = -rings; z <= rings; ++z) {
            for (int y = -3; y <= 3; ++y) {
                SceneObject& chunk = SceneObject::Create("Chunk");
                chunk.transform->SetPosition(Vector3(x, y, z) * float{chunkSize});
                chunk.AddComponent<MeshRenderer>().Set(MeshChunk(chunk.transform->Position()), material);
                // A second renderer without triangles for each chunk: it adds to the renderers but
                // not to the geometry.
                chunk.AddChild("Glass").AddComponent<MeshRenderer>().Set(std::make_shared<Mesh>(), material);
            }
        }
    }
}

// Builds the scene and saves a screenshot before the timing starts. The loop calls Draw alone,
// without the rest of a frame, and Finish keeps the wait for the graphics inside the measured
// time. The camera stands on the axis it is rotated about, so it turns on the spot.
void DrawFrames(benchmark::State& state, const std::string& name, std::function<void()> build) {
    Testing::AppDriver driver;
    driver.StartApp();
    driver.BuildScene(std::move(build));
    driver.Screenshot(name + std::to_string(state.range()));
    for (auto _ : state) {
        Camera::Main()->transform->RotateAround(Axis::zero, Axis::up, 7);
        driver.TheApp().Draw();
        Graphics::Finish();
    }
    state.counters["calls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

void Landscape(benchmark::State& state) {
    DrawFrames(state, "bench_landscape_", [&] { BuildLandscape(static_cast<int>(state.range())); });
}

// Quality 1 is simple water without bloom, 2 adds the bloom, and 3 makes the water refractive as
// well.
void Sea(benchmark::State& state) {
    DrawFrames(state, "bench_sea_", [&] {
        BuildOutdoors(2, 0, 500).object->AddComponent<Bloom>().SetEnabled(state.range() >= 2);
        auto& sea = SceneObject::Create("Sea").AddComponent<WaterSurface>();
        sea.mode = state.range() == 3 ? WaterMode::Refractive : WaterMode::Simple;
    });
}

BENCHMARK(Landscape)->ArgName("distance")->Arg(30)->Arg(80)->Arg(140)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Sea)->ArgName("quality")->DenseRange(1, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Gathers what one camera needs for a frame: the frustum for culling and the block of values for
 * the shaders. The constructor takes the camera's pose and works out `reach`, the matrix and the
 * planes. `FindSun` then sets the light and the sun's directions, and `MixAir` mixes fog, horizon
 * and glow. `MixAir` reads `toGlow` and completes `toSun`, so it must run second.
 */
#include "engine/render/view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"

namespace Engine {
namespace {

constexpr Vector4 duskGlow{0.85f, 0.36f, 0.04f, 0.f};

}  // namespace

View::View(const Camera& camera)
    : position(camera.transform->Position()), right(camera.transform->Right()), up(camera.transform->Up()) {
    const RenderSettings& settings = RenderSettings::Current();
    orthographic = camera.orthographic;
    if (camera.clearMode == ClearMode::Sky && !orthographic) sky = settings.sky.get();
    reach = camera.farClip * 4.f;  // Past the corners of the far plane.
    if (sky && settings.fog) reach = std::clamp(settings.fogEnd, camera.nearClip * 4.f, reach);

    // Only the rotation of the view matrix is kept, so a point must have the camera's position
    // subtracted first, as `MaySee` does.
    block.viewProjection = camera.ProjectionMatrix() * Matrix4(glm::mat3(camera.ViewMatrix()));
    block.camera = Vector4(position, Time::Now());
    const Matrix4 rows = glm::transpose(block.viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while x, y and z lie between -w and w, so each plane is the last row
        // plus or minus one of the first three. They are not normalized, since `MaySee` needs the
        // sign alone.
        planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        spans[i] = glm::abs(Vector3(planes[i]));
    }

    FindSun();
    MixAir();
}

void View::FindSun() {
    const Light* sun = nullptr;
    for (const Light* candidate : RenderScene::Current().lights) {
        if (candidate->type != LightType::Directional) continue;
        if (!sun || candidate->intensity > sun->intensity) sun = candidate;
    }
    block.toGlow = block.toSun;
    if (sun) {
        block.toSun = block.toGlow = Vector4(-sun->transform->Forward(), 0.f);
        // Nothing casts shadows, so a sun that has set must be kept from shining up through the ground.
        const float risen = sky ? glm::smoothstep(-0.2f, 0.f, block.toSun.y) : 1.f;
        // A sun whose direction has a height of -0.1 is halfway through the fade and gives half
        // its colour. A negative intensity counts as none.
        block.sunColor = sun->color.Rgba() * std::max(sun->intensity, 0.f) * risen;
    }
    if (sky && sky->sun) block.toGlow = Vector4(-sky->sun->Forward(), 0.f);

    block.ambient = RenderSettings::Current().ambient.Rgba();
    if (sky) block.ambient += Vector4(Vector3(sky->moonlight.Rgba()) * sky->blend * sky->blend, 0.f);
    const Vector4 sum = glm::min(block.ambient + block.sunColor * 0.6f, 1.f);
    light = {sum.r, sum.g, sum.b, 1.f};
}

void View::MixAir() {
    const RenderSettings& settings = RenderSettings::Current();
    // With fog from 50 to 250 metres this is 0.005 and the offset below is -0.25, so 150 metres
    // gives 0.75 - 0.25 = 0.5. The lower bound prevents a division by zero when start and end
    // meet.
    const float perMetre = settings.fog ? 1.f / std::max(settings.fogEnd - settings.fogStart, 0.01f) : 0.f;
    block.fogRange = {perMetre, -settings.fogStart * perMetre, reach, 0.f};
    block.fogColor = block.horizon = block.zenith = settings.fogColor.Rgba();
    if (!sky) return;

    block.fogRange.w = sky->mist / (reach * reach);
    // Haze is full once `reach` is a quarter of `hazeDistance` or less, and gone when the two are
    // equal.
    if (settings.fog && sky->hazeDistance > 0.f) haze = 1.f - glm::smoothstep(0.25f, 1.f, reach / sky->hazeDistance);
    const float night = std::clamp(sky->blend, 0.f, 1.f);
    const auto shade = [&](Color Sky::Palette::*part) {
        const Vector4 clear = glm::mix((sky->day.*part).Rgba(), (sky->night.*part).Rgba(), night);
        // The weights add up to 0.82, so an overcast sky is darker as well as greyer.
        const float grey = glm::dot(Vector3(clear), Vector3(0.3f, 0.4f, 0.12f));
        return glm::mix(clear, Vector4(grey * 0.92f, grey, grey * 1.12f, clear.a), sky->overcast);
    };
    block.fogColor *= sky->fogTint.Rgba();
    const Vector4 horizon = shade(&Sky::Palette::horizon);
    block.horizon = glm::mix(block.fogColor, horizon, horizon.a * (1.f - haze));
    block.zenith = glm::mix(shade(&Sky::Palette::zenith), block.fogColor, haze);

    // Reaches 0 at an overcast of two thirds, and takes the glow below with it.
    block.toSun.w = (1.f - haze) * Clamp01(1.f - sky->overcast * 1.5f);
    const float lowSun = 1.f - glm::smoothstep(0.05f, 0.4f, std::abs(block.toGlow.y));
    // The glow takes the place of some of the horizon's colour; merely added, it would turn a pale sky white.
    block.glow = (duskGlow - block.horizon * 0.45f) * lowSun * (1.f - night * night) * block.toSun.w;
}

}  // namespace Engine

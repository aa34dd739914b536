/*
 * Converts between world, viewport and screen space, and finds the main camera. The conversions
 * share `HalfExtent`, which gives the size of the view at a depth, and take only position and
 * rotation from the transform, never its scale. Enabled cameras register themselves in the current
 * `RenderScene`, where `Main` looks first.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Half the view's width and height, in metres, at a distance along it.
Vector2 HalfExtent(const Camera& camera, float distance) {
    const Vector2 size = camera.PixelSize();
    // With 60 degrees and a distance of 1, half the height is tan(30°), about 0.577. In
    // perspective a negative distance gives negative extents, which the point conversions rely on
    // behind the camera.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2.f);
    return {halfHeight * size.x / size.y, halfHeight};
}

Camera* MainOf(const std::vector<Camera*>& cameras) {
    Camera* fallback = nullptr;
    for (Camera* camera : cameras) {
        if (!camera->IsEnabled()) continue;
        // The tag wins even over an earlier camera, and even if the tagged one draws to a texture.
        // The fallback must draw to the window.
        if (camera->object->tag == "MainCamera") return camera;
        if (!fallback && !camera->target) fallback = camera;
    }
    return fallback;
}

}  // namespace

Camera* Camera::Main() {
    // While a scene is starting, its cameras may not have had their enable hooks yet.
    Camera* running = MainOf(RenderScene::Current().cameras);
    return running ? running : MainOf(Scene::FindAll<Camera>());
}

Vector2 Camera::PixelSize() const {
    return target ? target->GetTexture()->Size() : glm::max(Screen::Size(), 1.f);
}

Matrix4 Camera::ViewMatrix() const {
    Matrix4 view = glm::mat4_cast(glm::conjugate(transform->Rotation()));
    // The fourth column is still (0, 0, 0, 1) here, so this stores the negated position, rotated
    // into view space.
    view[3] = view * Vector4(-transform->Position(), 1.f);
    return view;
}

Matrix4 Camera::ProjectionMatrix() const {
    // The frustum is defined by its extents on the near plane, hence `nearClip` as the distance.
    const Vector2 half = HalfExtent(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 onNearPlane((point * 2.f - 1.f) * HalfExtent(*this, nearClip), nearClip);
    // In perspective the eye is the local origin, so the point on the near plane is also the
    // direction. Orthographic rays are all parallel.
    const Vector3 direction = orthographic ? Vector3(0.f, 0.f, 1.f) : glm::normalize(onNearPlane);
    return {transform->Position() + transform->Rotation() * onNearPlane, transform->Rotation() * direction};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return WorldToViewportPoint(position) * Vector3(PixelSize(), 1.f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 local = glm::conjugate(transform->Rotation()) * (position - transform->Position());
    // In perspective the view has no extent at depth 0, and the division below would be by zero.
    if (local.z == 0.f && !orthographic) return Vector3(0.f);
    return {Vector2(local) / HalfExtent(*this, local.z) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    // Undoes `WorldToScreenPoint` when z is the depth that it returned, also for negative depths.
    const Vector2 across = (Vector2(point) / PixelSize() * 2.f - 1.f) * HalfExtent(*this, point.z);
    return transform->Position() + transform->Rotation() * Vector3(across, point.z);
}

void Camera::OnEnable() {
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    std::erase(RenderScene::Current().cameras, this);
}

}  // namespace Engine

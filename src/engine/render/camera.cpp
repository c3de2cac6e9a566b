/*
 * Works out where a camera looks and moves it after virtual cameras. Both kinds enter the render
 * system's lists when enabled and leave them when disabled, so Main and Follow need only look
 * there. WorldToScreen and ScreenToRay are each other's reverse and share PixelRect and the
 * vertical field of view, so a change to one must be matched in the other.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

float HalfTangent(float degrees) { return std::tan(glm::radians(degrees) / 2); }

float FramedFieldOfView(const VirtualCamera& wish, float aspect) {
    if (aspect >= wish.FramedAspect) return wish.FieldOfView;
    // Holds the width of the framed picture: at 90 degrees, a framed aspect of 2 and a screen
    // aspect of 1, the tangent goes from 1 to 2 and the view opens to about 127 degrees.
    return 2 * glm::degrees(std::atan(HalfTangent(wish.FieldOfView) * wish.FramedAspect / aspect));
}

}  // namespace

void VirtualCamera::OnEnable() { RenderSystem::Get().VirtualCameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(RenderSystem::Get().VirtualCameras, this); }

Camera* Camera::Main() {
    const auto& cameras = RenderSystem::Get().Cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::PixelRect() const {
    const Vec2 screen = application::ScreenSize();
    return {glm::round(Viewport.Min * screen), glm::round(Viewport.Max * screen)};
}

float Camera::Aspect() const {
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const Rect pixels = PixelRect();
    const Vec2 centred = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {pixels.Center() + centred * pixels.Size() * 0.5f, clip.w};
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Rect pixels = PixelRect();
    // Both axes are divided by the height, as the field of view is vertical.
    const Vec2 slope = (point - pixels.Center()) / std::max(pixels.Size().y, 1.0f) * 2.0f * HalfTangent(FieldOfView);
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Mat4 Camera::ViewProjection() const {
    const Quat back = glm::conjugate(Owner().Rotation());
    // The inverse of the owner's pose, without its scale. The conjugate undoes a unit rotation.
    const Mat4 view = Compose(back * -Owner().Position(), back, Vec3(1));
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), Near, Far) * view;
}

void Camera::OnEnable() { RenderSystem::Get().Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderSystem::Get().Cameras, this); }

void Camera::Follow() {
    const auto& wishes = RenderSystem::Get().VirtualCameras;
    if (!FollowsVirtualCameras || wishes.empty()) {
        blendLeft_ = 0;
        return;
    }
    VirtualCamera* wish = *std::ranges::max_element(wishes, {}, &VirtualCamera::Priority);
    if (wish != followed_.Get()) {
        // The first wish is cut to at once. A change in the middle of a blend starts afresh from
        // the present pose, so the view does not jump.
        blendLeft_ = followed_ ? BlendSeconds : 0;
        followed_ = wish;
        fromPosition_ = Owner().Position();
        fromRotation_ = Owner().Rotation();
        fromFieldOfView_ = FieldOfView;
    }
    blendLeft_ = std::max(blendLeft_ - time::Delta(), 0.0f);
    const float fieldOfView = FramedFieldOfView(*wish, Aspect());
    if (!IsBlending()) {
        Owner().CopyPose(wish->Owner());
        FieldOfView = fieldOfView;
        return;
    }
    // Eases in and out: with 0.075 of 0.3 seconds left, 0.75 of the time has passed and about 0.84
    // of the way is done.
    const float done = glm::smoothstep(0.0f, 1.0f, 1 - blendLeft_ / BlendSeconds);
    Owner().SetPose(Lerp(fromPosition_, wish->Owner().Position(), done),
                    Slerp(fromRotation_, wish->Owner().Rotation(), done));
    FieldOfView = Lerp(fromFieldOfView_, fieldOfView, done);
}

}  // namespace engine

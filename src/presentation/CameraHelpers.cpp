/*
 * Sends the cameras' drawing into one small shared image and shows it on a quad, and also drives a
 * material pass, the sky's rotation and the radial blur. SetRes makes the image on its first
 * frame; the other components check for it again on later frames, so they needn't start after it.
 * The effects reach the screen through the camera's own settings and material list.
 */
#include "presentation/CameraHelpers.h"

#include <algorithm>
#include <cmath>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZkrvResource.h"

namespace {

// Points the camera at the shared image when it draws into the window.
void DrawIntoSceneBuffer(zn::Camera* camera) {
    // A camera that already has a target keeps it, and nothing happens until the shared image
    // exists, so calling this every frame is harmless.
    if (camera && !camera->TargetTexture() && SetRes::SceneBuffer) camera->SetTargetTexture(SetRes::SceneBuffer);
}

zn::Camera* UiCamera() {
    zn::SceneObject* o = zn::Scene::FindWithTag("UICamera");
    return o ? o->GetComponent<zn::Camera>() : nullptr;
}

}  // namespace

void SetRes::OnFirstFrame() {
    const zn::IVec2 screen = zn::Window::Size();
    pixelScale = 2;
    // The limits are strict: a height of 1000 keeps scale 2, while 1920 x 1080 takes scale 3 and
    // gives an image of 640 x 360.
    if (screen.y > 1000) pixelScale = 3;
    if (screen.y > 1400) pixelScale = 4;
    const int w = std::max(1, zn::Div(screen.x, pixelScale));
    const int h = std::max(1, zn::Div(screen.y, pixelScale));
    SceneBuffer = zn::Texture::CreateRenderTarget(w, h, "SceneBuffer");
    SceneBuffer->SetFilter(zn::Texture::Filter::Nearest);
    if (auto* own = GetComponent<zn::Camera>()) own->SetTargetTexture(SceneBuffer);
    if (auto* ui = UiCamera()) ui->SetTargetTexture(SceneBuffer);
}

void SetRes::OnFrame() {
    auto* own = GetComponent<zn::Camera>();
    // The UI camera is looked up by tag only when this camera has lost its target, which spares
    // the search on ordinary frames.
    if (own && !own->TargetTexture()) {
        DrawIntoSceneBuffer(own);
        DrawIntoSceneBuffer(UiCamera());
    }
}

void SetChild::OnEnable() { DrawIntoSceneBuffer(GetComponent<zn::Camera>()); }

void SetChild::OnFrame() { DrawIntoSceneBuffer(GetComponent<zn::Camera>()); }

void SetSceneBuffer::OnFrame() { DrawIntoSceneBuffer(GetComponent<zn::Camera>()); }

void GetRes::OnFirstFrame() {
    if (auto* r = GetComponent<zn::Renderer>())
        if (auto m = r->SharedMaterial()) m->SetTexture("_MainTex", SetRes::SceneBuffer);
}

void GetRes::OnFrame() {
    if (resSet) return;
    resSet = true;
    if (auto* r = GetComponent<zn::Renderer>())
        if (auto m = r->SharedMaterial())
            if (!m->GetTexture("_MainTex")) m->SetTexture("_MainTex", SetRes::SceneBuffer);
    zn::Camera* main = zn::Camera::Main();
    if (!main) return;
    // Just beyond the near plane, so that the quad isn't clipped. With a near plane of 0.3 and a
    // 60 degree view, n is 0.31 and the height 2 * 0.31 * 0.577, about 0.36.
    const float n = main->nearClip + 0.01f;
    const float half = std::tan(main->fieldOfView * 0.5f * 3.14159265f / 180.f);
    Owner().SetLocalPosition(zn::Vec3(0, 0, n));
    Owner().SetLocalScale(zn::Vec3(2 * n * half * main->Aspect(), 2 * n * half, 0));
}

void CameraEffect::OnFirstFrame() {
    mat = ZkrvResource::Load<zn::Material>("Materials/Mat");
    const zn::IVec2 screen = zn::Window::Size();
    texture = zn::Texture::CreateRenderTarget(std::max(1, screen.x), std::max(1, screen.y));
    // The pass draws the effect's own image through the material.
    if (mat) {
        mat->SetTexture("_MainTex", texture);
        if (auto* camera = GetComponent<zn::Camera>()) camera->effectMaterials.push_back(mat);
    }
}

void CameraEffect::OnDisabled() {  // NOLINT(bugprone-virtual-near-miss)
    // Removal is by pointer, so mat must still be the one that OnFirstFrame added.
    if (auto* camera = GetComponent<zn::Camera>()) std::erase(camera->effectMaterials, mat);
    texture.reset();
}

void SkyBoxCtr::OnFrame() {
    if (Model::Logic::LGame::IsStop) return;
    CurrentRotation += Frequency;
    // Starts again at 0 and drops the overshoot, which is less than one step; at 0.002 a frame a
    // full turn takes about 180,000 frames.
    if (CurrentRotation > 360) CurrentRotation = 0;
    if (auto sky = zn::RenderSettings::SkyMaterial()) sky->SetFloat("_Rotation", CurrentRotation);
}

void RadialBlurEffect::OnLateFrame() {
    auto* camera = GetComponent<zn::Camera>();
    if (!camera) return;
    camera->effects.radialBlur = SampleStrength > 0 && SampleDist > 0;
    // A zero offset puts the centre at (0.5, 0.5). The strength is a product held to 1: distance
    // 0.5 with strength 3 gives 1.5, passed on as 1.
    camera->effects.radialCenter = zn::Vec2(0.5f) + CenterOffset;
    camera->effects.radialStrength = std::clamp(SampleDist * SampleStrength, 0.f, 1.f);
}

void RadialBlurEffect::OnDisable() {
    if (auto* camera = GetComponent<zn::Camera>()) camera->effects.radialBlur = false;
}

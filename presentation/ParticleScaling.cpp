/*
 * World position and world scale go to the material as vectors with w 0, next to the camera matrix
 * and its inverse. Without a renderer or a current camera nothing is written and the material
 * keeps its earlier values.
 */
#include "presentation/ParticleScaling.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

void ParticleScaling::OnWillRenderObject() {
    auto* r = GetComponent<engine::Renderer>();
    engine::Camera* cam = engine::Camera::current();
    if (!r || !cam) return;
    engine::Material* m = r->material();
    engine::Vector3 p = transform()->position(), s = transform()->lossyScale();
    m->SetVector("_Center", {p.x, p.y, p.z, 0});
    m->SetVector("_Scaling", {s.x, s.y, s.z, 0});
    m->SetMatrix("_Camera", cam->worldToCameraMatrix());
    m->SetMatrix("_CameraInv", cam->worldToCameraMatrix().Inverse());
}

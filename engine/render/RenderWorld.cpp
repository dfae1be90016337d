/*
 * Registers two engine hooks, one that ticks renderers in LateUpdate and one that draws the frame
 * in Render. A frame draws the cameras with target textures first, then the screen cameras by
 * depth, each through its own RenderContext. Cameras and renderers are held as raw pointers, and
 * their world_ field records membership. Callbacks can change that membership mid-frame, so loops
 * work on copies and test world_ again before each use.
 */
#include "engine/render/RenderWorld.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderWorld::RenderWorld() {
    Engine& e = Engine::Get();
    e.AddHook(FramePhase::LateUpdate, HookOrder::Renderers, [this] { TickRenderers(); });
    e.AddHook(FramePhase::Render, HookOrder::Renderers, [this] {
        if (Graphics* g = Graphics::Get()) RenderFrame(*g);
    });
}

RenderWorld::~RenderWorld() {
    // Cameras and renderers can outlive the world; clearing the link keeps them from pointing at a
    // destroyed one.
    for (Camera* c : cameras_) c->world_ = nullptr;
    for (Renderer* r : renderers_) r->world_ = nullptr;
}

RenderWorld& RenderWorld::Get() { return Engine::Get().Module<RenderWorld>(); }
RenderWorld* RenderWorld::Find() { return Engine::Get().FindModule<RenderWorld>(); }

void RenderWorld::AddCamera(Camera* c) {
    // world_ doubles as the membership mark, so adding twice leaves a single entry.
    if (c->world_ == this) return;
    c->world_ = this;
    cameras_.push_back(c);
}

void RenderWorld::RemoveCamera(Camera* c) {
    if (c->world_ != this) return;
    c->world_ = nullptr;
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
    if (current_ == c) current_ = nullptr;
}

std::vector<Camera*> RenderWorld::SortedCameras() const {
    std::vector<Camera*> out = cameras_;
    // Lower depths draw first and higher ones over them; the stable sort keeps enable order among
    // equals.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

void RenderWorld::AddRenderer(Renderer* r) {
    if (r->world_ == this) return;
    r->world_ = this;
    r->registration_ = nextRegistration_++;
    renderers_.push_back(r);
    // ticks() is asked only here, so a later change of its answer has no effect until the renderer
    // is added again.
    if (r->ticks()) ticking_.push_back(r);
}

void RenderWorld::RemoveRenderer(Renderer* r) {
    if (r->world_ != this) return;
    r->world_ = nullptr;
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
    ticking_.erase(std::remove(ticking_.begin(), ticking_.end(), r), ticking_.end());
}

void RenderWorld::TickRenderers() {
    // A Tick may add or remove renderers, which would upset a loop over ticking_ itself. Those
    // added during the loop wait until the next call.
    std::vector<Renderer*> list = ticking_;
    for (Renderer* r : list)
        if (r->world_ == this) r->Tick();
}

std::vector<Renderer*> RenderWorld::VisibleRenderers(const Camera& camera) const {
    struct Item {
        Renderer* r;
        int queue;
        float distance;
    };
    Matrix4x4 toCamera = camera.worldToCameraMatrix();
    std::vector<Item> items;
    items.reserve(renderers_.size());
    for (Renderer* r : renderers_) {
        if (!camera.SeesLayer(r->layer())) continue;
        // Depth is taken at the transform's position, not at the nearest point of the shape, so
        // large overlapping shapes sort by their origins.
        float d = toCamera.MultiplyPoint3x4(r->transform()->position()).z;
        items.push_back({r, r->renderQueue(), d});
    }
    // Queue decides first, then sortingOrder, then distance with the farthest first so that nearer
    // things cover it: at equal queue and sortingOrder, distance 10 is drawn before distance 5.
    // order() settles exact ties.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.r->order() < b.r->order();
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.r);
    return out;
}

void RenderWorld::RenderCamera(Graphics& graphics, Camera& camera) {
    Rect px = camera.pixelRect();
    if (px.width <= 0 || px.height <= 0) return;
    current_ = &camera;
    {
        // The inner scope ends the context, and so flushes its last batch, while current_ is still
        // set and before RenderFrame switches the target.
        RenderContext ctx(graphics, camera, &settings);
        if (camera.clearFlags == CameraClearFlags::SolidColor) {
            ctx.ClearScreenRect(px, camera.backgroundColor);
        } else if (camera.clearFlags == CameraClearFlags::Skybox) {
            // Without a sky material both ends keep the background colour, which gives a flat
            // fill. Other clear flags paint nothing, so earlier cameras' pictures stay visible.
            Color top = camera.backgroundColor, bottom = camera.backgroundColor;
            if (const Material* sky = settings.skybox.get()) {
                top = sky->HasProperty("_TopColor") ? sky->GetColor("_TopColor") : sky->color;
                bottom = sky->HasProperty("_BottomColor") ? sky->GetColor("_BottomColor") : sky->color;
            }
            ctx.FillScreenRect(px, bottom, bottom, top, top);
        }
        std::vector<Renderer*> list = VisibleRenderers(camera);
        for (Renderer* r : list) {
            if (r->world_ != this) continue;  // switched off by an earlier callback this frame
            r->NotifyWillRender();
            // The notification itself may have switched this renderer off.
            if (r->world_ != this) continue;
            r->Render(ctx);
        }
    }
    current_ = nullptr;
}

void RenderWorld::RenderFrame(Graphics& graphics) {
    std::vector<Camera*> cams = SortedCameras();
    // Cameras with a target texture first, so the screen cameras' frame can show their pictures.
    for (Camera* c : cams) {
        // An earlier camera's callbacks may have removed this one since the list was made.
        if (c->world_ != this || !c->targetTexture) continue;
        SDL_Texture* target = c->targetTexture->Target(graphics);
        if (!target) continue;
        graphics.DrawTo(target);
        RenderCamera(graphics, *c);
        // Goes back to the frame after each camera, so no later drawing lands in this texture.
        graphics.DrawToFrame();
    }
    graphics.BeginFrame();
    graphics.Clear(Color::black());
    for (Camera* c : cams)
        if (c->world_ == this && !c->targetTexture) RenderCamera(graphics, *c);
    graphics.EndFrame();
    graphics.Flush();
    graphics.CountFrame();
}

}  // namespace engine

/*
 * Ties a component's enabled state to its registration with the RenderWorld and settles which
 * material it draws with. OnEnable registers it, OnDisable and the destructor take it out again,
 * and an own material takes precedence over the shared one while it exists.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// world_ and registration_ are not copied, so a copy starts unregistered even when the original is
// in a world.
Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), color_(o.color_), shared_(o.own_ ? o.own_ : o.shared_) {}

Renderer::~Renderer() {
    if (world_) world_->RemoveRenderer(this);
}

void Renderer::OnEnable() { RenderWorld::Get().AddRenderer(this); }

void Renderer::OnDisable() {
    if (world_) world_->RemoveRenderer(this);
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const { return own_ ? own_ : shared_; }

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    // Without this reset an own copy made earlier would keep hiding the new shared material.
    own_.reset();
}

Material* Renderer::material() {
    if (!own_) {
        own_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
        own_->name = (shared_ ? shared_->name : std::string("Default")) + " (Instance)";
    }
    return own_.get();
}

void Renderer::ReleaseOwnMaterial() { own_.reset(); }

const Material* Renderer::activeMaterial() const { return own_ ? own_.get() : shared_.get(); }

int Renderer::renderQueue() const {
    const Material* m = activeMaterial();
    return m ? m->renderQueue : Material::kDefaultRenderQueue;
}

int Renderer::layer() const { return gameObject() ? gameObject()->layer() : 0; }

void Renderer::NotifyWillRender() {
    GameObject* go = gameObject();
    if (!go) return;
    // Listeners may add or remove components, so they are gathered first.
    std::vector<RefBase> listeners;
    for (auto& c : go->components())
        if (dynamic_cast<RenderListener*>(c.get())) listeners.emplace_back(c.get());
    // Each reference is resolved again just before its call, so a listener disabled by an earlier
    // one is skipped, and one added meanwhile is not called in this pass.
    for (auto& ref : listeners) {
        auto* c = static_cast<Component*>(ref.GetObject());
        if (c && c->isActiveAndEnabled()) dynamic_cast<RenderListener*>(c)->OnWillRenderObject();
    }
}

}  // namespace engine

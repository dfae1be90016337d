#pragma once
// Base of every visible thing. A renderer draws while it is enabled and its object is active in
// the hierarchy, through each camera whose culling mask holds its object's layer. Order: render
// queue, then sortingOrder, then farther before nearer, then creation order.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Material;
class RenderContext;
class RenderWorld;

// Mixed into a component that wants a call each time a camera is about to draw a renderer on
// its object (Camera::current() is that camera).
class RenderListener {
public:
    virtual ~RenderListener() = default;
    virtual void OnWillRenderObject() = 0;
};

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the original's material (its own copy included) until it asks for its own.
    Renderer(const Renderer& o);
    ~Renderer() override;

    int sortingOrder = 0;

    // Tint of the whole renderer (each kind multiplies it into its own colours).
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    // The material shared with other renderers, or null for the default look.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: made on first use as a copy of the shared one.
    Material* material();
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // Drops the own copy; the renderer goes back to the shared material.
    void ReleaseOwnMaterial();
    const Material* activeMaterial() const;
    int renderQueue() const;

    bool isVisible() const { return isActiveAndEnabled(); }
    int layer() const;
    // World-space box around what is drawn (valid whether or not the renderer is visible).
    virtual Bounds bounds() const = 0;

    // Draws for one camera (the render world calls it).
    virtual void Render(RenderContext& ctx) = 0;
    // Once a frame after every LateUpdate, for renderers that move on their own (particles,
    // trails); only called on renderers that answer true to ticks().
    virtual bool ticks() const { return false; }
    virtual void Tick() {}

    void OnEnable() override;
    void OnDisable() override;

    // Called by the render world before Render for each camera.
    void NotifyWillRender();

protected:
    Color color_ = Color::white();

private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
    uint64_t registration_ = 0;
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
};

}  // namespace engine

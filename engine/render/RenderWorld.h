#pragma once
// The rendering state of one world (an engine module): the enabled cameras and renderers and
// the scene's render settings. It ticks particles and trails after LateUpdate and draws the
// frame into the open graphics device in the Render phase.
#include <cstdint>
#include <vector>

#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Graphics;
class Renderer;

class RenderWorld {
public:
    RenderWorld();
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // The current world's module, made on first use.
    static RenderWorld& Get();
    // The current world's module, or null when nothing has used rendering yet.
    static RenderWorld* Find();

    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // Enabled cameras by depth, ties in enable order.
    std::vector<Camera*> SortedCameras() const;
    Camera* currentCamera() const { return current_; }

    void AddRenderer(Renderer* r);
    void RemoveRenderer(Renderer* r);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // The renderers one camera draws, in drawing order.
    std::vector<Renderer*> VisibleRenderers(const Camera& camera) const;
    // The whole frame: black, then every enabled camera in depth order.
    void RenderFrame(Graphics& graphics);
    void RenderCamera(Graphics& graphics, Camera& camera);
    void TickRenderers();

    RenderSettingsData settings;
    // Seeds for particle systems without a seed of their own: the n-th system of a world gets
    // the n-th seed, so a fresh world replays the same particles.
    uint32_t NextRandomSeed() { return 0x9E3779B9u * ++seedsGiven_; }

private:
    uint32_t seedsGiven_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> ticking_;
    Camera* current_ = nullptr;
    uint64_t nextRegistration_ = 1;
};

}  // namespace engine

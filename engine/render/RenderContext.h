#pragma once
// What a renderer draws with for one camera: the camera's projection into screen pixels and a
// batch of SDL geometry (triangles), flushed when the texture or blend mode changes.
#include <vector>

#include "engine/Math.h"
#include "engine/render/Material.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class Graphics;
class Texture;
struct RenderSettingsData;

// A vertex in world space; uv has v = 0 at the top of the texture.
struct RenderVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

// A vertex already in screen pixels (origin bottom left, y up).
struct ScreenVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

class RenderContext {
public:
    RenderContext(Graphics& graphics, const Camera& camera, const RenderSettingsData* settings);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    const Camera& camera() const { return camera_; }
    Graphics& graphics() { return graphics_; }

    // World point to screen pixels, z = distance along the view. False when a perspective
    // camera has the point behind its near plane.
    bool WorldToScreen(Vector3 world, Vector3& screen) const;
    float DistanceAlongView(Vector3 world) const;
    // True only when a flat quad certainly lies outside this camera's pixels: wholly to one side
    // of the view, or wholly behind the near plane. A quad that crosses the near plane counts as
    // seen. Lets a renderer skip costly per-camera work (a text's raster) for cameras that cannot
    // show it.
    bool QuadOffScreen(const Vector3 (&corners)[4]) const;
    // Screen pixels per world unit at a distance along the view (line widths, particle sizes).
    float PixelsPerUnit(float distance) const;
    // The colour seen through the scene's fog at that distance (perspective cameras only).
    Color ApplyFog(Color c, float distance) const;

    // wholePixels puts every corner on a whole pixel: pictures drawn as rectangles (sprites,
    // text) then meet their neighbours exactly and copy texel for texel at 1:1.
    void DrawWorld(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount,
                   Texture* texture, BlendMode blend, bool wholePixels = false);
    void DrawWorld(const std::vector<RenderVertex>& v, const std::vector<int>& i, Texture* texture, BlendMode blend,
                   bool wholePixels = false) {
        DrawWorld(v.data(), static_cast<int>(v.size()), i.data(), static_cast<int>(i.size()), texture, blend,
                  wholePixels);
    }
    void DrawScreen(const ScreenVertex* vertices, int vertexCount, const int* indices, int indexCount,
                    Texture* texture, BlendMode blend);
    void DrawScreen(const std::vector<ScreenVertex>& v, const std::vector<int>& i, Texture* texture, BlendMode blend) {
        DrawScreen(v.data(), static_cast<int>(v.size()), i.data(), static_cast<int>(i.size()), texture, blend);
    }
    // A solid rectangle in screen pixels with a colour per corner (bottom left, bottom right,
    // top right, top left).
    void FillScreenRect(const Rect& r, Color bl, Color br, Color tr, Color tl);
    // Overwrites a rectangle of screen pixels with one colour (no blending).
    void ClearScreenRect(const Rect& r, Color c);
    void Flush();

    // Scratch buffers that renderers may fill and hand back to Draw*, to spare allocations.
    std::vector<RenderVertex> worldVertices;
    std::vector<ScreenVertex> screenVertices;
    std::vector<int> indices;

private:
    struct Projected {
        float x, y, z;
        bool valid;
    };
    // Blend modes as drawn: an opaque draw of an opaque picture needs no blending (the same
    // pixels, far less work in software).
    enum class DrawMode { Blend, Add, Copy };
    void Batch(SDL_Texture* texture, const Texture* owner, DrawMode mode, size_t vertices);
    int Push(float sx, float sy, Color c, Vector2 uv, bool wholePixels = false);
    static DrawMode ModeFor(BlendMode blend, const Texture* texture, bool opaqueColours);

    Graphics& graphics_;
    const Camera& camera_;
    bool ortho_;
    float halfW_ = 1, halfH_ = 1, tan_ = 1, aspect_ = 1;
    float near_, far_;
    Rect pixel_;
    float toDeviceX_ = 1, toDeviceY_ = 1;
    int deviceHeight_ = 0;
    Matrix4x4 worldToCamera_;
    bool fog_ = false;
    Color fogColor_;
    float fogStart_ = 0, fogEnd_ = 1;

    SDL_Texture* batchTexture_ = nullptr;
    const Texture* batchOwner_ = nullptr;
    uint64_t batchVersion_ = 0;
    DrawMode batchMode_ = DrawMode::Blend;
    // Indexed, so that SDL can turn textured rectangles into plain copies.
    std::vector<SDL_Vertex> batch_;
    std::vector<int> batchIndices_;
    std::vector<Projected> projected_;
};

}  // namespace engine

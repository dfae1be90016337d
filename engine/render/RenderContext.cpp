/*
 * Turns world-space and screen-space triangles into batched SDL geometry for one camera. The
 * constructor copies the camera's projection, the screen-to-device scale and the fog, and sets a
 * clip rectangle; the destructor draws what is left and lifts the clip. Draw calls push vertices
 * into one shared batch, which Batch flushes when the texture, its version, the mode or the size
 * requires it. Code that draws by another route has to call Flush first to keep the drawing order.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
constexpr size_t kMaxBatchVertices = 24000;
}  // namespace

// The projection is copied here, so moving the camera or changing its lens while the context lives
// does not affect its drawing.
RenderContext::RenderContext(Graphics& graphics, const Camera& camera, const RenderSettingsData* settings)
    : graphics_(graphics), camera_(camera) {
    ortho_ = camera.isOrthographic();
    aspect_ = camera.aspect();
    halfH_ = camera.effectiveOrthographicSize();
    halfW_ = halfH_ * aspect_;
    // Half the visible height at distance 1: a 60 degree field of view gives about 0.577, so 5.77
    // units at distance 10.
    tan_ = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    near_ = camera.nearClipPlane;
    far_ = camera.farClipPlane;
    pixel_ = camera.pixelRect();
    worldToCamera_ = camera.worldToCameraMatrix();
    // The frame is the screen scaled to the device; a render texture is its own screen.
    int screenW = Screen::width(), screenH = Screen::height(), deviceW = graphics.width(), deviceH = graphics.height();
    if (camera.targetTexture) {
        screenW = deviceW = camera.targetTexture->width();
        screenH = deviceH = camera.targetTexture->height();
    }
    // An 800-pixel screen on a 1600-pixel device gives 2. The max avoids dividing by a zero screen
    // size.
    toDeviceX_ = static_cast<float>(deviceW) / std::max(1, screenW);
    toDeviceY_ = static_cast<float>(deviceH) / std::max(1, screenH);
    deviceHeight_ = deviceH;
    if (settings && settings->fog && !ortho_) {
        fog_ = true;
        fogColor_ = settings->fogColor;
        fogStart_ = settings->fogStartDistance;
        // An end equal to or before the start would make ApplyFog divide by zero or run backwards.
        fogEnd_ = std::max(settings->fogEndDistance, fogStart_ + 1e-3f);
    }
    batch_.reserve(4096);
    batchIndices_.reserve(8192);
    // Screen y grows upwards and SDL's downwards, so the top edge is measured from the device
    // height: at scale 1 and height 600, a rectangle with y 100 and height 200 starts at 600 - 300
    // = 300.
    SDL_Rect clip{static_cast<int>(std::floor(pixel_.x * toDeviceX_)),
                  static_cast<int>(std::floor(deviceHeight_ - (pixel_.y + pixel_.height) * toDeviceY_)),
                  static_cast<int>(std::ceil(pixel_.width * toDeviceX_)),
                  static_cast<int>(std::ceil(pixel_.height * toDeviceY_))};
    graphics_.SetClip(&clip);
}

RenderContext::~RenderContext() {
    // The last batch has to go out before the clip is lifted, or it could draw outside the
    // camera's rectangle.
    Flush();
    graphics_.SetClip(nullptr);
}

float RenderContext::DistanceAlongView(Vector3 w) const { return worldToCamera_.MultiplyPoint3x4(w).z; }

bool RenderContext::WorldToScreen(Vector3 w, Vector3& out) const {
    Vector3 c = worldToCamera_.MultiplyPoint3x4(w);
    if (ortho_) {
        // Camera space runs from -halfW_ to halfW_ across the view: with halfW_ 8, an x of 4 lands
        // at 0.5 + 4/16 = 0.75 of the width. Depth does not affect the position, and near and far
        // are left to DrawWorld.
        out = {pixel_.x + (0.5f + c.x / (2 * halfW_)) * pixel_.width, pixel_.y + (0.5f + c.y / (2 * halfH_)) * pixel_.height,
               c.z};
        return true;
    }
    if (c.z < near_) {
        // Only z is meaningful here. Dividing by a zero or negative depth would give infinite or
        // mirrored positions, so callers must check the result before using x and y.
        out = {0, 0, c.z};
        return false;
    }
    out = {pixel_.x + (0.5f + c.x / (2 * c.z * tan_ * aspect_)) * pixel_.width,
           pixel_.y + (0.5f + c.y / (2 * c.z * tan_)) * pixel_.height, c.z};
    return true;
}

bool RenderContext::QuadOffScreen(const Vector3 (&corners)[4]) const {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    int behind = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 s;
        if (!WorldToScreen(corners[i], s)) {
            ++behind;
            continue;
        }
        // i - behind counts the corners projected before this one, so it is 0 at the first usable
        // corner: if corner 0 is behind, corner 1 gives 1 - 1 = 0 and starts the box.
        if (i - behind == 0) {
            minX = maxX = s.x;
            minY = maxY = s.y;
        } else {
            minX = std::min(minX, s.x);
            maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
        }
    }
    if (behind == 4) return true;
    if (behind > 0) return false;  // crosses the near plane: its projection is unbounded
    return maxX < pixel_.x || minX > pixel_.xMax() || maxY < pixel_.y || minY > pixel_.yMax();
}

float RenderContext::PixelsPerUnit(float distance) const {
    // A 600-pixel view with halfH_ 5 gives 600 / 10 = 60 pixels per unit at any distance.
    if (ortho_) return pixel_.height / (2 * std::max(1e-6f, halfH_));
    // Distances short of the near plane count as the near plane, which keeps the result from
    // growing without bound close to the camera.
    return pixel_.height / (2 * std::max(near_, distance) * std::max(1e-6f, tan_));
}

Color RenderContext::ApplyFog(Color c, float distance) const {
    if (!fog_) return c;
    // With start 0 and end 300, a distance of 75 moves the colour a quarter of the way to the fog
    // colour. Alpha is kept, so fog never changes how transparent something is.
    float f = Mathf::Clamp01((distance - fogStart_) / (fogEnd_ - fogStart_));
    return {c.r + (fogColor_.r - c.r) * f, c.g + (fogColor_.g - c.g) * f, c.b + (fogColor_.b - c.b) * f, c.a};
}

RenderContext::DrawMode RenderContext::ModeFor(BlendMode blend, const Texture* texture, bool opaqueColours) {
    // Checked before opacity, because additive drawing needs what lies beneath even when its own
    // colours are opaque.
    if (blend == BlendMode::Additive) return DrawMode::Add;
    // Opaque colours (and an opaque picture, if any) leave nothing of what lies under them.
    return opaqueColours && (!texture || texture->opaque()) ? DrawMode::Copy : DrawMode::Blend;
}

// Prepares the batch for a draw of `vertices` more vertices; call it before reading batch_.size()
// as a base index. The version is part of the key so that vertices queued for one state of a
// texture are not drawn with another. With 23998 vertices queued, 4 more would pass the limit and
// cause a flush; a single draw above the limit still goes out whole.
void RenderContext::Batch(SDL_Texture* texture, const Texture* owner, DrawMode mode, size_t vertices) {
    const uint64_t version = owner ? owner->version() : 0;
    if (texture != batchTexture_ || owner != batchOwner_ || version != batchVersion_ || mode != batchMode_ ||
        batch_.size() + vertices > kMaxBatchVertices)
        Flush();
    // Set only after the flush, which draws the old batch with the old values.
    batchTexture_ = texture;
    batchOwner_ = owner;
    batchVersion_ = version;
    batchMode_ = mode;
}

int RenderContext::Push(float sx, float sy, Color c, Vector2 uv, bool wholePixels) {
    SDL_Vertex v;
    // Snapped at least to 1/64 pixel: float noise such as 55.00001 would otherwise make SDL
    // truncate a 32-pixel rectangle to 31 and leave a seam between the pieces of a sliced sprite.
    float grid = wholePixels ? 1.0f : 64.0f;
    // On the 1/64 grid, 55.00001 becomes 3520.0006, rounds to 3520 and returns as exactly 55.
    auto snap = [grid](float f) { return std::nearbyint(f * grid) / grid; };
    v.position = {snap(sx * toDeviceX_), snap(deviceHeight_ - sy * toDeviceY_)};
    v.color = ToSdl(c);
    v.tex_coord = {uv.x, uv.y};
    batch_.push_back(v);
    return static_cast<int>(batch_.size()) - 1;
}

void RenderContext::DrawWorld(const RenderVertex* v, int n, const int* idx, int ni, Texture* texture, BlendMode blend,
                              bool wholePixels) {
    if (n <= 0 || ni < 3) return;
    SDL_Texture* tex = texture ? graphics_.NativeTexture(*texture) : nullptr;
    // Without its device texture the draw is dropped; going on would fill the shape with plain
    // vertex colours.
    if (texture && !tex) return;
    projected_.resize(static_cast<size_t>(n));
    bool opaque = true;
    for (int i = 0; i < n; ++i) {
        Vector3 s;
        bool ok = WorldToScreen(v[i].position, s);
        projected_[i] = {s.x, s.y, s.z, ok};
        if (v[i].color.A8() != 255) opaque = false;
    }
    // May flush and empty batch_, so the base index below is taken afterwards.
    Batch(tex, texture, ModeFor(blend, texture, opaque), static_cast<size_t>(n));
    int base = static_cast<int>(batch_.size());
    for (int i = 0; i < n; ++i) {
        const Projected& p = projected_[i];
        // Points behind the near plane are pushed too, to keep vertex i at base + i; the loop
        // below leaves out the triangles that use them.
        Push(p.x, p.y, ApplyFog(v[i].color, p.z), v[i].uv, wholePixels);
    }
    for (int t = 0; t + 2 < ni; t += 3) {
        int a = idx[t], b = idx[t + 1], c = idx[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        const Projected &pa = projected_[a], &pb = projected_[b], &pc = projected_[c];
        // A perspective triangle with even one corner behind the near plane is dropped whole, not
        // cut at the plane.
        if (!pa.valid || !pb.valid || !pc.valid) continue;
        // Orthographic points are always valid, so near is tested here. A triangle goes only when
        // all three corners lie beyond the same plane; one that straddles a plane is drawn in
        // full.
        if (ortho_ && ((pa.z < near_ && pb.z < near_ && pc.z < near_) || (pa.z > far_ && pb.z > far_ && pc.z > far_)))
            continue;
        if (!ortho_ && (pa.z > far_ && pb.z > far_ && pc.z > far_)) continue;
        // Indices are local to the call and shifted into the batch: with base 8, the triangle 0,
        // 2, 3 becomes 8, 10, 11.
        batchIndices_.insert(batchIndices_.end(), {base + a, base + b, base + c});
    }
}

void RenderContext::DrawScreen(const ScreenVertex* v, int n, const int* idx, int ni, Texture* texture,
                               BlendMode blend) {
    if (n <= 0 || ni < 3) return;
    SDL_Texture* tex = texture ? graphics_.NativeTexture(*texture) : nullptr;
    if (texture && !tex) return;
    bool opaque = true;
    for (int i = 0; i < n && opaque; ++i) opaque = v[i].color.A8() == 255;
    Batch(tex, texture, ModeFor(blend, texture, opaque), static_cast<size_t>(n));
    int base = static_cast<int>(batch_.size());
    // Screen vertices take no fog and no depth test, and snap to the 1/64 grid.
    for (int i = 0; i < n; ++i) Push(v[i].position.x, v[i].position.y, v[i].color, v[i].uv);
    for (int t = 0; t + 2 < ni; t += 3) {
        int a = idx[t], b = idx[t + 1], c = idx[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        batchIndices_.insert(batchIndices_.end(), {base + a, base + b, base + c});
    }
}

void RenderContext::FillScreenRect(const Rect& r, Color bl, Color br, Color tr, Color tl) {
    // Top left, top right, bottom right, bottom left: the order in which SDL's software
    // renderer recognises a rectangle (see BaseSprite::Render).
    ScreenVertex v[4] = {{{r.x, r.yMax()}, tl, {0, 0}},
                         {{r.xMax(), r.yMax()}, tr, {1, 0}},
                         {{r.xMax(), r.y}, br, {1, 1}},
                         {{r.x, r.y}, bl, {0, 1}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    // With four opaque corner colours this is drawn as a plain copy; otherwise it blends.
    DrawScreen(v, 4, idx, 6, nullptr, BlendMode::Alpha);
}

void RenderContext::ClearScreenRect(const Rect& r, Color c) {
    // Triangles queued earlier must reach the device first, or they would appear on top of the
    // fill.
    Flush();
    SDL_FRect d{r.x * toDeviceX_, deviceHeight_ - (r.y + r.height) * toDeviceY_, r.width * toDeviceX_,
                r.height * toDeviceY_};
    graphics_.FillRect(d, c);
}

void RenderContext::Flush() {
    if (batch_.empty()) return;
    SDL_BlendMode mode = batchMode_ == DrawMode::Add    ? SDL_BLENDMODE_ADD
                         : batchMode_ == DrawMode::Copy ? SDL_BLENDMODE_NONE
                                                        : SDL_BLENDMODE_BLEND;
    // Vertices can be queued without indices when every triangle was rejected. Nothing is drawn
    // then, but the vertices are still cleared below.
    if (!batchIndices_.empty())
        graphics_.DrawGeometry(batchTexture_, batchOwner_, batchVersion_, mode, batch_.data(),
                               static_cast<int>(batch_.size()), batchIndices_.data(),
                               static_cast<int>(batchIndices_.size()));
    batch_.clear();
    batchIndices_.clear();
}

}  // namespace engine

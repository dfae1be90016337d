#include "engine/render/FrameCache.h"

#include "engine/render/Blitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

void FrameCache::Box::Add(const Box& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

void FrameCache::AddDirty(Box b) {
    if (b.empty()) return;
    // Merged with every rectangle it meets, again until none meets another: the rectangles stay
    // apart, so each pixel is restored once.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t k = 0; k < dirty_.size(); ++k)
            if (dirty_[k].Intersects(b)) {
                b.Add(dirty_[k]);
                dirty_[k] = dirty_.back();
                dirty_.pop_back();
                merged = true;
                break;
            }
    }
    dirty_.push_back(b);
}

void FrameCache::Begin() {
    current_.clear();
    recording_ = true;
    clipped_ = false;
}

void FrameCache::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : SDL_Rect{};
}

FrameCache::Command& FrameCache::Push(Kind kind) {
    Command& c = current_.commands.emplace_back();
    c = Command{};
    c.kind = kind;
    c.clipped = clipped_;
    c.clip = clip_;
    return c;
}

void FrameCache::Clear(SDL_Color color) {
    Command& c = Push(Kind::Clear);
    c.clipped = false;  // a clear ignores the clip
    c.clip = {};
    c.color = color;
    c.box = {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
}

namespace {
// A pixel of margin on each side: SDL rounds rectangle edges and triangle spans its own way.
// Corners far off the screen (or not numbers) are held to a bound that an int holds, on the
// side that keeps the box around everything the command can draw.
constexpr float kFar = 1e8f;
// floor and ceil of a value an int holds, without the library calls (a box per triangle of every
// changed batch, each frame).
int Floor(float v) {
    const int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v);
}
int Ceil(float v) {
    const int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v);
}
int Lo(float v) { return Floor(v > -kFar ? std::min(v, kFar) : -kFar) - 1; }
int Hi(float v) { return Ceil(v < kFar ? std::max(v, -kFar) : kFar) + 1; }

// The first pixel whose centre lies at or after v: ceil(v - 0.5), clamped to [lo, hi] first so
// that no far corner overflows the conversion; the same as std::ceil, without its slow call.
int CentreAtOrAfter(float v, int lo, int hi) {
    const float c = std::clamp(v - 0.5f, static_cast<float>(lo), static_cast<float>(hi));
    const int i = static_cast<int>(c);
    return i + (static_cast<float>(i) < c);
}

// An opaque triangle of one colour written straight into the frame, row by row: SDL's software
// renderer tests every pixel of a triangle's bounding box, which for long faces seen at a slant
// (the fight's platform) is most of the screen, twice a quad. A pixel is covered when its centre
// lies inside, left and top edges included. Each edge is walked from its upper end whichever
// triangle it belongs to, so two triangles sharing an edge find the same x on every row: they
// neither overlap nor leave a gap. False (nothing drawn) for corners that are not finite numbers.
bool FillTriangle(SDL_Surface* s, SDL_Rect clip, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  uint32_t colour) {
    const SDL_FPoint* p[3] = {&a.position, &b.position, &c.position};
    for (const SDL_FPoint* q : p)
        if (!std::isfinite(q->x) || !std::isfinite(q->y)) return false;
    // Wholly beside the clip: no pixel centre of it lies inside (most of a batch, for a small
    // changed rectangle).
    const float left = static_cast<float>(clip.x), right = static_cast<float>(clip.x + clip.w);
    const float high = static_cast<float>(clip.y), low = static_cast<float>(clip.y + clip.h);
    if (std::max({p[0]->x, p[1]->x, p[2]->x}) < left || std::min({p[0]->x, p[1]->x, p[2]->x}) > right ||
        std::max({p[0]->y, p[1]->y, p[2]->y}) < high || std::min({p[0]->y, p[1]->y, p[2]->y}) > low)
        return true;
    auto above = [](const SDL_FPoint* u, const SDL_FPoint* v) { return u->y < v->y || (u->y == v->y && u->x < v->x); };
    if (above(p[1], p[0])) std::swap(p[0], p[1]);
    if (above(p[2], p[1])) std::swap(p[1], p[2]);
    if (above(p[1], p[0])) std::swap(p[0], p[1]);
    const SDL_FPoint &top = *p[0], &mid = *p[1], &bottom = *p[2];
    // x on an edge from its upper end u to its lower end v at a row centre between them; an edge
    // all but level divides on each row, as a slope that large loses the row's x.
    struct Edge {
        float x, y, dx, dy, slope;
        bool steep;
        float At(float yc) const { return steep ? x + (yc - y) * dx / dy : x + (yc - y) * slope; }
    };
    auto edge = [](const SDL_FPoint& u, const SDL_FPoint& v) {
        const float dx = v.x - u.x, dy = v.y - u.y, slope = dy > 0 ? dx / dy : 0.0f;
        return Edge{u.x, u.y, dx, dy, slope, !(std::fabs(slope) < 65536.0f)};
    };
    const Edge along = edge(top, bottom), upper = edge(top, mid), lower = edge(mid, bottom);
    const int yLo = clip.y - 1, yHi = clip.y + clip.h + 1;
    const int y0 = std::max(clip.y, CentreAtOrAfter(top.y, yLo, yHi));
    const int y1 = std::min(clip.y + clip.h, CentreAtOrAfter(bottom.y, yLo, yHi));
    const int yMid = CentreAtOrAfter(mid.y, yLo, yHi);  // the first row centre at or below mid
    const int xMin = clip.x, xMax = clip.x + clip.w;
    auto span = [&](int y, const Edge& e) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xl = along.At(yc), xr = e.At(yc);
        if (xr < xl) std::swap(xl, xr);
        const int x0 = std::max(xMin, CentreAtOrAfter(xl, xMin - 1, xMax + 1));
        const int x1 = std::min(xMax, CentreAtOrAfter(xr, xMin - 1, xMax + 1));
        if (x0 >= x1) return;
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        std::fill(row + x0, row + x1, colour);
    };
    for (int y = y0; y < std::min(y1, yMid); ++y) span(y, upper);
    for (int y = std::max(y0, yMid); y < y1; ++y) span(y, lower);
    return true;
}

// The two triangles of a quad over its corners 0 1 2 3.
constexpr int kQuadCorners[6] = {0, 1, 2, 0, 2, 3};
bool SameColour(const SDL_Color& x, const SDL_Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

// Whole pixel edges around a width x height target, so that no rounding of SDL's can leave a
// row or column out.
bool Around(float x0, float y0, float x1, float y1, int width, int height) {
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(x0) && whole(y0) && whole(x1) && whole(y1) && x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(width) &&
           y1 >= static_cast<float>(height);
}
}  // namespace

bool FrameCache::ClipExact(const Command& c) { return c.kind != Kind::Geometry || !c.texture || c.inPart; }

bool FrameCache::Covers(const List& list, const Command& c, int width, int height) {
    if (c.kind == Kind::Clear) return true;
    if (c.clipped && (c.clip.x > 0 || c.clip.y > 0 || c.clip.x + c.clip.w < width || c.clip.y + c.clip.h < height))
        return false;
    if (c.kind == Kind::Fill) return Around(c.rect.x, c.rect.y, c.rect.x + c.rect.w, c.rect.y + c.rect.h, width, height);
    // Geometry: an opaque upright quad given as the two triangles 0 1 2 and 0 2 3, corners 0 and
    // 2 facing each other across it.
    if (c.mode != SDL_BLENDMODE_NONE || c.vertexCount != 4 || c.indexCount != 6) return false;
    if (std::memcmp(&list.indices[c.firstIndex], kQuadCorners, sizeof kQuadCorners) != 0) return false;
    const SDL_Vertex* v = &list.vertices[c.firstVertex];
    const SDL_FPoint &p0 = v[0].position, &p1 = v[1].position, &p2 = v[2].position, &p3 = v[3].position;
    const bool upright = (p1.x == p0.x && p1.y == p2.y && p3.x == p2.x && p3.y == p0.y) ||
                         (p1.y == p0.y && p1.x == p2.x && p3.y == p2.y && p3.x == p0.x);
    if (!upright || p0.x == p2.x || p0.y == p2.y) return false;
    return Around(std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::max(p0.x, p2.x), std::max(p0.y, p2.y), width, height);
}

void FrameCache::AddChangedTriangles(const List& a, const Command& x, const List& b, const Command& y) {
    const uint32_t nx = x.indexCount / 3, ny = y.indexCount / 3;
    const SDL_Vertex* vx = &a.vertices[x.firstVertex];
    const SDL_Vertex* vy = &b.vertices[y.firstVertex];
    const int* ix = &a.indices[x.firstIndex];
    const int* iy = &b.indices[y.firstIndex];
    auto valid = [](const int* idx, uint32_t count, uint32_t vertices) {
        for (uint32_t i = 0; i < count; ++i)
            if (static_cast<uint32_t>(idx[i]) >= vertices) return false;
        return true;
    };
    // A bad index makes SDL drop a whole command: then all of it counts as changed.
    if (x.indexCount % 3 || y.indexCount % 3 || !valid(ix, x.indexCount, x.vertexCount) || !valid(iy, y.indexCount, y.vertexCount)) {
        AddDirty(x.box);
        AddDirty(y.box);
        return;
    }
    auto same = [&](uint32_t tx, uint32_t ty) {
        for (int k = 0; k < 3; ++k)
            if (std::memcmp(&vx[ix[tx * 3 + k]], &vy[iy[ty * 3 + k]], sizeof(SDL_Vertex)) != 0) return false;
        return true;
    };
    uint32_t head = 0, tail = 0;
    while (head < nx && head < ny && same(head, head)) ++head;
    while (tail < nx - head && tail < ny - head && same(nx - 1 - tail, ny - 1 - tail)) ++tail;
    // Neighbouring triangles (a figure's parts) are gathered into one box, and boxes apart (two
    // fighters, a pillar) stay apart; what lies off the target counts for nothing.
    const Box screen{0, 0, width_, height_};
    Box run;
    auto add = [&](const SDL_Vertex* v, const int* idx, uint32_t t) {
        const SDL_FPoint &p = v[idx[t * 3]].position, &q = v[idx[t * 3 + 1]].position, &r = v[idx[t * 3 + 2]].position;
        Box box{Lo(std::min({p.x, q.x, r.x})), Lo(std::min({p.y, q.y, r.y})), Hi(std::max({p.x, q.x, r.x})),
                Hi(std::max({p.y, q.y, r.y}))};
        box = {std::max(box.x0, screen.x0), std::max(box.y0, screen.y0), std::min(box.x1, screen.x1), std::min(box.y1, screen.y1)};
        if (box.empty()) return;
        if (!run.empty() && !run.Intersects(box)) {
            AddDirty(run);
            run = {};
        }
        run.Add(box);
    };
    for (uint32_t t = head; t < nx - tail; ++t) add(vx, ix, t);
    for (uint32_t t = head; t < ny - tail; ++t) add(vy, iy, t);
    AddDirty(run);
}

void FrameCache::Fill(const SDL_FRect& r, SDL_Color color) {
    Command& c = Push(Kind::Fill);
    c.color = color;
    c.rect = r;
    c.box = {Lo(r.x), Lo(r.y), Hi(r.x + r.w), Hi(r.y + r.h)};
}

void FrameCache::Geometry(SDL_Texture* texture, const void* owner, uint64_t version, SDL_BlendMode mode,
                          const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Command& c = Push(Kind::Geometry);
    c.texture = texture;
    c.owner = owner;
    c.version = version;
    c.mode = mode;
    c.firstVertex = static_cast<uint32_t>(current_.vertices.size());
    c.vertexCount = static_cast<uint32_t>(vertexCount);
    c.firstIndex = static_cast<uint32_t>(current_.indices.size());
    c.indexCount = static_cast<uint32_t>(indexCount);
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + vertexCount);
    current_.indices.insert(current_.indices.end(), indices, indices + indexCount);
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    c.box = {Lo(x0), Lo(y0), Hi(x1), Hi(y1)};
}

bool FrameCache::Same(const List& a, size_t i, const List& b, size_t j) {
    const Command &x = a.commands[i], &y = b.commands[j];
    if (x.kind != y.kind || x.clipped != y.clipped || x.mode != y.mode || x.owner != y.owner ||
        x.version != y.version || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount)
        return false;
    if (x.clipped && std::memcmp(&x.clip, &y.clip, sizeof x.clip) != 0) return false;
    if (x.kind != Kind::Geometry) {
        if (std::memcmp(&x.color, &y.color, sizeof x.color) != 0) return false;
        return x.kind == Kind::Clear || std::memcmp(&x.rect, &y.rect, sizeof x.rect) == 0;
    }
    return std::memcmp(&a.vertices[x.firstVertex], &b.vertices[y.firstVertex], x.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(&a.indices[x.firstIndex], &b.indices[y.firstIndex], x.indexCount * sizeof(int)) == 0;
}

size_t FrameCache::CommonPrefix(const List& a, const List& b, size_t limit) {
    size_t n = std::min({a.commands.size(), b.commands.size(), limit});
    size_t k = 0;
    while (k < n && Same(a, k, b, k)) ++k;
    return k;
}

void FrameCache::Execute(SDL_Renderer* r, const List& list, const Command& c) const {
    SDL_RenderSetClipRect(r, c.clipped ? &c.clip : nullptr);
    switch (c.kind) {
        case Kind::Clear:
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderClear(r);
            break;
        case Kind::Fill:
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(r, &c.rect);
            break;
        case Kind::Geometry:
            if (!c.texture && c.mode == SDL_BLENDMODE_NONE && target_ && target_->format->BytesPerPixel == 4) {
                ExecuteSolid(r, list, c);
                break;
            }
            if (c.texture && CopyQuads(r, list, c, nullptr)) break;
            if (c.texture)
                SDL_SetTextureBlendMode(c.texture, c.mode);
            else
                SDL_SetRenderDrawBlendMode(r, c.mode);
            SDL_RenderGeometry(r, c.texture, &list.vertices[c.firstVertex], static_cast<int>(c.vertexCount),
                               &list.indices[c.firstIndex], static_cast<int>(c.indexCount));
            break;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void FrameCache::ExecuteIn(SDL_Renderer* r, const List& list, const Command& c, const Box& d) const {
    Command in = c;
    SDL_Rect rect{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    if (c.kind == Kind::Geometry && c.texture) {
        // Copies that are ours in every quad (inPart): the whole copies' pixels inside the rectangle.
        SDL_RenderSetClipRect(r, nullptr);
        CopyQuads(r, list, c, &rect);
        return;
    }
    if (c.kind == Kind::Clear) {
        // A clear ignores the clip: within the rectangle it is a fill of its colour.
        in.kind = Kind::Fill;
        in.rect = {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w), static_cast<float>(rect.h)};
    } else if (c.clipped && !SDL_IntersectRect(&c.clip, &rect, &rect)) {
        return;
    }
    in.clipped = true;
    in.clip = rect;
    Execute(r, list, in);
}

namespace {
// A picture's quad as SDL's software renderer copies it, a rectangle: upright, corners top left,
// top right, bottom right, bottom left, texture coordinates along the same sides within the
// picture, one colour. SDL turns such a pair of triangles into a copy of a texel rectangle.
bool UprightPictureQuad(const SDL_Vertex* v) {
    const float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    if (v[1].position.x != x1 || v[1].position.y != y0 || v[3].position.x != x0 || v[3].position.y != y1) return false;
    const float u0 = v[0].tex_coord.x, t0 = v[0].tex_coord.y, u1 = v[2].tex_coord.x, t1 = v[2].tex_coord.y;
    if (v[1].tex_coord.x != u1 || v[1].tex_coord.y != t0 || v[3].tex_coord.x != u0 || v[3].tex_coord.y != t1) return false;
    for (int i = 1; i < 4; ++i)
        if (!SameColour(v[i].color, v[0].color)) return false;
    return x0 < x1 && y0 < y1 && x0 > -kFar && y0 > -kFar && x1 < kFar && y1 < kFar && u0 >= 0 && t0 >= 0 && u0 < u1 &&
           t0 < t1 && u1 <= 1 && t1 <= 1;
}
}  // namespace

bool FrameCache::PictureQuads(const List& list, const Command& c, int& tw, int& th) const {
    if (c.kind != Kind::Geometry || !c.texture || !target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        c.vertexCount % 4 || c.indexCount != c.vertexCount / 4 * 6)
        return false;
    blit::Formula any;
    if (!blit::FormulaFor(c.mode, {255, 255, 255, 255}, false, any)) return false;
    Uint32 format = 0;
    int access = 0;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (SDL_QueryTexture(c.texture, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(c.texture, &scale) != 0 || scale != SDL_ScaleModeNearest ||
        tw >= 32768 || th >= 32768)
        return false;
    // Quads of their own four corners each, as sprites and sliced sprites give them: SDL takes
    // such a command a quad at a time, each as a copy of its own.
    const int* idx = &list.indices[c.firstIndex];
    const SDL_Vertex* vertices = &list.vertices[c.firstVertex];
    for (uint32_t q = 0; q < c.vertexCount / 4; ++q) {
        for (int k = 0; k < 6; ++k)
            if (idx[q * 6 + k] != static_cast<int>(q * 4) + kQuadCorners[k]) return false;
        if (!UprightPictureQuad(&vertices[q * 4])) return false;
    }
    return true;
}

SDL_Rect FrameCache::OwnClip(const Command& c) const {
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (c.clipped && !SDL_IntersectRect(&clip, &c.clip, &clip)) clip = {0, 0, 0, 0};
    return clip;
}

bool FrameCache::PlanQuad(const Command& c, const SDL_Vertex* v, int tw, int th, const SDL_Rect& clip, QuadCopy& out) const {
    // The texel and pixel rectangles as SDL works them out from the corners.
    const float u0 = v[0].tex_coord.x, t0 = v[0].tex_coord.y;
    const SDL_Rect s{static_cast<int>(u0 * static_cast<float>(tw)), static_cast<int>(t0 * static_cast<float>(th)),
                     static_cast<int>(v[2].tex_coord.x * static_cast<float>(tw) - static_cast<float>(static_cast<int>(u0 * static_cast<float>(tw)))),
                     static_cast<int>(v[2].tex_coord.y * static_cast<float>(th) - static_cast<float>(static_cast<int>(t0 * static_cast<float>(th))))};
    const SDL_Rect d{static_cast<int>(v[0].position.x), static_cast<int>(v[0].position.y),
                     static_cast<int>(v[2].position.x - v[0].position.x), static_cast<int>(v[2].position.y - v[0].position.y)};
    if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0 || s.x + s.w > tw || s.y + s.h > th || d.w >= 32768 || d.h >= 32768) return false;
    const bool scaled = s.w != d.w || s.h != d.h;
    const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= target_->w && d.y + d.h <= target_->h;
    // Ours: a 1:1 copy, clipped as SDL clips one; a stretch inside the target and its clip; a
    // stretch past the target's edge, which SDL makes in a picture of its own first and then
    // copies 1:1 (so with the 1:1 arithmetic), for the pixels seen. Not a stretch inside the
    // target that its clip cuts: SDL steps through that one from where the clip cuts it.
    if (!SDL_IntersectRect(&d, &clip, &out.part)) out.part = {0, 0, 0, 0};
    if (scaled && inside && out.part.w > 0 &&
        (out.part.x != d.x || out.part.y != d.y || out.part.w != d.w || out.part.h != d.h))
        return false;
    out.source = s;
    out.dest = d;
    return blit::FormulaFor(c.mode, v[0].color, scaled && inside, out.formula);
}

bool FrameCache::DrawnInPart(const List& list, const Command& c) const {
    int tw = 0, th = 0;
    if (!PictureQuads(list, c, tw, th)) return false;
    const SDL_Rect clip = OwnClip(c);
    QuadCopy plan;
    for (uint32_t q = 0; q < c.vertexCount / 4; ++q)
        if (!PlanQuad(c, &list.vertices[c.firstVertex + q * 4], tw, th, clip, plan)) return false;
    return true;
}

bool FrameCache::CopyQuads(SDL_Renderer* r, const List& list, const Command& c, const SDL_Rect* within) const {
    int tw = 0, th = 0;
    if (!PictureQuads(list, c, tw, th)) return false;
    const SDL_Rect clip = OwnClip(c);
    SDL_RenderFlush(r);  // what SDL holds goes under these copies
    SDL_SetTextureBlendMode(c.texture, c.mode);
    void* pixels = nullptr;
    int pitch = 0;
    bool locked = false;
    for (uint32_t q = 0; q < c.vertexCount / 4; ++q) {
        const SDL_Vertex* v = &list.vertices[c.firstVertex + q * 4];
        QuadCopy plan;
        const bool ours = PlanQuad(c, v, tw, th, clip, plan);
        // Drawn in part: the same pixels as the whole copy gives there.
        if (ours && within && !SDL_IntersectRect(&plan.part, within, &plan.part)) continue;
        if (ours && (plan.part.w <= 0 || plan.part.h <= 0)) continue;  // none of it seen
        if (ours && !locked) locked = SDL_LockTexture(c.texture, nullptr, &pixels, &pitch) == 0;
        if (!ours || !locked) {
            if (locked) SDL_UnlockTexture(c.texture);
            locked = false;
            // Drawn in part, SDL keeps to the part too (only if the picture could not be read).
            SDL_Rect keep = clip;
            if (within && SDL_IntersectRect(&clip, within, &keep) == SDL_FALSE) continue;
            if (within) SDL_RenderSetClipRect(r, &keep);
            SDL_RenderGeometry(r, c.texture, v, 4, kQuadCorners, 6);
            SDL_RenderFlush(r);
            continue;
        }
        const SDL_Rect &s = plan.source, &d = plan.dest, &part = plan.part;
        blit::Copy copy;
        copy.source = static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(s.y) * pitch + static_cast<ptrdiff_t>(s.x) * 4;
        copy.sourcePitch = pitch;
        copy.sourceW = s.w;
        copy.sourceH = s.h;
        copy.destW = d.w;
        copy.destH = d.h;
        copy.part = {part.x - d.x, part.y - d.y, part.w, part.h};
        copy.dest = static_cast<uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(part.y) * target_->pitch +
                    static_cast<ptrdiff_t>(part.x) * 4;
        copy.destPitch = target_->pitch;
        copy.formula = plan.formula;
        copy.tint = v[0].color;
        blit::Run(copy);
    }
    if (locked) SDL_UnlockTexture(c.texture);
    return true;
}

void FrameCache::ExecuteSolid(SDL_Renderer* r, const List& list, const Command& c) const {
    SDL_RenderFlush(r);  // what SDL holds goes under these triangles
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (c.clipped && !SDL_IntersectRect(&clip, &c.clip, &clip)) return;
    const SDL_Vertex* v = &list.vertices[c.firstVertex];
    const int* idx = &list.indices[c.firstIndex];
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_Color last{};
    uint32_t colour = 0;
    bool mapped = false;
    for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
        if (static_cast<uint32_t>(idx[i]) >= c.vertexCount || static_cast<uint32_t>(idx[i + 1]) >= c.vertexCount ||
            static_cast<uint32_t>(idx[i + 2]) >= c.vertexCount)
            continue;  // a triangle with a bad index draws nothing
        const SDL_Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &d = v[idx[i + 2]];
        // Shaded triangles (colours that differ by corner) are SDL's to draw.
        if (SameColour(a.color, b.color) && SameColour(a.color, d.color)) {
            if (!mapped || !SameColour(a.color, last)) {
                colour = SDL_MapRGBA(target_->format, a.color.r, a.color.g, a.color.b, a.color.a);
                last = a.color;
                mapped = true;
            }
            if (FillTriangle(target_, clip, a, b, d, colour)) continue;
        }
        const SDL_Vertex one[3] = {a, b, d};
        SDL_RenderGeometry(r, nullptr, one, 3, nullptr, 0);
        SDL_RenderFlush(r);
    }
}

void FrameCache::Snapshot(SDL_Renderer* renderer, SDL_Surface* target) {
    SDL_RenderFlush(renderer);
    picture_.resize(static_cast<size_t>(target->w) * target->h);
    for (int y = 0; y < target->h; ++y)
        std::memcpy(&picture_[static_cast<size_t>(y) * target->w], static_cast<uint8_t*>(target->pixels) + y * target->pitch,
                    static_cast<size_t>(target->w) * 4);
}

void FrameCache::Restore(SDL_Surface* target, const Box& r) const {
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(static_cast<uint8_t*>(target->pixels) + y * target->pitch + r.x0 * 4,
                    &picture_[static_cast<size_t>(y) * target->w + r.x0], static_cast<size_t>(r.x1 - r.x0) * 4);
}

void FrameCache::RunAll(SDL_Renderer* renderer, SDL_Surface* target, size_t snapshotAt) {
    const size_t n = current_.commands.size();
    // What the last command over every pixel hides is not drawn, unless the picture is taken
    // before that command.
    size_t first = 0;
    for (size_t i = n; i-- > 0;) {
        const Command& c = current_.commands[i];
        if (Covers(current_, c, target->w, target->h)) {
            if (snapshotAt == 0 || snapshotAt > i) first = i;
            break;
        }
    }
    const Box screen{0, 0, target->w, target->h};
    for (size_t i = 0; i < n; ++i) {
        const Command& c = current_.commands[i];
        if (i >= first && c.box.Intersects(screen)) Execute(renderer, current_, c);
        if (i + 1 == snapshotAt) {
            Snapshot(renderer, target);
            cachedCount_ = snapshotAt;
            cached_ = current_;
        }
    }
    lastRedrawn_ = static_cast<int64_t>(target->w) * target->h;
}

void FrameCache::Run(SDL_Renderer* renderer, SDL_Surface* target) {
    recording_ = false;
    if (!renderer || !target) return;
    target_ = target;
    const size_t n = current_.commands.size();
    for (Command& c : current_.commands)
        if (c.kind == Kind::Geometry && c.texture) c.inPart = DrawnInPart(current_, c);
    const bool sameSize = target->w == width_ && target->h == height_ && target->format->BytesPerPixel == 4;
    width_ = target->w;
    height_ = target->h;
    const size_t held = sameSize && cachedCount_ > 0 ? CommonPrefix(current_, cached_, cachedCount_) : 0;
    const bool cacheHolds = held > 0 && held == cachedCount_;
    // More first commands than the picture holds have stayed the same for a second (a backdrop
    // settles in after the clears that made the picture): the picture is made again with them,
    // so later frames copy them back instead of drawing them. A second, so that something that
    // changes now and then under them (a pulse) does not cost a full redraw each time.
    if (cacheHolds && previousValid_ && CommonPrefix(current_, previous_, SIZE_MAX) > cachedCount_)
        ++longerPrefixFrames_;
    else
        longerPrefixFrames_ = 0;
    const bool grows = longerPrefixFrames_ >= kFramesBeforeGrowing;
    if (grows) longerPrefixFrames_ = 0;
    if (cacheHolds && !previousValid_) {
        RunAll(renderer, target, 0);  // the picture still serves the frames to come
    } else if (!cacheHolds || grows) {
        // Drawn in full; the picture is made of the commands that stayed the same since the last
        // frame and the last picture.
        size_t keep = previousValid_ && sameSize ? CommonPrefix(current_, previous_, SIZE_MAX) : 0;
        if (cachedCount_ > 0 && !grows) keep = std::min(keep, held);
        cachedCount_ = 0;
        RunAll(renderer, target, keep);
    } else {
        // The changed run: after the common first and last commands of the two frames.
        const size_t m = previous_.commands.size();
        const size_t head = CommonPrefix(current_, previous_, SIZE_MAX);
        size_t tail = 0;
        while (tail < n - head && tail < m - head && Same(current_, n - 1 - tail, previous_, m - 1 - tail)) ++tail;
        // Changed places apart on the screen (the stroke, a gauge) stay apart rectangles.
        dirty_.clear();
        redraw_.assign(n, 0);
        if (n == m) {
            // The same list but for some commands: only those changed, and of untextured
            // geometry only the triangles that changed.
            for (size_t i = head; i < n - tail; ++i) {
                if (Same(current_, i, previous_, i)) continue;
                const Command &now = current_.commands[i], &before = previous_.commands[i];
                const bool exact = ClipExact(now) && ClipExact(before) && !now.texture && !before.texture;
                if (exact && now.kind == Kind::Geometry && before.kind == Kind::Geometry && now.mode == before.mode &&
                    now.clipped == before.clipped && (!now.clipped || std::memcmp(&now.clip, &before.clip, sizeof now.clip) == 0)) {
                    AddChangedTriangles(previous_, before, current_, now);
                } else {
                    AddDirty(before.box);
                    AddDirty(now.box);
                }
                if (!ClipExact(now)) redraw_[i] = 1;
            }
        } else {
            for (size_t i = head; i < m - tail; ++i) AddDirty(previous_.commands[i].box);
            for (size_t i = head; i < n - tail; ++i) {
                AddDirty(current_.commands[i].box);
                if (!ClipExact(current_.commands[i])) redraw_[i] = 1;
            }
        }
        // Every textured command that SDL draws and crosses a rectangle is drawn again whole, so
        // the rectangle takes it in: SDL samples a scaled copy from where the clip cuts it. The
        // others are drawn inside the rectangles, which gives their pixels there exactly.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = cachedCount_; i < n; ++i) {
                if (redraw_[i] || ClipExact(current_.commands[i])) continue;
                const Box& b = current_.commands[i].box;
                if (std::none_of(dirty_.begin(), dirty_.end(), [&b](const Box& d) { return d.Intersects(b); })) continue;
                redraw_[i] = 1;
                AddDirty(b);
                grew = true;
            }
        }
        const Box screen{0, 0, width_, height_};
        lastRedrawn_ = 0;
        rects_.clear();
        for (Box d : dirty_) {
            d = {std::max(d.x0, 0), std::max(d.y0, 0), std::min(d.x1, screen.x1), std::min(d.y1, screen.y1)};
            if (d.empty()) continue;
            if (rects_.empty()) SDL_RenderFlush(renderer);
            rects_.push_back(d);
            Restore(target, d);
            lastRedrawn_ += static_cast<int64_t>(d.x1 - d.x0) * (d.y1 - d.y0);
        }
        if (!rects_.empty())
            for (size_t i = cachedCount_; i < n; ++i) {
                const Command& c = current_.commands[i];
                if (!c.box.Intersects(screen)) continue;
                if (ClipExact(c)) {
                    for (const Box& d : rects_)
                        if (c.box.Intersects(d)) ExecuteIn(renderer, current_, c, d);
                } else if (redraw_[i]) {
                    Execute(renderer, current_, c);
                }
            }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    std::swap(previous_, current_);
    previousValid_ = true;
}

}  // namespace engine

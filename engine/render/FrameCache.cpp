#include "engine/render/FrameCache.h"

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
int Lo(float v) { return static_cast<int>(std::floor(v)) - 1; }
int Hi(float v) { return static_cast<int>(std::ceil(v)) + 1; }

// An opaque triangle of one colour written straight into the frame, row by row: SDL's software
// renderer tests every pixel of a triangle's bounding box, which for long faces seen at a slant
// (the fight's platform) is most of the screen, twice a quad. A pixel is covered when its centre
// lies inside, left and top edges included, so two triangles sharing an edge neither overlap
// nor leave a gap. False (nothing drawn) for corners that are not finite numbers.
bool FillTriangle(SDL_Surface* s, SDL_Rect clip, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const SDL_FPoint* p[3] = {&a.position, &b.position, &c.position};
    for (const SDL_FPoint* q : p)
        if (!std::isfinite(q->x) || !std::isfinite(q->y)) return false;
    const uint32_t colour = SDL_MapRGBA(s->format, a.color.r, a.color.g, a.color.b, a.color.a);
    const float minY = std::min({p[0]->y, p[1]->y, p[2]->y}), maxY = std::max({p[0]->y, p[1]->y, p[2]->y});
    const int y0 = std::max(clip.y, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(maxY - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xl = INFINITY, xr = -INFINITY;
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint& u = *p[i];
            const SDL_FPoint& v = *p[(i + 1) % 3];
            if ((u.y <= yc) == (v.y <= yc)) continue;  // the row does not cross this edge
            const float x = u.x + (yc - u.y) * (v.x - u.x) / (v.y - u.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        const int x0 = std::max(clip.x, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 >= x1) continue;
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        std::fill(row + x0, row + x1, colour);
    }
    return true;
}

bool SameColour(const SDL_Color& x, const SDL_Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
}  // namespace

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

void FrameCache::ExecuteSolid(SDL_Renderer* r, const List& list, const Command& c) const {
    SDL_RenderFlush(r);  // what SDL holds goes under these triangles
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (c.clipped && !SDL_IntersectRect(&clip, &c.clip, &clip)) return;
    const SDL_Vertex* v = &list.vertices[c.firstVertex];
    const int* idx = &list.indices[c.firstIndex];
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
        if (static_cast<uint32_t>(idx[i]) >= c.vertexCount || static_cast<uint32_t>(idx[i + 1]) >= c.vertexCount ||
            static_cast<uint32_t>(idx[i + 2]) >= c.vertexCount)
            continue;  // a triangle with a bad index draws nothing
        const SDL_Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &d = v[idx[i + 2]];
        // Shaded triangles (colours that differ by corner) are SDL's to draw.
        if (SameColour(a.color, b.color) && SameColour(a.color, d.color) && FillTriangle(target_, clip, a, b, d)) continue;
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
    for (size_t i = 0; i < n; ++i) {
        Execute(renderer, current_, current_.commands[i]);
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
            // The same list but for some commands: only those changed.
            for (size_t i = head; i < n - tail; ++i) {
                if (Same(current_, i, previous_, i)) continue;
                AddDirty(previous_.commands[i].box);
                AddDirty(current_.commands[i].box);
                redraw_[i] = 1;
            }
        } else {
            for (size_t i = head; i < m - tail; ++i) AddDirty(previous_.commands[i].box);
            for (size_t i = head; i < n - tail; ++i) {
                AddDirty(current_.commands[i].box);
                redraw_[i] = 1;
            }
        }
        // Every command that crosses a rectangle is drawn again whole, so the rectangle takes it in.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = cachedCount_; i < n; ++i) {
                if (redraw_[i]) continue;
                const Box& b = current_.commands[i].box;
                if (std::none_of(dirty_.begin(), dirty_.end(), [&b](const Box& d) { return d.Intersects(b); })) continue;
                redraw_[i] = 1;
                AddDirty(b);
                grew = true;
            }
        }
        const Box screen{0, 0, width_, height_};
        lastRedrawn_ = 0;
        bool any = false;
        for (Box d : dirty_) {
            d = {std::max(d.x0, 0), std::max(d.y0, 0), std::min(d.x1, screen.x1), std::min(d.y1, screen.y1)};
            if (d.empty()) continue;
            if (!any) SDL_RenderFlush(renderer);
            any = true;
            Restore(target, d);
            lastRedrawn_ += static_cast<int64_t>(d.x1 - d.x0) * (d.y1 - d.y0);
        }
        if (any)
            for (size_t i = cachedCount_; i < n; ++i)
                if (redraw_[i] && current_.commands[i].box.Intersects(screen)) Execute(renderer, current_, current_.commands[i]);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    std::swap(previous_, current_);
    previousValid_ = true;
}

}  // namespace engine

#pragma once
// Redraws only what changed in a software frame. A frame is recorded as a list of drawing
// commands (clears, fills, geometry) and run at its end, compared with the frame before:
// - the longest run of first commands that stayed the same over two frames (backdrops, panels)
//   is drawn once and its picture kept;
// - later frames restore the changed rectangles from that picture and draw again only the
//   commands that touch them: inside the rectangles, the commands whose pixels do not depend on
//   how much of them is drawn (untextured ones, and picture copies our own blitter makes); whole
//   the others (textured triangles, and copies SDL stretches under a clip), each rectangle grown
//   until none of those crosses its edge (rectangles that meet become one).
// Pixels outside the rectangles are the previous frame's, which the same commands drew, so every
// frame is byte for byte the frame a full redraw would give.
//
// Contract: the target surface is touched by nothing but Run between two frames (Invalidate
// otherwise); a texture is named by its owner and a version that changes with its pixels.
#include <SDL.h>

#include "engine/render/Blitter.h"

#include <cstdint>
#include <vector>

namespace engine {

class FrameCache {
public:
    FrameCache() = default;
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // Starts recording a frame; commands go to the list until Run.
    void Begin();
    bool recording() const { return recording_; }
    void SetClip(const SDL_Rect* clip);
    void Clear(SDL_Color c);
    void Fill(const SDL_FRect& r, SDL_Color c);
    // `owner` and `version` name the texture's pixels (null owner: untextured).
    void Geometry(SDL_Texture* texture, const void* owner, uint64_t version, SDL_BlendMode mode,
                  const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Draws the recorded frame into `target` through `renderer` (a software renderer on it).
    void Run(SDL_Renderer* renderer, SDL_Surface* target);
    // The target's pixels are no longer the last frame's: the next frame is drawn in full.
    void Invalidate() { previousValid_ = false; }

    // Pixels drawn again by the last Run (its whole target on a full redraw).
    int64_t lastRedrawnPixels() const { return lastRedrawn_; }

private:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool Intersects(const Box& o) const {
            return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
        void Add(const Box& o);
    };
    enum class Kind : uint8_t { Clear, Fill, Geometry };
    struct Command {
        Kind kind;
        bool clipped;
        SDL_BlendMode mode;
        SDL_Rect clip;
        SDL_Color color;
        SDL_FRect rect;
        SDL_Texture* texture;
        const void* owner;
        uint64_t version;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        Box box;  // every pixel the command can write
        bool inPart = false;  // a picture command drawn in part exactly (DrawnInPart)
    };
    struct List {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void clear() {
            commands.clear();
            vertices.clear();
            indices.clear();
        }
    };
    void AddDirty(Box b);
    static bool Same(const List& a, size_t i, const List& b, size_t j);
    static size_t CommonPrefix(const List& a, const List& b, size_t limit);
    Command& Push(Kind kind);
    void Execute(SDL_Renderer* renderer, const List& list, const Command& c) const;
    // Draws the command's pixels inside d only (commands that are ClipExact).
    void ExecuteIn(SDL_Renderer* renderer, const List& list, const Command& c, const Box& d) const;
    // Untextured geometry, fills, clears and picture copies that are ours (inPart): every pixel
    // they write is the same whatever part of them is drawn, so they can be drawn again in part.
    static bool ClipExact(const Command& c);
    // The command overwrites every pixel of a width x height target: a clear, or a fill or an
    // opaque upright quad on whole pixels around it.
    static bool Covers(const List& list, const Command& c, int width, int height);
    // Marks where two versions of one untextured geometry command can differ in pixels: around
    // the triangles between the first and the last ones they share.
    void AddChangedTriangles(const List& a, const Command& x, const List& b, const Command& y);
    // Picture quads that SDL copies as rectangles, drawn by our own blitter with SDL's pixels
    // (Blitter.h), inside `within` only when given; false: not such a command, nothing drawn
    // (SDL draws it). A quad that is not ours is given to SDL, unless within is given.
    struct QuadCopy {
        SDL_Rect source, dest, part;  // texels; pixels; pixels seen (dest under the clip)
        blit::Formula formula;
    };
    bool CopyQuads(SDL_Renderer* renderer, const List& list, const Command& c, const SDL_Rect* within) const;
    // Textured quads only, each SDL's rectangle copy, of a picture our blitter reads (its size).
    bool PictureQuads(const List& list, const Command& c, int& tw, int& th) const;
    // The quad's copy as SDL works it out; false where SDL's pixels are not ours to give.
    bool PlanQuad(const Command& c, const SDL_Vertex* v, int tw, int th, const SDL_Rect& clip, QuadCopy& out) const;
    // Every quad of the command is ours: drawn in any part, it gives the whole copy's pixels there.
    bool DrawnInPart(const List& list, const Command& c) const;
    SDL_Rect OwnClip(const Command& c) const;  // the command's clip on the target
    // Opaque untextured geometry: one-colour triangles straight into the target's pixels.
    void ExecuteSolid(SDL_Renderer* renderer, const List& list, const Command& c) const;
    void Snapshot(SDL_Renderer* renderer, SDL_Surface* target);
    void Restore(SDL_Surface* target, const Box& r) const;
    // Draws every command; a picture is taken after the first snapshotAt of them (0: none).
    void RunAll(SDL_Renderer* renderer, SDL_Surface* target, size_t snapshotAt);

    static constexpr int kFramesBeforeGrowing = 60;
    int longerPrefixFrames_ = 0;  // frames in a row whose still first commands outnumber the picture's
    bool recording_ = false;
    SDL_Surface* target_ = nullptr;  // the surface of the Run under way
    bool clipped_ = false;
    SDL_Rect clip_{};
    int width_ = 0, height_ = 0;
    List current_, previous_, cached_;
    bool previousValid_ = false;
    // Picture of the target after cached_'s first cachedCount_ commands.
    std::vector<uint32_t> picture_;
    size_t cachedCount_ = 0;
    std::vector<uint8_t> redraw_;
    std::vector<Box> dirty_;  // apart from each other
    std::vector<Box> rects_;  // dirty_ on the target
    int64_t lastRedrawn_ = 0;
};

}  // namespace engine

/*
 * Turns a collection and sprite id into textured rectangles, their bounds and a draw call. The
 * SetSprite overloads only store the choice, and CurrentSprite looks it up again at each use.
 * Subclasses lay out the picture in BuildPieces, which both GetBounds and Render call afresh, so
 * box and drawing follow the same layout.
 */
#include "engine/render/BaseSprite.h"

#include <set>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// A missing picture is reported once per collection and name, not every frame.
void LogMissingOnce(const std::string& collection, const std::string& what) {
    static std::set<std::string> reported;
    // The line break keeps the two parts apart: "ab" with "c" and "a" with "bc" stay different
    // keys.
    std::string key = collection + "\n" + what;
    if (reported.insert(key).second)
        Log::Warning("Sprite " + what + " is not in the sprite collection '" + collection + "'; nothing is drawn.");
}
}  // namespace

void BaseSprite::SetSprite(int id) {
    // Stored even when the lookup fails, so the former sprite is not left showing.
    spriteId_ = id;
    if (!collection_ || !collection_->Get(id))
        LogMissingOnce(collection_ ? collection_->name() : std::string("(none)"), "id " + std::to_string(id));
}

void BaseSprite::SetSprite(const std::string& name) {
    int id = collection_ ? collection_->FindSpriteId(name) : -1;
    spriteId_ = id;
    if (id < 0) LogMissingOnce(collection_ ? collection_->name() : std::string("(none)"), "'" + name + "'");
}

void BaseSprite::SetSprite(std::shared_ptr<SpriteCollection> collection, int id) {
    // The collection changes first, because the lookup that follows searches the current one.
    collection_ = std::move(collection);
    SetSprite(id);
}

void BaseSprite::SetSprite(std::shared_ptr<SpriteCollection> collection, const std::string& name) {
    collection_ = std::move(collection);
    SetSprite(name);
}

const SpriteDefinition* BaseSprite::CurrentSprite() const {
    const SpriteDefinition* d = collection_ ? collection_->Get(spriteId_) : nullptr;
    // A definition without a texture counts as no sprite, so callers may use the texture
    // unchecked.
    return d && d->texture ? d : nullptr;
}

std::string BaseSprite::CurrentSpriteName() const {
    const SpriteDefinition* d = collection_ ? collection_->Get(spriteId_) : nullptr;
    return d ? d->name : std::string();
}

float BaseSprite::unitsPerTexel() const { return collection_ ? collection_->unitsPerTexel : 1.0f; }

Vector2 BaseSprite::NaturalSize() const {
    const SpriteDefinition* d = CurrentSprite();
    if (!d) return {};
    return {d->region.width * unitsPerTexel(), d->region.height * unitsPerTexel()};
}

void BaseSprite::SpriteUv(float& u0, float& v0, float& u1, float& v1) const {
    u0 = v0 = 0;
    u1 = v1 = 1;
    const SpriteDefinition* d = CurrentSprite();
    if (!d) return;
    float tw = static_cast<float>(d->texture->width()), th = static_cast<float>(d->texture->height());
    // A region at x = 64, 32 wide, in a texture 256 wide gives u0 = 0.25 and u1 = 0.375.
    u0 = d->region.x / tw;
    v0 = d->region.y / th;
    u1 = (d->region.x + d->region.width) / tw;
    v1 = (d->region.y + d->region.height) / th;
}

Bounds BaseSprite::GetBounds() const {
    std::vector<Piece> pieces;
    BuildPieces(pieces);
    if (pieces.empty()) return Bounds(Vector3::zero(), Vector3::zero());
    // Starts at a piece's corner, not at the origin, which may lie outside the sprite.
    Bounds b(Vector3(pieces[0].local.x, pieces[0].local.y, 0), Vector3::zero());
    for (const Piece& p : pieces) {
        b.Encapsulate(Vector3(p.local.x, p.local.y, 0));
        b.Encapsulate(Vector3(p.local.xMax(), p.local.yMax(), 0));
    }
    return b;
}

Bounds BaseSprite::bounds() const {
    Bounds local = GetBounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 mn = local.min(), mx = local.max();
    Bounds out(m.MultiplyPoint3x4(mn), Vector3::zero());
    // The sprite is flat, so four corners do: bit 1 of i picks x and bit 2 picks y. All are
    // needed, since a rotation can make any of them the outermost.
    for (int i = 1; i < 4; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, 0}));
    return out;
}

void BaseSprite::Render(RenderContext& ctx) {
    const SpriteDefinition* d = CurrentSprite();
    if (!d) return;
    std::vector<Piece> pieces;
    BuildPieces(pieces);
    if (pieces.empty()) return;
    Color c = color_;
    BlendMode blend = BlendMode::Alpha;
    if (const Material* m = activeMaterial()) {
        c = c * m->color;
        blend = m->blendMode;
    }
    if (c.a <= 0.0f) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    auto& v = ctx.worldVertices;
    auto& idx = ctx.indices;
    // The lists belong to the context and may hold earlier geometry; base below counts from an
    // empty list.
    v.clear();
    idx.clear();
    for (const Piece& p : pieces) {
        if (p.local.width == 0 || p.local.height == 0) continue;
        // Top left, top right, bottom right, bottom left: SDL's software renderer turns a quad
        // given in this order into a plain rectangle copy, many times faster than two triangles.
        int base = static_cast<int>(v.size());
        // The upper edge takes v0 because local y points up while v runs down from the texture's
        // top.
        v.push_back({m.MultiplyPoint3x4({p.local.x, p.local.yMax(), 0}), c, {p.u0, p.v0}});
        v.push_back({m.MultiplyPoint3x4({p.local.xMax(), p.local.yMax(), 0}), c, {p.u1, p.v0}});
        v.push_back({m.MultiplyPoint3x4({p.local.xMax(), p.local.y, 0}), c, {p.u1, p.v1}});
        v.push_back({m.MultiplyPoint3x4({p.local.x, p.local.y, 0}), c, {p.u0, p.v1}});
        // Two triangles share the diagonal from top left to bottom right; a second piece has base
        // 4 and adds 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    // One call covers all pieces, as they share the sprite's texture.
    ctx.DrawWorld(v, idx, d->texture.get(), blend, true);
}

}  // namespace engine

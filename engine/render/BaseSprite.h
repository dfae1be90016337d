#pragma once
// Common part of the sprite toolkit's sprites: a picture from a sprite collection, drawn in the
// object's x-y plane with the sprite's own scale (separate from the object's) and a pivot.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteCollection;
struct SpriteDefinition;

class BaseSprite : public Renderer {
public:
    BaseSprite() = default;
    BaseSprite(const BaseSprite&) = default;

    const std::shared_ptr<SpriteCollection>& collection() const { return collection_; }
    int spriteId() const { return spriteId_; }
    // Sprite id of the current collection; an id out of range draws nothing (logged once).
    void SetSprite(int id);
    // The sprite of that name in the current collection; a name the collection lacks draws
    // nothing and is logged once.
    void SetSprite(const std::string& name);
    void SetSprite(std::shared_ptr<SpriteCollection> collection, int id);
    void SetSprite(std::shared_ptr<SpriteCollection> collection, const std::string& name);
    // Null while nothing valid is shown.
    const SpriteDefinition* CurrentSprite() const;
    // The name of the sprite shown, or "".
    std::string CurrentSpriteName() const;

    Vector3 scale() const { return scale_; }
    void set_scale(Vector3 s) { scale_ = s; }
    // Point of the sprite at the object's origin, as fractions of its size (0.5, 0.5: centre).
    Vector2 pivot{0.5f, 0.5f};

    // Box in the object's local space, sprite scale included.
    Bounds GetBounds() const;
    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;

protected:
    // One textured rectangle of the sprite: local rectangle (sprite scale applied) and the
    // texture rectangle it shows, in fractions of the texture (v = 0 at the top).
    struct Piece {
        Rect local;
        float u0, v0, u1, v1;
    };
    virtual void BuildPieces(std::vector<Piece>& out) const = 0;
    // Size of the current picture in local units before the sprite scale.
    Vector2 NaturalSize() const;
    // Fractions of the texture covered by the current picture.
    void SpriteUv(float& u0, float& v0, float& u1, float& v1) const;
    float unitsPerTexel() const;

private:
    std::shared_ptr<SpriteCollection> collection_;
    int spriteId_ = -1;
    Vector3 scale_{1, 1, 1};
};

}  // namespace engine

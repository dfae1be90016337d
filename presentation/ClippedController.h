/*
 * Puts colour, scale and region behind plain get and set pairs for a clipped sprite. The
 * single-channel getters hold no values of their own: each fetches the whole colour, scale or
 * rectangle through Color(), Scale() or ReadRegion() and picks one member.
 */
#pragma once
// The wrapper over the sprite toolkit's clipped sprite on the same object; see SpriteController.
#include "engine/Math.h"
#include "presentation/SpriteController.h"

namespace engine {
// Declared only by name, since the header needs no more than a pointer and a Ref to it.
class ClippedSprite;
}

class ClippedController : public SpriteController {
    ENGINE_COMPONENT(ClippedController)
public:
    void Start() override;
    void OnEnable() override;

    engine::ClippedSprite* Clipped();

    std::string TextureName();
    void set_TextureName(const std::string& name);
    engine::Color Color();
    void set_Color(engine::Color c);
    float ColorR() { return Color().r; }
    float ColorG() { return Color().g; }
    float ColorB() { return Color().b; }
    float ColorA() { return Color().a; }
    void set_ColorR(float v);
    void set_ColorG(float v);
    void set_ColorB(float v);
    void set_ColorA(float v);
    engine::Vector2 Scale();
    void set_Scale(engine::Vector2 s);
    float ScaleX() { return Scale().x; }
    float ScaleY() { return Scale().y; }
    void set_ScaleX(float v);
    void set_ScaleY(float v);
    // Converted at the call from the float colour, and SetColor32 goes back through set_Color, so
    // both forms work on one colour.
    Color32 GetColor32() { return ToColor32(Color()); }
    void SetColor32(Color32 c) { set_Color(FromColor32(c)); }

    // Each of these four makes its own ReadRegion call.
    float RegionX() { return ReadRegion().x; }
    float RegionY() { return ReadRegion().y; }
    float RegionW() { return ReadRegion().width; }
    float RegionH() { return ReadRegion().height; }
    void set_RegionX(float v);
    void set_RegionY(float v);
    void set_RegionW(float v);
    void set_RegionH(float v);

private:
    engine::Rect ReadRegion();
    void WriteRegion();
    engine::Ref<engine::ClippedSprite> mThisSliced;
    engine::Rect region;
};

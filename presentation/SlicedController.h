/*
 * Hides the name, colour and scale members of the base with versions that act on the sliced
 * sprite, and adds its dimensions and borders. The remembered names and the language flag stay in
 * the base and are shared with its template switch.
 */
#pragma once
// The wrapper over the sprite toolkit's sliced sprite on the same object; see SpriteController.
#include "presentation/SpriteController.h"

namespace engine {
class SlicedSprite;
}

// Inherited members with other names, such as SetScale, GetSize and SpriteColor, still reach the
// plain sprite; use set_Scale and Color for the sliced one.
class SlicedController : public SpriteController {
    ENGINE_COMPONENT(SlicedController)
public:
    void Start() override;
    void OnEnable() override;

    engine::SlicedSprite* Sliced();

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

    engine::Vector2 Dimensions();
    void set_Dimensions(engine::Vector2 d);
    float DimensionsX() { return Dimensions().x; }
    float DimensionsY() { return Dimensions().y; }
    void set_DimensionsX(float v);
    void set_DimensionsY(float v);
    // Goes through 8-bit channels, so values outside 0 to 1 come back clamped.
    Color32 GetColor32() { return ToColor32(Color()); }
    void SetColor32(Color32 c) { set_Color(FromColor32(c)); }
    float BorderLeft();
    float BorderRight();
    float BorderTop();
    float BorderBottom();
    void set_BorderLeft(float v);
    void set_BorderRight(float v);
    void set_BorderTop(float v);
    void set_BorderBottom(float v);

private:
    engine::Ref<engine::SlicedSprite> mThisSliced;
};

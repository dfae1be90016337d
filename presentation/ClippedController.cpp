/*
 * Wraps the clipped sprite on its object and gives access to its name, colour, scale and clip
 * rectangle. Setters for a single component read the whole value, change one part and write it
 * back. Start keeps the first name as the base for the English variant, and OnEnable passes the
 * language switch on to SwitchLanguage.
 */
#include "presentation/ClippedController.h"

#include "engine/GameObject.h"
#include "engine/render/ClippedSprite.h"

using engine::Vector2;
using engine::Vector3;

engine::ClippedSprite* ClippedController::Clipped() {
    // The search repeats on each call until a sprite is found.
    if (!mThisSliced) mThisSliced = GetComponent<engine::ClippedSprite>();
    return mThisSliced.get();
}

std::string ClippedController::TextureName() {
    // Once read or set, the kept name is returned even if the sprite has been changed by other
    // means.
    if (mTextureName) return *mTextureName;
    mTextureName = ShownName(Clipped());
    return *mTextureName;
}

void ClippedController::set_TextureName(const std::string& name) {
    mTextureName = name;
    ShowByName(Clipped(), name);
}

engine::Color ClippedController::Color() { return GetColor(Clipped()); }
void ClippedController::set_Color(engine::Color c) { SetColor(Clipped(), c); }
void ClippedController::set_ColorR(float v) {
    engine::Color c = Color();
    c.r = v;
    set_Color(c);
}
void ClippedController::set_ColorG(float v) {
    engine::Color c = Color();
    c.g = v;
    set_Color(c);
}
void ClippedController::set_ColorB(float v) {
    engine::Color c = Color();
    c.b = v;
    set_Color(c);
}
void ClippedController::set_ColorA(float v) {
    engine::Color c = Color();
    c.a = v;
    set_Color(c);
}

Vector2 ClippedController::Scale() {
    auto* s = Clipped();
    return s ? Vector2(s->scale().x, s->scale().y) : Vector2(1, 1);
}
void ClippedController::set_Scale(Vector2 v) {
    // Writes z as 0, whereas set_ScaleX and set_ScaleY keep the z they read.
    if (auto* s = Clipped()) s->set_scale({v.x, v.y, 0});
}
void ClippedController::set_ScaleX(float v) {
    if (auto* s = Clipped()) {
        Vector3 sc = s->scale();
        sc.x = v;
        s->set_scale(sc);
    }
}
void ClippedController::set_ScaleY(float v) {
    if (auto* s = Clipped()) {
        Vector3 sc = s->scale();
        sc.y = v;
        s->set_scale(sc);
    }
}

engine::Rect ClippedController::ReadRegion() {
    auto* s = Clipped();
    // Refreshed before every change, so a stale copy cannot undo a rectangle set elsewhere. From
    // (0, 0, 1, 1), set_RegionW(0.5) writes (0, 0, 0.5, 1).
    region = s ? s->ClipRect() : engine::Rect{0, 0, 1, 1};
    return region;
}

void ClippedController::WriteRegion() {
    if (auto* s = Clipped()) s->SetClipRect(region);
}

void ClippedController::set_RegionX(float v) {
    ReadRegion();
    region.x = v;
    WriteRegion();
}
void ClippedController::set_RegionY(float v) {
    ReadRegion();
    region.y = v;
    WriteRegion();
}
void ClippedController::set_RegionW(float v) {
    ReadRegion();
    region.width = v;
    WriteRegion();
}
void ClippedController::set_RegionH(float v) {
    ReadRegion();
    region.height = v;
    WriteRegion();
}

void ClippedController::Start() {
    // Must come before the switch below, which replaces the name that TextureName returns.
    mDefTextureName = TextureName();
    if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) set_TextureName(*mDefTextureName + Define::TEXTURE_ENGLISH_NAME);
}

void ClippedController::OnEnable() { SwitchLanguage(*this); }

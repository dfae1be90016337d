/*
 * Serves name, colour, scale, size and border requests for one sliced sprite, which Sliced() finds
 * on first use and keeps. Without that sprite the setters leave the screen alone and the getters
 * answer white, scale 1, zero or an empty name. Names also pass through the inherited
 * mTextureName, so a name that was set can be read back without asking the sprite. Start records
 * the default name, and OnEnable later switches languages from it.
 */
#include "presentation/SlicedController.h"

#include "engine/GameObject.h"
#include "engine/render/SlicedSprite.h"

using engine::Vector2;
using engine::Vector3;

// A lookup that finds nothing is repeated on the next call, so a sprite added later is still
// picked up.
engine::SlicedSprite* SlicedController::Sliced() {
    if (!mThisSliced) mThisSliced = GetComponent<engine::SlicedSprite>();
    return mThisSliced.get();
}

std::string SlicedController::TextureName() {
    // A remembered empty name is answered as it is.
    if (mTextureName) return *mTextureName;
    mTextureName = ShownName(Sliced());
    return *mTextureName;
}

// The name is remembered even when there is no sprite or collection to show it on.
void SlicedController::set_TextureName(const std::string& name) {
    mTextureName = name;
    ShowByName(Sliced(), name);
}

engine::Color SlicedController::Color() { return GetColor(Sliced()); }
void SlicedController::set_Color(engine::Color c) { SetColor(Sliced(), c); }
void SlicedController::set_ColorR(float v) {
    engine::Color c = Color();
    c.r = v;
    set_Color(c);
}
void SlicedController::set_ColorG(float v) {
    engine::Color c = Color();
    c.g = v;
    set_Color(c);
}
void SlicedController::set_ColorB(float v) {
    engine::Color c = Color();
    c.b = v;
    set_Color(c);
}
void SlicedController::set_ColorA(float v) {
    engine::Color c = Color();
    c.a = v;
    set_Color(c);
}

Vector2 SlicedController::Scale() {
    engine::SlicedSprite* s = Sliced();
    return s ? Vector2(s->scale().x, s->scale().y) : Vector2(1, 1);
}
// Writes z as 0, whereas set_ScaleX and set_ScaleY read the scale first and keep its z.
void SlicedController::set_Scale(Vector2 v) {
    if (auto* s = Sliced()) s->set_scale({v.x, v.y, 0});
}
void SlicedController::set_ScaleX(float v) {
    if (auto* s = Sliced()) {
        Vector3 sc = s->scale();
        sc.x = v;
        s->set_scale(sc);
    }
}
void SlicedController::set_ScaleY(float v) {
    if (auto* s = Sliced()) {
        Vector3 sc = s->scale();
        sc.y = v;
        s->set_scale(sc);
    }
}

Vector2 SlicedController::Dimensions() {
    auto* s = Sliced();
    return s ? s->dimensions : Vector2{};
}
void SlicedController::set_Dimensions(Vector2 d) {
    if (auto* s = Sliced()) s->dimensions = d;
}
void SlicedController::set_DimensionsX(float v) {
    if (auto* s = Sliced()) s->dimensions.x = v;
}
void SlicedController::set_DimensionsY(float v) {
    if (auto* s = Sliced()) s->dimensions.y = v;
}

float SlicedController::BorderLeft() { return Sliced() ? Sliced()->borderLeft : 0.0f; }
float SlicedController::BorderRight() { return Sliced() ? Sliced()->borderRight : 0.0f; }
float SlicedController::BorderTop() { return Sliced() ? Sliced()->borderTop : 0.0f; }
float SlicedController::BorderBottom() { return Sliced() ? Sliced()->borderBottom : 0.0f; }
void SlicedController::set_BorderLeft(float v) {
    if (auto* s = Sliced()) s->borderLeft = v;
}
void SlicedController::set_BorderRight(float v) {
    if (auto* s = Sliced()) s->borderRight = v;
}
void SlicedController::set_BorderTop(float v) {
    if (auto* s = Sliced()) s->borderTop = v;
}
void SlicedController::set_BorderBottom(float v) {
    if (auto* s = Sliced()) s->borderBottom = v;
}

void SlicedController::Start() {
    // Read before the suffix goes on, because SwitchLanguage builds both language names from this
    // default; a name set before Start becomes the default.
    mDefTextureName = TextureName();
    if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) set_TextureName(*mDefTextureName + Define::TEXTURE_ENGLISH_NAME);
}

// Has no effect until Start has filled mDefTextureName. Passing *this as a SlicedController makes
// the template call the name members of this class, not those of the base.
void SlicedController::OnEnable() { SwitchLanguage(*this); }

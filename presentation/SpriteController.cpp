/*
 * Finds the plain sprite on its own object on first use and turns requests for names, colours and
 * scales into reads and writes on it. The static helpers take the sprite as an argument and accept
 * null, which lets subclasses reuse them for another sprite kind. A name set here is remembered
 * beside being shown, and Start copies the first known name as the default for the language
 * switch. Position calls go to the transform and need no sprite.
 */
#include "presentation/SpriteController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"

using engine::Vector2;
using engine::Vector3;

engine::Color SpriteController::GetColor(engine::BaseSprite* s) { return s ? s->color() : engine::Color::white(); }

void SpriteController::SetColor(engine::BaseSprite* s, engine::Color c) {
    if (s) s->set_color(c);
}

// Clamps before scaling, so 1.2 gives 255 and not a wrapped byte; 0.5 gives 127.5, which rounds to
// 128.
Color32 SpriteController::ToColor32(engine::Color c) {
    auto ch = [](float v) {
        v = engine::Mathf::Clamp01(v) * 255.0f;
        return static_cast<uint8_t>(std::nearbyint(v));  // halves to even
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Dividing by 255 maps 0 and 255 exactly to 0 and 1, and ToColor32 turns the result back into the
// same bytes.
engine::Color SpriteController::FromColor32(Color32 c) { return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// The empty string also covers a sprite id for which the collection returns no definition.
std::string SpriteController::ShownName(engine::BaseSprite* s) {
    if (!s || !s->collection()) return "";
    const engine::SpriteDefinition* d = s->collection()->Get(s->spriteId());
    return d ? d->name : "";
}

void SpriteController::ShowByName(engine::BaseSprite* s, const std::string& name) {
    if (!s || !s->collection()) return;
    // The toolkit's by-name lookup: a missing name shows the collection's first sprite.
    s->SetSprite(s->collection()->GetSpriteIdByName(name));
}

// The result is cached, but a failed lookup is tried again on the next call.
engine::Sprite* SpriteController::Sprite() {
    if (!mThisSprite) mThisSprite = GetComponent<engine::Sprite>();
    return mThisSprite.get();
}

std::string SpriteController::TextureName() {
    // An empty remembered name counts as unknown and is looked up again, so a call made before the
    // sprite had a collection does not fix the answer; SlicedController keeps the empty one.
    if (mTextureName && !mTextureName->empty()) return *mTextureName;
    mTextureName = ShownName(Sprite());
    return *mTextureName;
}

void SpriteController::set_TextureName(const std::string& name) {
    // What is remembered is the requested name, even if the collection lacks it and ShowByName
    // falls back to another sprite.
    mTextureName = name;
    ShowByName(Sprite(), name);
}

engine::Color SpriteController::Color() { return GetColor(Sprite()); }
void SpriteController::set_Color(engine::Color c) { SetColor(Sprite(), c); }

// Changing one channel is a read, a change and a write of the whole colour, so the other three are
// kept. Without a sprite the read gives white and the write does nothing.
void SpriteController::set_ColorR(float v) {
    engine::Color c = Color();
    c.r = v;
    set_Color(c);
}
void SpriteController::set_ColorG(float v) {
    engine::Color c = Color();
    c.g = v;
    set_Color(c);
}
void SpriteController::set_ColorB(float v) {
    engine::Color c = Color();
    c.b = v;
    set_Color(c);
}
void SpriteController::set_ColorA(float v) {
    engine::Color c = Color();
    c.a = v;
    set_Color(c);
}

Vector2 SpriteController::Scale() {
    engine::Sprite* s = Sprite();
    return s ? Vector2(s->scale().x, s->scale().y) : Vector2(1, 1);
}
// Sets z to 0, unlike the single-axis setters, which keep it.
void SpriteController::set_Scale(Vector2 v) {
    if (engine::Sprite* s = Sprite()) s->set_scale({v.x, v.y, 0});
}
float SpriteController::ScaleX() { return Scale().x; }
float SpriteController::ScaleY() { return Scale().y; }
void SpriteController::set_ScaleX(float v) {
    if (engine::Sprite* s = Sprite()) {
        Vector3 sc = s->scale();
        sc.x = v;
        s->set_scale(sc);
    }
}
void SpriteController::set_ScaleY(float v) {
    if (engine::Sprite* s = Sprite()) {
        Vector3 sc = s->scale();
        sc.y = v;
        s->set_scale(sc);
    }
}

// Works on position(), not localPosition(), and carries the other two axes over unchanged.
void SpriteController::SetPositionX(float x) {
    Vector3 p = transform()->position();
    p.x = x;
    transform()->set_position(p);
}
void SpriteController::SetPositionY(float y) {
    Vector3 p = transform()->position();
    p.y = y;
    transform()->set_position(p);
}
void SpriteController::SetPositionZ(float z) {
    Vector3 p = transform()->position();
    p.z = z;
    transform()->set_position(p);
}

void SpriteController::SetScale(float scale) { SetScale(scale, scale); }

// Keeps the z scale of the sprite, and so does the one-number form that calls it; the Vector2 form
// below writes 0.
void SpriteController::SetScale(float width, float height) {
    if (engine::Sprite* s = Sprite()) s->set_scale({width, height, s->scale().z});
}

void SpriteController::SetScale(Vector2 scale) {
    if (engine::Sprite* s = Sprite()) s->set_scale({scale.x, scale.y, 0});
}

Vector3 SpriteController::GetSize() {
    engine::Sprite* s = Sprite();
    return s ? s->GetBounds().size() : Vector3{};
}

std::shared_ptr<engine::SpriteCollection> SpriteController::CollectionData() {
    engine::Sprite* s = Sprite();
    return s ? s->collection() : nullptr;
}

void SpriteController::SetCollectionData(std::shared_ptr<engine::SpriteCollection> collection) {
    // Shows entry 0 of the new collection, since a sprite id has meaning only within its own
    // collection.
    if (engine::Sprite* s = Sprite()) s->SetSprite(std::move(collection), 0);
}

void SpriteController::Start() {
    // Must come before the suffix is added: SwitchLanguage appends to this default, so a default
    // already carrying the suffix would get it twice.
    mDefTextureName = TextureName();
    if (Define::IsEnglishLanguage() && ENGLISH_CHANGE_FLG) {
        set_TextureName(*mDefTextureName + Define::TEXTURE_ENGLISH_NAME);
        engine::Log::Info("TextureName = " + TextureName());
    }
}

void SpriteController::OnEnable() { SwitchLanguage(*this); }

#pragma once
// The game's wrapper over the sprite toolkit's plain sprite on the same object: sprites by name,
// the English variant switch, and colour, scale, size and position one channel or axis at a time.
// SlicedController and ClippedController redefine the sprite members for their own sprite kind;
// a call reaches the members of the type the wrapper is held by (no dispatch), as the screens hold
// each wrapper by its own type.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class BaseSprite;
class Sprite;
class SpriteCollection;
}  // namespace engine

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

class SpriteController : public engine::Component {
    ENGINE_COMPONENT(SpriteController)
public:
    bool ENGLISH_CHANGE_FLG = false;  // scene setting: an English variant named default + "_English" exists

    void Start() override;
    void OnEnable() override;

    engine::Sprite* Sprite();

    std::string TextureName();
    void set_TextureName(const std::string& name);
    float ColorR() { return Color().r; }
    float ColorG() { return Color().g; }
    float ColorB() { return Color().b; }
    float ColorA() { return Color().a; }
    void set_ColorR(float v);
    void set_ColorG(float v);
    void set_ColorB(float v);
    void set_ColorA(float v);
    engine::Color Color();
    void set_Color(engine::Color c);
    engine::Vector2 Scale();
    void set_Scale(engine::Vector2 s);
    float ScaleX();
    float ScaleY();
    void set_ScaleX(float v);
    void set_ScaleY(float v);

    // Members the subclasses do not redefine: they work on the plain sprite of the object.
    engine::Color SpriteColor() { return Color(); }
    void set_SpriteColor(engine::Color c) { set_Color(c); }
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    void SetScale(float scale);
    void SetScale(float width, float height);
    void SetScale(engine::Vector2 scale);
    engine::Vector3 GetSize();
    engine::Vector3 Size() { return GetSize(); }
    std::shared_ptr<engine::SpriteCollection> CollectionData();
    void SetCollectionData(std::shared_ptr<engine::SpriteCollection> collection);

    const std::optional<std::string>& DefTextureName() const { return mDefTextureName; }

    // Channel helpers shared with the subclasses, each on the sprite it is handed.
    static engine::Color GetColor(engine::BaseSprite* s);
    static void SetColor(engine::BaseSprite* s, engine::Color c);
    static Color32 ToColor32(engine::Color c);
    static engine::Color FromColor32(Color32 c);

protected:
    // The name of the sprite now shown, or "" without a sprite or collection.
    static std::string ShownName(engine::BaseSprite* s);
    static void ShowByName(engine::BaseSprite* s, const std::string& name);
    // The English switch on enable, in terms of the kind's own name members.
    template <class W>
    static void SwitchLanguage(W& w);

    std::optional<std::string> mDefTextureName;
    std::optional<std::string> mTextureName;

private:
    engine::Ref<engine::Sprite> mThisSprite;
};

#include "framework/Define.h"

template <class W>
void SpriteController::SwitchLanguage(W& w) {
    if (!w.ENGLISH_CHANGE_FLG || !w.mDefTextureName) return;
    const std::string def = *w.mDefTextureName;
    const std::string eng = def + Define::TEXTURE_ENGLISH_NAME;
    if (Define::IsEnglishLanguage()) {
        if (w.TextureName() != eng) w.set_TextureName(eng);
    } else if (w.TextureName() != def) {
        w.set_TextureName(def);
    }
}

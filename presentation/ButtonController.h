#pragma once
// A tappable button: sets up the toolkit button on its object (grow on press, one named message
// on release) and turns the message into a click event that screens add callbacks to. Shows
// sprites by name and sets colours through a sprite wrapper that it adds on first use.
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class SpriteController;
class SlicedController;
namespace engine {
class ToolkitButton;
class TextMesh;
class Sprite;
class GameObject;
}  // namespace engine

class ButtonController : public engine::Component {
    ENGINE_COMPONENT(ButtonController)
    ENGINE_METHODS(ButtonController, ::engine::Component, {MESSAGE_NAME, &ButtonController::ButtonClick})
public:
    enum class SPRITE_TYPE : int { NONE = 0, SPRITE = 1, SLICED = 2 };
    using ClickCallback = engine::Callback<>;
    static constexpr const char* MESSAGE_NAME = "ButtonClick";

    // Callbacks bound in the scene, and those added at run time; a click calls both.
    struct ClickEvent {
        std::vector<ClickCallback> sceneCallbacks;
        std::vector<ClickCallback> runtimeCallbacks;
        void Invoke() const;
    };

    // Scene settings.
    engine::Ref<engine::TextMesh> text;
    engine::Ref<engine::Sprite> textSprite;
    float targetScale = 1.1f;
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;
    ClickEvent clickEvent;


    void Awake() override { ButtonSetUp(); }

    void ButtonClick() { clickEvent.Invoke(); }
    void AddClickEvent(ClickCallback _callback) { clickEvent.runtimeCallbacks.push_back(_callback); }
    void RemoveClickEvent(ClickCallback _callback);
    void RemoveClickEvent() { clickEvent.runtimeCallbacks.clear(); }

    engine::ToolkitButton* Button();
    void SetTartget(engine::GameObject* _target);
    void SetMessageName(const std::string& _name);
    void set_TextureNameDown(const std::string& _name);
    void set_TextureNamePressed(const std::string& _name);
    void set_TextureNameUp(const std::string& _name);

    SpriteController* Sprite();
    engine::TextMesh* Text() const { return text.get(); }
    engine::Sprite* TextSprite() const { return textSprite.get(); }
    std::string TextureName();
    void set_TextureName(const std::string& _name);
    float ColorR();
    float ColorG();
    float ColorB();
    float ColorA();
    engine::Color Color();
    void set_ColorR(float v);
    void set_ColorG(float v);
    void set_ColorB(float v);
    void set_ColorA(float v);
    void set_Color(engine::Color c);

    SPRITE_TYPE SpriteType() const { return rt_.spriteType; }
    SlicedController* Sliced() const { return rt_.slicedSprite.get(); }

private:
    void ButtonSetUp();
    void SpriteSetUp();

    // Found or made at Awake: a copy finds its own.
    struct Runtime {
        engine::Ref<engine::ToolkitButton> button;
        engine::Ref<SpriteController> sprite;
        engine::Ref<SlicedController> slicedSprite;
        SPRITE_TYPE spriteType = SPRITE_TYPE::NONE;
        engine::Color colorTemp;
    };
    engine::Fresh<Runtime> rt_;
};

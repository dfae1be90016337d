#pragma once
// One button of the message box, made from the box's button template. Its picture carries the
// word for the usual answers; any other text is written on a plain underlay.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class SlicedController;
namespace engine {
class TextMesh;
class BoxCollider;
}  // namespace engine

class DMButton : public engine::Component {
    ENGINE_COMPONENT(DMButton)
    ENGINE_METHODS(DMButton, ::engine::Component, {Methods::ClickButton, &DMButton::ClickButtonMessage})
public:
    // Names of the methods that messages and delayed calls reach.
    struct Methods {
        static constexpr const char* ClickButton = "ClickButton";
    };
public:
    // Takes the button index; answers whether the press was accepted.
    using ButtonCallBack = std::function<bool(int _no)>;
    static constexpr float DEF_CHAR_SIZE = 335.0f;
    static constexpr float BUTTON_WIDTH = 223.0f;

    // Scene settings.
    engine::Ref<engine::TextMesh> mText;
    engine::Ref<SlicedController> mTexture;
    engine::Ref<engine::BoxCollider> collider;

    DMButton() = default;
    DMButton(const DMButton& o);

    void Awake() override;

    void SetButtonData(const std::string& _text, float _charSize, ButtonCallBack _callBack);
    void SetButtonText(const std::string& _text, float _charSize);
    float GetWidth() const;
    engine::Vector2 GetSize() const;
    bool ClickButton();
    bool IsClicked() const { return mClick; }
    // The sprite that shows a button text (the word sprites carry their word themselves).
    static const char* SpriteNameFor(const std::string& _text, bool& _showText);

private:
    void ClickButtonMessage() { ClickButton(); }
    bool mClick = false;
    ButtonCallBack mCallBack;
    engine::Vector2 mDefDimensions;
};

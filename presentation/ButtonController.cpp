#include "presentation/ButtonController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ToolkitButton.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

void ButtonController::ClickEvent::Invoke() const {
    // Copies: a callback may change the lists.
    auto scene = sceneCallbacks;
    auto runtime = runtimeCallbacks;
    for (const auto& cb : scene) cb();
    for (const auto& cb : runtime) cb();
}

// A copy finds or adds its own toolkit button and wrappers on its object.
ButtonController::ButtonController(const ButtonController& o)
    : engine::Component(o),
      text(o.text),
      textSprite(o.textSprite),
      targetScale(o.targetScale),
      scaleTime(o.scaleTime),
      pressedWaitTime(o.pressedWaitTime),
      clickEvent(o.clickEvent) {}

void ButtonController::RemoveClickEvent(ClickCallback _callback) {
    auto& l = clickEvent.runtimeCallbacks;
    l.erase(std::remove(l.begin(), l.end(), _callback), l.end());
}

void ButtonController::ButtonSetUp() {
    if (button) return;
    engine::ToolkitButton* b = GetComponent<engine::ToolkitButton>();
    if (!b) b = gameObject()->AddComponent<engine::ToolkitButton>();
    b->pressedWaitTime = pressedWaitTime;
    b->scaleTime = scaleTime;
    b->targetScale = targetScale;
    b->target = gameObject();
    b->messageName = MESSAGE_NAME;
    b->downSpriteName = b->pressedSpriteName = b->upSpriteName = "";
    button = b;
}

engine::ToolkitButton* ButtonController::Button() {
    ButtonSetUp();
    return button.get();
}

void ButtonController::SetTartget(engine::GameObject* _target) {
    ButtonSetUp();
    if (button) button->target = _target;
}

void ButtonController::SetMessageName(const std::string& _name) {
    ButtonSetUp();
    if (button) button->messageName = _name;
}

void ButtonController::set_TextureNameDown(const std::string& _name) {
    ButtonSetUp();
    if (!button) return;
    button->downSpriteName = _name;
    button->UpdateSpriteIds();
}

void ButtonController::set_TextureNamePressed(const std::string& _name) {
    ButtonSetUp();
    if (!button) return;
    button->pressedSpriteName = _name;
    button->UpdateSpriteIds();
}

void ButtonController::set_TextureNameUp(const std::string& _name) {
    ButtonSetUp();
    if (!button) return;
    button->upSpriteName = _name;
    button->UpdateSpriteIds();
}

void ButtonController::SpriteSetUp() {
    if (spriteType != SPRITE_TYPE::NONE) return;
    if (!sprite && GetComponent<engine::Sprite>()) {
        sprite = gameObject()->AddComponent<SpriteController>();
        spriteType = SPRITE_TYPE::SPRITE;
    }
    if (!slicedSprite && GetComponent<engine::SlicedSprite>()) {
        slicedSprite = gameObject()->AddComponent<SlicedController>();
        spriteType = SPRITE_TYPE::SLICED;
    }
}

SpriteController* ButtonController::Sprite() {
    SpriteSetUp();
    return spriteType == SPRITE_TYPE::SPRITE ? sprite.get() : nullptr;
}

std::string ButtonController::TextureName() {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::SPRITE && sprite) return sprite->TextureName();
    if (spriteType == SPRITE_TYPE::SLICED && slicedSprite) return slicedSprite->TextureName();
    return "";
}

void ButtonController::set_TextureName(const std::string& _name) {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::SPRITE && sprite) sprite->set_TextureName(_name);
    else if (spriteType == SPRITE_TYPE::SLICED && slicedSprite) slicedSprite->set_TextureName(_name);
}

engine::Color ButtonController::Color() {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::SPRITE && sprite) return sprite->Color();
    if (spriteType == SPRITE_TYPE::SLICED && slicedSprite) return slicedSprite->Color();
    return engine::Color::white();
}

float ButtonController::ColorR() {
    SpriteSetUp();
    return spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().r;
}
float ButtonController::ColorG() {
    SpriteSetUp();
    return spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().g;
}
float ButtonController::ColorB() {
    SpriteSetUp();
    return spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().b;
}
float ButtonController::ColorA() {
    SpriteSetUp();
    return spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().a;
}

void ButtonController::set_Color(engine::Color c) {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::SPRITE && sprite) sprite->set_Color(c);
    else if (spriteType == SPRITE_TYPE::SLICED && slicedSprite) slicedSprite->set_Color(c);
}

void ButtonController::set_ColorR(float v) {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::NONE) return;
    colorTemp = Color();
    colorTemp.r = v;
    set_Color(colorTemp);
}
void ButtonController::set_ColorG(float v) {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::NONE) return;
    colorTemp = Color();
    colorTemp.g = v;
    set_Color(colorTemp);
}
void ButtonController::set_ColorB(float v) {
    SpriteSetUp();
    if (spriteType == SPRITE_TYPE::NONE) return;
    colorTemp = Color();
    colorTemp.b = v;
    set_Color(colorTemp);
}

void ButtonController::set_ColorA(float v) {
    SpriteSetUp();
    if (spriteType != SPRITE_TYPE::NONE) {
        colorTemp = Color();
        colorTemp.a = v;
        set_Color(colorTemp);
    }
    // The label fades with the button whatever serves its picture.
    if (text) {
        engine::Color c = text->color();
        c.a = v;
        text->set_color(c);
    }
    if (textSprite) {
        engine::Color c = textSprite->color();
        c.a = v;
        textSprite->set_color(c);
    }
}

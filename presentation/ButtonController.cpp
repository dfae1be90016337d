/*
 * Builds its helpers on demand: the accessors call ButtonSetUp or SpriteSetUp first, which find or
 * add a component and keep it in rt_, so callers need no particular order. A click arrives as a
 * named message and runs the scene callbacks before the run-time ones. Picture and colour calls
 * are routed by spriteType to the plain or the sliced wrapper; with neither, setters leave the
 * picture alone and getters return a default.
 */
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
    // A callback added or removed during a click thus counts from the next click on.
    auto runtime = runtimeCallbacks;
    for (const auto& cb : scene) cb();
    for (const auto& cb : runtime) cb();
}

void ButtonController::RemoveClickEvent(ClickCallback _callback) {
    auto& l = clickEvent.runtimeCallbacks;
    // Removes every equal entry, so a callback added twice is gone after one call. The order of
    // the others is kept, and scene callbacks are not touched.
    l.erase(std::remove(l.begin(), l.end(), _callback), l.end());
}

void ButtonController::ButtonSetUp() {
    // Later calls must stop here, or they would reset a target, message name or sprite name that a
    // setter has changed since.
    if (rt_.button) return;
    engine::ToolkitButton* b = GetComponent<engine::ToolkitButton>();
    if (!b) b = gameObject()->AddComponent<engine::ToolkitButton>();
    b->pressedWaitTime = pressedWaitTime;
    b->scaleTime = scaleTime;
    b->targetScale = targetScale;
    // By default the message comes back to this object, where the method table maps it to
    // ButtonClick. After SetTartget or SetMessageName it goes elsewhere, and clickEvent no longer
    // runs by itself.
    b->target = gameObject();
    b->messageName = MESSAGE_NAME;
    b->downSpriteName = b->pressedSpriteName = b->upSpriteName = "";
    rt_.button = b;
}

engine::ToolkitButton* ButtonController::Button() {
    ButtonSetUp();
    return rt_.button.get();
}

void ButtonController::SetTartget(engine::GameObject* _target) {
    ButtonSetUp();
    if (rt_.button) rt_.button->target = _target;
}

void ButtonController::SetMessageName(const std::string& _name) {
    ButtonSetUp();
    if (rt_.button) rt_.button->messageName = _name;
}

void ButtonController::set_TextureNameDown(const std::string& _name) {
    ButtonSetUp();
    if (!rt_.button) return;
    rt_.button->downSpriteName = _name;
    // Has to follow the assignment, so that the ids are refreshed from the new name.
    rt_.button->UpdateSpriteIds();
}

void ButtonController::set_TextureNamePressed(const std::string& _name) {
    ButtonSetUp();
    if (!rt_.button) return;
    rt_.button->pressedSpriteName = _name;
    rt_.button->UpdateSpriteIds();
}

void ButtonController::set_TextureNameUp(const std::string& _name) {
    ButtonSetUp();
    if (!rt_.button) return;
    rt_.button->upSpriteName = _name;
    rt_.button->UpdateSpriteIds();
}

void ButtonController::SpriteSetUp() {
    // Only success is remembered. While the object has neither kind of sprite the type stays NONE
    // and each call searches again, so a sprite added later is still found.
    if (rt_.spriteType != SPRITE_TYPE::NONE) return;
    if (!rt_.sprite && GetComponent<engine::Sprite>()) {
        rt_.sprite = gameObject()->AddComponent<SpriteController>();
        rt_.spriteType = SPRITE_TYPE::SPRITE;
    }
    // Runs even after a plain sprite was found: an object with both kinds gets both wrappers and
    // ends up as SLICED.
    if (!rt_.slicedSprite && GetComponent<engine::SlicedSprite>()) {
        rt_.slicedSprite = gameObject()->AddComponent<SlicedController>();
        rt_.spriteType = SPRITE_TYPE::SLICED;
    }
}

SpriteController* ButtonController::Sprite() {
    SpriteSetUp();
    // Null for a sliced button too; its wrapper comes from Sliced(), which does no set-up of its
    // own.
    return rt_.spriteType == SPRITE_TYPE::SPRITE ? rt_.sprite.get() : nullptr;
}

std::string ButtonController::TextureName() {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::SPRITE && rt_.sprite) return rt_.sprite->TextureName();
    if (rt_.spriteType == SPRITE_TYPE::SLICED && rt_.slicedSprite) return rt_.slicedSprite->TextureName();
    return "";
}

void ButtonController::set_TextureName(const std::string& _name) {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::SPRITE && rt_.sprite) rt_.sprite->set_TextureName(_name);
    else if (rt_.spriteType == SPRITE_TYPE::SLICED && rt_.slicedSprite) rt_.slicedSprite->set_TextureName(_name);
}

engine::Color ButtonController::Color() {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::SPRITE && rt_.sprite) return rt_.sprite->Color();
    if (rt_.spriteType == SPRITE_TYPE::SLICED && rt_.slicedSprite) return rt_.slicedSprite->Color();
    return engine::Color::white();
}

float ButtonController::ColorR() {
    SpriteSetUp();
    // The type is tested first because Color() falls back to white, which would read as 1 here and
    // not 0.
    return rt_.spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().r;
}
float ButtonController::ColorG() {
    SpriteSetUp();
    return rt_.spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().g;
}
float ButtonController::ColorB() {
    SpriteSetUp();
    return rt_.spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().b;
}
float ButtonController::ColorA() {
    SpriteSetUp();
    return rt_.spriteType == SPRITE_TYPE::NONE ? 0.0f : Color().a;
}

void ButtonController::set_Color(engine::Color c) {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::SPRITE && rt_.sprite) rt_.sprite->set_Color(c);
    else if (rt_.spriteType == SPRITE_TYPE::SLICED && rt_.slicedSprite) rt_.slicedSprite->set_Color(c);
}

void ButtonController::set_ColorR(float v) {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::NONE) return;
    // Reads the current colour afresh and changes one component, so the other three survive;
    // colorTemp carries nothing from one call to the next.
    rt_.colorTemp = Color();
    rt_.colorTemp.r = v;
    set_Color(rt_.colorTemp);
}
void ButtonController::set_ColorG(float v) {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::NONE) return;
    rt_.colorTemp = Color();
    rt_.colorTemp.g = v;
    set_Color(rt_.colorTemp);
}
void ButtonController::set_ColorB(float v) {
    SpriteSetUp();
    if (rt_.spriteType == SPRITE_TYPE::NONE) return;
    rt_.colorTemp = Color();
    rt_.colorTemp.b = v;
    set_Color(rt_.colorTemp);
}

void ButtonController::set_ColorA(float v) {
    SpriteSetUp();
    // No early return here, unlike in the other component setters, since the label below must
    // still be reached when there is no picture.
    if (rt_.spriteType != SPRITE_TYPE::NONE) {
        rt_.colorTemp = Color();
        rt_.colorTemp.a = v;
        set_Color(rt_.colorTemp);
    }
    // The label fades with the rt_.button whatever serves its picture.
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

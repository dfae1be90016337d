/*
 * Dresses a dialog button for its label and reports a press with the index taken from the object's
 * name. SetButtonData must come before a press can count, since it stores the callback. Once the
 * callback accepts, mClick blocks further presses.
 */
#include "presentation/DMButton.h"

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "presentation/DM.h"
#include "presentation/SlicedController.h"

// A copy is a fresh button: no press accepted yet and no callback of the original's.
DMButton::DMButton(const DMButton& o)
    : engine::Component(o), mText(o.mText), mTexture(o.mTexture), collider(o.collider), mDefDimensions(o.mDefDimensions) {}

void DMButton::Awake() {
    if (mTexture) mDefDimensions = mTexture->Dimensions();
}

// Five labels, matched exactly, have pictures of their own and hide the text. Any other gets the
// plain underlay with its text shown: OK gives common_underlay and true.
const char* DMButton::SpriteNameFor(const std::string& _text, bool& _showText) {
    _showText = false;
    if (_text == "はい") return "common_yes";
    if (_text == "いいえ") return "common_no";
    if (_text == "戻る") return "pause_back_button";
    if (_text == "今すぐ評価") return "common_rating_now";
    if (_text == "あとで") return "common_later";
    _showText = true;
    return "common_underlay";
}

void DMButton::SetButtonData(const std::string& _text, float _charSize, ButtonCallBack _callBack) {
    SetButtonText(_text, _charSize);
    mCallBack = std::move(_callBack);
}

void DMButton::SetButtonText(const std::string& _text, float _charSize) {
    if (mText) {
        mText->set_characterSize(_charSize);
        // Cleared first, so that a label with its own picture does not keep an earlier text on
        // top.
        mText->set_text("");
    }
    if (mTexture) mTexture->set_DimensionsX(BUTTON_WIDTH);
    if (collider) {
        engine::Vector3 s = collider->size;
        // Only the width follows the picture; height and depth stay as set.
        collider->size = {BUTTON_WIDTH, s.y, s.z};
    }
    bool showText = false;
    const char* sprite = SpriteNameFor(_text, showText);
    if (mTexture) mTexture->set_TextureName(sprite);
    if (showText && mText) mText->set_text(_text);
}

float DMButton::GetWidth() const { return mTexture ? mTexture->Dimensions().x : 0.0f; }

engine::Vector2 DMButton::GetSize() const { return mTexture ? mTexture->Dimensions() : engine::Vector2{}; }

// Returns true only for the press that the callback accepts. A refused press leaves mClick false,
// so the button can be pressed again.
bool DMButton::ClickButton() {
    if (mClick) return false;
    const std::string& name = gameObject()->name();
    const std::string base = DM::BUTTON_BASE_NAME;
    if (name.rfind(base, 0) != 0) {
        engine::Log::Error("DMButton: unexpected button name " + name);
        return false;
    }
    std::string digits = name.substr(base.size());
    char* end = nullptr;
    long no = std::strtol(digits.c_str(), &end, 10);
    // The rest of the name must be a whole number: DialogButton2 gives 2, while DialogButton alone
    // or DialogButton2x is rejected.
    if (digits.empty() || *end != '\0') {
        engine::Log::Error("DMButton: unexpected button name " + name);
        return false;
    }
    if (mCallBack) mClick = mCallBack(static_cast<int>(no));
    return mClick;
}

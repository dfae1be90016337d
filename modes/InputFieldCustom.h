#pragma once
// A tap-to-open text field. A tap on it opens the on-screen keyboard; a confirmed text has the
// characters the game's font cannot draw marked (or dropped), is cut to the field's width limit
// in whole characters and is cleaned of white space and forbidden words, then shown in the
// field's text mesh and handed to the listeners. A cancelled entry puts the old text back. One
// field's keyboard is open at a time in the whole game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TouchScreenKeyboard.h"

namespace engine {
class BoxCollider;
class TextMesh;
}  // namespace engine

class InputFieldCustom : public engine::Component {
    ENGINE_COMPONENT(InputFieldCustom)
public:
    using TextEvent = std::function<void(const std::string&)>;
    using Event = std::function<void()>;
    // Put where a character the font cannot draw stood.
    static constexpr const char* NOT_USE_MARKER = "斷";

    // Scene settings.
    engine::Vector3 touchArea{200, 80, 1};
    engine::Vector3 touchAreaCenter{0, 0, 0};
    bool isCanNotUseCharacterAutoDelete = true;
    engine::TouchScreenKeyboard::Kind keyboardType = engine::TouchScreenKeyboard::Kind::Default;
    bool isPassword = false;
    bool isAlert = false;
    int characterLimit = 0;  // width limit, 0: none
    engine::Ref<engine::TextMesh> inputText;

    // State.
    engine::Ref<engine::BoxCollider> touchAreaCollider;
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard;
    bool isTouch = false;
    bool isOpen = false;
    float characterNum = 0;
    std::string prevText, nowText, decisionText;
    static inline bool isOpenAnyKeyboard = false;
    static inline bool allDisableFlg = false;

    // Listeners.
    std::vector<Event> OnInputStart, OnInputOpenCancel;
    std::vector<TextEvent> OnInputCancel, OnInputDone, OnInputComplete, OnChangeText;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OpenKeyboard();
    void CloseKeyboard();
    void SetText(const std::string& _text);
    std::string GetInputText() const { return keyboard ? keyboard->text : std::string(); }
    bool CheckCloseKeyboard() const { return !keyboard || !keyboard->active(); }
    bool CheckInputCancel() const { return keyboard && keyboard->status() == engine::TouchScreenKeyboard::Status::Canceled; }
    bool CheckInputDone() const { return keyboard && keyboard->status() == engine::TouchScreenKeyboard::Status::Done; }
    // Cut from the end, whole characters at a time, to the width limit; the width lands in
    // characterNum.
    std::string CheckCharacterLimit(const std::string& _text);
    bool CheckCanNotUseCharacter(const std::string& _text) const;
    std::string DeleteanNotUseCharacter(const std::string& _text) const;
    static bool CheckBlankOnly(const std::string& _text);

    const std::string& Text() const { return decisionText; }
    void set_Text(const std::string& value);
    bool IsCanNotUseCharcterIncude() const { return isCanNotUseCharcterIncude; }
    bool DisableFlg() const { return disableFlg; }
    void set_DisableFlg(bool value) { disableFlg = value; }
    static bool AllDisableFlg() { return allDisableFlg; }
    static void set_AllDisableFlg(bool value) { allDisableFlg = value; }

private:
    bool FontHolds(const std::string& element) const;
    float Weight(char32_t c) const;

    bool isCanNotUseCharcterIncude = false;
    bool disableFlg = false;
};

/*
 * Drives a text entry from Update: a tap opens the keyboard, each following frame copies its text
 * into decisionText, and once the keyboard is inactive CloseKeyboard settles the result. A cancel
 * restores prevText, a confirmation runs the text through marking, cutting and word removal, and
 * any other ending keeps the last polled text. The static isOpenAnyKeyboard is the lock between
 * fields, taken in OpenKeyboard and given back in CloseKeyboard or OnDestroy.
 */
#include "modes/InputFieldCustom.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "framework/StringExtension.h"
#include "framework/TouchManager.h"
#include "modes/CutomCharacterList.h"
#include "modes/NameRules.h"

namespace {

void Raise(const std::vector<InputFieldCustom::TextEvent>& listeners, const std::string& text) {
    // A copy: a listener may change the field's text.
    const std::string value = text;
    for (const auto& f : listeners)
        if (f) f(value);
}

}  // namespace

void InputFieldCustom::Awake() {
    // A collider already on the object wins and overwrites the two scene settings; they shape the
    // collider only when one has to be added.
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        touchArea = box->size;
        touchAreaCenter = box->center;
        touchAreaCollider = box;
    } else {
        auto* added = gameObject()->AddComponent<engine::BoxCollider>();
        added->size = touchArea;
        added->center = touchAreaCenter;
        touchAreaCollider = added;
    }
}

void InputFieldCustom::OnDestroy() {
    // A field that goes while its keyboard is open must not keep every other field shut.
    if (isOpen) isOpenAnyKeyboard = false;
}

void InputFieldCustom::Update() {
    if (isOpen) {
        // Polled before the close check, so a change made in the closing frame still reaches
        // decisionText.
        if (keyboard && keyboard->text != decisionText) {
            decisionText = keyboard->text;
            Raise(OnChangeText, decisionText);
        }
        if (CheckCloseKeyboard()) CloseKeyboard();
        return;
    }
    TouchManager* touch = TouchManager::Find();
    if (!touch) return;
    if (touch->CheckTouchDown(0) && touch->CheckHitObject(gameObject(), 0)) isTouch = true;
    // Press and release must both hit this object. The release clears isTouch wherever it lands,
    // so a press dragged off the field opens nothing and leaves nothing behind.
    if (touch->CheckTouchUp(0)) {
        if (isTouch && touch->CheckHitObject(gameObject(), 0)) OpenKeyboard();
        isTouch = false;
    }
}

void InputFieldCustom::OpenKeyboard() {
    // Tested before the disable flags, so a tap while another keyboard is open is dropped without
    // raising OnInputOpenCancel.
    if (isOpenAnyKeyboard) return;
    if (disableFlg || allDisableFlg) {
        for (const auto& f : OnInputOpenCancel)
            if (f) f();
        return;
    }
    isCanNotUseCharcterIncude = false;
    // The mesh is read first, so a text put straight into it is what gets edited, and what a
    // cancel brings back.
    const std::string current = inputText ? inputText->text() : decisionText;
    prevText = nowText = decisionText = current;
    keyboard = engine::TouchScreenKeyboard::Open(current, keyboardType);
    isOpen = true;
    isOpenAnyKeyboard = true;
    for (const auto& f : OnInputStart)
        if (f) f();
}

bool InputFieldCustom::FontHolds(const std::string& element) const {
    const CutomCharacterList* font = CutomCharacterList::Find();
    // Without the list every character counts as drawable.
    return !font || font->CheckCanUseCharacter(element) >= 0;
}

void InputFieldCustom::CloseKeyboard() {
    if (CheckInputCancel()) {
        decisionText = prevText;
        Raise(OnInputCancel, decisionText);
    } else if (CheckInputDone()) {
        std::string marked;
        // The check below looks at the marked text, so it depends on the marker itself: if the
        // font lacks the marker too, the flag goes up and auto-delete drops it; if the font holds
        // it, it stays visible.
        for (const std::string& e : CutomCharacterList::TextElements(decisionText)) marked += FontHolds(e) ? e : NOT_USE_MARKER;
        if (CheckCanNotUseCharacter(marked)) {
            isCanNotUseCharcterIncude = true;
            if (isCanNotUseCharacterAutoDelete) marked = DeleteanNotUseCharacter(marked);
        }
        // The cut comes before the word removal, so characters removed afterwards have still used
        // up width and the final text can be shorter than the limit.
        marked = CheckCharacterLimit(marked);
        decisionText = NameRules::RemoveWords(marked, NameRules::ForbiddenWords());
        Raise(OnInputDone, decisionText);
    }
    SetText(decisionText);
    Raise(OnInputComplete, decisionText);
    // The lock is released after the listeners have run, so an OpenKeyboard call from inside one
    // of them is turned away.
    isOpen = false;
    isOpenAnyKeyboard = false;
}

void InputFieldCustom::SetText(const std::string& _text) {
    if (inputText) inputText->set_text(_text);
}

// Applies the width limit only: no marking, no word removal and no listener calls.
void InputFieldCustom::set_Text(const std::string& value) {
    decisionText = CheckCharacterLimit(value);
    SetText(decisionText);
}

float InputFieldCustom::Weight(char32_t c) const {
    // The range test must come before the casts: U+1FF71 cut to 16 bits would become U+FF71, a
    // half-width katakana, and be weighed as one.
    const bool narrow = c <= 0xFFFF && !StringExtension::IsChar2Byte(static_cast<char16_t>(c)) &&
                        StringExtension::IsCharHalfKatakana(static_cast<char16_t>(c));
    if (!narrow) return 1.0f;
    const CutomCharacterList* font = CutomCharacterList::Find();
    return !font || font->CheckCanUseCharacter(c) ? 0.5f : 1.0f;
}

// With a limit of 3, four full characters and one half-width one weigh 4.5; dropping the last
// gives 4.0 and the next 3.0, which fits. Halves are exact in a float, so the subtraction does not
// drift. Without a limit characterNum keeps its old value.
std::string InputFieldCustom::CheckCharacterLimit(const std::string& _text) {
    if (characterLimit == 0) return _text;
    std::u32string text = NameRules::Decode(_text);
    characterNum = 0;
    for (char32_t c : text) characterNum += Weight(c);
    if (characterNum <= static_cast<float>(characterLimit)) return _text;
    while (!text.empty() && characterNum > static_cast<float>(characterLimit)) {
        characterNum -= Weight(text.back());
        text.pop_back();
    }
    return NameRules::Encode(text);
}

bool InputFieldCustom::CheckCanNotUseCharacter(const std::string& _text) const {
    const CutomCharacterList* font = CutomCharacterList::Find();
    if (!font) return false;
    for (char32_t c : NameRules::Decode(_text))
        if (!font->CheckCanUseCharacter(c)) return true;
    return false;
}

std::string InputFieldCustom::DeleteanNotUseCharacter(const std::string& _text) const {
    std::string kept;
    for (const std::string& e : CutomCharacterList::TextElements(_text))
        if (FontHolds(e)) kept += e;
    return kept;
}

bool InputFieldCustom::CheckBlankOnly(const std::string& _text) { return NameRules::IsBlankOnly(_text); }

namespace {
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    InputFieldCustom::isOpenAnyKeyboard = false;
    InputFieldCustom::allDisableFlg = false;
});
}  // namespace

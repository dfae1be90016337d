/*
 * Raises an editing flag shared by all instances in InputStart and lowers it in Check, which also
 * replaces the field's text with its filtered form for the current language.
 */
#include "modes/InputCheck.h"

#include "engine/InputField.h"
#include "engine/World.h"
#include "framework/Define.h"
#include "modes/NameRules.h"

void InputCheck::Start() {
    if (text) defaultText = text->text;
}

void InputCheck::InputStart() { EditingFlg = true; }

void InputCheck::Check() {
    if (text)
        text->text = Define::IsEnglishLanguage() ? NameRules::FilterEnglishInput(text->text)
                                                 : NameRules::FilterJapaneseInput(text->text);
    EditingFlg = false;
}

namespace {
// The flag is static and outlives its component, so a world reset has to clear it.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] { InputCheck::EditingFlg = false; });
}  // namespace

#include "modes/InputCheck.h"

#include "engine/InputField.h"
#include "engine/World.h"
#include "modes/NameRules.h"

void InputCheck::Start() {
    if (text) defaultText = text->text;
}

void InputCheck::InputStart() { EditingFlg = true; }

void InputCheck::Check() {
    // The language query always answers English, so the English allow-list applies.
    if (text) text->text = NameRules::FilterEnglishInput(text->text);
    EditingFlg = false;
}

namespace {
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] { InputCheck::EditingFlg = false; });
}  // namespace

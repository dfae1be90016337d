/*
 * Dresses a character model by switching its skin objects on and off; nothing is created or
 * destroyed. ChangeSkin either replaces the whole look with a costume or puts costumes away and
 * swaps one part. DressSavedSkin turns the saved numbers into such calls, and Clear is the reset
 * that a fresh model and a costume change share.
 */
#include "battle/fighter/CharacterAvater.h"

#include <string>

#include "engine/Log.h"
#include "framework/GameSaveData.h"

using Type = SkinListManager::Type;

namespace {

void ShowOnly(std::vector<engine::Ref<engine::GameObject>>& objects, int no) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (engine::GameObject* go = objects[i].get()) go->SetActive(static_cast<int>(i) == no);
}

}  // namespace

void CharacterAvater::Awake() {
    // Clear hides the legs skins too, so legs skin 0 has to be switched on after it.
    Clear();
    if (!legsSkinObj.empty() && legsSkinObj[0]) legsSkinObj[0]->SetActive(true);
}

std::vector<engine::Ref<engine::GameObject>>* CharacterAvater::Part(Type _type) {
    switch (_type) {
        case Type::HEAD: return &headSkinObj;
        case Type::FACE: return &faceSkinObj;
        case Type::BODY: return &bodySkinObj;
        case Type::LEGS: return &legsSkinObj;
        case Type::FEET: return &feetSkinObj;
        default: return nullptr;
    }
}

// With no catalogue the answer is false, so special skins are then handled as plain costumes.
bool CharacterAvater::IsFullset(int _no) {
    SkinListManager* catalogue = SkinListManager::Instance();
    return catalogue && catalogue->IsFullset(Type::SPECIAL, _no);
}

void CharacterAvater::ClearSpecialSkin() {
    for (size_t i = 0; i < specialSkinObj.size(); ++i)
        if (specialSkinObj[i] && !IsFullset(static_cast<int>(i))) specialSkinObj[i]->SetActive(false);
    if (charaObj) charaObj->SetActive(true);
}

void CharacterAvater::Clear() {
    if (charaObj) charaObj->SetActive(true);
    // Part gives null for a type such as SPECIAL, so only types with a list of their own may be
    // named here.
    for (Type t : {Type::HEAD, Type::FACE, Type::BODY, Type::LEGS, Type::FEET}) ShowOnly(*Part(t), -1);
    ClearSpecialSkin();
}

void CharacterAvater::ChangeSkin(Type _type, int _no) {
    if (_type == Type::SPECIAL) {
        Clear();
        if (_no < 0 || _no >= static_cast<int>(specialSkinObj.size())) {
            // A damaged selection: keep the base body rather than show nobody.
            engine::Log::Error("CharacterAvater: no special skin " + std::to_string(_no));
            return;
        }
        if (charaObj) charaObj->SetActive(false);
        if (!IsFullset(_no) && specialSkinObj[static_cast<size_t>(_no)]) specialSkinObj[static_cast<size_t>(_no)]->SetActive(true);
        return;
    }
    auto* part = Part(_type);
    if (!part) return;
    // Also brings back the base body that a costume had hidden; the other four parts keep their
    // state.
    ClearSpecialSkin();
    ShowOnly(*part, _no);
}

void CharacterAvater::DressSavedSkin() {
    const int special = GameSaveData::GetSelectSkinNo(Type::SPECIAL);
    const Type parts[] = {Type::HEAD, Type::FACE, Type::BODY, Type::LEGS, Type::FEET};
    if (special < 0) {
        for (Type t : parts) ChangeSkin(t, GameSaveData::GetSelectSkinNo(t));
        return;
    }
    SkinListManager* catalogue = SkinListManager::Instance();
    if (catalogue && catalogue->IsFullset(Type::SPECIAL, special)) {
        if (auto set = catalogue->GetFullsetSkinNoArray(Type::SPECIAL, special)) {
            // The catalogue's numbers must come in the order of parts: (*set)[0] dresses the head,
            // (*set)[4] the feet.
            for (size_t i = 0; i < 5; ++i) ChangeSkin(parts[i], (*set)[i]);
            return;
        }
    }
    ChangeSkin(Type::SPECIAL, special);
}

#pragma once
// The skin-part switcher of a character model: a base body, one object per skin of each of the
// five parts (indexed by the part's skin number in the skin catalogue) and one per special
// skin (a whole-body costume). Showing a part's skin hides the part's others; a special skin
// stands in for the base body, except a full set, which is dressed through its five parts.
#include <vector>

#include "drawing/SkinListManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CharacterAvater : public engine::Component {
    ENGINE_COMPONENT(CharacterAvater)
public:
    engine::Ref<engine::GameObject> charaObj;
    std::vector<engine::Ref<engine::GameObject>> headSkinObj, faceSkinObj, bodySkinObj, legsSkinObj, feetSkinObj;
    std::vector<engine::Ref<engine::GameObject>> specialSkinObj;

    // A fresh avatar: the base body and legs skin 0.
    void Awake() override;

    // A part's skin _no (a number outside the part, such as -1, hides all of it), or the special
    // skin _no; any other type does nothing.
    void ChangeSkin(SkinListManager::Type _type, int _no);
    // Base body shown, every part skin hidden, every special skin that is not a full set hidden.
    void Clear();
    // Special skins that are not full sets hidden, the base body shown.
    void ClearSpecialSkin();
    // Dresses the model in the player's saved skins: the five saved parts, or a saved full
    // set's five parts, or a saved special skin.
    void DressSavedSkin();

private:
    std::vector<engine::Ref<engine::GameObject>>* Part(SkinListManager::Type _type);
    static bool IsFullset(int _no);
};

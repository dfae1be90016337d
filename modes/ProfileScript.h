#pragma once
// The player-profile dialog of the title: the player's name, typed on the on-screen keyboard,
// and the player's national flag, chosen from a grid. Both are saved at once. A typed name is
// saved without control characters and cut to NAME_LIMIT characters; spaces only make the
// empty name, shown as the "Player Name" placeholder at half alpha.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

class ProfileScript : public engine::Component {
    ENGINE_COMPONENT(ProfileScript)
public:
    static constexpr const char* PLACEHOLDER = "Player Name";
    static constexpr const char* FLAG_SPRITE = "NationalFlag_";
    static constexpr size_t NAME_LIMIT = 6;
    // Longer than the limit, so it cannot be typed: marks a finished entry as taken.
    static constexpr const char* KEYBOARD_SENTINEL = "AAAAAAAAAA";

    // Scene settings.
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Sprite> nationalFlagSprite;
    engine::Ref<engine::GameObject> selectNationalFlagDialog;
    std::vector<engine::Ref<engine::GameObject>> nationalFlagButton;
    engine::Ref<engine::GameObject> nationalFlagSelectFlame;

    std::shared_ptr<engine::TouchScreenKeyboard> keyboard;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool IsBlankSpace() const;
    void ClickPlayerNameButton();
    void ClickNationalFlag();
    void ClickSelectNationalFlag(int _no);
    void CloseSelectNationalFlagDialog();

private:
    void ShowName();
    void PutSelectFrame(int _no);
};

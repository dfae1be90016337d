#pragma once
// The title screen, the first screen of every launch: the coin counter, a play button that leads
// to the hub, and a line naming the A/B variant. The first start draws the player's country and
// marks the profile as seen, so play goes straight to the hub; the profile dialog opens from the
// play button only while the profile is not marked. Two developer controls (an A/B switch and a
// save wipe) act only in developer runs.
#include <string>

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/SingletonCustom.h"

class ProfileScript;

class TitleScene : public SingletonCustom<TitleScene> {
    ENGINE_COMPONENT(TitleScene)
public:
    static constexpr const char* PREF_OPEN_PROFILE = "PREF_OPEN_PROFILE";
    // Countries run from 0 to COUNTRY_NUM - 1, one per "NationalFlag_" sprite.
    static constexpr int COUNTRY_NUM = 20;

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    // The profile dialog is shown and hidden through this component's parent object.
    engine::Ref<ProfileScript> profileObj;
    engine::Ref<engine::TextMesh> debugABtestInfoText;

    void Awake() override;
    void Show();
    void Hide();

    void ClickPlayButton();
    void ClickProfileOKButton();
    void DebugChangeABtest(int _type);
    void DebugDeleteSaveData();
    void CallbackDebugDeleteSaveData();

    // "A/B testing [variant N]" for an A/B type number; anything outside 1 to 4 reads as 0.
    static std::string ABTestInfo(int _type);

private:
    void SetProfileDialogActive(bool active);
    void EnterHub();
};

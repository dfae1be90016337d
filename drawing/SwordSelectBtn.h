#pragma once
// One list button of the sword shop: a hilt model, its lock and its price, and the tap it
// reports with its display position and hilt number.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"

class ButtonController;
class SwordHilt;

class SwordSelectBtn : public engine::Component {
    ENGINE_COMPONENT(SwordSelectBtn)
    ENGINE_METHODS(SwordSelectBtn, ::engine::Component, {"ClickFrame", &SwordSelectBtn::ClickFrame})
public:
    using BtnCallBack = engine::Callback<int, int>;
    static constexpr float MODEL_ANGLE_Z = 20.0f;

    // Run-time fields.
    int btnNo = 0;
    int uniformNo = 0;
    bool isUnlock = false;
    BtnCallBack btnCallBack;

    // Scene settings.
    engine::Ref<ButtonController> frame;
    engine::Ref<engine::Transform> skinCreateAnchor;
    engine::Ref<SwordHilt> swordHilt;
    engine::Ref<engine::GameObject> lockObjBack;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::GameObject> coinObj;
    engine::Ref<engine::GameObject> conditionObj;
    engine::Ref<engine::GameObject> noUseFade;

    void SetData(int _no, int _skinNo, BtnCallBack _btnCallBack, bool _unlock);
    void SetUnlockData(bool _unlock);
    void Unlock();
    bool IsUnlock() const;
    ButtonController* Button() const;
    void ChangeCharaMaterial(int) {}
    int GetSelectUniformNo() const { return -1; }
    void ClickFrame();

    void OnEnable() override;

    // Puts a fresh hilt model under `anchor` at its own scale, tilted, without its trigger.
    static SwordHilt* PlaceHilt(int _no, engine::Transform* _anchor);
};

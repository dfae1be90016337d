#pragma once
// Wrapper of the publisher's service and of the analytics client, and the controller of the
// boot scene: it loads the game scene with activation held, starts the service once loading has
// reached 90 % and lets the game scene in when the service is ready. It survives scene loads
// and is the one door to level events, design events, the privacy page and the store review.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"
#include "framework/SingletonCustom.h"

class Kestrova : public SingletonCustom<Kestrova> {
    ENGINE_COMPONENT(Kestrova)
public:
    enum class EVENT_STATUS { COMPLETED = 0, FAILED = 1, START = 2 };
    enum class TEST_TYPE { TEST_A = 0, TEST_B = 1, TEST_C = 2, TEST_D = 3, TEST_E = 4 };
    // The publisher's remote setting that carries the A/B type.
    static constexpr const char* REMOTE_TEST_KEY = "MiniGame";
    static constexpr const char* BOOT_SCENE = "Scene_Loading";
    static constexpr const char* GAME_SCENE = "Scene_Game";
    static constexpr const char* BASE_LOADING_TEXT = "Loading";
    // Seconds each state of the loading label stays at least.
    static constexpr float LOADING_TEXT_INTERVAL = 0.5f;
    // Held loads stop at this progress; the gauge counts it as done.
    static constexpr float LOAD_HOLD_PROGRESS = 0.9f;

    Kestrova() = default;
    Kestrova(const Kestrova& o);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StageProgressionEvent(EVENT_STATUS _status, int _level);
    void SkinOpenEvent(bool _buy);
    void ShowPrivacyPolicy();
    void ShowReviewDialog();
    TEST_TYPE GetTestType() const { return testType; }
    void SetTestType(TEST_TYPE _type) { testType = _type; }
    void CheckTestType() {}

    void OnKestrovaLoadedEvent(bool _success, int _error);
    void OnKestrovaReadyEvent();
    void UpdateLoadGuage();

    // Set in the boot scene; either may be missing.
    engine::Ref<engine::TextMesh> loadingText;
    engine::Ref<engine::Transform> loadGauge;

    float timeCount = 0;
    int animationNo = 0;
    // The held load of the game scene, when this object runs the boot.
    std::shared_ptr<engine::AsyncOperation> async;
    float progressVal = 0;

private:
    engine::Routine LoadProduction();
    static bool InBootScene();
    void SetGaugeScale(float x);

    TEST_TYPE testType = TEST_TYPE::TEST_A;
    int loadedSubscription = 0;
    int readySubscription = 0;
};

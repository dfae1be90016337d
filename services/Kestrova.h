#pragma once
// Wrapper of the publisher's service and of the analytics client: the remote A/B test type,
// level events and the skin shop's design events.
#include <memory>

#include "engine/Engine.h"
#include "framework/SingletonCustom.h"

class Kestrova : public SingletonCustom<Kestrova> {
    ENGINE_COMPONENT(Kestrova)
public:
    enum class EVENT_STATUS { COMPLETED = 0, FAILED = 1, START = 2 };
    enum class TEST_TYPE { TEST_A = 0, TEST_B = 1, TEST_C = 2, TEST_D = 3, TEST_E = 4 };
    // The publisher's remote setting that carries the A/B type.
    static constexpr const char* REMOTE_TEST_KEY = "MiniGame";

    Kestrova() = default;
    Kestrova(const Kestrova& o);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StageProgressionEvent(EVENT_STATUS _status, int _level);
    void SkinOpenEvent(bool _buy);
    void ShowPrivacyPolicy();
    TEST_TYPE GetTestType() const { return testType; }
    void SetTestType(TEST_TYPE _type) { testType = _type; }
    void CheckTestType() {}

    void OnKestrovaLoadedEvent(bool _success, int _error);
    void OnKestrovaReadyEvent();

    // The held load of the game scene, when this object runs the boot.
    std::shared_ptr<engine::AsyncOperation> async;

private:
    TEST_TYPE testType = TEST_TYPE::TEST_A;
    int loadedSubscription = 0;
    int readySubscription = 0;
};

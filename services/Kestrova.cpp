#include "services/Kestrova.h"

#include <string>

#include "engine/Analytics.h"
#include "engine/Log.h"
#include "engine/PublisherService.h"

using engine::PublisherService;

namespace {
const char* kBootScene = "Scene_Loading";
}  // namespace

// A copy must subscribe on its own; it shares no subscription with the original.
Kestrova::Kestrova(const Kestrova& o) : SingletonCustom<Kestrova>(o), async(nullptr), testType(o.testType) {}

void Kestrova::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    engine::Ref<Kestrova> self(this);
    loadedSubscription = PublisherService::SubscribeLoaded([self](bool success, PublisherService::RemoteError error) {
        if (self) self->OnKestrovaLoadedEvent(success, static_cast<int>(error));
    });
    readySubscription = PublisherService::SubscribeReady([self] {
        if (self) self->OnKestrovaReadyEvent();
    });
}

void Kestrova::Start() {
    if (IsDestroyPending() || instance.get() != this) return;
    // Without the boot scene (the game scene opened directly) nobody else starts the service.
    engine::Scene* active = engine::Engine::Get().activeScene();
    bool inBoot = active && active->name() == kBootScene;
    if (!inBoot && !PublisherService::IsInitialized()) PublisherService::Initialize();
}

void Kestrova::OnDestroy() {
    if (loadedSubscription) PublisherService::Unsubscribe(loadedSubscription);
    if (readySubscription) PublisherService::Unsubscribe(readySubscription);
    loadedSubscription = readySubscription = 0;
    SingletonCustom<Kestrova>::OnDestroy();
}

void Kestrova::StageProgressionEvent(EVENT_STATUS _status, int _level) {
    switch (_status) {
        case EVENT_STATUS::START:
            engine::Log::Info("START-------------------" + std::to_string(_level));
            PublisherService::NotifyLevelStarted(_level);
            break;
        case EVENT_STATUS::FAILED:
            engine::Log::Info("FAILED-------------------" + std::to_string(_level));
            PublisherService::NotifyLevelFailed(_level, [] {});
            break;
        case EVENT_STATUS::COMPLETED:
            engine::Log::Info("COMPLETED-------------------" + std::to_string(_level));
            PublisherService::NotifyLevelCompleted(_level, [] {});
            break;
    }
}

void Kestrova::SkinOpenEvent(bool _buy) { engine::Analytics::RecordDesignEvent(_buy ? "Shop:Skin:Buy" : "Shop:Skin:Video"); }

void Kestrova::ShowPrivacyPolicy() { PublisherService::ShowPrivacyPolicy(); }

void Kestrova::OnKestrovaLoadedEvent(bool _success, int _error) {
    engine::Log::Info(std::string("OnKestrovaLoadedEvent ") + (_success ? "True" : "False") + " --> " +
                      PublisherService::RemoteErrorName(static_cast<PublisherService::RemoteError>(_error)));
}

void Kestrova::OnKestrovaReadyEvent() {
    engine::Log::Info("OnKestrovaReadyEvent");
    int value = PublisherService::GetRemoteInt(REMOTE_TEST_KEY, 0);
    // Stored unchanged: a number outside the named types matches none of them, like TEST_A.
    testType = static_cast<TEST_TYPE>(value);
    engine::Log::Info("TestType --> " + std::to_string(value));
    engine::Scene* active = engine::Engine::Get().activeScene();
    if (active && active->name() == kBootScene && async) async->allowSceneActivation = true;
}

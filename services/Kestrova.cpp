/*
 * Runs the boot as a chain of hand-overs: Start begins the held load, Update turns its progress
 * into the gauge and starts the publisher's service on the frame the gauge counts as full, and the
 * ready callback releases the scene. Awake subscribes before either call to Initialize here, so
 * the callbacks are in place when the service answers. progressVal is shared by the gauge and the
 * ready callback, and 1 in it ends the gauge's work. The level, skin, privacy and review methods
 * stand apart from the boot and forward to the service, the analytics client or the review
 * routines.
 */
#include "services/Kestrova.h"

#include <algorithm>
#include <string>

#include "engine/Analytics.h"
#include "engine/Log.h"
#include "engine/PublisherService.h"
#include "services/ReviewClient.h"

using engine::PublisherService;

// A copy must subscribe on its own; it shares no subscription or load with the original.
Kestrova::Kestrova(const Kestrova& o)
    : SingletonCustom<Kestrova>(o), loadingText(o.loadingText), loadGauge(o.loadGauge), testType(o.testType) {}

bool Kestrova::InBootScene() {
    engine::Scene* active = engine::Engine::Get().activeScene();
    return active && active->name() == BOOT_SCENE;
}

// Reads the whole scale and writes it back with a new x, so y and z keep the values set in the
// scene.
void Kestrova::SetGaugeScale(float x) {
    if (!loadGauge) return;
    engine::Vector3 s = loadGauge->localScale();
    s.x = x;
    loadGauge->set_localScale(s);
}

void Kestrova::Awake() {
    // A second object gives way before it subscribes, so one service event is not handled twice.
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
    if (loadingText) loadingText->set_text(BASE_LOADING_TEXT);
    SetGaugeScale(1);
}

void Kestrova::Start() {
    // The object that Awake turned away may still get here; without this check it would begin a
    // second load.
    if (IsDestroyPending() || instance.get() != this) return;
    if (InBootScene()) {
        async = engine::Engine::Get().LoadSceneAsync(GAME_SCENE);
        // Set before a frame can pass, or a quick load could switch scenes ahead of the service.
        async->allowSceneActivation = false;
        StartRoutine(LoadProduction());
    } else if (!PublisherService::IsInitialized()) {
        // The game scene opened directly (tests, developer runs): nobody else starts the service.
        PublisherService::Initialize();
    }
}

void Kestrova::Update() { UpdateLoadGuage(); }

engine::Routine Kestrova::LoadProduction() {
    auto gameSceneLoaded = [] {
        for (engine::Scene* s : engine::Engine::Get().loadedScenes())
            if (s->name() == GAME_SCENE && s->isLoaded()) return true;
        return false;
    };
    // The label is tested again after each wait, so the routine also ends if it is gone before the
    // game scene counts as loaded.
    while (loadingText && !gameSceneLoaded()) {
        timeCount += engine::Time::deltaTime();
        // Reset, not reduced: each label stays at least the whole interval, whatever the frame length.
        if (timeCount >= LOADING_TEXT_INTERVAL) {
            timeCount = 0;
            // Runs through 0 to 3 and wraps: the first change shows one dot, the third three, the
            // fourth none.
            if (++animationNo >= 4) animationNo = 0;
            loadingText->set_text(std::string(BASE_LOADING_TEXT) + std::string(static_cast<size_t>(animationNo), '.'));
        }
        co_await engine::NextFrame();
    }
}

void Kestrova::UpdateLoadGuage() {
    if (!async || !loadGauge || progressVal >= 1) return;
    float p = std::clamp(async->progress() / LOAD_HOLD_PROGRESS, 0.0f, 1.0f);
    progressVal = p;
    // The gauge shrinks as the load advances: progress 0.45 gives p = 0.5 and a scale of 0.6, and
    // 0.9 gives p = 1 and 0.2. That last fifth stays until the ready event sets 0.
    SetGaugeScale(1 - 0.8f * p);
    // Reached once: afterwards progressVal is no longer below 1.
    if (p >= 1) PublisherService::Initialize();
}

void Kestrova::OnDestroy() {
    // Zero means no subscription, as on an object that left Awake early.
    if (loadedSubscription) PublisherService::Unsubscribe(loadedSubscription);
    if (readySubscription) PublisherService::Unsubscribe(readySubscription);
    loadedSubscription = readySubscription = 0;
    // A copy that removed itself must not unregister the wrapper that stays.
    if (instance.get() == this) SingletonCustom<Kestrova>::OnDestroy();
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

void Kestrova::ShowReviewDialog() {
    engine::Ref<Kestrova> self(this);
    // The request's callback starts the second routine on this object. A failed request does not
    // call it, so no review is launched.
    StartRoutine(ReviewClient::RequestPlayReviewInfo([self](const engine::ReviewInfo& info) {
        if (self) self->StartRoutine(ReviewClient::Review(info));
    }));
}

void Kestrova::OnKestrovaLoadedEvent(bool _success, int _error) {
    // The result is logged and changes nothing else: the boot waits for the ready event.
    engine::Log::Info(std::string("OnKestrovaLoadedEvent ") + (_success ? "True" : "False") + " --> " +
                      PublisherService::RemoteErrorName(static_cast<PublisherService::RemoteError>(_error)));
}

void Kestrova::OnKestrovaReadyEvent() {
    engine::Log::Info("OnKestrovaReadyEvent");
    int value = PublisherService::GetRemoteInt(REMOTE_TEST_KEY, 0);
    // Stored unchanged: a number outside the named types matches none of them, like TEST_A.
    testType = static_cast<TEST_TYPE>(value);
    engine::Log::Info("TestType --> " + std::to_string(value));
    if (!InBootScene()) return;
    // With 1 here UpdateLoadGuage returns early, so a later frame cannot set the gauge back from
    // 0.
    progressVal = 1;
    SetGaugeScale(0);
    if (async) async->allowSceneActivation = true;
}

/*
 * Moves the game between screens by instantiating a template under this object or reactivating a
 * screen built earlier. NextScene only records the target, starts the fade and pauses the game;
 * LoadScene does the swap, taking the recorded target when it is passed MAX. DestroyScene acts on
 * mNowScene, so it has to run before LoadScene moves that on, or it would put away the new screen.
 */
#include "framework/SceneManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/KeyTween.h"
#include "framework/LoadingManager.h"
#include "framework/StateBaseClass.h"
#include "presentation/AudioManager.h"
#include "presentation/DM.h"

namespace {
constexpr int kFrameRate = 60;
}

SceneManager::SceneManager() {
    // In the order of SceneType, because LoadScene uses the scene's value as the index.
    LOAD_SCENE_NAME = {"Scene_Title", "Scene_Connect", "Scene_MainGame", "Scene_SkinSelect"};
}

void SceneManager::Start() {
    if (mFadeCanvas) mFadeCanvas->SetActive(true);
    if (mLoadingManager) mLoadingManager->gameObject()->SetActive(true);
    for (auto& o : mSceneObject) o = nullptr;
    for (auto& o : mSceneObjectPref) o = nullptr;
    mPrevScene = mNowScene = mNextScene = mBeforLastScene = START_SCENE;
    NextScene(START_SCENE, LoadingManager::FADE_TYPE::IN_IMMEDIATE, false, 0);

    engine::Engine& e = engine::Engine::Get();
    e.vSyncCount = 0;
    e.gyroEnabled = false;
    e.compassEnabled = false;
    e.targetFrameRate = kFrameRate;
    engine::Log::SetEnabled(false);
}

void SceneManager::Update() {
    if (!engine::Input::BackKeyDown()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    // The top stays on the stack: the layer pops itself once it has closed.
    if (!mLayerCloseList.empty()) {
        // A copy, because the callback may push or pop layers while it runs, which can move or
        // destroy the element inside the vector.
        LayerClose top = mLayerCloseList.back();
        top(LayerCloseType::BACK_KEY);
    }
}

// A request made while a fade is running is dropped, so the change under way keeps its target.
void SceneManager::NextScene(SceneType _scene, LoadingFadeType _type, bool _NonLoadingScene, float _loadingDelay) {
    if (GetFadeFlg()) return;
    if (!IsTemplateIndex(_scene)) {
        engine::Log::Error("NextScene: no template for scene " + std::to_string(static_cast<int>(_scene)));
        return;
    }
    mNextScene = _scene;
    // The hold is for screens that must be built first: 0.5 s on the first visit to TITLE, 0 on
    // the next because its object is kept. MAIN_GAME is destroyed on leaving, so it holds again.
    float hold = (_NonLoadingScene || mSceneObject[static_cast<size_t>(_scene)]) ? 0.0f : LOADING_HOLD_TIME;
    if (mLoadingManager) mLoadingManager->STATE_FADE(_type, true, hold, _loadingDelay);
    // Adds the GAME bit, which sets the time scale to 0 until a later SetPauseFlg(NONE).
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
}

bool SceneManager::GetFadeFlg() const { return mLoadingManager && mLoadingManager->GetFadeFlg(); }

void SceneManager::HideLoadingText() {
    if (mLoadingManager) mLoadingManager->HideLoadingText();
}

// Pops the top entry without checking whose it is, so a layer reports here only while it is on
// top. The empty test covers a layer that finishes closing after LoadScene cleared the stack.
void SceneManager::CloseComplete() {
    if (!mLayerCloseList.empty()) mLayerCloseList.pop_back();
}

engine::GameObject* SceneManager::GetSceneObject(SceneType _scene) const {
    return IsTemplateIndex(_scene) ? mSceneObject[static_cast<size_t>(_scene)].get() : nullptr;
}

void SceneManager::LoadScene(SceneType _scene) {
    if (_scene == SceneType::MAX) _scene = mNextScene;
    if (DM* dm = DM::Instance()) dm->DialogClose(LayerCloseType::CHANGE_SCENE);
    mLayerCloseList.clear();
    if (AudioManager* audio = AudioManager::Instance()) audio->SeStop(AudioManager::SE_INDEX::MAX_NUM);
    CancelInvoke();
    engine::KeyTween::StopAll();
    // Oldest first, or a value would be lost: before-last CONNECT, previous TITLE and now
    // MAIN_GAME become TITLE, MAIN_GAME and the new scene.
    mBeforLastScene = mPrevScene;
    mPrevScene = mNowScene;
    if (!IsTemplateIndex(_scene)) {
        engine::Log::Error("LoadScene: no template for scene " + std::to_string(static_cast<int>(_scene)));
        return;
    }
    size_t i = static_cast<size_t>(_scene);
    if (mSceneObject[i]) {
        mSceneObject[i]->SetActive(true);
    } else {
        if (!mSceneObjectPref[i]) mSceneObjectPref[i] = engine::Resources::Load(LOAD_SCENE_NAME[i]);
        if (!mSceneObjectPref[i]) {
            engine::Log::Error("Screen template not found: " + LOAD_SCENE_NAME[i]);
        } else {
            mSceneObject[i] = engine::Instantiate(mSceneObjectPref[i].get(), transform()->position(),
                                                  engine::Quaternion::identity(), transform());
            // Templates other than the main game's are not kept; the engine frees what nothing uses.
            if (mNowScene != SceneType::MAIN_GAME) mSceneObjectPref[i] = nullptr;
        }
    }
    mNowScene = mNextScene;
}

// Puts away the current scene whatever the argument. The main game is destroyed and so starts
// afresh next time; the other screens are only deactivated and come back as they were left.
void SceneManager::DestroyScene(SceneType /*_scene*/) {
    if (!IsTemplateIndex(mNowScene)) return;
    size_t i = static_cast<size_t>(mNowScene);
    if (!mSceneObject[i]) return;
    if (mNowScene == SceneType::MAIN_GAME) {
        engine::Destroy(mSceneObject[i].get());
        mSceneObject[i] = nullptr;
    } else {
        mSceneObject[i]->SetActive(false);
    }
}

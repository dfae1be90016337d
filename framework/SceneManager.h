/*
 * Holds four scene markers, two arrays indexed by SceneType and a vector of close callbacks whose
 * last element is the front layer. A layer adds its callback when it opens, compares an equal
 * binding with the top to learn whether it is in front, and calls CloseComplete once it has
 * closed. The markers change in NextScene and LoadScene, so between the two calls mNextScene can
 * differ from mNowScene.
 */
#pragma once
// The game scene's start-up, its one screen-template swap behind the fade, and the layer-close
// stack that the device back key talks to.
#include <array>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class LoadingManager;
// Defined with LoadingManager (as LoadingManager::FADE_TYPE).
enum class LoadingFadeType : int;

class SceneManager : public SingletonCustom<SceneManager> {
    ENGINE_COMPONENT(SceneManager)
public:
    // The values index the scene arrays and the template names, so a new scene needs its number,
    // SCENE_NUM and the name list changed together. MAX is no template; LoadScene reads it as the
    // recorded next scene.
    enum class SceneType : int { TITLE = 0, CONNECT = 1, MAIN_GAME = 2, SKIN_SELECT = 3, MAX = 4 };
    enum class LayerCloseType : int { NORMAL = 0, CHANGE_SCENE = 1, BACK_KEY = 2 };
    // Equal when bound to the same object and operation: a layer finds its own entry by it.
    using LayerClose = engine::Callback<LayerCloseType>;

    static constexpr int SCENE_NUM = 4;
    static constexpr float LOADING_HOLD_TIME = 0.5f;

    SceneManager();

    // Scene settings.
    engine::Ref<LoadingManager> mLoadingManager;
    engine::Ref<engine::GameObject> mFadeCanvas;
    SceneType START_SCENE = SceneType::MAIN_GAME;
    std::array<std::string, SCENE_NUM> LOAD_SCENE_NAME;

    void Start() override;
    void Update() override;

    void NextScene(SceneType _scene, LoadingFadeType _type, bool _NonLoadingScene, float _loadingDelay);
    void LoadScene(SceneType _scene);
    void DestroyScene(SceneType _scene);
    bool GetFadeFlg() const;
    void HideLoadingText();

    SceneType GetNowScene() const { return mNowScene; }
    SceneType GetPrevScene() const { return mPrevScene; }
    SceneType GetNextScene() const { return mNextScene; }
    SceneType GetBeforePrevScene() const { return mBeforLastScene; }
    bool CheckNowScene(SceneType _scene) const { return mNowScene == _scene; }
    bool CheckPrevScene(SceneType _scene) const { return mPrevScene == _scene; }
    bool CheckNextScene(SceneType _scene) const { return mNextScene == _scene; }
    bool CheckBeforePrevScene(SceneType _scene) const { return mBeforLastScene == _scene; }

    void AddNowLayerCloseCallBack(LayerClose _callBack) { mLayerCloseList.push_back(_callBack); }
    void CloseComplete();
    // With no layer open this is an unbound callback, so callers can compare it without testing
    // for an empty stack.
    LayerClose GetNowLayerCloseCallBack() const { return mLayerCloseList.empty() ? LayerClose() : mLayerCloseList.back(); }
    size_t LayerCount() const { return mLayerCloseList.size(); }
    engine::GameObject* GetSceneObject(SceneType _scene) const;

private:
    // Checked before a scene value is used as an array index; it turns away MAX and negative
    // values.
    static bool IsTemplateIndex(SceneType s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) < SCENE_NUM; }

    SceneType mPrevScene = SceneType::MAIN_GAME;
    SceneType mNowScene = SceneType::MAIN_GAME;
    SceneType mNextScene = SceneType::MAIN_GAME;
    SceneType mBeforLastScene = SceneType::MAIN_GAME;
    // Screens already built; null means that LoadScene has to instantiate the screen from its
    // template.
    std::array<engine::Ref<engine::GameObject>, SCENE_NUM> mSceneObject;
    std::array<engine::Ref<engine::GameObject>, SCENE_NUM> mSceneObjectPref;
    std::vector<LayerClose> mLayerCloseList;
};

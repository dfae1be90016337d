#pragma once
// The game scene as the program opens it, on a quiet store at a given level, drawn in software at
// 750 x 1334, left on the hub: where the screen benches start.
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "modes/TitleScene.h"

namespace bench {

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Step();
}

inline engine::Graphics& OpenGameOnTheHub(int level) {
    engine::Log::SetEnabled(false);
    engine::Engine::Reset();
    engine::Resources::Clear();
    engine::PlayerPrefs::UseMemory();
    engine::Random::InitState(1);
    engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
    engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
    engine::Graphics& g = engine::Graphics::Open(750, 1334);
    content::RegisterGameContent();
    engine::Engine::Get().LoadScene(content::kGameScene);
    Frames(5);
    // PLAY on the title leads into the hub.
    if (TitleScene* title = TitleScene::Instance()) title->Hide();
    GameManager::Instance()->SetState(GameManager::StateType::DRAW);
    Frames(2);
    return g;
}

inline void CloseGame() {
    engine::Engine::Reset();
    engine::Log::SetEnabled(true);
    engine::Graphics::Close();
}

}  // namespace bench

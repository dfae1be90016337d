/*
 * Paints the chosen backdrop and the level caption whenever the component is enabled.
 */
#include "content/BattlePreview.h"

#include <string>

#include "battle/MainScene.h"
#include "content/HubArt.h"
#include "drawing/StageChoice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"

void BattlePreview::OnEnable() {
    const int sky = GameSaveData::selectSkyNo;
    // Sky numbers run through two kinds of skies; one out of range leaves the backdrop's picture
    // as it was.
    if (backdrop && sky >= 0 && sky < 2 * content::HubArt::kSkiesPerKind)
        backdrop->SetSprite(content::HubArt::BackdropName(StageChoice::BackdropSet(GameSaveData::selectStageNo), sky));
    if (levelText) {
        const MainScene* battle = MainScene::instance.get();
        const bool boss = battle && battle->IsBossStage;
        levelText->set_text((boss ? "BOSS LEVEL " : "LEVEL ") + std::to_string(GameSaveData::GetHighLevel()));
    }
}

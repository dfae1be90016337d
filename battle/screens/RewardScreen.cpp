/*
 * Small helpers for the screens shown after a fight; each looks its manager up at the moment of
 * the call and does nothing, or answers false, when that manager is absent.
 */
#include "battle/screens/RewardScreen.h"

#include "battle/MainScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"

namespace RewardScreen {

void ButtonSound() {
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

void CoverBattle() {
    MainScene* battle = MainScene::Find();
    if (!battle) return;
    if (battle->levelText) battle->levelText->gameObject()->SetActive(false);
    if (battle->fightSprite) battle->fightSprite->gameObject()->SetActive(false);
    battle->ShowTrackingName(false);
}

bool VideoReady() {
    AdManager* ads = AdManager::Find();
    return ads && ads->IsRewardedVideoAvailable();
}

}  // namespace RewardScreen

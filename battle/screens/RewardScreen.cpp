#include "battle/screens/RewardScreen.h"

#include "presentation/AudioManager.h"
#include "services/AdManager.h"

namespace RewardScreen {

void ButtonSound() {
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

bool VideoReady() {
    AdManager* ads = AdManager::Find();
    return ads && ads->IsRewardedVideoAvailable();
}

}  // namespace RewardScreen

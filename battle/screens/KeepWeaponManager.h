#pragma once
// The keep-weapon offer: the player has just won with a special weapon that is not yet theirs,
// and a rewarded video unlocks it for good. Either way the result screen follows with the win.
#include <vector>

#include "battle/screens/RewardOffer.h"

namespace engine {
class TextMesh;
}

class KeepWeaponManager : public RewardOffer<KeepWeaponManager> {
    ENGINE_COMPONENT(KeepWeaponManager)
public:
    // [0] the offer, shown until the reward; [1] the text after it.
    std::vector<engine::Ref<engine::TextMesh>> infoText;

    // The weapon of the fight just won.
    std::vector<int> OfferedWeapons() const override;

protected:
    void ShowTexts(bool rewarded) override;
    AdManager::RewardedVideoPlacementType Placement() const override {
        return AdManager::RewardedVideoPlacementType::BONUS_WEAPON;
    }
    void Unlock() override;
    void Acquire() override;
    void LeadOn() override;
};

#pragma once
// The new-weapons offer after a boss level whose reward box held the three weapons of the level's
// pack: a rewarded video unlocks the pack. Either way the result screen follows with the win.
#include "battle/screens/RewardOffer.h"

namespace engine {
class TextMesh;
}

class NewWeaponsManager : public RewardOffer<NewWeaponsManager> {
    ENGINE_COMPONENT(NewWeaponsManager)
public:
    // Shown only once the pack is unlocked.
    engine::Ref<engine::TextMesh> infoText;

    // The pack's three weapons, the ones the boss box showed.
    std::vector<int> OfferedWeapons() const override;

protected:
    void ShowTexts(bool rewarded) override;
    AdManager::RewardedVideoPlacementType Placement() const override {
        return AdManager::RewardedVideoPlacementType::NEW_WEAPONS;
    }
    void Unlock() override;
    void Acquire() override;
    void LeadOn() override;
};

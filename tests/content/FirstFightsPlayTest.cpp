// A new player's first twelve fights, driven by the script that --input reads
// (tests/content/first_fights.input, with seed 3): every fight won by attacking, each result left
// by its "No thanks", the new-attack screen after the wins at 6 and 11, the new-weapons offer
// after the boss at 10, and the gift boxes when they fall due after the win at 12.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/NewActionManager.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/content/PlayStory.h"
#include "tests/content/ScriptedPlay.h"

namespace {

class FirstFightsPlay : public ScriptedPlay {
protected:
    FirstFightsPlay() { options.seed = 3; }  // the program's --seed 3
};

// The story of the script: each level's hub and fight, its result, and the screens after it.
std::vector<std::string> ExpectedStory() {
    std::vector<std::string> story{"L1 title"};
    auto at = [](int level, const std::string& screen) { return "L" + std::to_string(level) + " " + screen; };
    for (int level = 1; level <= 12; ++level) {
        story.push_back(at(level, "hub"));
        story.push_back(at(level, "fight"));
        if (level == 10) story.push_back(at(level, "new weapons"));  // the boss box held the pack
        story.push_back(at(level + 1, "result Win"));                // the level rises on the result
        if (level == 6 || level == 11) story.push_back(at(level + 1, "new attack"));
        if (level == 12) story.push_back(at(level + 1, "gift boxes"));
    }
    story.push_back(at(13, "hub"));
    return story;
}

TEST_F(FirstFightsPlay, TwelveWinsReachTheNewAttackAtSixAndElevenAndTheGiftBoxesAtTwelve) {
    Play("first_fights.input");
    PlayStory story;
    std::vector<std::string> attackNames;
    size_t giftsOpened = 0;
    int coinsBeforeGifts = -1, coinsAfterGifts = -1;
    bool wasGift = false;
    while (engine::Engine::Get().frameCount() < 24000) {
        Frames(1);
        story.Note();
        if (NewActionManager* attack = NewActionManager::Find(); attack && attack->IsShown() && !attack->attackNameTexts.empty()) {
            const std::string name = attack->attackNameTexts[0]->text();
            if (attackNames.empty() || attackNames.back() != name) attackNames.push_back(name);
        }
        GiftBoxManager* gift = GiftBoxManager::Find();
        const bool isGift = gift && gift->IsShown();
        if (isGift && !wasGift) coinsBeforeGifts = GameSaveData::GetHavePoint();
        if (isGift) giftsOpened = std::max(giftsOpened, gift->openBoxNoList.size());
        if (!isGift && wasGift) coinsAfterGifts = GameSaveData::GetHavePoint();
        wasGift = isGift;
    }
    ASSERT_EQ(story.lines, ExpectedStory()) << "the play's story:\n" << story.Text();
    EXPECT_EQ(attackNames, (std::vector<std::string>{"Jump & Attack", "Spin & Attack"}));
    EXPECT_EQ(giftsOpened, 3u) << "three boxes opened";
    EXPECT_GE(coinsAfterGifts, coinsBeforeGifts) << "the boxes' coins are paid, an ink is no coin";
    EXPECT_EQ(GameSaveData::GetHighLevel(), 13);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::DRAW);
}

}  // namespace

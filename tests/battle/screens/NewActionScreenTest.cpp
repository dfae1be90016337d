// The new-attack screen: the attack opened by the level just won, the figure repeating it, and OK
// back to the hub.
#include <algorithm>

#include "battle/screens/NewActionManager.h"
#include "battle/screens/PreviewCharacterScript.h"
#include "battle/fighter/CharacterAvater.h"
#include "battle/weapons/SwordScript.h"
#include "content/Catalogues.h"
#include "content/DrawingContent.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "tests/battle/screens/AfterFightScreens.h"

namespace {

class NewActionScreen : public AfterFightScreens {
protected:
    static int Figures(const NewActionManager* m) {
        int n = 0;
        for (engine::Transform* t : m->figureAnchor->children())
            if (!t->gameObject()->IsDestroyPending() && t->gameObject()->GetComponent<PreviewCharacterScript>()) ++n;
        return n;
    }
    // Frames until the figure next starts an attack (its state turns to ATTACK), at most `limit`.
    static float SecondsToNextAttack(const NewActionManager* m, float limit) {
        int frames = 0;
        while (m->chara->State == PreviewCharacterScript::StateType::ATTACK && frames < limit * 60) Frames(1), ++frames;
        while (m->chara->State != PreviewCharacterScript::StateType::ATTACK && frames < limit * 60) Frames(1), ++frames;
        return static_cast<float>(frames) / 60.0f;
    }
};

TEST_F(NewActionScreen, EachBorderNamesItsAttackAndTheFigureRepeatsItAtItsInterval) {
    struct Case {
        int won;
        const char* name;
        float interval;
        const char* shot;
    };
    const Case cases[] = {{6, "Jump & Attack", 1.8f, "new_attack_jump"},
                          {11, "Spin & Attack", 2.0f, "new_attack_spin"},
                          {16, "Special Attack", 3.0f, "new_attack_special"}};
    OpenAtFight(cases[0].won + 1);
    GameSaveData::SetSelectSkinNo(SkinListManager::Type::HEAD, 3, true);  // the hat bought in the shop
    NewActionManager* m = NewActionManager::Instance();
    ASSERT_NE(m, nullptr);
    CommonUIManager* hud = CommonUIManager::Instance();
    ASSERT_NE(hud, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, c.won + 1);
        game->SetState(State::RESULT);
        m->Show(c.won);
        Frames(2);
        ASSERT_TRUE(m->chara);
        EXPECT_EQ(Figures(m), 1);  // a second opening leaves one figure
        EXPECT_EQ(m->attackNameTexts[0]->text(), c.name);
        EXPECT_EQ(m->chara->State, PreviewCharacterScript::StateType::ATTACK);  // at once
        EXPECT_TRUE(Shown(m->okButton));
        EXPECT_FALSE(Shown(m->rewardButton) || Shown(m->noThanksButton));
        EXPECT_FALSE(hud->pointText->gameObject()->activeInHierarchy());
        ASSERT_TRUE(m->chara->avater);
        ASSERT_GT(m->chara->avater->headSkinObj.size(), 3u);
        EXPECT_TRUE(m->chara->avater->headSkinObj[3]->activeSelf()) << "the figure wears the saved hat";
        // The weapon in its hand at the fight's size against the figure, not at the hub's, which
        // covered the whole screen; the charge glow only with the special attack.
        ASSERT_TRUE(m->chara->Sword && m->chara->Sword->transform()->childCount() > 0);
        const float held = m->chara->Sword->transform()->GetChild(0)->lossyScale().x / m->chara->transform()->lossyScale().x;
        EXPECT_NEAR(held, SwordScript::kHandScale * content::kWeaponModelScale * content::kHintScale, 0.01f);
        EXPECT_EQ(m->chara->specialAttack->activeSelf(), c.won == 16);
        Seconds(0.4f);
        Shot(c.shot);
        const float next = SecondsToNextAttack(m, 5) + 0.4f;
        EXPECT_NEAR(next, c.interval, 0.05f);
        EXPECT_NEAR(SecondsToNextAttack(m, 5), c.interval, 0.05f);
        if (c.won != 16) m->Hide();
    }
    Tap(m->okButton.get());
    EXPECT_EQ(game->CurrentState(), State::DRAW);
    EXPECT_FALSE(Shown(m->rootObj));
    EXPECT_TRUE(hud->pointText->gameObject()->activeInHierarchy());
    // Hidden, it starts no new run.
    const float t = m->timeCount;
    Seconds(4);
    EXPECT_FLOAT_EQ(m->timeCount, t);
    EXPECT_EQ(NewActionManager::ShowcaseFor(7), nullptr);
}

// The screen never offers its video (the attack opens with the level), but its handlers work and
// whatever the video does the screen keeps a way on.
class NewActionVideo : public NewActionScreen, public ::testing::WithParamInterface<engine::AdMediation::Mode> {};

TEST_P(NewActionVideo, TheVideoHandlersLeaveAWayOnWhateverTheVideoDoes) {
    OpenAtFight(12);
    NewActionManager* m = NewActionManager::Instance();
    ASSERT_NE(m, nullptr);
    engine::AdMediation::SetMode(GetParam());
    m->Show(11);
    Frames(2);
    EXPECT_EQ(m->rewardFade->activeSelf(), GetParam() == Mode::None);  // under the hidden video button
    const int opened = GameSaveData::GetOpenAttackButtonNo();
    m->ClickRewardButton();
    Seconds(1.5f);
    if (GetParam() == Mode::Ready) {
        EXPECT_EQ(game->CurrentState(), State::DRAW);
        EXPECT_EQ(GameSaveData::GetOpenAttackButtonNo(), opened + 1);
        return;
    }
    EXPECT_EQ(GameSaveData::GetOpenAttackButtonNo(), opened);
    ASSERT_TRUE(Shown(m->okButton));
    EXPECT_EQ(Shown(m->noThanksButton), GetParam() != Mode::None);
    Tap(m->okButton.get());
    EXPECT_EQ(game->CurrentState(), State::DRAW);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, NewActionVideo, kVideoOutcomes,
                         [](const auto& info) { return std::string(VideoOutcomeName(info.param)); });

}  // namespace

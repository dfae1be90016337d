// Counters and level numbers at the largest values play can reach stay inside their places.
#include <gtest/gtest.h>

#include <string>

#include "content/GameScene.h"
#include "tests/content/GameSceneFixture.h"
#include "drawing/DrawScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"
#include "framework/StateBaseClass.h"
#include "presentation/TextFitWidth.h"

using namespace engine;

namespace {

// A stretch along world x, so that texts, plates and icons can be compared directly whatever their
// parents' scales.
struct Span {
    float left, right;
};

// The drawn horizontal extent of a text in world units, its outline included.
Span TextSpan(const TextMesh* t) {
    // Only the centre is taken from the bounds; the width comes from DrawnWidth, which is scaled
    // to world units and halved to each side. A drawn width of 80 at scale 0.5 around x = 10 gives
    // -10 to 30.
    const Bounds b = t->bounds();
    const float half = TextFitWidth::DrawnWidth(t) * t->transform()->lossyScale().x / 2;
    return {b.center.x - half, b.center.x + half};
}

Span SpanOf(const Bounds& b) { return {b.min().x, b.max().x}; }

class TextsFitTest : public GameSceneFixture {
protected:
    // The hub, entered from the title with this balance and level.
    void OpenHub(int coins, int level) {
        // The saves must come before BuildGameScene so that the scene starts with this balance and
        // level.
        PlayerPrefs::SetInt(GameSaveData::HAVE_POINT, coins);
        PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        PlayerPrefs::SetInt(GameSaveData::PREF_PLAY_TUTORIAL, 1);
        content::BuildGameScene();
        Frames(30);
        GameObject* play = GameObject::Find("PlayButton");
        ASSERT_NE(play, nullptr);
        // The button's place is read after the first 30 frames and turned into screen pixels,
        // since the finger works in those.
        Vector3 s = Camera::main()->WorldToScreenPoint(play->transform()->position());
        Input::FingerDown(0, {s.x, s.y});
        // Frames between down and up let the scene see a press and then a release, and the later
        // ones let the hub open.
        Frames(2);
        Input::FingerUp(0, {s.x, s.y});
        Frames(10);
        // A failure here ends OpenHub only; the calling test still runs on.
        ASSERT_TRUE(DrawScene::Instance()->rootObj->activeSelf());
    }
};

TEST_F(TextsFitTest, TheTopBalanceStaysInsideItsPlateAndClearOfTheCoin) {
    OpenHub(GameSaveData::MAX_HAVE_POINT, 1);
    Transform* counter = GameObject::Find("CoinCounter")->transform();
    // Found beneath the counter, not by a global search, so another object with the same name
    // can't be measured by mistake.
    auto* text = counter->Find("PointText")->gameObject()->GetComponent<TextMesh>();
    ASSERT_EQ(text->text(), "9999999");
    const Span t = TextSpan(text);
    const Span plate = SpanOf(counter->gameObject()->GetComponent<SlicedSprite>()->bounds());
    const Span coin = SpanOf(counter->Find("Coin")->gameObject()->GetComponent<Sprite>()->bounds());
    EXPECT_GT(t.left, coin.right) << "the balance runs over the coin";
    EXPECT_LT(t.right, plate.right) << "the balance runs off its plate";

    // A short balance is drawn at the size the counter was built with again.
    ASSERT_LT(text->characterSize(), 10.0f);
    // The assertion above proves that the long balance was shrunk; without it, this half could
    // pass though the size had never changed. The frame that follows gives the fitting a chance to
    // run on the new text.
    text->set_text("120");
    Frames(1);
    EXPECT_FLOAT_EQ(text->characterSize(), 10.0f);
}

TEST_F(TextsFitTest, StripNumbersFitTheirCellsAndNoCellPassesTheTopLevel) {
    struct Case {
        int level;
        int shownCells;
    };
    // The first two levels try four and five digits with all five cells in use. At the top level
    // one cell has to stay hidden, as its number would pass MAX_STAGE.
    for (const Case c : {Case{1003, 5}, Case{12345, 5}, Case{GameSaveData::MAX_STAGE, 4}}) {
        SCOPED_TRACE(c.level);
        // Needed for each level because OpenHub builds the whole scene again.
        Fresh();
        OpenHub(100, c.level);
        int shown = 0;
        Transform* strip = GameObject::Find("StageStrip")->transform();
        for (int i = 0; i < 5; ++i) {
            Transform* cellTransform = strip->Find("Stage" + std::to_string(i));
            ASSERT_NE(cellTransform, nullptr);
            GameObject* cell = cellTransform->gameObject();
            // A hidden cell must exist but is neither measured nor counted.
            if (!cell->activeInHierarchy()) continue;
            ++shown;
            auto* number = cell->transform()->Find("No")->gameObject()->GetComponent<TextMesh>();
            // Also requires a plain number: stoi throws on text that doesn't start with one, which
            // fails the test.
            EXPECT_LE(std::stoi(number->text()), GameSaveData::MAX_STAGE);
            const Span n = TextSpan(number);
            const Span box = SpanOf(cell->GetComponent<SlicedSprite>()->bounds());
            EXPECT_GT(n.left, box.left) << number->text();
            EXPECT_LT(n.right, box.right) << number->text();
        }
        // Keeps the loop from passing without having measured anything, as it would if every cell
        // were hidden.
        EXPECT_EQ(shown, c.shownCells);
    }
}

}  // namespace

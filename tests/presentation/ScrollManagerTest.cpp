/*
 * Drives a ScrollManager with simulated touches and checks where its content ends up. The fixture
 * leaves the view inactive so that a test can change its fields; Start then sets the anchors,
 * activates the view and runs a frame. Drag feeds finger events one frame apart, and the tests
 * read the content's local x and the view's state flags, often after 120 frames in which the list
 * comes to rest. Without anchors a released list glides, and with anchors it settles on one of
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/StateBaseClass.h"
#include "framework/TouchManager.h"
#include "presentation/ScrollManager.h"
#include "tests/WorldTest.h"

using namespace engine;
using ST = ScrollManager::SCROLL_TYPE;
using SD = ScrollManager::SCROLL_DIR;

namespace {

// A horizontal list scrolled leftward from local x 0 to -500, with a touch area over the screen.
class ScrollManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The pause level is set through a static call and does not belong to the view, so each
        // test puts it to NONE itself.
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        // Without a camera the tracker's world units are screen pixels, exactly.
        GameObject::Create("TouchManager")->AddComponent<TouchManager>();
        GameObject* viewGo = GameObject::Create("View");
        viewGo->transform()->set_position({375, 667, 0});
        viewGo->SetActive(false);
        content = GameObject::Create("Content", viewGo->transform());
        view = viewGo->AddComponent<ScrollManager>();
        view->scrollObj = content;
        view->endPos = {-500, 0, 0};
        view->scrollTourchArea = {600, -600, -370, 370};
    }
    void Start(std::vector<Vector3> anchors = {}) {
        view->autoScrollAnchor = std::move(anchors);
        view->gameObject()->SetActive(true);
        Frames(1);
    }
    // Finger 0 down at screen x, then one move a frame by each step, then optionally released.
    void Drag(float x, const std::vector<float>& steps, bool release = true) {
        // A frame runs after each event, so that press, moves and release are seen as separate
        // steps.
        Input::FingerDown(0, {x, 667});
        Frames(1);
        for (float s : steps) {
            x += s;
            Input::FingerMove(0, {x, 667});
            Frames(1);
        }
        if (release) {
            Input::FingerUp(0, {x, 667});
            Frames(1);
        }
    }
    // Local x is the scroll position; world x would also include the view's own 375.
    float X() const { return content->transform()->localPosition().x; }
    GameObject* content = nullptr;
    ScrollManager* view = nullptr;
};

TEST_F(ScrollManagerTest, DragStartsAtTenUnitsOfTravel) {
    Start();
    // 9.9 units count as a touch but not yet as a scroll, and the content stays put. The second
    // drag shows that exactly 10 is enough.
    Drag(375, {-9.9f}, false);
    EXPECT_TRUE(view->IsTouch());
    EXPECT_FALSE(view->IsScrollFlg());
    EXPECT_FLOAT_EQ(X(), 0);
    Input::FingerUp(0, {365.1f, 667});
    // The release needs frames of its own before the next press, or the two drags could not be
    // told apart.
    Frames(2);
    Drag(375, {-10}, false);
    EXPECT_TRUE(view->IsScrollFlg());
}

TEST_F(ScrollManagerTest, ReleasedListGlidesWithDecayThenSettles) {
    Start();
    Drag(500, {-40, -40, -40}, false);
    float during = X();
    EXPECT_LT(during, 0);
    Input::FingerUp(0, {380, 667});
    Frames(1);
    float v0 = view->Accele().x;
    Frames(1);
    // The speed falls to nine tenths with each frame. After 120 frames about 0.000003 of it is
    // left, which is why the scroll flag has dropped by then.
    EXPECT_NEAR(view->Accele().x, v0 * 0.9f, 1e-3);
    EXPECT_TRUE(view->IsScrollFlg());
    Frames(120);
    EXPECT_FALSE(view->IsScrollFlg());
    // The list has to travel on past the release point, yet remain between its two ends.
    EXPECT_LT(X(), during);
    EXPECT_GE(X(), -500);
    EXPECT_LE(X(), 0);
}

TEST_F(ScrollManagerTest, OverScrollIsHeldInTheMarginAndSpringsBack) {
    Start();
    // The finger travels 80 units to the right from the start position, but the content is stopped
    // at 10.
    Drag(300, {20, 20, 20, 20}, false);
    EXPECT_FLOAT_EQ(X(), 10);  // start side: 0 plus the margin
    EXPECT_TRUE(view->IsOverScroll(ST::LEFT));
    Input::FingerUp(0, {380, 667});
    Frames(120);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(view->IsScrollFlg());
}

TEST_F(ScrollManagerTest, PagingGoesOneAnchorPastTheThresholdAndNoFurther) {
    Start({{0, 0, 0}, {-200, 0, 0}, {-400, 0, 0}});
    Drag(500, {-10, -10, -10});  // 27 units past anchor 0
    Frames(120);
    // A drag of 30 units is far short of the 200 between anchors, yet it is enough to turn one
    // page.
    EXPECT_FLOAT_EQ(X(), -200);
    EXPECT_FALSE(view->IsScrollFlg());
    EXPECT_EQ(view->GetNowAnchorNo(), 1);

    // Two steps of -5 reach the ten units that start a scroll, and the step back leaves it too
    // short to turn the page.
    Drag(500, {-5, -5, 1});  // 8 units: back to the same anchor
    Frames(120);
    EXPECT_FLOAT_EQ(X(), -200);

    Drag(400, {15, 15});  // the other way: the previous anchor
    Frames(120);
    EXPECT_FLOAT_EQ(X(), 0);
    Drag(400, {15, 15});  // past the first there is nothing
    Frames(120);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ScrollManagerTest, AnchorIndicesAndCountsOutOfRangeAreClamped) {
    Start();
    LogCapture log;
    // With an empty anchor list both calls log that there are no anchors and leave the content
    // where it is.
    view->ForcingMove(0);
    view->MovePos(3);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_GE(log.Count("アンカーがありません"), 2u);
    view->SetAutoScrollAnchor(std::vector<Vector3>{{-100, 0, 0}, {-300, 0, 0}}, 5);
    // A count of 5 for a list of two is cut down to the list's size.
    EXPECT_EQ(view->autoScrollAnchor.size(), 2u);
    view->MovePos(7);  // the last anchor
    // MovePos jumps, so the position is read without running a frame; ForcingMove below is given
    // frames to arrive.
    EXPECT_FLOAT_EQ(X(), -300);
    view->ForcingMove(-2);  // the first
    Frames(120);
    EXPECT_FLOAT_EQ(X(), -100);
}

TEST_F(ScrollManagerTest, FractionsNearestAnchorAndDisabling) {
    Start();
    EXPECT_FLOAT_EQ(view->GetNowScrollPer(SD::HORIZONTAL, ST::LEFT), 0);
    view->SetScrollPosPer(SD::HORIZONTAL, 0.5f);
    // The fraction runs from start to end: 0.5 of the way from 0 to -500 is -250.
    EXPECT_FLOAT_EQ(X(), -250);
    EXPECT_FLOAT_EQ(view->GetNowScrollPer(SD::HORIZONTAL, ST::LEFT), 0.5f);
    view->SetScrollPosPer(SD::VERTIVAL, 0.5f);  // a sense the view does not scroll: nothing
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 0);
    view->SetScrollPosPer(SD::HORIZONTAL, 1);
    EXPECT_FLOAT_EQ(view->GetNowScrollPer(SD::HORIZONTAL, ST::LEFT), 1);

    view->SetScrollPosPer(SD::HORIZONTAL, 0);
    view->SetAutoScrollAnchor(std::vector<Vector3>{{100, 0, 0}, {-100, 0, 0}});
    // The content is at 0, so the anchors at 100 and -100 are equally far away.
    EXPECT_EQ(view->CheckNowScrollAnchorNo(), 1);  // a tie goes to the later anchor

    // The anchors are emptied so that the drag below tests the disable flag without paging.
    view->SetAutoScrollAnchor(std::vector<Vector3>{});
    view->SetDisableFlg(true);
    Drag(500, {-40, -40, -40});
    Frames(10);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ScrollManagerTest, ATouchOutsideTheAreaDoesNotDragButRenewsTheDownPosition) {
    // The area reaches 50 units from the view's centre at x 375, so a touch at 600 is well outside
    // it.
    view->scrollTourchArea = {50, -50, -50, 50};
    Start();
    view->MovePos(-120.0f, 0.0f, 0.0f);
    Drag(600, {-30, -30, -30});
    EXPECT_FLOAT_EQ(X(), -120);
    // The list stands at -120 and still counts as not moved, which shows that the touch recorded
    // this position although it dragged nothing.
    EXPECT_FALSE(view->IsScrollMove());
    view->MovePos(-200.0f, 0.0f, 0.0f);
    EXPECT_TRUE(view->IsScrollMove());  // 80 units from where the last touch found it
}

}  // namespace

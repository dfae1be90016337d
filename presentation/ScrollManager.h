#pragma once
// One-finger scroll view: drags a content object along up to three axes between a start and an
// end, lets it glide and spring back, or pages between anchor positions; optionally driven by a
// scroll bar's knob.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/StateBaseClass.h"

class ScrollBarManager;

class ScrollManager : public StateBaseClass {
    ENGINE_COMPONENT(ScrollManager)
public:
    // Sense of an axis; also the bits of the edge test.
    enum class SCROLL_TYPE : int { NONE = 0, UP = 2, DOWN = 4, LEFT = 8, RIGHT = 16, NEAR = 32, FAR = 64 };
    enum class SCROLL_DIR : int { VERTIVAL = 2, HORIZONTAL = 4, BACK = 8 };

    struct ScrollTourchArea {
        float top = 50, bottom = -50, left = -50, right = 50;
        ScrollTourchArea() = default;
        ScrollTourchArea(float _top, float _bottom, float _left, float _right)
            : top(_top), bottom(_bottom), left(_left), right(_right) {}
    };

    static constexpr float SCROLL_DECAY = 0.9f;
    static constexpr float SCROLL_MOVE_LENGTH = 50.0f;  // what counts as a moved list for taps

    // Scene settings.
    SCROLL_TYPE scrollTypeVertical = SCROLL_TYPE::NONE;
    SCROLL_TYPE scrollTypeHorizon = SCROLL_TYPE::LEFT;
    SCROLL_TYPE scrollTypeDepth = SCROLL_TYPE::NONE;
    engine::Ref<engine::GameObject> scrollObj;
    engine::Ref<engine::GameObject> endAnchor;
    engine::Vector3 endPos;
    engine::Vector2 effectiveNeedLength{10, 0};
    float autoScrollSpeed = 10;
    float autoScrollNeedLength = 10;
    float startAutoScrollSpeed = 30;
    float stopAutoScrollLength = 1;
    std::vector<engine::Vector3> autoScrollAnchor;
    engine::Vector3 scrollOverLength{10, 0, 0};
    ScrollTourchArea scrollTourchArea;
    engine::Color gizmosColor{0.45f, 0.75f, 0.45f, 0.25f};
    engine::Color gizmosWireColor{0.55f, 0.95f, 0.55f, 1};
    bool isShowTouchArea = true;
    bool isShowScrollEndPos = true;
    bool isScrollBar = false;
    engine::Ref<ScrollBarManager> scrollBarManager;

    void Start() override;
    void Update() override;

    void SetAutoScrollAnchor(const std::vector<engine::Transform*>& _checkObj);
    void SetAutoScrollAnchor(const std::vector<engine::Vector3>& _checkPos);
    void SetAutoScrollAnchor(const std::vector<engine::Vector3>& _checkPos, int _num);
    int CheckNowScrollAnchorNo();
    float GetNowScrollPer(SCROLL_DIR _dir, SCROLL_TYPE _type) const;
    void SetScrollPosPer(SCROLL_DIR _dir, float _percent);
    void ForcingMove(int _anchorNo);
    void ForcingMove(engine::Vector3 _pos);
    void ForcingMove(float _x, float _y, float _z) { ForcingMove(engine::Vector3(_x, _y, _z)); }
    void MovePos(engine::Vector3 _pos);
    void MovePos(float _x, float _y, float _z);
    void MovePos(int _anchorNo);
    void SetDisableFlg(bool _flg) { isDisable = _flg; }
    static void SetAllDisableFlg(bool _flg) { isAllDisable = _flg; }
    bool IsScrollFlg() const { return isScroll; }
    bool IsTouchScrollBarKnob() const { return isTouchScrollBarKnob; }
    int IsOverScrollFlg() const { return isOver; }
    bool IsOverScroll(SCROLL_TYPE _flg) const { return (isOver & static_cast<int>(_flg)) != 0; }
    int GetNowAnchorNo() const { return nowAnchorNo; }
    float GetScrollLength() const;
    bool IsScrollMove() const { return GetScrollLength() >= SCROLL_MOVE_LENGTH; }
    void SetEndAnchorPos(float _localx, float _localy, float _localz);
    void SetEndAnchorPos(engine::Vector3 _localPos) { SetEndAnchorPos(_localPos.x, _localPos.y, _localPos.z); }
    engine::Vector3 GetEndAnchorLocalPos() const { return endPos; }
    engine::Transform* GetScrollObj() const { return scrollObj ? scrollObj->transform() : nullptr; }
    engine::Transform* GetScrollObjParent() const { return scrollObjParent.get(); }
    engine::Vector3 GetScrollObjRootPos() const { return scrollObjParent ? scrollObjParent->position() : engine::Vector3{}; }
    void SetIsUnscaledDeltaTime(bool _isUnscale) { mIsUnscaledDeltaTime = _isUnscale; }
    // Kept for the scenes that bind them; the view neither keeps nor calls the callback.
    void SetScrollCompleteCallBack(engine::Callback<> /*_callBack*/) {}
    void SettingsScrollPos() {}

    // State methods.
    void StateScrollCheck();
    void StateAutoScroll();

    // Read-only views of the gesture state, for screens and tests.
    bool IsTouch() const { return isTouch; }
    bool IsAutoScroll() const { return isAutoScroll; }
    bool IsDisable() const { return isDisable; }
    engine::Vector3 Accele() const { return accele; }
    engine::Vector3 StartPos() const { return startPos; }
    engine::Vector3 AutoScrollPos() const { return autoScrollPos; }
    engine::Vector3 MaxScrollLength() const { return maxScrollLength; }

    // Clamp of one axis of a local position by its sense, with margin m (end side tested first).
    static float ClampAxis(float v, SCROLL_TYPE type, float start, float end, float m);
    // The fraction of one axis by its sense: 0 at start, 1 at end; len 0 counts as 1.
    static float AxisPer(float v, SCROLL_TYPE type, float start, float len);

private:
    void ScrollOperation();
    void ScrollBarOperation();
    bool IsOutScrollArea();
    engine::Vector3 ClampPos(engine::Vector3 p, engine::Vector3 margin) const;
    int PagingTarget(bool checkTouchAnchor) const;
    void StartAutoScroll(engine::Vector3 target);
    int ClampAnchorNo(int _anchorNo) const;
    engine::Vector3 ObjLocalPos() const;
    void SetObjLocalPos(engine::Vector3 p);

    engine::Ref<engine::Transform> scrollObjParent;
    engine::Vector3 startPos;
    engine::Vector3 maxScrollLength;
    bool isAutoScroll = false;
    std::vector<engine::Vector3> autoScrollAnchorBuf;
    engine::Vector3 autoScrollPos;
    engine::Vector3 scrollOverLengthTemp;
    bool isTouch = false;
    engine::Vector3 accele;
    static inline bool isAllDisable = false;
    bool isDisable = false;
    bool isScroll = false;
    engine::Vector3 scrollTouchAreaCenterBuf;
    engine::Vector3 scrollTouchAreaSizeBuf;
    int isOver = 0;
    int nowAnchorNo = 0;
    int nowAnchorNoTemp = 0;
    float autoScrollAnchorDistance = 0;
    int anchorNoWhenTouch = 0;
    engine::Vector3 touchDownObjPos;
    bool isTouchScrollBarKnob = false;
};

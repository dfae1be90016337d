#pragma once
// A scroll bar: a knob between two anchors, dragged by finger 0 or moved to a tap on its
// background; its value runs from 0 on the start anchor to 1 on the end anchor.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class ScrollBarManager : public engine::Component {
    ENGINE_COMPONENT(ScrollBarManager)
public:
    // Scene settings.
    engine::Ref<engine::Transform> scrollStartAnchor;
    engine::Ref<engine::Transform> scrollEndAnchor;
    engine::Ref<engine::Transform> knob;
    engine::Ref<engine::Transform> background;

    void Awake() override { isKnobTouch = false; }
    void Start() override { UpdateBarLength(); }
    void Update() override;

    void UpdateBarLength();
    float GetScrollValue() const;
    void SetKnobValue(float _value);
    bool GetIsKnobSlide() const { return isKnobSlide; }
    bool GetIsKnobTouch() const { return isKnobTouch; }

private:
    void FollowFinger();
    bool isKnobTouch = false;
    bool isKnobSlide = false;
    float barLength = 0;
};

#pragma once
// Moves a sprite's colour linearly from a start to an end colour over a time, after a delay.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class BaseSprite;
}

class TweenColor : public engine::Component {
    ENGINE_COMPONENT(TweenColor)
public:
    enum class State : int { Stop = 0, Play = 1, Pause = 2 };

    // Scene settings.
    engine::Ref<engine::BaseSprite> m_target;
    engine::Color m_StartColor = engine::Color::white();
    engine::Color m_EndColor = engine::Color::white();
    float m_TweenTime = 1;  // 0 or less finishes at once
    float m_Delay = 0;
    bool m_PlayOnAwake = false;

    void Start() override;
    void Update() override;

    void Play();
    void Play(engine::Color startColor, engine::Color endColor, float tweenTime, float delay);
    void Pause();
    void Resume();
    State PlayState() const { return m_PlayState; }

private:
    void Write(engine::Color c);
    State m_PlayState = State::Stop;
    float startTime = 0;
};

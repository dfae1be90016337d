/*
 * Runs one round of the mini game as a small state machine. Show resets everything through Init
 * and starts the Opening routine; from then on Update reads taps and advances the clock until
 * ToResult changes PLAY to RESULT. The stroke callbacks turn the drawing under drawAnchor into
 * drawingObj, an inactive template that Shot clones for each tap. Hide takes down what a round
 * leaves behind and returns to NONE, so it belongs between two rounds. The three routine handles
 * are cleared when their routine ends or is stopped, so a set handle means that routine is still
 * pending.
 */
#include "modes/MiniGameScene.h"

#include <cmath>
#include <string>

#include "battle/support/GlobalCameraManager.h"
#include "drawing/DestroyPath.h"
#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "framework/TouchManager.h"
#include "modes/MiniGameBalloon.h"
#include "modes/MiniGameBullet.h"
#include "modes/MiniGameResultManager.h"
#include "presentation/AudioManager.h"
#include "services/Kestrova.h"

using engine::Vector3;

namespace {

using SE = AudioManager::SE_INDEX;

// Scene references are optional here, so an unset one is skipped instead of being dereferenced.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void PlaySe(SE se, float volume = 1.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(se, false, 0, volume);
}

bool RecordVideoWithoutUi() { return DebugManager::IsRecordVideo() && !DebugManager::IsShowUIBattleScene(); }

// The guides breathe: down to 0.9 and back, for ever.
void Pulse(engine::GameObject* go) {
    // Starts from full size and ends any earlier pulse on the object, so two endless loops never
    // work on the same scale.
    go->transform()->set_localScale({1, 1, 1});
    engine::DelayTween::Kill(go);
    engine::DelayTween::Scale(go, {0.9f, 0.9f, 1}, 0.5f)
        .SetLoop(engine::LoopType::PingPong)
        .SetEase(engine::EaseType::EaseInOutSine);
}

// Falls back to the engine's main camera when there is no camera manager or it has no camera, so
// the result can still be null and callers test it.
engine::Camera* MainCamera() {
    GlobalCameraManager* fit = GlobalCameraManager::Find();
    engine::Camera* cam = fit ? fit->GetMainCamera() : nullptr;
    return cam ? cam : engine::Camera::main();
}

}  // namespace

// Registers for the stroke callbacks before hiding. Hide is usable here although no round has run,
// because it tests each handle and reference first.
void MiniGameScene::Awake() {
    if (drawingManager) drawingManager->SetMiniGameHooks(this);
    if (cannonSmokeEffect) cannonSmokeEffect->gameObject()->SetActive(false);
    Hide();
}

void MiniGameScene::Show() {
    engine::Log::Info("OnGameStarted-----");
    SetActive(rootObj, true);
    // Init must come before Opening, which relies on the guide and shot flags being reset.
    Init();
    if (openingMethod) StopRoutine(openingMethod);
    openingMethod = StartRoutine(Opening());
    if (RecordVideoWithoutUi())
        for (auto& go : hideRecordObj) SetActive(go, false);
    if (Kestrova* service = Kestrova::Find())
        service->StageProgressionEvent(Kestrova::EVENT_STATUS::START, GameSaveData::GetHighLevel());
}

// Resets the counters, flags, guides and cannon for a new round. It does not destroy the balloons
// or score texts of an earlier one; Hide does that, while CreateBalloons only empties its list.
void MiniGameScene::Init() {
    engine::Time::set_timeScale(1.0f);
    CurrentState = StateType::PLAY;
    ClearDrawing();
    if (startSprite) startSprite->gameObject()->SetActive(false);
    SetActiveButton(false);
    if (MiniGameResultManager* result = MiniGameResultManager::Find()) result->Hide();
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetActiveOptionButton(false);
    CreateBalloons();
    timeCount = 0;
    GetPoint = 0;
    hitBalloonNum.fill(0);
    SetActive(crossHair, false);
    if (getPointText) getPointText->gameObject()->SetActive(false);
    shotFlg = false;
    guideTouchFlg = false;
    if (guideDraw) {
        guideDraw->SetActive(true);
        Pulse(guideDraw.get());
    }
    SetActive(guideTouch, false);
    if (cannon) {
        cannon->set_localScale({1, 1, 1});
        cannon->set_localEulerAngles({0, 0, 0});
    }
    if (cannonBase) cannonBase->set_localEulerAngles({0, 0, 0});
    UpdateTimeText();
}

// Counted from Show, the banner appears at 0.5 s, leaves at 2.4 s (0.5 + 1.9), and the tap guide
// is considered at 3.2 s (2.4 + 0.8).
engine::Routine MiniGameScene::Opening() {
    co_await engine::WaitForSeconds(START_DELAY);
    if (startSprite) {
        engine::GameObject* banner = startSprite->gameObject();
        banner->SetActive(!DebugManager::IsRecordVideo());
        // Starts from nothing so that the tween below has a size to grow from; the ease overshoots
        // full size slightly before settling.
        banner->transform()->set_localScale({0, 0, 1});
        engine::DelayTween::Scale(banner, {1, 1, 1}, 0.4f).SetEase(engine::EaseType::EaseOutBack);
    }
    SetActiveButton(true);
    co_await engine::WaitForSeconds(START_BANNER_TIME);
    if (startSprite) startSprite->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds(GUIDE_DELAY);
    // The tap guide is held back while the draw guide is still up, since the player has not
    // touched the pad yet; CallbackEndDrawing then shows it after the first stroke. It is also
    // pointless once a shot has been fired.
    if (!guideTouchFlg && !(guideDraw && guideDraw->activeSelf()) && !shotFlg) ShowGuideTouch();
    openingMethod = {};
}

// The recording list is applied last, so an object in both lists stays hidden while recording
// without UI, even when _value is true.
void MiniGameScene::SetActiveButton(bool _value) {
    for (auto& go : startHideObj) SetActive(go, _value);
    if (RecordVideoWithoutUi())
        for (auto& go : hideRecordObj) SetActive(go, false);
}

// Places balloonNum[c] balloons of each colour at random points between the two corner anchors,
// then shifts many of them downward so that they do not all come into view together.
void MiniGameScene::CreateBalloons() {
    balloonList.clear();
    yellowCount = 0;
    if (!balloonPrefab || !baloonAnchor || !createBalloonLeftBottomAnchor || !createBalloonRightTopAnchor) {
        engine::Log::Error("MiniGameScene: the balloon template or its area is not set; no balloons");
        return;
    }
    const Vector3 l = createBalloonLeftBottomAnchor->localPosition();
    const Vector3 r = createBalloonRightTopAnchor->localPosition();
    for (int c = 0; c < COLOR_NUM; ++c) {
        const auto color = static_cast<BalloonColor>(c);
        for (int i = 0; i < balloonNum[static_cast<size_t>(c)]; ++i) {
            engine::GameObject* go = engine::Instantiate(balloonPrefab.get(), baloonAnchor.get());
            go->SetActive(true);
            float x = engine::Random::Range(l.x, r.x);
            float y = engine::Random::Range(l.y, r.y);
            const float z = engine::Random::Range(0, 2) == 0 ? 1.5f : 2.0f;
            float redOffset = -2.0f;
            // Points in the lower half move down by 3, and red ones by a further 5; in the upper
            // half only red ones move, by 2. With corners at y 0 and 10, a random y of 4 becomes
            // 1, or -4 for red, while 7 stays 7, or 5 for red.
            if (y < l.y + (r.y - l.y) * 0.5f) {
                y -= 3.0f;
                redOffset = -5.0f;
            }
            // Yellow ignores the random height: the first starts 6 below the bottom corner and the
            // second 24 below, so the two are far apart in height. The count is reset for each
            // round.
            if (color == BalloonColor::YELLOW) {
                y = l.y - (yellowCount == 0 ? 6.0f : 24.0f);
                ++yellowCount;
            } else if (color == BalloonColor::RED) {
                y += redOffset;
            }
            go->transform()->set_localPosition({x, y, z});
            auto* balloon = go->GetComponent<MiniGameBalloon>();
            // Only objects that carry the component enter balloonList, so the end-of-round check
            // and Hide can rely on its type.
            if (!balloon) {
                engine::Log::Error("MiniGameScene: the balloon template has no MiniGameBalloon");
                engine::Destroy(go);
                continue;
            }
            balloon->Init(color);
            balloonList.push_back(balloon);
        }
    }
}

// Empties the pad, gives the ink back and marks the shape as unfinished. It leaves drawingObj
// alone, which is why the cannon stays loaded after the pad is cleared.
void MiniGameScene::ClearDrawing() {
    if (drawAnchor)
        for (engine::Transform* t : drawAnchor->children()) engine::Destroy(t->gameObject());
    if (drawingManager) {
        drawingManager->lenghLimit = INK_LIMIT;
        drawingManager->lineLength = 0;
    }
    // A quiet timer left running would mark the next shape as finished too early.
    if (endAllDrawingMethod) StopRoutine(endAllDrawingMethod);
    endAllDrawingMethod = {};
    isEndAllDrawing = false;
}

// The timer stops while a stroke is being drawn, so the quiet second counts from the end of the
// last stroke. A stroke starting 0.6 s after the previous one joins its shape; one starting 1.2 s
// after it finds isEndAllDrawing set and begins on an empty pad.
void MiniGameScene::CallbackStartDrawing() {
    if (isEndAllDrawing) ClearDrawing();
    if (endAllDrawingMethod) StopRoutine(endAllDrawingMethod);
    endAllDrawingMethod = {};
}

// Restarts the quiet timer and replaces the loaded copy. The finished stroke passed in is not
// needed, because the whole of drawAnchor is cloned.
void MiniGameScene::CallbackEndDrawing(engine::GameObject* /*_obj*/) {
    if (endAllDrawingMethod) StopRoutine(endAllDrawingMethod);
    endAllDrawingMethod = StartRoutine(EndAllDrawing());
    if (drawingObj) engine::Destroy(drawingObj.get());
    drawingObj = nullptr;
    if (!drawAnchor || !shotAnchor) return;

    // The whole shape so far, as ammunition: the strokes keep their colliders, lose their own
    // bodies and their expiry, and ride one body of the copy's.
    engine::GameObject* copy = engine::Instantiate(drawAnchor->gameObject());
    for (engine::Transform* t : copy->transform()->children()) {
        engine::GameObject* stroke = t->gameObject();
        // Children that are not strokes are copied along unchanged.
        if (!stroke->CompareTag(DrawingManager::STROKE_NAME)) continue;
        if (auto* expiry = stroke->GetComponent<DestroyPath>()) expiry->set_enabled(false);
        if (auto* body = stroke->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    }
    copy->transform()->SetParent(shotAnchor.get(), true);
    // Multiplies the scale the copy has under its new parent, so this has to follow SetParent.
    // Setting the local position to zero afterwards puts the copy's origin on the muzzle.
    copy->transform()->set_localScale(copy->transform()->localScale() * 0.5f);
    copy->transform()->set_localPosition({0, 0, 0});
    auto* body = copy->AddComponent<engine::Rigidbody2D>();
    // Shots fly straight where they are aimed: moved by the game, not pushed or pulled.
    body->set_bodyType(engine::RigidbodyType2D::Kinematic);
    body->set_gravityScale(0.0f);
    // The copy is only a template: it stays hidden at the muzzle, and Shot switches on the clones
    // it makes.
    copy->SetActive(false);
    drawingObj = copy;

    // If the banner is still up, the guide is left to Opening, which checks again after the banner
    // has gone.
    if (!guideTouchFlg && !(startSprite && startSprite->gameObject()->activeSelf())) ShowGuideTouch();
}

engine::Routine MiniGameScene::EndAllDrawing() {
    co_await engine::WaitForSeconds(END_DRAWING_WAIT);
    isEndAllDrawing = true;
    endAllDrawingMethod = {};
}

void MiniGameScene::Update() {
    // Nothing here while the game is not on screen (its object stays for the state machine).
    if (CurrentState == StateType::NONE) return;

    if (DebugManager::IsDeveloperBuild()) {
        if (engine::Input::GetKeyDown(engine::KeyCode::R)) {
            ClickDebugButton();
            // The rest of the frame is skipped, because the key has just asked for another game
            // state.
            return;
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) ToResult();
    }

    TouchManager* touch = TouchManager::Find();
    if (touch && touch->CheckTouchDown(0) && !ScreenInput::Blocked()) {
        // The two areas are tested independently, so a tap inside both would fire and also count
        // as a touch of the pad.
        if (shotTouchAreaObj && touch->CheckHitObject(shotTouchAreaObj.get(), -1)) Shot();
        if (drawAreaObj && touch->CheckHitObject(drawAreaObj.get(), -1)) {
            if (isEndAllDrawing) ClearDrawing();
            SetActive(guideDraw, false);
        }
    }

    if (CurrentState == StateType::PLAY) {
        timeCount += engine::Time::deltaTime();
        UpdateTimeText();
        // At 32.5 s the round ends only if no balloon is left to hit; at 35 s it ends regardless.
        if (timeCount >= PLAY_TIME || (IsBalloonsOutOfPlay() && timeCount >= EARLY_END_TIME)) ToResult();
    }
}

// One unpopped, active balloon at or below the line is enough to keep the round going: a local y
// of exactly 3.0 is still in play, 3.1 is not.
bool MiniGameScene::IsBalloonsOutOfPlay() const {
    for (const auto& balloon : balloonList) {
        if (!balloon || balloon->hitFlg || !balloon->gameObject()->activeSelf()) continue;
        if (balloon->transform()->localPosition().y <= TOP_LINE) return false;
    }
    return true;
}

// Rounding up keeps 35 on show at 0.2 s (34.8 left) and 1 at 34.3 s (0.7 left); 0 appears only
// when the time has run out.
int MiniGameScene::SecondsLeft(float time) {
    const float left = PLAY_TIME - time;
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left));
}

void MiniGameScene::UpdateTimeText() {
    if (timeText) timeText->set_text(std::to_string(SecondsLeft(timeCount)));
}

// Fires a clone of the loaded copy toward the tap. The template stays loaded, so one drawing can
// be fired repeatedly; with nothing loaded, the tap does nothing.
void MiniGameScene::Shot() {
    if (!drawingObj || !shotAnchor) return;
    TouchManager* touch = TouchManager::Find();
    if (!touch) return;
    const Vector3 touchPos = touch->GetTouchPos(TouchManager::TOUCH_TYPE::DOWN, 0);

    // The tap as the main camera sees it, on the balloons' plane of the mini game's camera.
    Vector3 target = touchPos;
    engine::Camera* main = MainCamera();
    // Screen coordinates are the common ground between the two cameras. If either is missing, the
    // touch position is used as it is.
    if (main && camera) {
        Vector3 screen = main->WorldToScreenPoint(touchPos);
        target = camera->ScreenToWorldPoint(screen);
    }
    if (baloonAnchor) target.z = baloonAnchor->position().z;

    // The cross hair is placed with touchPos rather than target, because it is not converted to
    // the mini game's camera. Its own z is kept so its drawing depth does not change, and a new
    // tap restarts the hide timer.
    if (crossHair) {
        const float z = crossHair->transform()->position().z;
        crossHair->transform()->set_position({touchPos.x, touchPos.y, z});
        crossHair->SetActive(true);
        if (hideCrossHairMethod) StopRoutine(hideCrossHairMethod);
        hideCrossHairMethod = StartRoutine(HideCrossHair());
    }

    engine::GameObject* shot = engine::Instantiate(drawingObj.get(), shotAnchor.get());
    auto* fired = shot->AddComponent<MiniGameBullet>();
    shot->set_name("Bullet");
    shot->SetActive(true);
    if (bulletTrail) {
        engine::GameObject* trail = engine::Instantiate(bulletTrail.get(), shot->transform());
        trail->transform()->set_localPosition({0, 0, 0});
        trail->transform()->set_localScale({1, 1, 1});
        trail->SetActive(true);
    }
    const Vector3 muzzle = shotAnchor->position();
    Vector3 dir = target - muzzle;
    // Aiming happens in the plane, so depth is dropped before normalizing; the distance of the tap
    // therefore does not affect the direction vector's length. A tap within 0.001 units of the
    // muzzle (squared, 1e-6) gives no usable direction and fires straight up.
    dir.z = 0;
    if (dir.sqrMagnitude() < 1e-6f) dir = Vector3::up();
    fired->Shot(dir.normalized());
    bullet = fired;

    if (cannonSmokeEffect) {
        engine::GameObject* smoke = engine::Instantiate(cannonSmokeEffect->gameObject(), shotAnchor.get());
        smoke->transform()->set_position(cannonSmokeEffect->transform()->position());
        // Its cone opens along its up axis.
        const float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg - 90.0f;
        smoke->transform()->set_eulerAngles({0, 0, angle});
        smoke->SetActive(true);
        if (auto* puff = smoke->GetComponent<engine::ParticleSystem>()) puff->Play();
    }

    PlaySe(SE::CANNON, CANNON_VOLUME);
    SetActive(guideTouch, false);
    // Tells Opening that the player already knows how to fire.
    shotFlg = true;

    // The barrel points at the tap (the carriage only ever turns about the vertical, which a
    // front view does not show) and kicks back.
    if (cannon) {
        const Vector3 d = target - cannon->position();
        // atan2 measures from the right, while the barrel points up at angle 0, hence the 90
        // degrees taken off: a tap straight above gives 90 - 90 = 0, one directly to the right
        // gives 0 - 90 = -90.
        const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
        cannon->set_eulerAngles({0, 0, angle});
        engine::GameObject* barrel = cannon->gameObject();
        // An unfinished kick from the previous shot has to end first, or it would overwrite the
        // squashed scale set next.
        engine::DelayTween::Kill(barrel);
        cannon->set_localScale({1.3f, 0.7f, 1});
        engine::DelayTween::Scale(barrel, {1, 1, 1}, 0.1f).SetEase(engine::EaseType::EaseOutBack);
    }
}

engine::Routine MiniGameScene::HideCrossHair() {
    co_await engine::WaitForSeconds(CROSS_HAIR_TIME);
    SetActive(crossHair, false);
    hideCrossHairMethod = {};
}

// The flag stays set until the next Init, so the automatic callers show this guide at most once a
// round.
void MiniGameScene::ShowGuideTouch() {
    if (!guideTouch) return;
    guideTouch->SetActive(true);
    guideTouchFlg = true;
    Pulse(guideTouch.get());
}

// Adds the points first, so the score counts even without a text template, then floats a "+points"
// label up from the balloon's position.
void MiniGameScene::AddGetPoint(BalloonColor _color, Vector3 _baloolPos) {
    // The colour serves as an array index, so it must be one of the four real colours; MAX would
    // lie past the end.
    const int points = balloonPoint[static_cast<size_t>(_color)];
    GetPoint += points;
    engine::Log::Info(std::to_string(points) + " コインゲット_合計：" + std::to_string(GetPoint));
    if (!getPointText) return;
    engine::GameObject* templ = getPointText->gameObject();
    engine::GameObject* go = engine::Instantiate(templ, templ->transform()->parent());
    auto* text = go->GetComponent<engine::TextMesh>();
    text->set_text("+" + std::to_string(points));
    Vector3 at = _baloolPos;
    engine::Camera* main = MainCamera();
    // The reverse of the conversion in Shot: from the mini game's camera through the screen to the
    // main camera, where the label is shown.
    if (camera && main) at = main->ScreenToWorldPoint(camera->WorldToScreenPoint(_baloolPos));
    go->transform()->set_position({at.x, at.y + 100, templ->transform()->position().z});
    go->SetActive(true);
    // Listed so that Hide can end the tween and destroy labels still in flight; a label that
    // finishes its rise removes itself from the list.
    getPointTextList.push_back(text);
    engine::Ref<engine::TextMesh> ref = text;
    engine::DelayTween::MoveLocalY(go, go->transform()->localPosition().y + 50, 0.5f)
        .SetEase(engine::EaseType::Linear)
        .OnComplete([this, ref] {
            std::erase(getPointTextList, ref);
            if (ref) engine::Destroy(ref->gameObject());
        });
}

void MiniGameScene::AddHitBalloonNum(BalloonColor _color) { hitBalloonNum[static_cast<size_t>(_color)] += 1; }

void MiniGameScene::ToResult() {
    // Once a game: a second call (the developer key on the result) would pay the points again.
    if (CurrentState != StateType::PLAY) return;
    ClearDrawing();
    CurrentState = StateType::RESULT;
    // Shows the final time. A round that ends early at 32.4 s leaves 3 on the timer (2.6 rounded
    // up).
    UpdateTimeText();
    if (MiniGameResultManager* result = MiniGameResultManager::Instance()) result->Show();
}

// Stops the routines before destroying anything, so none of them wakes up later to act on a hidden
// game.
void MiniGameScene::Hide() {
    if (openingMethod) StopRoutine(openingMethod);
    openingMethod = {};
    if (hideCrossHairMethod) StopRoutine(hideCrossHairMethod);
    hideCrossHairMethod = {};
    if (endAllDrawingMethod) StopRoutine(endAllDrawingMethod);
    endAllDrawingMethod = {};
    // The loaded copy, and any shots and smoke still parented to the muzzle, go together.
    if (shotAnchor)
        for (engine::Transform* t : shotAnchor->children()) engine::Destroy(t->gameObject());
    drawingObj = nullptr;
    bullet = nullptr;
    for (auto& balloon : balloonList)
        if (balloon) engine::Destroy(balloon->gameObject());
    balloonList.clear();
    for (auto& text : getPointTextList)
        if (text) {
            // The tween is ended before its object is destroyed, since its completion callback
            // would otherwise touch the list being cleared.
            engine::DelayTween::Kill(text->gameObject());
            engine::Destroy(text->gameObject());
        }
    getPointTextList.clear();
    // Its result goes with it (the developer's way back leaves from the result screen too).
    if (MiniGameResultManager* result = MiniGameResultManager::Find(); result && result->IsShowing()) result->Hide();
    SetActive(rootObj, false);
    // With NONE set, Update returns at once until the next Show.
    CurrentState = StateType::NONE;
}

void MiniGameScene::ClickDebugButton() {
    PlaySe(SE::BUTTON_COMMON);
    if (GameManager* game = GameManager::Instance()) game->SetState(GameManager::StateType::DRAW);
}

void MiniGameScene::ClickDebugResultButton() {
    PlaySe(SE::BUTTON_COMMON);
    ToResult();
}

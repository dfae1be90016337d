/*
 * Builds a full-screen panel from generated polygons and labels, then keeps it in step with the
 * video clock of AdMediation. Open assembles the object tree far from the game's scene, gives it a
 * camera of its own and stores references to the parts that change. After that Update redraws the
 * countdown and progress through Refresh and follows one finger over the close button. A completed
 * tap calls AdMediation::CloseVideo; the panel itself does not decide about the reward.
 */
#include "engine/RewardedVideoPanel.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// Far from anything a game camera looks at, so only the panel's own camera sees it.
constexpr Vector3 kPlace{0, -100000, 0};
constexpr float kScreenW = 750, kScreenH = 1334;
constexpr float kVideoW = 660, kVideoH = 380, kVideoY = 150;
// Drawn after every game camera.
constexpr float kCameraDepth = 1000;

const Color kBackdrop = Color::Hex(0x0B0F1A);
const Color kInk = Color::Hex(0x1B2436);

std::vector<Vector2> RoundedRect(float w, float h, float r, Vector2 at = {}) {
    std::vector<Vector2> pts;
    // The centres run counter-clockwise from the top right, matching the quarter turn each corner
    // adds below. Corner 1 at step 3 gives 1.5 quarter turns, 135 degrees, the middle of the top
    // left arc. Seven points per corner make 28; r must not exceed half the shorter side, or the
    // arcs cross.
    const Vector2 centres[4] = {{w / 2 - r, h / 2 - r}, {-w / 2 + r, h / 2 - r}, {-w / 2 + r, -h / 2 + r}, {w / 2 - r, -h / 2 + r}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            float a = (static_cast<float>(c) + static_cast<float>(i) / 6.0f) * Mathf::PI / 2;
            pts.push_back({at.x + centres[c].x + std::cos(a) * r, at.y + centres[c].y + std::sin(a) * r});
        }
    return pts;
}

std::vector<Vector2> Circle(float r, Vector2 at = {}) {
    std::vector<Vector2> pts;
    // The last point lies at 27/28 of a turn, so the first one is not repeated.
    for (int i = 0; i < 28; ++i) {
        float a = static_cast<float>(i) * 2 * Mathf::PI / 28;
        pts.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
    }
    return pts;
}

GameObject* Child(const char* name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(at);
    return go;
}

void AddMesh(GameObject* go, std::shared_ptr<PolygonMesh> mesh, int order) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sortingOrder = order;
}

TextMesh* AddText(GameObject* go, const std::string& text, int px, Color color, float outline, int order) {
    return TextMesh::AddLabel(go, text, px, color, outline, kInk, order);
}

// The "video": a sunset scene behind a big play sign, framed like a player.
std::shared_ptr<PolygonMesh> VideoArt() {
    // The last argument of AddPolygon falls from 6 for the frame to 0 for the play triangle, back
    // to front.
    auto m = std::make_shared<PolygonMesh>("video_stand_in");
    const float w = kVideoW, h = kVideoH;
    m->AddPolygon(RoundedRect(w + 12, h + 12, 26), Color::Hex(0x2A3550), 6);
    m->AddPolygon(RoundedRect(w, h, 20), Color::Hex(0x5B3FA8), 5);
    m->AddPolygon({{-w / 2, -h / 2 + 20}, {w / 2, -h / 2 + 20}, {w / 2, 20}, {-w / 2, -40}}, Color::Hex(0xE0568A), 4);
    m->AddPolygon({{-w / 2, -h / 2 + 20}, {w / 2, -h / 2 + 20}, {w / 2, -90}, {-w / 2, -120}}, Color::Hex(0xFF9A4D), 3);
    m->AddPolygon(RoundedRect(w, 40, 20, {0, -h / 2 + 20}), Color::Hex(0xFF9A4D), 3);
    m->AddPolygon(Circle(120, {0, 0}), Color(0, 0, 0, 0.35f), 2);
    m->AddPolygon(Circle(104, {0, 0}), Color::white(), 1);
    m->AddPolygon({{-34, -52}, {-34, 52}, {56, 0}}, Color::Hex(0x5B3FA8), 0);
    return m;
}

std::shared_ptr<PolygonMesh> CloseArt() {
    auto m = std::make_shared<PolygonMesh>("video_close");
    const float r = RewardedVideoPanel::kCloseSize / 2;
    m->AddPolygon(Circle(r), kInk, 2);
    m->AddPolygon(Circle(r - 6), Color::white(), 1);
    // The cross: two bars at 45 degrees.
    const float L = r * 0.5f, t = 7;
    for (float s : {1.0f, -1.0f}) {
        // d runs from the middle to the end of a bar and n from its axis to its edge; 0.7071 is
        // the sine of 45 degrees. With r = 48, L is 24, so each bar is 48 long and 14 wide. The
        // sign s mirrors the second bar.
        Vector2 d{L * 0.7071f, s * L * 0.7071f}, n{-s * t * 0.7071f, t * 0.7071f};
        m->AddPolygon({{-d.x - n.x, -d.y - n.y}, {d.x - n.x, d.y - n.y}, {d.x + n.x, d.y + n.y}, {-d.x + n.x, -d.y + n.y}}, kInk, 0);
    }
    return m;
}

}  // namespace

GameObject* RewardedVideoPanel::Open() {
    GameObject* root = GameObject::Create("RewardedVideoPanel");
    // Inactive until the children are attached and the first Refresh is done, so the panel appears
    // complete.
    root->SetActive(false);
    root->transform()->set_position(kPlace);
    Engine::Get().DontDestroyOnLoad(root);
    auto* panel = root->AddComponent<RewardedVideoPanel>();

    // The distance of 100 to the panel's plane is repeated as the depth in OverClose; change both
    // together.
    GameObject* camGo = Child("VideoCamera", root->transform(), {0, 0, -100});
    auto* cam = camGo->AddComponent<Camera>();
    cam->nativeResolutionWidth = kScreenW;
    cam->nativeResolutionHeight = kScreenH;
    cam->backgroundColor = kBackdrop;
    cam->depth = kCameraDepth;
    panel->camera_ = cam;

    Transform* r = root->transform();
    AddMesh(Child("Video", r, {0, kVideoY, 0}), VideoArt(), 1);
    // The progress line under the picture, pinned at its left end.
    auto track = std::make_shared<PolygonMesh>("video_track");
    track->AddPolygon({{-kVideoW / 2, -5}, {kVideoW / 2, -5}, {kVideoW / 2, 5}, {-kVideoW / 2, 5}}, Color::Hex(0x2A3550));
    AddMesh(Child("Track", r, {0, kVideoY - kVideoH / 2 - 30, 0}), track, 2);
    // The bar's mesh starts at its own x = 0 and the object sits at the track's left end, so
    // scaling x grows it to the right: a scale of 0.5 covers -330 to 0.
    GameObject* fill = Child("Progress", r, {-kVideoW / 2, kVideoY - kVideoH / 2 - 30, -1});
    auto bar = std::make_shared<PolygonMesh>("video_progress");
    bar->AddPolygon({{0, -5}, {kVideoW, -5}, {kVideoW, 5}, {0, 5}}, Color::Hex(0xFFC72C));
    AddMesh(fill, bar, 3);
    panel->progress_ = fill->transform();

    auto badge = std::make_shared<PolygonMesh>("video_badge");
    badge->AddPolygon(RoundedRect(92, 52, 16), Color::Hex(0xFFC72C));
    GameObject* ad = Child("Badge", r, {-300, 590, 0});
    AddMesh(ad, badge, 2);
    AddText(Child("BadgeText", ad->transform(), {0, 2, -1}), "AD", 34, kInk, 0, 3);

    GameObject* close = Child("CloseButton", r, {300, 590, 0});
    AddMesh(close, CloseArt(), 2);
    panel->close_ = close->transform();

    AddText(Child("Title", r, {0, -160, -1}), "Rewarded video", 60, Color::white(), 6, 4);
    AddText(Child("Note", r, {0, -230, -1}), "This panel stands for a rewarded video.", 30, Color::Hex(0xB8C2D9), 0, 4);
    panel->countdown_ = AddText(Child("Countdown", r, {0, -380, -1}), "", 52, Color::Hex(0xFFE14D), 6, 4);
    AddText(Child("CloseNote", r, {0, -560, -1}), "Closing before the end gives no reward.", 28, Color::Hex(0x8A94AD), 0, 4);

    // Fills in the countdown, created with empty text, before the panel is shown.
    panel->Refresh();
    root->SetActive(true);
    return root;
}

Vector2 RewardedVideoPanel::CloseButtonScreenPoint() const {
    if (!camera_ || !close_) return {};
    Vector3 s = camera_->WorldToScreenPoint(close_->position());
    return {s.x, s.y};
}

bool RewardedVideoPanel::OverClose(Vector2 screen) const {
    if (!camera_ || !close_) return false;
    Vector3 world = camera_->ScreenToWorldPoint({screen.x, screen.y, 100});
    Vector3 c = close_->position();
    // A little more than the drawn circle: a finger is wider than a cursor.
    float reach = kCloseSize * 0.6f;
    // The hit area is a square reaching 96 * 0.6 = 57.6 from the centre, against a drawn radius of
    // 48, so the corners outside the circle count too.
    return std::fabs(world.x - c.x) <= reach && std::fabs(world.y - c.y) <= reach;
}

void RewardedVideoPanel::Refresh() {
    float length = AdMediation::VideoLength();
    float left = AdMediation::VideoTimeLeft();
    // Rounded up, so 4.2 seconds left reads 5 and 0 shows when no time is left.
    if (countdown_) countdown_->set_text("Reward in " + std::to_string(static_cast<int>(std::ceil(left))));
    if (progress_) {
        // With a length of 30 and 7.5 left, done is 0.75. A length of 0 counts as finished, which
        // avoids the division.
        float done = length > 0 ? 1 - left / length : 1;
        progress_->set_localScale({std::max(0.0f, std::min(1.0f, done)), 1, 1});
    }
}

void RewardedVideoPanel::Update() {
    Refresh();
    // A tap is a press and a release on the button with the same finger.
    for (int i = 0; i < Input::RawTouchCount(); ++i) {
        Touch t = Input::RawGetTouch(i);
        // A later press on the button by another finger takes over from the earlier one.
        if (t.phase == TouchPhase::Began && OverClose(t.position)) pressedFinger_ = t.fingerId;
        if (t.fingerId != pressedFinger_) continue;
        if (t.phase == TouchPhase::Ended) {
            // Forgotten before the position test, so a release beside the button cancels the tap
            // and sliding back needs a new press.
            pressedFinger_ = -1;
            if (OverClose(t.position)) {
                AdMediation::CloseVideo();
                // Leaves at once, so the panel's members and the remaining touches are not used
                // after the video was closed.
                return;
            }
        } else if (t.phase == TouchPhase::Canceled) {
            pressedFinger_ = -1;
        }
    }
}

}  // namespace engine

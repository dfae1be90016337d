#include "content/SpecialMoveContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialMove.h"
#include "battle/fighter/EnemyCharacterSpecialMove.h"
#include "battle/fighter/SpecialMoveManager.h"
#include "battle/fighter/SpecialRoulette.h"
#include "battle/scene/BattleFrame.h"
#include "content/AfterFightContent.h"
#include "content/SceneKit.h"
#include "content/SideModeContent.h"
#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;
using SidePanel::AddSprite;
using SidePanel::Clickable;
using SidePanel::Side;
using SidePanel::Ui;

// The roulette sits over the battle's controls (order 60 and up), under the pop-ups.
constexpr int kOrder = 90;
const Color kGold = Color::Hex(0xFFE14D);
// Indexed by dial zone and by floor panel alike, both counted from 0 to 4, so a change here
// recolours the two together.
const Color kZoneColors[5] = {Color::Hex(0x8D99AE), Color::Hex(0x4CC9F0), Color::Hex(0x35C463), Color::Hex(0xFFC72C),
                              Color::Hex(0xF0505A)};

// A point at `angle` degrees from up, counter-clockwise (the arrow's own turning), at radius r.
Vector2 AtAngle(float angle, float r) {
    // The minus on the sine puts positive angles on the left: 50 degrees at radius 340 gives about
    // (-260, 219), and -45 gives about (240, 240).
    const float a = angle * Mathf::Deg2Rad;
    return {-std::sin(a) * r, std::cos(a) * r};
}

// A ring sector between two angles from up.
std::vector<Vector2> Sector(float from, float to, float inner, float outer) {
    std::vector<Vector2> p;
    // One step for about every 4 degrees, and at least 2 so that a narrow zone still bends. The
    // rim, from 54 to -49, spans 103 degrees: 25 steps, so 26 points on each arc.
    const int steps = std::max(2, static_cast<int>(std::fabs(to - from) / 4));
    for (int i = 0; i <= steps; ++i) p.push_back(AtAngle(from + (to - from) * static_cast<float>(i) / steps, outer));
    // The inner arc runs backwards, so the outline goes out along one edge and home along the
    // other without crossing itself.
    for (int i = steps; i >= 0; --i) p.push_back(AtAngle(from + (to - from) * static_cast<float>(i) / steps, inner));
    return p;
}

// Gives the object a mesh of its own holding one polygon in one colour. A shape of two colours
// therefore needs two child objects, as the needle and its outline have.
MeshRenderer* AddPolygon(GameObject* go, const std::vector<Vector2>& points, Color c, int order) {
    auto mesh = std::make_shared<PolygonMesh>(go->name());
    mesh->AddPolygon(points, c);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sortingOrder = order;
    return r;
}

std::vector<Vector2> Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The script sits on the holder, and all that is drawn hangs under a separate root handed to it at
// the end. Draw orders climb from the dimming at o through rim, zones and points to the needle at
// o + 5 and the hub at o + 6, so a new piece has to fit into that stack.
void BuildRoulette(MainScene* battle, Transform* screen) {
    const int o = kOrder;
    GameObject* holder = Make("SpecialRouletteHolder", screen);
    auto* roulette = holder->AddComponent<SpecialRoulette>();
    GameObject* root = Make("SpecialRoulette", holder->transform(), {0, 0, -12});
    SidePanel::Dim(root->transform(), o, 0.45f);
    Transform* r = root->transform();
    AddText(Make("Title", r, {0, 340, -1}), "SPECIAL MOVE!", 84, kGold, 10, o + 6);

    // The dial: zones from the left mark (+50 degrees) to the right mark (-45 degrees).
    GameObject* dial = Make("Dial", r, {0, -80, -1});
    const float outer = 340, inner = 150;
    // Reaches 4 degrees and 16 units past the zones on each side, so a dark frame shows around
    // them.
    AddPolygon(Make("Rim", dial->transform(), {0, 0, 0.2f}), Sector(54, -49, inner - 16, outer + 16), kInk, o + 1);
    // Neighbouring entries enclose a zone, so five zones take six bounds. The inner four come from
    // the roulette's own constants, which keeps the painted borders on its values. The outer two,
    // 50 and -45, are repeated in the start and end targets below and must change with them.
    const float bounds[6] = {50, SpecialRoulette::ZONE_10, SpecialRoulette::ZONE_20, SpecialRoulette::ZONE_30,
                             SpecialRoulette::ZONE_40, -45};
    for (int z = 0; z < 5; ++z) {
        GameObject* zone = Make("Zone" + std::to_string(z), dial->transform(), {0, 0, 0.1f});
        AddPolygon(zone, Sector(bounds[z], bounds[z + 1], inner, outer), kZoneColors[z], o + 2);
        // The points sit at the zone's middle angle, 40 inside the outer edge, and are turned by
        // that same angle so that their tops point outwards.
        const Vector2 at = AtAngle((bounds[z] + bounds[z + 1]) / 2, outer - 40);
        GameObject* label = Make("Points" + std::to_string(z), dial->transform(), {at.x, at.y, -0.2f});
        label->transform()->set_localEulerAngles({0, 0, (bounds[z] + bounds[z + 1]) / 2});
        AddText(label, std::to_string(SpecialRoulette::PointTable[z]), 40, Color::white(), 6, o + 3);
    }
    GameObject* start = Make("StartTarget", dial->transform(), {AtAngle(50, outer).x, AtAngle(50, outer).y, 0});
    GameObject* end = Make("EndTarget", dial->transform(), {AtAngle(-45, outer).x, AtAngle(-45, outer).y, 0});
    // Its origin is the dial's centre and its shapes point straight up, so turning this one
    // transform swings outline, needle and hub together, with 0 degrees at the top.
    GameObject* arrow = Make("Arrow", dial->transform(), {0, 0, -0.5f});
    AddPolygon(Make("Outline", arrow->transform()), {{-22, -10}, {22, -10}, {8, outer + 30}, {-8, outer + 30}}, kInk, o + 4);
    AddPolygon(Make("Needle", arrow->transform(), {0, 0, -0.1f}), {{-14, -4}, {14, -4}, {4, outer + 20}, {-4, outer + 20}},
               Color::white(), o + 5);
    AddSprite(Make("Hub", arrow->transform(), {0, 0, -0.2f}), Ui(), "coin_icon", o + 6, 0.8f);

    GameObject* stop = Make("StopButton", r, {0, -420, -3});
    SceneKit::AddSliced(stop, Side(), "ribbon", {420, 150}, 34, o + 4);
    AddText(Make("Label", stop->transform(), {0, 6, -0.3f}), "STOP!", 84, Color::white(), 7, o + 5);
    Clickable(stop, {420, 150}, Callback<>::Bind(roulette, &SpecialRoulette::ClickStopBtn));

    roulette->root = root;
    roulette->startTarget = start->transform();
    roulette->endTarget = end->transform();
    roulette->arrow = arrow->transform();
    battle->specialRoulette = roulette;
}

// The avatar that stands in for the player: made from the fighter catalogue when the cut-scene
// first plays (the catalogues come with the scene), its fighter parts taken away.
GameObject* StandInAvatar(Transform* parent) {
    CharacterListManager* list = CharacterListManager::Find();
    GameObject* go = list ? list->InstantiateAvaterChara() : nullptr;
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition({});
    go->transform()->set_localEulerAngles({0, 90, 0});
    const float s = CharacterScript::DEFALUT_SCALE;
    go->transform()->set_localScale({s, s, s});
    StripFighter(go);
    return go;
}

void BuildCutScene(MainScene* battle, SpecialMoveManager* m) {
    Transform* world = battle->charaCreateAnchor ? battle->charaCreateAnchor->parent() : nullptr;
    // Without a world to build in or a camera to copy, the whole cut-scene is left out and the
    // manager's fields stay as they were; the roulette has been built by then.
    if (!world || !battle->camera) return;
    // The cut-scene's camera: the battle camera's twin, on a rig of its own.
    GameObject* rig = Make("SpecialMoveRig", world, {0, 2, -6});
    // This half turn and the one on the camera below cancel out, which leaves only the camera's
    // tilt of 10 degrees.
    rig->transform()->set_localEulerAngles({0, 180, 0});
    GameObject* camGo = Make("SpecialMoveCamera", rig->transform());
    auto* cam = camGo->AddComponent<Camera>();
    // The lens values are copied once, here; later changes to the battle camera don't reach this
    // one.
    const Camera* b = battle->camera.get();
    cam->orthographic = false;
    cam->fieldOfView = b->fieldOfView;
    cam->nearClipPlane = b->nearClipPlane;
    cam->farClipPlane = b->farClipPlane;
    cam->depth = b->depth;
    cam->cullingMask = b->cullingMask;
    cam->backgroundColor = b->backgroundColor;
    camGo->transform()->set_localEulerAngles({10, 180, 0});
    // The stage's backdrop is the battle camera's; the cut-scene's camera gets the same sky.
    if (battle->backdropSprite) {
        GameObject* back = Instantiate(battle->backdropSprite->gameObject(), camGo->transform());
        back->set_name("Backdrop");
    }
    m->camera = cam;
    m->battleCamera = battle->camera;

    // The stand-in, where the player's fighter stood, with its charge and four beams (beside the
    // fighters' anchor, which every fight clears).
    GameObject* stand = Make("SpecialMoveChara", world, {-0.8f, 0, 0});
    auto* chara = stand->AddComponent<CharacterSpecialMove>();
    // Only the function is stored, because the catalogue it searches may not be there yet while
    // the scene is being built.
    chara->avatarSource = StandInAvatar;
    // Entry 0 is the plain charge and entry 1 the larger special one; both start hidden.
    for (int i = 0; i < 2; ++i) {
        GameObject* charge = Make(i ? "ChargeSpecial" : "Charge", stand->transform(), {0.32f, 0.42f, -0.05f});
        AddSprite(charge, Ui(), "title_glow", 40, (i ? 0.5f : 0.35f) / 256.0f);
        charge->SetActive(false);
        chara->handEffect.push_back(charge);
    }
    // Half-widths, since each beam reaches from -w to w. The special kind is 1.3 times as wide:
    // its strongest has w = 0.46 * 1.3 = 0.598, about 1.2 across, with a white core of 45 percent
    // of that. Each list is filled from the thinnest beam to the widest, so its index is the
    // strength.
    const float widths[4] = {0.14f, 0.22f, 0.32f, 0.46f};
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < 4; ++i) {
            GameObject* beam = Make("Beam" + std::to_string(kind) + std::to_string(i), stand->transform(), {0.3f, 0.42f, -0.06f});
            const float w = widths[i] * (kind ? 1.3f : 1.0f);
            const Color glow = kind ? Color::Hex(0xFFE14D) : Color::Hex(0x7FE8FF);
            AddPolygon(Make("Glow", beam->transform()), Rect(0, -w, 9, w), glow.WithAlpha(0.55f), 41);
            AddPolygon(Make("Core", beam->transform(), {0, 0, -0.01f}), Rect(0, -w * 0.45f, 9, w * 0.45f), Color::white(), 42);
            beam->SetActive(false);
            (kind ? chara->specialBeamEffect : chara->normalBeamEffect).push_back(beam);
        }
    stand->SetActive(false);
    m->chara = chara;

    // The floor of bonus panels, below the ring-out line beyond the right edge, where the blown
    // enemies come to rest: five panels, then a long last one for the strongest blows.
    GameObject* floor = Make("BonusFloor", world, {3.57f, -0.5f, 0});
    constexpr float kSurface = -2.1f, kPanel = 0.6f, kFirst = -1.17f;
    auto* ground = floor->AddComponent<BoxCollider2D>();
    ground->set_size({16, 0.4f});
    // The box is 0.4 high and centred 0.2 below the surface, so its top lies exactly at kSurface.
    // Across, it covers -2 to 14, which is more than the panels from -1.17 to 14.
    ground->set_offset({6, kSurface - 0.2f});
    const char* tags[5] = {EnemyCharacterSpecialMove::TAG_BONUS_0, EnemyCharacterSpecialMove::TAG_BONUS_1,
                           EnemyCharacterSpecialMove::TAG_BONUS_2, EnemyCharacterSpecialMove::TAG_BONUS_3,
                           EnemyCharacterSpecialMove::TAG_BONUS_4};
    for (int i = 0; i < 5; ++i) {
        // Panels start at -1.17, -0.57, 0.03, 0.63 and 1.23. The last runs on to 14 instead of
        // stopping at 1.83, so that a far landing still finds a panel.
        const float x0 = kFirst + kPanel * static_cast<float>(i), x1 = i == 4 ? 14.0f : x0 + kPanel;
        GameObject* p = Make("Panel" + std::to_string(i), floor->transform(), {0, 0, -0.2f});
        p->set_tag(tags[i]);
        // Drawn 0.02 short at each side, which leaves a visible seam of 0.04 between panels.
        MeshRenderer* face = AddPolygon(p, Rect(x0 + 0.02f, kSurface - 0.32f, x1 - 0.02f, kSurface), kZoneColors[i], 3);
        m->panel.push_back(face);
        // The solid ground carries no panel tag, so each panel has a trigger standing on the
        // surface, 0.7 high. The triggers keep the full width and meet edge to edge, without the
        // seams of the drawn faces.
        auto* zone = p->AddComponent<BoxCollider2D>();
        zone->set_isTrigger(true);
        zone->set_size({x1 - x0, 0.7f});
        zone->set_offset({(x0 + x1) / 2, kSurface + 0.35f});
        // Centred on the first kPanel of width even for the long panel, so the five labels stay
        // evenly spaced and the last one stands near its panel's left end.
        GameObject* label = Make("Mag", p->transform(), {x0 + kPanel / 2, kSurface - 0.16f, -0.02f});
        label->transform()->set_localScale({0.004f, 0.004f, 1});
        AddText(label, "x" + std::to_string(static_cast<int>(SpecialMoveManager::GetPointMagTable[i])), 40,
                Color::white(), 5, 4);
    }
    // Its top overlaps the faces by 0.02 so that no gap shows, and its order of 2 keeps it behind
    // the faces at 3 and the labels at 4.
    AddPolygon(Make("Base", floor->transform(), {0, 0, -0.1f}), Rect(kFirst - 0.06f, kSurface - 2.0f, 14, kSurface - 0.3f),
               Color::Hex(0x3D4452), 2);
    floor->SetActive(false);
    m->bonusFloor = floor;
}

}  // namespace

void BuildSpecialMove(MainScene* battle) {
    if (!battle || !battle->rootObj) return;
    BuildRoulette(battle, battle->rootObj->transform());
    GameObject* holder = Make("SpecialMoveManager", battle->rootObj->transform());
    BuildCutScene(battle, holder->AddComponent<SpecialMoveManager>());
}

}  // namespace content

#include "content/RenderDemo.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/render/Camera.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace content {

namespace {
using namespace engine;

constexpr const char* kCollection = "RenderDemo";

// Moves its object round a circle so the trail has something to follow.
class DemoOrbit : public Component {
    ENGINE_COMPONENT(DemoOrbit)
public:
    Vector3 centre;
    float radius = 100;
    float degreesPerSecond = 240;
    float angle = 0;
    void Update() override {
        angle += degreesPerSecond * Time::deltaTime();
        float a = angle * Mathf::Deg2Rad;
        transform()->set_localPosition(centre + Vector3(std::cos(a) * radius, std::sin(a) * radius, 0));
    }
};

// Swings the model about y like a slow turntable, so its parts show their depth.
class DemoTurntable : public Component {
    ENGINE_COMPONENT(DemoTurntable)
public:
    float amplitude = 35;
    float time = 0;
    void Update() override {
        time += Time::deltaTime();
        transform()->set_localEulerAngles({0, amplitude * std::sin(time * 2.0f), -12});
    }
};

std::shared_ptr<SpriteCollection> DemoSprites() {
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    auto c = SpriteCollection::Create(kCollection);
    SpriteArt::Register("demo_sky", SpriteArt::VerticalGradient(75, 134, Color::Hex(0x2F8FE8), Color::Hex(0xBFE9FF)),
                        c.get());
    SpriteArt::Register("demo_panel",
                        SpriteArt::Panel(96, 96, 28, Color::Hex(0xFFF7E8), Color::Hex(0xE3C99A), 5), c.get());
    SpriteArt::Register("demo_button", SpriteArt::RoundedButton(96, 96, 26, Color::Hex(0x3CC368), 10), c.get());
    SpriteArt::Register("demo_coin", SpriteArt::Circle(120, Color::Hex(0xFFC72C), Color::Hex(0xB07A10), 8), c.get());
    SpriteArt::Register("demo_gauge", SpriteArt::VerticalGradient(360, 44, Color::Hex(0xFF6FB0), Color::Hex(0xD0246E)),
                        c.get());
    SpriteArt::Register("demo_gauge_frame", SpriteArt::Panel(40, 40, 14, Color::Hex(0x253447)), c.get());
    return c;
}

std::shared_ptr<PolygonMesh> DemoSword() {
    auto m = std::make_shared<PolygonMesh>("demo_sword");
    m->AddPolygon({{-24, -40}, {24, -40}, {24, 200}, {0, 250}, {-24, 200}}, Color::Hex(0xDCE6EF), 0);
    m->AddPolygon({{-5, -40}, {5, -40}, {5, 195}, {0, 215}, {-5, 195}}, Color::Hex(0x9FB1C4), -1);
    m->AddPolygon({{-82, -64}, {82, -64}, {92, -40}, {-92, -40}}, Color::Hex(0xF2B33D), -2);
    m->AddPolygon({{-15, -170}, {15, -170}, {15, -64}, {-15, -64}}, Color::Hex(0x7A4A2A), -1);
    std::vector<Vector2> pommel;
    for (int i = 0; i < 16; ++i) {
        float a = i * 2 * Mathf::PI / 16;
        pommel.push_back({std::cos(a) * 26, -182 + std::sin(a) * 26});
    }
    m->AddPolygon(pommel, Color::Hex(0xF2B33D), -2);
    return m;
}

std::shared_ptr<AudioClip> DemoChime() {
    if (auto c = AudioClip::Find("demo_chime")) return c;
    SynthSound s;
    s.tones = Synth::Chord({523.25f, 659.25f, 783.99f}, 0.35f, 0.18f, Wave::Triangle, 0.06f);
    return Synth::Register("demo_chime", s);
}

TextMesh* AddText(const std::string& name, Transform* parent, Vector3 at, const std::string& text, int px, Color color,
                  float outline, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(at);
    auto* t = go->AddComponent<TextMesh>();
    t->set_text(text);
    t->set_fontSize(px);
    t->set_characterSize(10.0f);  // one font pixel = one world unit = one screen pixel here
    t->set_anchor(TextAnchor::MiddleCenter);
    t->set_alignment(TextAlignment::Center);
    t->set_color(color);
    t->set_outlineWidth(outline);
    t->sortingOrder = order;
    return t;
}
}  // namespace

void BuildRenderDemoScene() {
    auto sprites = DemoSprites();

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position({0, 0, -100});
    auto* cam = camGo->AddComponent<Camera>();
    cam->nativeResolutionWidth = 750;
    cam->nativeResolutionHeight = 1334;
    cam->backgroundColor = Color::Hex(0x1E2A3A);

    GameObject* root = GameObject::Create("RenderDemo");
    Transform* r = root->transform();

    GameObject* sky = GameObject::Create("Sky", r);
    auto* skySprite = sky->AddComponent<Sprite>();
    skySprite->SetSprite(sprites, "demo_sky");
    skySprite->set_scale({10, 10, 1});
    skySprite->sortingOrder = -100;

    AddText("Title", r, {0, 560, 0}, "InkBlade", 84, Color::white(), 6, 10);

    GameObject* panel = GameObject::Create("Panel", r);
    panel->transform()->set_localPosition({0, 300, 0});
    auto* panelSprite = panel->AddComponent<SlicedSprite>();
    panelSprite->SetSprite(sprites, "demo_panel");
    panelSprite->dimensions = {640, 330};
    panelSprite->SetBorders(32, 32, 32, 32);
    AddText("PanelText", panel->transform(), {0, 95, 0}, "Every renderer kind", 40, Color::Hex(0x2B3A55), 0, 5);

    GameObject* button = GameObject::Create("Button", panel->transform());
    button->transform()->set_localPosition({0, -50, 0});
    auto* buttonSprite = button->AddComponent<SlicedSprite>();
    buttonSprite->SetSprite(sprites, "demo_button");
    buttonSprite->dimensions = {320, 120};
    buttonSprite->SetBorders(36, 36, 36, 36);
    buttonSprite->sortingOrder = 1;
    AddText("ButtonLabel", button->transform(), {0, 6, 0}, "PLAY", 56, Color::white(), 4, 6);

    GameObject* coin = GameObject::Create("Coin", r);
    coin->transform()->set_localPosition({-250, 40, 0});
    coin->AddComponent<Sprite>()->SetSprite(sprites, "demo_coin");
    AddText("CoinLabel", coin->transform(), {0, -2, 0}, "7", 64, Color::white(), 4, 3);

    GameObject* frame = GameObject::Create("GaugeFrame", r);
    frame->transform()->set_localPosition({90, 40, 0});
    auto* frameSprite = frame->AddComponent<SlicedSprite>();
    frameSprite->SetSprite(sprites, "demo_gauge_frame");
    frameSprite->dimensions = {380, 64};
    frameSprite->SetBorders(16, 16, 16, 16);
    GameObject* gauge = GameObject::Create("Gauge", r);
    gauge->transform()->set_localPosition({90, 40, 0});
    auto* gaugeSprite = gauge->AddComponent<ClippedSprite>();
    gaugeSprite->SetSprite(sprites, "demo_gauge");
    gaugeSprite->SetClipRect({0, 0, 0.65f, 1});
    gaugeSprite->sortingOrder = 1;

    GameObject* line = GameObject::Create("Line", r);
    auto* lr = line->AddComponent<LineRenderer>();
    lr->useWorldSpace = false;
    std::vector<Vector3> wave;
    for (int i = 0; i <= 40; ++i) {
        float x = -300 + i * 15.0f;
        wave.push_back({x, -130 + 34 * std::sin(x / 70.0f), 0});
    }
    lr->SetPositions(wave);
    lr->set_startWidth(44);
    lr->set_endWidth(6);
    lr->numCapVertices = 6;
    lr->colorGradient.SetKeys({{Color::Hex(0xFF3B3B), 0}, {Color::Hex(0xFFD23B), 0.5f}, {Color::Hex(0x22C55E), 1}},
                              {{1, 0}, {1, 1}});

    GameObject* mover = GameObject::Create("TrailHead", r);
    auto* orbit = mover->AddComponent<DemoOrbit>();
    orbit->centre = {-190, -360, 0};
    orbit->radius = 110;
    mover->transform()->set_localPosition(orbit->centre + Vector3(orbit->radius, 0, 0));
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.45f;
    trail->minVertexDistance = 4;
    trail->set_startWidth(34);
    trail->set_endWidth(0);
    trail->numCapVertices = 4;
    trail->colorGradient.SetKeys({{Color::white(), 0}, {Color::Hex(0x38E1FF), 1}}, {{1, 0}, {0, 1}});
    auto* head = mover->AddComponent<Sprite>();
    head->SetSprite(sprites, "demo_coin");
    head->set_scale({0.3f, 0.3f, 1});
    head->sortingOrder = 2;

    GameObject* model = GameObject::Create("Sword", r);
    model->transform()->set_localPosition({190, -330, 0});
    model->AddComponent<MeshRenderer>()->mesh = DemoSword();
    model->AddComponent<DemoTurntable>();

    GameObject* fountain = GameObject::Create("Sparks", r);
    fountain->transform()->set_localPosition({0, -600, 0});
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->main.startLifetime = {0.9f, 1.3f};
    ps->main.startSpeed = {320, 440};
    ps->main.startSize = {14, 26};
    ps->main.startColor = Color::Hex(0xFF8A1F);
    ps->main.randomBetweenColors = true;
    ps->main.startColor2 = Color::Hex(0xFFE14D);
    ps->main.gravityModifier = 60;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 70;
    ps->emission.bursts = {{0.0f, 25}};
    ps->shape.angle = 22;
    ps->shape.radius = 12;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    ps->sortingOrder = 3;

    GameObject* sound = GameObject::Create("Chime", r);
    auto* src = sound->AddComponent<AudioSource>();
    src->set_volume(0.4f);
    src->clip = DemoChime();
    src->Play();
}

void RegisterRenderDemoScene() { Engine::Get().RegisterScene(kRenderDemoScene, [] { BuildRenderDemoScene(); }); }

}  // namespace content

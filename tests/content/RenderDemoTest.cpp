#include "content/RenderDemo.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

// Loose colour checks: what matters is which thing is drawn at a place.
bool Close(Color a, Color b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

class RenderDemo : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        graphics = &Graphics::Open();
        content::BuildRenderDemoScene();
        for (int i = 0; i < 60; ++i) Engine::Get().Step();
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override { Engine::Reset(); }

    Vector3 ScreenOf(const char* object, Vector3 local = {}) {
        GameObject* go = GameObject::Find(object);
        EXPECT_NE(go, nullptr) << object;
        return go ? camera->WorldToScreenPoint(go->transform()->TransformPoint(local)) : Vector3();
    }
    Color PixelOf(const char* object, Vector3 local = {}) {
        Vector3 s = ScreenOf(object, local);
        return graphics->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    Graphics* graphics = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RenderDemo, EveryRendererKindIsDrawnWhereItStands) {
    // Sprite: the coin's yellow face beside its label.
    EXPECT_TRUE(Close(PixelOf("Coin", {40, 0, 0}), Color::Hex(0xFFC72C)));
    // Sliced sprites: the cream panel and the green button with its darker bottom edge.
    EXPECT_TRUE(Close(PixelOf("Panel", {-250, -100, 0}), Color::Hex(0xFFF7E8)));
    Color face = PixelOf("Button", {-130, 0, 0});
    EXPECT_TRUE(Close(face, Color::Hex(0x3CC368)));
    Color edge = PixelOf("Button", {-130, -56, 0});
    EXPECT_LT(edge.g, face.g - 0.15f);
    // Clipped sprite: the gauge shows its left 65 %, the frame shows beyond.
    EXPECT_GT(PixelOf("Gauge", {-60, 0, 0}).r, 0.8f);
    EXPECT_TRUE(Close(PixelOf("Gauge", {150, 0, 0}), Color::Hex(0x253447)));
    // Text: white glyphs and their dark outline on the title's middle row.
    Vector3 title = ScreenOf("Title");
    int white = 0, dark = 0;
    for (int x = 150; x < 600; ++x) {
        Color c = graphics->ReadPixel(x, static_cast<int>(title.y));
        if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
        if (c.r < 0.15f && c.g < 0.15f && c.b < 0.2f) ++dark;
    }
    EXPECT_GT(white, 40);
    EXPECT_GT(dark, 20);
    // Tapered gradient line: red at its thick start, green at its thin end.
    auto* line = GameObject::Find("Line")->GetComponent<LineRenderer>();
    Color start = PixelOf("Line", line->GetPosition(1));
    Color end = PixelOf("Line", line->GetPosition(line->positionCount() - 2));
    EXPECT_GT(start.r, 0.85f);
    EXPECT_LT(start.g, 0.45f);
    EXPECT_GT(end.g, end.r + 0.3f);
    // Flat polygon model: the light blade of the sword.
    EXPECT_TRUE(Close(PixelOf("Sword", {14, 100, 0}), Color::Hex(0xDCE6EF), 0.08f));
    // Trail and particles are alive and on screen.
    EXPECT_GT(GameObject::Find("TrailHead")->GetComponent<TrailRenderer>()->positionCount(), 3);
    auto* sparks = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_GT(sparks->particleCount(), 20);
    Bounds b = sparks->bounds();
    int warm = 0;
    Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); y += 2)
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); x += 2) {
            Color c = graphics->ReadPixel(x, y);
            if (c.r > 0.8f && c.b < 0.5f) ++warm;  // orange sparks against the blue sky
        }
    EXPECT_GT(warm, 30);
    // The sky behind everything, blue at the top.
    Color sky = graphics->ReadPixel(20, 1320);
    EXPECT_GT(sky.b, sky.r + 0.3f);
}

class RenderDemoApp : public ::testing::Test {
protected:
    void SetUp() override {
        dir = (std::filesystem::temp_directory_path() / "inkblade-demo-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        setenv("INKBLADE_SCENE", content::kRenderDemoScene, 1);
        // A window without a display and a mixer without speakers: the same code paths, no
        // dependence on the machine running the tests.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("INKBLADE_SCENE");
        std::filesystem::remove_all(dir);
        Engine::Reset();
    }
    // Runs the program in-process for 60 frames and answers the frame-59 screenshot as RGBA.
    SDL_Surface* Run(bool headless, const std::string& name) {
        std::string shot = dir + "/" + name;
        AppOptions options;
        options.headless = headless;
        options.frames = 60;
        options.prefsPath = dir + "/prefs.db";
        options.screenshots.push_back({shot, 59});
        EXPECT_EQ(RunApp(options), 0);
        SDL_Surface* png = IMG_Load(shot.c_str());
        if (!png) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(png);
        return rgba;
    }
    static Color Pixel(SDL_Surface* s, int x, int yFromBottom) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - yFromBottom) * s->pitch + x * 4;
        return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
    }
    std::string dir;
};

TEST_F(RenderDemoApp, HeadlessAndWindowedRunsWriteTheSameFrame) {
    SDL_Surface* headless = Run(true, "headless.png");
    ASSERT_NE(headless, nullptr) << IMG_GetError();
    EXPECT_EQ(headless->w, 750);
    EXPECT_EQ(headless->h, 1334);
    // The coin (world -210, 40 under the demo's pixel camera) and the button face.
    EXPECT_TRUE(Close(Pixel(headless, 375 - 210, 667 + 40), Color::Hex(0xFFC72C)));
    EXPECT_TRUE(Close(Pixel(headless, 375 - 130, 667 + 250), Color::Hex(0x3CC368)));

    SDL_Surface* windowed = Run(false, "windowed.png");
    ASSERT_NE(windowed, nullptr) << IMG_GetError();
    ASSERT_EQ(windowed->w, headless->w);
    ASSERT_EQ(windowed->h, headless->h);
    long differing = 0;
    for (int y = 0; y < headless->h; ++y)
        differing += std::memcmp(static_cast<uint8_t*>(headless->pixels) + y * headless->pitch,
                                 static_cast<uint8_t*>(windowed->pixels) + y * windowed->pitch, headless->w * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows that differ";
    SDL_FreeSurface(headless);
    SDL_FreeSurface(windowed);
}

}  // namespace

/*
 * Checks how a camera maps world points to the screen and back, then what it puts on the pixels.
 * The projection tests place a camera, map points and compare numbers on a 750 x 1334 screen whose
 * y grows upwards. The drawing tests arrange cameras and things to show, run a frame, and read
 * colours back from the screen or from a target texture. Engine state outlives a single test, so
 * those outside the drawing fixture reset it before and after.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// One camera set-up for the round trip. The viewport is x, y, width and height as fractions of the
// screen, and the name becomes part of the test's name.
struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect viewport;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

// Goes from world to screen and back for both projections, with turned cameras and partial
// viewports, so a rotation or viewport offset applied in one direction but not undone in the other
// shows up as a distance.
TEST_P(CameraRoundTrip, WorldToScreenAndBackLandsOnTheSamePoint) {
    const CameraCase& p = GetParam();
    GameObject* go = GameObject::Create("cam");
    go->transform()->set_position(p.position);
    go->transform()->set_eulerAngles(p.euler);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = p.orthographic;
    cam->orthographicSize = 6;
    cam->fieldOfView = 50;
    cam->rect = p.viewport;

    // Given in the camera's own space and turned into world space below, so they stay in front of
    // the camera however the case turns it.
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}, {0.25f, 0.5f, 1}};
    for (Vector3 local : points) {
        Vector3 world = go->transform()->TransformPoint(local);  // in front of the camera
        Vector3 screen = cam->WorldToScreenPoint(world);
        // The screen point's z is the distance in front of the camera in world units, not pixels.
        // ScreenToWorldPoint needs it to pick one point out of the line behind a pixel.
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
        Vector3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(Vector3::Distance(back, world), 0.0f, 2e-3f) << p.name;

        // The touch ray through that screen point passes through the world point.
        Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-4f);
        Vector3 toPoint = world - ray.origin;
        // The length along the ray to the spot nearest the world point. This holds because the
        // direction has unit length, and a positive value means the point lies ahead of the
        // origin.
        float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), world), 0.0f, 2e-3f) << p.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, CameraRoundTrip,
                         ::testing::Values(CameraCase{"ortho", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                                           CameraCase{"ortho turned", true, {3, 1, -5}, {10, 30, 15}, {0.1f, 0.2f, 0.5f, 0.6f}},
                                           CameraCase{"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                                           CameraCase{"perspective turned", false, {2, 3, -7}, {20, -35, 5}, {0.25f, 0, 0.75f, 0.5f}}),
                         [](const auto& info) {
                             // Test names may not hold spaces, so "ortho turned" becomes
                             // "ortho_turned". The names must also stay different from one
                             // another.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

// With a 60 degree field of view the picture is about 5.77 units high at distance 5, or 231 pixels
// a unit, and half that many at distance 10. A point half the view height above the axis must land
// on the top edge, 1334.
TEST(Camera, PerspectiveProjectsNearerThingsLargerAndCentresTheAxis) {
    Engine::Reset();
    GameObject* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 60;
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 375, 1e-3f);
    EXPECT_NEAR(centre.y, 667, 1e-3f);
    float nearSpan = cam->WorldToScreenPoint({1, 0, 5}).x - centre.x;
    float farSpan = cam->WorldToScreenPoint({1, 0, 10}).x - centre.x;
    EXPECT_NEAR(nearSpan, 2 * farSpan, 1e-2f);
    // At distance d the view is 2 d tan(fov / 2) high.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), 10}).y, 1334, 0.05f);
    Engine::Reset();
}

// The native size equals the screen size, so the scale is one pixel a unit, and the camera's own x
// and y land on the screen centre. The projection is parallel, so PixelsPerUnitAt gives 1 at any
// distance; 123 is just an example.
TEST(Camera, NativeResolutionMakesOneUnitOnePixel) {
    Engine::Reset();
    GameObject* go = GameObject::Create("cam");
    go->transform()->set_position({100, 50, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = false;  // the native setting wins
    cam->nativeResolutionWidth = 750;
    cam->nativeResolutionHeight = 1334;
    EXPECT_TRUE(cam->isOrthographic());
    Vector3 s = cam->WorldToScreenPoint({100, 50, 0});
    EXPECT_NEAR(s.x, 375, 1e-3f);
    EXPECT_NEAR(s.y, 667, 1e-3f);
    Vector3 t = cam->WorldToScreenPoint({110, 30, 0});
    EXPECT_NEAR(t.x - s.x, 10, 1e-3f);
    EXPECT_NEAR(t.y - s.y, -20, 1e-3f);
    EXPECT_NEAR(cam->PixelsPerUnitAt(123), 1.0f, 1e-5f);
    Engine::Reset();
}

// The untagged camera is created first and still is not main, so the tag counts before the order.
// One tagged camera then drops out because its object is inactive and the other because the
// component is disabled. Both leave allCameras as well, where only the untagged one remains.
TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine::Reset();
    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = GameObject::Create("a");
    a->set_tag("MainCamera");
    auto* ca = a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("b");
    b->set_tag("MainCamera");
    auto* cb = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), ca);
    a->SetActive(false);
    EXPECT_EQ(Camera::main(), cb);
    cb->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], other);
    Engine::Reset();
}

class CameraDrawing : public RenderFixture {};

// Both sprites lie at the origin and cover screen x 350 to 400, across the seam at 375. Pixel 360
// can be white only through the left camera and 390 only through the right one, since each is
// clipped to its viewport.
TEST_F(CameraDrawing, ViewportsDepthsAndCullingMasksDecideWhatEachCameraShows) {
    // Each camera centres its viewport on its own position: these two show world x -375..0
    // and 0..375 side by side.
    camera->rect = {0, 0, 0.5f, 1};
    camera->backgroundColor = Color::red();
    // The mask has one bit for each layer: bit 0 here for the default layer, bit 8 for the right
    // camera.
    camera->cullingMask = 1 << 0;
    camera->transform()->set_position({-187.5f, 0, -10});
    Camera* right = MakeCamera("Right", Color::blue());
    right->transform()->set_position({187.5f, 0, -10});
    right->rect = {0.5f, 0, 0.5f, 1};
    right->cullingMask = 1 << 8;
    right->depth = 1;

    AddSolid("white", 50, 50, Color::white());
    GameObject* onDefault = GameObject::Create("default layer");
    onDefault->AddComponent<Sprite>()->SetSprite(sprites, "white");
    GameObject* onEight = GameObject::Create("layer 8");
    onEight->set_layer(8);
    onEight->AddComponent<Sprite>()->SetSprite(sprites, "white");

    Frame();
    // Each camera sees its half of the screen; the sprites sit on the seam, each camera shows
    // only its own layer's copy, clipped to its viewport.
    EXPECT_TRUE(Near(graphics->ReadPixel(100, 600), Color::red()));
    EXPECT_TRUE(Near(graphics->ReadPixel(650, 600), Color::blue()));
    EXPECT_TRUE(Near(graphics->ReadPixel(360, 667), Color::white()));  // left camera, layer 0 sprite
    EXPECT_TRUE(Near(graphics->ReadPixel(390, 667), Color::white()));  // right camera, layer 8 sprite

    // The left camera now shows both sprites, but its viewport ends at 375, so pixel 390 falls
    // back to the right camera's background.
    onEight->set_layer(0);  // the right camera no longer shows it
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(390, 667), Color::blue()));

    right->set_enabled(false);  // nothing draws there: the frame starts black
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(650, 600), Color::black()));

    // A full-screen camera of greater depth draws over the left one.
    right->rect = {0, 0, 1, 1};
    right->cullingMask = 0;
    right->set_enabled(true);
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(100, 600), Color::blue()));
    // Now it draws before the left camera, whose red background then covers the left half again.
    right->depth = -1;
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(100, 600), Color::red()));
}

// The sky blends from bottom to top of the screen, so half way up it is the mean of white and
// blue. Fog grows evenly from 10 to 110: at distance 60 it is (60 - 10) / 100 = 0.5, turning red
// into (1, 0.5, 0.5). The top of the sky must stay pure blue although fog is on.
TEST_F(CameraDrawing, SkyboxPaintsTheSkyGradientAndFogTintsFarThings) {
    auto sky = std::make_shared<Material>("sky");
    sky->SetColor("_TopColor", Color::blue());
    sky->SetColor("_BottomColor", Color::white());
    RenderSettings::set_skybox(sky);
    camera->clearFlags = CameraClearFlags::Skybox;
    // Turns the native size off; while it is in force the camera stays orthographic and the next
    // two lines would have no effect.
    camera->nativeResolutionHeight = 0;
    camera->orthographic = false;
    camera->fieldOfView = 60;
    RenderSettings::set_fog(true);
    RenderSettings::set_fogColor(Color::white());
    RenderSettings::set_fogStartDistance(10);
    RenderSettings::set_fogEndDistance(110);

    auto mesh = std::make_shared<PolygonMesh>();
    mesh->AddPolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Color::red());
    GameObject* nearOne = GameObject::Create("near");
    nearOne->transform()->set_position({-1.5f, 0, 0});  // 10 in front of the camera: no fog yet
    nearOne->AddComponent<MeshRenderer>()->mesh = mesh;
    GameObject* farOne = GameObject::Create("far");
    farOne->transform()->set_position({5, -20, 50});  // 60 in front: half way into the fog
    // The far square grows to 16 units, about 308 pixels wide at that distance. It lies low and
    // the near one to the left, so the pixels read for the sky at x 375 are clear of both.
    farOne->transform()->set_localScale({8, 8, 1});
    farOne->AddComponent<MeshRenderer>()->mesh = mesh;
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(375, 1333), Color::blue(), 0.01f));
    EXPECT_TRUE(Near(graphics->ReadPixel(375, 0), Color::white(), 0.01f));
    EXPECT_TRUE(Near(graphics->ReadPixel(375, 667), Color(0.5f, 0.5f, 1, 1), 0.02f));  // sky half way
    Vector3 n = camera->WorldToScreenPoint({-1.5f, 0, 0});
    EXPECT_TRUE(Near(graphics->ReadPixel(static_cast<int>(n.x), static_cast<int>(n.y)), Color::red()));
    Vector3 f = camera->WorldToScreenPoint({5, -20, 50});
    EXPECT_TRUE(Near(graphics->ReadPixel(static_cast<int>(f.x), static_cast<int>(f.y)), Color(1, 0.5f, 0.5f, 1), 0.03f));

    RenderSettings::set_skybox(nullptr);  // no sky material: the background colour
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(375, 1333), Color::black()));
}

// The two cameras have different backgrounds, so a blue screen centre shows that the thumbnail
// camera's green did not reach the screen.
TEST_F(CameraDrawing, CameraWithATargetTextureDrawsIntoItNotTheScreen) {
    camera->backgroundColor = Color::blue();
    camera->cullingMask = 0;  // the screen camera shows nothing but its background
    Camera* thumb = MakeCamera("Thumbnail camera", Color::green());
    // Zero switches native sizing off, so orthographicSize, half the view's height, sets the
    // scale: 64 / 100 = 0.64 pixels a unit. The 50 unit sprite then reaches 16 pixels from the
    // centre, to 48, and the pixel read at 50 is background.
    thumb->nativeResolutionWidth = thumb->nativeResolutionHeight = 0;
    thumb->orthographicSize = 50;  // 100 x 100 world units onto 64 x 64 pixels
    thumb->targetTexture = std::make_shared<RenderTexture>(64, 64);
    // The pixel size comes from the target texture, not from the screen.
    EXPECT_EQ(thumb->pixelRect().width, 64);
    AddSolid("red", 50, 50, Color::red());
    GameObject::Create("model")->AddComponent<Sprite>()->SetSprite(sprites, "red");

    EXPECT_EQ(thumb->targetTexture->ReadPixels(), nullptr);  // nothing drawn yet
    Frame();
    EXPECT_TRUE(Near(graphics->ReadPixel(375, 667), Color::blue()));
    auto picture = thumb->targetTexture->ReadPixels();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(Near(picture->GetPixel(32, 32), Color::red()));
    EXPECT_TRUE(Near(picture->GetPixel(2, 2), Color::green()));
    EXPECT_TRUE(Near(picture->GetPixel(32, 32 + 18), Color::green()));  // 25 units is 16 pixels

    std::string dir = (std::filesystem::temp_directory_path() / "inkblade-thumb-XXXXXX").string();
    // mkdtemp writes the chosen letters over the X's in place, so dir holds the real folder name
    // from here on.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    ASSERT_TRUE(picture->SavePNG(dir + "/thumb.png"));
    SDL_Surface* png = IMG_Load((dir + "/thumb.png").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 64);
    SDL_FreeSurface(png);
    // A folder that does not exist makes the save return false; it is not created on the way.
    EXPECT_FALSE(picture->SavePNG(dir + "/no/such/folder/thumb.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace

#pragma once
// A fresh world, the software drawing device and a sprite camera where one world unit is one
// screen pixel and the world origin is the middle of the 750 x 1334 screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

class RenderFixture : public ::testing::Test {
protected:
    static constexpr float kHalfW = 375.0f, kHalfH = 667.0f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        graphics = &engine::Graphics::Open();
        camera = MakeCamera("Main Camera", engine::Color::black());
        camera->gameObject()->set_tag("MainCamera");
        sprites = engine::SpriteCollection::Create("TestSprites");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
    }

    engine::Camera* MakeCamera(const std::string& name, engine::Color background) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->set_position({0, 0, -10});
        auto* c = go->AddComponent<engine::Camera>();
        c->nativeResolutionWidth = 750;
        c->nativeResolutionHeight = 1334;
        c->backgroundColor = background;
        return c;
    }

    // A solid picture added to the test collection.
    int AddSolid(const std::string& name, int w, int h, engine::Color c) {
        engine::Canvas canvas(w, h);
        canvas.Clear(c);
        return sprites->Add(name, canvas.ToTexture(name));
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step();
    }
    // Colour of the screen pixel under a world point (world origin at the screen's middle).
    engine::Color At(float worldX, float worldY) {
        return graphics->ReadPixel(static_cast<int>(std::floor(worldX + kHalfW)),
                                   static_cast<int>(std::floor(worldY + kHalfH)));
    }

    engine::Graphics* graphics = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::SpriteCollection> sprites;
};

// Colours compared at 8-bit precision, with a little room for blending.
inline ::testing::AssertionResult Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
    if (std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance &&
        std::fabs(a.a - b.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                         << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

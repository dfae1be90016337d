#pragma once
// A contact sheet for tests that render models into PNG files in the build folder, to be looked
// at: a grid of cells one pixel per world unit, y up, origin at the bottom left of the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace testsheet {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

inline std::string BuildFolderFile(const std::string& name) {
    return (std::filesystem::path(INKBLADE_APP_PATH).parent_path() / name).string();
}

class ContactSheet {
public:
    ContactSheet(int cols, int rows, int cell) : cols_(cols), rows_(rows), cell_(cell) {
        engine::Screen::SetSize(cols * cell, rows * cell);
        engine::Graphics::Open(cols * cell, rows * cell);
        GameObject* cam = GameObject::Create("Sheet Camera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = rows * cell * 0.5f;
        camera->backgroundColor = Color::Hex(0xF4F1E8);
        camera->farClipPlane = 3000.0f;  // the camera stands 1000 in front: keep what lies behind z = 0
        cam->transform()->set_position({cols * cell * 0.5f, rows * cell * 0.5f, -1000});
    }
    ~ContactSheet() {
        engine::Graphics::Close();
        engine::Screen::SetSize(750, 1334);
    }

    // Scales and moves the object so that its drawn box fills cell i (row 0 on top) with a margin.
    void Place(GameObject* go, int i) {
        const auto renderers = go->GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty()) << go->name();
        engine::Bounds b = renderers.front()->bounds();
        for (auto* r : renderers) b.Encapsulate(r->bounds());
        const float size = std::max(b.size().x, b.size().y);
        ASSERT_GT(size, 0.0f) << go->name();
        const float k = cell_ * 0.86f / size;
        Vector3 s = go->transform()->localScale();
        go->transform()->set_localScale(s * k);
        const float cx = (i % cols_ + 0.5f) * cell_, cy = (rows_ - 1 - i / cols_ + 0.5f) * cell_;
        const Vector3 centre = go->transform()->position() + (b.center - go->transform()->position()) * k;
        go->transform()->set_position(go->transform()->position() + Vector3{cx, cy, 0} - Vector3{centre.x, centre.y, 0});
    }

    // Stands the object with its origin at the bottom middle of cell i, scaled so that `height`
    // of its units fill `fill` of the cell: every frame of a filmstrip at one scale.
    void Stand(GameObject* go, int i, float height, float fill = 0.62f) {
        const float k = cell_ * fill / height;
        go->transform()->set_localScale(go->transform()->localScale() * k);
        const float cx = (i % cols_ + 0.5f) * cell_, cy = (rows_ - 1 - i / cols_) * cell_ + cell_ * 0.16f;
        go->transform()->set_position({cx, cy, 0});
    }

    bool Save(const std::string& path) {
        engine::Engine::Get().Step();
        return engine::Graphics::Get()->SavePNG(path);
    }

private:
    int cols_, rows_, cell_;
};

}  // namespace testsheet

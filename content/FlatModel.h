#pragma once
// A weapon's flat model while it is being built: coloured polygon parts with a depth each.
#include <vector>

#include "content/ShapeKit.h"
#include "content/WeaponShapes.h"

// Short names for the arithmetic of the model makers.
namespace ArtMath {
inline constexpr float PI = engine::Mathf::PI;
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Rad(float deg) { return deg * engine::Mathf::Deg2Rad; }
}  // namespace ArtMath

// Every weapon is painted in two colours: the striking part and its trim.
struct TwoTone {
    engine::Color main, trim;
};

// Thickness of the slabs along z: blades are thin, hilts and heads stand out.
namespace Depth {
inline constexpr float Blade = 24.0f, Hilt = 44.0f, Head = 90.0f, Body = 160.0f, Detail = 180.0f;
}

// Bold flat colours of the weapon art.
namespace Paint {
using engine::Color;
inline constexpr Color Steel = Color::Hex(0xCFD8E3), Iron = Color::Hex(0x7D8A99), Gunmetal = Color::Hex(0x4A5360),
                       Dark = Color::Hex(0x2E3138), Gold = Color::Hex(0xF5B82E), Bronze = Color::Hex(0xC77D3A),
                       Wood = Color::Hex(0xB5773F), DarkWood = Color::Hex(0x7A4A2A), Leather = Color::Hex(0x8B4A2F),
                       Red = Color::Hex(0xE8453C), Crimson = Color::Hex(0xB8233A), Orange = Color::Hex(0xFF8C2B),
                       Yellow = Color::Hex(0xFFD43B), Green = Color::Hex(0x4CC35A), DarkGreen = Color::Hex(0x3F7D3A),
                       Teal = Color::Hex(0x22C3B4), Cyan = Color::Hex(0x6FE3FF), Blue = Color::Hex(0x3B82F0),
                       Navy = Color::Hex(0x2B3F8C), Purple = Color::Hex(0x9258E0), Pink = Color::Hex(0xFF7FB8),
                       White = Color::Hex(0xF5F5F0), Bone = Color::Hex(0xEDE2C4), Tan = Color::Hex(0xD9A55E),
                       Brown = Color::Hex(0x5A3A26);
}  // namespace Paint

struct FlatModel {
    std::vector<WeaponShapePart> parts;

    // Adds a part on top of the others, turned counter-clockwise; an empty polygon is ignored.
    FlatModel& Add(ShapeKit::Poly points, engine::Color color, float depth);
};

// Every part moved by `by`, then turned `deg` degrees about the origin.
FlatModel Place(FlatModel m, engine::Vector2 by, float deg = 0.0f);
// Every part scaled by `k` about the origin.
FlatModel Scaled(FlatModel m, float k);
// Scaled about the origin so the model's bounds just fit w x h; the factor stays within
// [minScale, maxScale] so a broken model cannot blow up or vanish.
FlatModel FitToBox(FlatModel m, float w, float h, float minScale, float maxScale);

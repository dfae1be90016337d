// The sword hilts: one row per hilt, a guard, a grip and a pommel under the drawn blade.
#include <cstdio>
#include <string>

#include "content/Catalogues.h"
#include "content/FlatParts.h"
#include "content/ShapeKit.h"
#include "drawing/SwordHilt.h"
#include "drawing/SwordHiltListManager.h"
#include "engine/EarlyWork.h"
#include "engine/GameObject.h"
#include "engine/Parallel.h"
#include "engine/Resources.h"
#include "engine/physics/PolygonCollider2D.h"
#include "content/SilhouetteTracer.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ShapeKit;

namespace content {
namespace {

// Hilts are drawn in the hub's world units, the blade rising from y = 0, and shrunk so that at
// the hilt's own scale they are that size again.
constexpr float kHiltUnit = 1.0f / SwordHilt::DEFAULT_SCALE;

// Each value has a case in HiltLook; one without a case would give a hilt of grip and pommel only.
// The enum is scoped because Star and Bone are also names of a shape function and a colour here.
enum class Guard { Bar, Up, Down, Disc, Wings, Skull, Claw, Star, Gem, Bone, Basket, Cross };

// The pommel colour doubles as the accent on the Wings, Gem and Cross guards.
struct HiltRow {
    Guard guard;
    Color guardColor, grip, pommel;
};

// HiltRows copies these at its first call, so that call must come after this file's globals have
// been initialised.
const Color Steel = Color::Hex(0xCFD8E3), Iron = Color::Hex(0x7D8A99), Gold = Color::Hex(0xF5B82E),
            Leather = Color::Hex(0x8B4A2F), Wood = Color::Hex(0xB5773F), Dark = Color::Hex(0x2E3138),
            Red = Color::Hex(0xE8453C), Blue = Color::Hex(0x3B82F0), Bone = Color::Hex(0xEDE2C4),
            Purple = Color::Hex(0x9258E0), Green = Color::Hex(0x4CC35A), Cyan = Color::Hex(0x6FE3FF),
            Pink = Color::Hex(0xFF7FB8);

// The row index names the template and picks the traced outline, so new hilts belong at the end.
const std::vector<HiltRow>& HiltRows() {
    static const std::vector<HiltRow> rows = {
        {Guard::Bar, Steel, Leather, Steel},   {Guard::Up, Gold, Red, Gold},       {Guard::Down, Iron, Dark, Iron},
        {Guard::Disc, Dark, Blue, Gold},       {Guard::Wings, Gold, Purple, Cyan}, {Guard::Skull, Bone, Dark, Bone},
        {Guard::Claw, Red, Dark, Gold},        {Guard::Star, Gold, Blue, Gold},    {Guard::Gem, Steel, Purple, Pink},
        {Guard::Bone, Bone, Wood, Bone},       {Guard::Basket, Steel, Red, Steel}, {Guard::Cross, Green, Wood, Gold},
    };
    return rows;
}

// Builds the coloured polygons from grip to pommel in a fixed order, which also numbers the parts.
// The tracing and the drawn template both call it, so the collider's outline and the visible hilt
// come from the same shapes.
std::vector<std::pair<Poly, Color>> HiltLook(const HiltRow& r) {
    std::vector<std::pair<Poly, Color>> l;
    // Everything goes through Ccw, so the cases below may list their points in either direction.
    auto add = [&l](Poly p, Color c) { l.emplace_back(Ccw(std::move(p)), c); };
    add(Rect(-22, -200, 22, 0), r.grip);
    // Three bands in a darker shade of the grip, each 14 high and 2 wider than the grip on either
    // side.
    for (float y : {-160.0f, -110.0f, -60.0f}) add(Rect(-24, y, 24, y + 14), r.grip * 0.8f);
    switch (r.guard) {
        case Guard::Bar: add(RoundBox({0, 14}, 240, 34, 12), r.guardColor); break;
        case Guard::Up: {
            // The range 215 to 325 is centred on 270, and the 35 to 145 of Down on 90, so both
            // arcs are even from left to right. The widths are made from the spine's own size to
            // give one for each point.
            const Poly spine = Arc({0, 130}, 150, 215, 325, 10);
            add(Tube(spine, BulgeWidths(spine.size(), 14, 28)), r.guardColor);
            break;
        }
        case Guard::Down: {
            const Poly spine = Arc({0, -110}, 150, 35, 145, 10);
            add(Tube(spine, BulgeWidths(spine.size(), 14, 28)), r.guardColor);
            break;
        }
        case Guard::Disc: add(Oval({0, 12}, 90, 30, 20), r.guardColor); break;
        case Guard::Wings:
            // Only one half is listed; it starts and ends on x = 0 so that the mirrored half joins
            // without a gap.
            add(Mirror({{0, 0}, {60, -6}, {150, 30}, {130, 50}, {70, 34}, {0, 40}}), r.guardColor);
            add(Oval({0, 18}, 20, 20, 12), r.pommel);
            break;
        case Guard::Skull:
            add(Oval({0, 24}, 64, 54, 18), r.guardColor);
            add(Oval({-24, 30}, 14, 14, 10), Dark), add(Oval({24, 30}, 14, 14, 10), Dark);
            break;
        case Guard::Claw:
            // The sign s makes the left and right claws from one set of points, and the width
            // falls from 24 to 0 for a sharp tip.
            for (float s : {-1.0f, 1.0f}) add(Tube({{0, 10}, {s * 70, 20}, {s * 110, 70}}, {24, 0}), r.guardColor);
            add(RoundBox({0, 10}, 90, 30, 10), r.guardColor);
            break;
        case Guard::Star: add(Star({0, 20}, 80, 34, 4, 0), r.guardColor); break;
        case Guard::Gem:
            add(RoundBox({0, 12}, 200, 26, 10), r.guardColor);
            add({{0, -14}, {26, 12}, {0, 40}, {-26, 12}}, r.pommel);
            break;
        case Guard::Bone:
            add(Rect(-100, 2, 100, 26), r.guardColor);
            // The comma keeps both knobs, at heights 0 and 28, inside the loop's single statement;
            // a semicolon there would leave the second outside, where s doesn't exist.
            for (float s : {-1.0f, 1.0f}) add(Oval({s * 104, 0}, 18, 18, 10), r.guardColor), add(Oval({s * 104, 28}, 18, 18, 10), r.guardColor);
            break;
        case Guard::Basket: add(Sector({0, 30}, 0, 110, 180, 360, 12), r.guardColor); break;
        case Guard::Cross:
            add(RoundBox({0, 16}, 220, 30, 12), r.guardColor);
            for (float s : {-1.0f, 1.0f}) add(Oval({s * 112, 16}, 26, 26, 12), r.guardColor);
            add(Oval({0, 16}, 30, 30, 12), r.pommel);
            break;
    }
    // Centred 14 below the grip's end at -200, so the two overlap and the outline stays in one
    // piece.
    add(Oval({0, -214}, 34, 30, 16), r.pommel);
    return l;
}

// The hilts' outlines, traced on a few threads from launch (tracing is most of the catalogue's
// build); each one's log lines are kept apart and written in row order.
struct HiltOutline {
    // Still in drawing units; FillSwordHilts scales them when it makes the collider.
    std::vector<Vector2> points;
    std::vector<engine::LogHold::Line> log;
};
std::vector<HiltOutline> TraceHilts(const std::vector<HiltRow>& rows) {
    std::vector<HiltOutline> out(rows.size());
    engine::ForEachOnThreads(rows.size(), [&](size_t no) {
        // Made before the tracing, on the thread that traces, so that this row's lines are
        // collected apart from those of the other threads.
        engine::LogHold hold;
        std::vector<Poly> polygons;
        for (auto& part : HiltLook(rows[no])) polygons.push_back(std::move(part.first));
        out[no].points = SilhouetteTracer::Trace(polygons);
        out[no].log = hold.Take();
    });
    return out;
}

engine::EarlyWork<std::vector<HiltOutline>>& Tracing() {
    // The lambda owns a copy of the rows, so the work never reaches into the shared table.
    static engine::EarlyWork<std::vector<HiltOutline>> work([rows = HiltRows()] { return TraceHilts(rows); });
    return work;
}

}  // namespace

void PrepareSwordHilts() { Tracing().Start(); }

void FillSwordHilts(SwordHiltListManager& catalogue) {
    auto nameOf = [](size_t no) {
        char name[32];
        std::snprintf(name, sizeof name, "SwordHilt_%02d", static_cast<int>(no));
        return std::string(name);
    };
    // Traced only while a hilt's template is still to make (a scene built again keeps them).
    std::vector<HiltOutline> outlines;
    // Stops at the first missing template, since a single Take brings the outlines of all rows. If
    // every template is loaded, nothing is taken.
    for (size_t no = 0; no < HiltRows().size() && outlines.empty(); ++no)
        if (!engine::Resources::Load(nameOf(no))) outlines = Tracing().Take();
    catalogue.swordHiltList.clear();
    for (size_t no = 0; no < HiltRows().size(); ++no) {
        const std::string name = nameOf(no);
        GameObject* t = engine::Resources::Load(name);
        if (!t) {
            t = engine::Resources::CreateTemplate(name);
            t->set_tag("SwordHilt");
            t->AddComponent<SwordHilt>();
            const auto look = HiltLook(HiltRows()[no]);
            for (size_t i = 0; i < look.size(); ++i)
                AddFlatPart(t, name + "_part" + std::to_string(i), look[i].first, look[i].second, kHiltUnit);
            // A stroke touching the hilt connects it to the drawing.
            engine::LogHold::Release(outlines[no].log);
            // Row no's outline is there because the loop above found this same template missing.
            // Moving it out is fine, as each row is visited once.
            std::vector<Vector2> outline = std::move(outlines[no].points);
            // The same factor as the drawn parts get, so the trigger lies exactly over the visible
            // hilt.
            for (Vector2& p : outline) p *= kHiltUnit;
            auto* collider = t->AddComponent<engine::PolygonCollider2D>();
            collider->set_isTrigger(true);
            collider->set_points(std::move(outline));
        }
        catalogue.swordHiltList.push_back(t->GetComponent<SwordHilt>());
    }
}

}  // namespace content

// The sword effects: a glow behind the blade in one of four looks.
#include <cstdio>

#include "content/Catalogues.h"
#include "content/FlatParts.h"
#include "content/ShapeKit.h"
#include "drawing/SwordEffectListManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

using engine::Color;
using namespace ShapeKit;

namespace content {
namespace {

struct EffectRow {
    const char* name;
    Color outer, inner;
    int points;  // star points of the glow; 0 for a round one
};

// A row's position is its effect number and also part of its template's name, so moving a row
// renames its template.
const std::vector<EffectRow>& EffectRows() {
    static const std::vector<EffectRow> rows = {
        {"Flame", Color::Hex(0xFF8C2B, 0.55f), Color::Hex(0xFFD43B, 0.7f), 7},
        {"Frost", Color::Hex(0x6FE3FF, 0.5f), Color::Hex(0xF5F5F0, 0.7f), 6},
        {"Spark", Color::Hex(0xFFD43B, 0.55f), Color::Hex(0xF5F5F0, 0.8f), 4},
        {"Shadow", Color::Hex(0x9258E0, 0.5f), Color::Hex(0x2E3138, 0.6f), 0},
    };
    return rows;
}

}  // namespace

// Refills the list from scratch but makes a template only when none is loaded under its name, so
// filling again reuses the earlier ones.
void FillSwordEffects(SwordEffectListManager& catalogue) {
    catalogue.effects.clear();
    for (size_t no = 0; no < EffectRows().size(); ++no) {
        const EffectRow& r = EffectRows()[no];
        char name[40];
        std::snprintf(name, sizeof name, "SwordEffect_%02d_%s", static_cast<int>(no), r.name);
        engine::GameObject* t = engine::Resources::Load(name);
        if (!t) {
            t = engine::Resources::CreateTemplate(name);
            t->AddComponent<SwordEffectScript>();
            // A point count of 0 picks the round shape here and below, which also keeps 180 /
            // points from dividing by zero.
            const Poly outer = r.points ? Star({0, 0}, 0.5f, 0.3f, r.points) : Oval({0, 0}, 0.45f, 0.45f, 24);
            // The extra turn is half the spacing between points: with 7 points they stand 51.4
            // degrees apart and the core is turned 25.7 past 90.
            const Poly inner = r.points ? Star({0, 0}, 0.28f, 0.16f, r.points, 90.0f + 180.0f / r.points) : Oval({0, 0}, 0.25f, 0.25f, 20);
            AddFlatPart(t, std::string(name) + "_glow", outer, r.outer);
            AddFlatPart(t, std::string(name) + "_core", inner, r.inner);
        }
        // Outside the test above, so a reused template is listed too and the index stays equal to
        // the row.
        catalogue.effects.push_back(t->GetComponent<SwordEffectScript>());
    }
}

}  // namespace content

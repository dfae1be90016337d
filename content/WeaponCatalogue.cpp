// The 99 weapon models and records, built from the shape table, and the 14 pack display models.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "battle/WeaponScript.h"
#include "content/Catalogues.h"
#include "content/FlatParts.h"
#include "content/WeaponRigs.h"
#include "content/WeaponShapes.h"
#include "drawing/WeaponListManager.h"
#include "drawing/WeaponPackObj.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/PolygonCollider2D.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace content {
namespace {

constexpr float kModelUnit = 1.0f / kWeaponModelScale;
// The hint: the silhouette in one translucent ink-blue tint over the draw area.
const Color kHintColor = Color::Hex(0x23314F, 0.3f);
constexpr const char* kHintMaterial = "WeaponHint";
// Animator controllers by WeaponType.
const std::vector<std::string> kAnimatorControllers = {"TwoHandedSword", "DualWield", "Hummer", "TwoHandedBluntInstrument",
                                                        "Gun",            "Bow",       "Monk",   "RocketPunch"};
// A pack model: three weapons side by side in cells of this size, about one unit across.
constexpr float kPackCellWidth = 0.3f, kPackCellHeight = 0.85f, kPackCellStep = 0.34f;

// The weapon models share this one material, made on the first call and found by name afterwards,
// so a change to its colour shows in every hint.
std::shared_ptr<engine::Material> HintMaterial() {
    if (auto existing = engine::Resources::Get<engine::Material>(kHintMaterial)) return existing;
    auto material = std::make_shared<engine::Material>(kHintMaterial, kHintColor);
    engine::Resources::Add<engine::Material>(kHintMaterial, material);
    return material;
}

std::vector<std::vector<Vector2>> PartPolygons(const WeaponShapeDef& def) {
    std::vector<std::vector<Vector2>> polygons;
    for (const auto& part : def.parts) polygons.push_back(part.points);
    return polygons;
}

// Builds the template for one weapon: flat parts first, then the silhouette, then the rig.
// WeaponTemplate later loads it by name, so the name must come from WeaponTemplateName. The parts'
// points are scaled by kModelUnit, while the collider outline goes in as the shape table has it.
GameObject* BuildWeapon(const WeaponShapeDef& def) {
    const std::string name = WeaponTemplateName(def.no);
    GameObject* root = engine::Resources::CreateTemplate(name);
    root->set_tag("Weapon");
    auto* script = root->AddComponent<WeaponScript>();
    for (size_t i = 0; i < def.parts.size(); ++i) {
        const WeaponShapePart& part = def.parts[i];
        script->meshRenderers.push_back(
            AddFlatPart(root, name + "_part" + std::to_string(i), part.points, part.color, kModelUnit));
    }
    script->hintMaterial = HintMaterial();
    // The silhouette the drawing is matched against, on the root as the match samples it.
    if (def.colliderOutline.size() < 3) engine::Log::Error("content: weapon " + std::to_string(def.no) + " has no silhouette");
    root->AddComponent<engine::PolygonCollider2D>()->set_points(def.colliderOutline, def.colliderPieces);
    RigWeapon(root, def);
    return root;
}

// The weapons' flat parts side by side under root, one cell each, the row centred on root.
void AddWeaponRow(GameObject* root, const std::vector<int>& weapons) {
    const auto& shapes = WeaponShapes();
    // Cells are counted from the middle: three weapons have middle 1 and sit at x -0.34, 0 and
    // 0.34. A skipped weapon still uses up its slot, so the others do not move.
    const float middle = (static_cast<float>(weapons.size()) - 1.0f) / 2.0f;
    for (size_t slot = 0; slot < weapons.size(); ++slot) {
        const int no = weapons[slot];
        if (no < 0 || no >= static_cast<int>(shapes.size())) continue;
        const WeaponShapeDef& def = shapes[static_cast<size_t>(no)];
        const engine::Rect box = PolygonBox(PartPolygons(def));
        // A box without width or height would mean dividing by zero in the next step.
        if (box.width <= 0 || box.height <= 0) continue;
        // The smaller factor fits both limits and keeps the proportions: a box 2 wide and 5 tall
        // gives min(0.15, 0.17) = 0.15 and ends up 0.3 by 0.75.
        const float k = std::min(kPackCellWidth / box.width, kPackCellHeight / box.height);
        const Vector2 cell{(static_cast<float>(slot) - middle) * kPackCellStep, 0.0f};
        // Moves the scaled box's centre onto the cell. With k 0.15, centre (1, 2) and cell x 0.34
        // the offset is (0.19, -0.3), and the centre lands on (0.34, 0). The weapon's parts share
        // k and offset, so they keep their places relative to each other.
        const Vector2 offset = cell - box.center() * k;
        GameObject* group = GameObject::Create(WeaponTemplateName(no), root->transform());
        for (size_t i = 0; i < def.parts.size(); ++i)
            AddFlatPart(group, group->name() + "_part" + std::to_string(i), def.parts[i].points, def.parts[i].color, k,
                        offset);
    }
}

GameObject* BuildPack(int pack, const std::vector<int>& weapons) {
    char name[32];
    std::snprintf(name, sizeof name, "WeaponPack_%02d", pack);
    GameObject* root = engine::Resources::CreateTemplate(name);
    auto* obj = root->AddComponent<WeaponPackObj>();
    for (int no : weapons) {
        // The comma goes in front of each number but the first, so weapons 3, 17 and 42 give
        // 3,17,42.
        if (!obj->weaponNoData.empty()) obj->weaponNoData += ",";
        obj->weaponNoData += std::to_string(no);
    }
    AddWeaponRow(root, weapons);
    return root;
}

}  // namespace

// Keeps only the letters and digits of the weapon's name: a weapon 7 called Iron Sword gives
// Weapon_07_IronSword. A number outside the table gets an empty label. The cast to unsigned char
// is needed because isalnum is undefined for most negative values.
std::string WeaponTemplateName(int no) {
    const auto& shapes = WeaponShapes();
    std::string label;
    if (no >= 0 && no < static_cast<int>(shapes.size()))
        for (const char* c = shapes[static_cast<size_t>(no)].name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) label += *c;
    char name[64];
    std::snprintf(name, sizeof name, "Weapon_%02d_%s", no, label.c_str());
    return name;
}

// Returns the shared template, built on first request, or null for a number outside the table.
// Loading goes by no while building names the template after the entry's own def.no, so an entry's
// number must equal its position in the table; otherwise the next call would not find it.
WeaponScript* WeaponTemplate(int no) {
    const auto& shapes = WeaponShapes();
    if (no < 0 || no >= static_cast<int>(shapes.size())) {
        engine::Log::Error("content: no weapon model " + std::to_string(no));
        return nullptr;
    }
    GameObject* t = engine::Resources::Load(WeaponTemplateName(no));
    if (!t) t = BuildWeapon(shapes[static_cast<size_t>(no)]);
    return t->GetComponent<WeaponScript>();
}

void FillWeaponList(WeaponListManager& catalogue) {
    catalogue.weaponList.clear();
    for (const WeaponShapeDef& def : WeaponShapes()) {
        WeaponListManager::Weapon w;
        w.weapon = WeaponTemplate(def.no);
        // The table's type codes are cast straight to the enums, so their numeric values must
        // agree with WeaponListManager.
        w.type = static_cast<WeaponListManager::WeaponType>(def.type);
        w.scale = def.scale;
        w.isReverseDualWield = def.isReverseDualWield;
        w.isCreateWeaponOnly = def.isCreateWeaponOnly;
        w.hintPosOffset = def.hintPosOffset;
        w.specialWeaponType = static_cast<WeaponListManager::SpecialWeaponType>(def.specialType);
        catalogue.weaponList.push_back(w);
    }
    catalogue.animatorControllers = kAnimatorControllers;
}

GameObject* WeaponRowPicture(const std::vector<int>& weapons, engine::Transform* parent) {
    GameObject* row = GameObject::Create("WeaponRow", parent);
    AddWeaponRow(row, weapons);
    return row;
}

std::vector<WeaponPackObj*> WeaponPackTemplates() {
    // The pack rows come from the catalogue's own table, so a pack model always matches its pack.
    WeaponListManager tables;
    std::vector<WeaponPackObj*> packs;
    for (int pack = 0; pack < tables.GetOpenWeaponPackNum(); ++pack) {
        char name[32];
        // This name format must match the one in BuildPack, or Load would miss the stored template
        // and build the pack again. A pack's position in the result is its number.
        std::snprintf(name, sizeof name, "WeaponPack_%02d", pack);
        GameObject* t = engine::Resources::Load(name);
        if (!t) t = BuildPack(pack, tables.GetPuckWeaponNo(pack));
        packs.push_back(t->GetComponent<WeaponPackObj>());
    }
    return packs;
}

}  // namespace content

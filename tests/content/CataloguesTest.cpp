// The catalogue content: every record points at a model, the models are what the match and the
// shops need, and the rows agree with the catalogues' own tables.
#include "content/Catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/WeaponScript.h"
#include "content/SilhouetteTracer.h"
#include "content/WeaponShapes.h"
#include "drawing/InkListManager.h"
#include "drawing/SkinListManager.h"
#include "drawing/SwordEffectListManager.h"
#include "drawing/SwordHiltListManager.h"
#include "drawing/WeaponListManager.h"
#include "drawing/WeaponPackObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/SpriteCollection.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Special = WeaponListManager::SpecialWeaponType;
using Part = SkinListManager::Type;

namespace {

// Every test starts from a fresh world, with empty resources and an in-memory store, so nothing
// owned, unlocked or cached by an earlier test reaches it. The catalogues are built last, since
// they are made inside that world.
class CataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        // Must be in place before the build to catch its messages. They are copied to the fixture
        // because the capture ends with SetUp.
        engine::LogCapture log;
        content::BuildCatalogues(GameObject::Create("Catalogues"));
        buildLog = log.Lines();
        weapons = WeaponListManager::Instance();
        skins = SkinListManager::Instance();
    }
    std::vector<std::string> buildLog;
    WeaponListManager* weapons = nullptr;
    SkinListManager* skins = nullptr;
};

// Points of one mesh part, as drawn: the polygons of every renderer under the object.
std::vector<std::vector<Vector2>> DrawnPolygons(const GameObject* go) {
    // Takes in inactive children as well, and leaves the points in each mesh's own units: no
    // transform is applied, so they compare directly with a collider's points.
    std::vector<std::vector<Vector2>> out;
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>(true))
        for (const auto& p : r->mesh->polygons()) out.push_back(p.points);
    return out;
}

TEST_F(CataloguesTest, TheScenesCataloguesAreFilledWithoutComplaint) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(buildLog.empty()) << buildLog.front();
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(weapons->GetNum(), 99);
    EXPECT_EQ(weapons->animatorControllers.size(), 8u);
    EXPECT_EQ(InkListManager::Instance()->GetNum() > 8, true);
    EXPECT_GT(SwordHiltListManager::Instance()->GetNum(), 0);
    EXPECT_GT(SwordEffectListManager::Instance()->GetNum(), 0);
    // Indexed by the numeric value of Part, so reordering that enum means reordering these sizes.
    const int sizes[6] = {16, 44, 16, 16, 12, 28};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(skins->GetNum(static_cast<Part>(p)), sizes[p]) << p;
}

TEST_F(CataloguesTest, EveryWeaponModelHasAValidSilhouetteCollider) {
    std::set<std::string> names;
    for (int no = 0; no < weapons->GetNum(); ++no) {
        const WeaponScript* model = weapons->weaponList[static_cast<size_t>(no)].weapon.get();
        ASSERT_NE(model, nullptr) << no;
        const GameObject* root = model->gameObject();
        EXPECT_TRUE(root->isTemplate()) << no;
        EXPECT_EQ(root->tag(), "Weapon") << no;
        // insert reports false for a name already in the set, which catches two weapons sharing
        // one template name.
        EXPECT_TRUE(names.insert(weapons->GetWeaponTemplateName(no)).second) << "repeated name " << no;
        EXPECT_FALSE(model->meshRenderers.empty()) << no;
        EXPECT_NE(model->hintMaterial, nullptr) << no;

        const auto* collider = root->GetComponent<engine::PolygonCollider2D>();
        ASSERT_NE(collider, nullptr) << no;
        ASSERT_EQ(collider->pathCount(), 1) << no;
        const std::vector<Vector2>& outline = collider->points();
        ASSERT_GE(outline.size(), 3u) << no;
        EXPECT_TRUE(SilhouetteTracer::IsSimple(outline)) << no;
        const auto& pieces = collider->Pieces(0);
        EXPECT_EQ(pieces.status, engine::PolygonDecomposition::Status::Ok) << no;
        EXPECT_FALSE(pieces.selfCrossing) << no;
        // The pieces' areas are added with their signs while the outline's is made positive. The
        // sum therefore agrees only if the pieces wind the positive way and cover the outline
        // without gaps or overlaps, to within 1%: an outline of area 200 allows a difference of 2.
        double pieceArea = 0;
        for (const auto& piece : pieces.pieces) pieceArea += engine::PolygonDecomposition::SignedArea(piece);
        const double area = std::fabs(engine::PolygonDecomposition::SignedArea(outline));
        EXPECT_NEAR(pieceArea, area, area * 0.01) << no;

        // At the hub's scale the silhouette covers a good part of the 600 x 900 draw area and
        // the drawn model: what a player traces is what is shown.
        const engine::Rect box = [&] {
            Vector2 lo = outline[0], hi = outline[0];
            for (Vector2 p : outline) lo = Vector2::Min(lo, p), hi = Vector2::Max(hi, p);
            return engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        }();
        // The outline is in model units, so each side is scaled before it meets a limit in
        // draw-area units. Only the longer side has to pass 450, which lets a thin blade through;
        // both sides have an upper limit.
        const float k = content::kWeaponModelScale;
        EXPECT_GT(std::max(box.width * k, box.height * k), 450.0f) << no;
        EXPECT_LT(box.width * k, 900.0f) << no;
        EXPECT_LT(box.height * k, 1100.0f) << no;
        // Keeps the largest single polygon, not the sum, because overlapping parts would count the
        // same area twice. The outline may fall 1% short of it.
        double drawn = 0;
        for (const auto& p : DrawnPolygons(root)) drawn = std::max(drawn, std::fabs(engine::PolygonDecomposition::SignedArea(p)));
        EXPECT_GE(area, drawn * 0.99) << "the silhouette is smaller than a part of weapon " << no;
    }
}

TEST_F(CataloguesTest, AtTheHubsScaleTheSilhouetteAnswersPointQueries) {
    // As the match samples it: one model at a time, at scale 30000, tag "Weapon" at the point.
    for (int no = 0; no < weapons->GetNum(); ++no) {
        WeaponScript* model = weapons->InstantiateWeapon(no);
        ASSERT_NE(model, nullptr) << no;
        // The physics query below works in world units, so the scale has to be set before asking.
        model->transform()->set_localScale(Vector3(1, 1, 1) * content::kWeaponModelScale);
        const auto* collider = model->GetComponent<engine::PolygonCollider2D>();
        const auto& pieces = collider->Pieces(0).pieces;
        ASSERT_FALSE(pieces.empty()) << no;
        // The vertex average of a convex piece lies inside that piece, while the average of a
        // whole curved outline can land in empty space. The largest piece also leaves the most
        // room around the point.
        const auto largest = *std::max_element(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
            return engine::PolygonDecomposition::SignedArea(a) < engine::PolygonDecomposition::SignedArea(b);
        });
        Vector2 centre;
        for (Vector2 p : largest) centre += p;
        // Only the scale is applied, so this holds for a model standing unrotated at the world's
        // origin.
        centre = centre / static_cast<float>(largest.size()) * content::kWeaponModelScale;
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint(centre);
        ASSERT_NE(hit, nullptr) << no;
        EXPECT_TRUE(hit->gameObject()->CompareTag("Weapon")) << no;
        // A point far from the model has to find nothing, or a query that answers everywhere would
        // pass the check above.
        EXPECT_EQ(engine::Physics2D::OverlapPoint({2000, 2000}), nullptr) << no;
        // The instances stay in the world, so each is switched off before the next is queried;
        // otherwise an earlier weapon could answer for a later one.
        model->gameObject()->SetActive(false);
    }
}

TEST_F(CataloguesTest, SilhouettesDifferFromEachOther) {
    // Two weapons a player cannot tell apart by tracing would make the match a coin toss:
    // compare the outlines on a coarse raster of the draw area.
    const auto& shapes = WeaponShapes();
    // Samples the middle of each 40-unit cell, 25 columns by 45 rows, so every outline gives 1125
    // flags in the same order and two results can be compared index by index.
    auto raster = [](const std::vector<Vector2>& outline) {
        std::vector<bool> cells;
        for (int y = -600; y < 1200; y += 40)
            for (int x = -500; x < 500; x += 40) {
                const Vector2 p{x + 20.0f, y + 20.0f};
                bool in = false;
                // Even-odd test: each edge crossed to the right of the point flips the answer, and
                // j starts at the last vertex to close the outline. For an edge from (0, 0) to
                // (100, 200) and p.y = 100 the crossing is at x = 50, so a point at x = 40 flips
                // and one at x = 80 does not. The strict comparison of both ends counts a shared
                // vertex once and skips level edges, which would divide by zero.
                for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
                    if ((outline[i].y > p.y) != (outline[j].y > p.y) &&
                        p.x < (outline[j].x - outline[i].x) * (p.y - outline[i].y) / (outline[j].y - outline[i].y) + outline[i].x)
                        in = !in;
                cells.push_back(in);
            }
        return cells;
    };
    std::vector<std::vector<bool>> cells;
    for (const auto& def : shapes) cells.push_back(raster(def.outline));
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b) {
            // Shared cells against cells covered by either outline. With 120 covered, 107 shared
            // passes and 108 fails. Two outlines that cover no cell fail as well, since 0 is not
            // less than 0.
            int same = 0, any = 0;
            for (size_t i = 0; i < cells[a].size(); ++i) {
                same += cells[a][i] && cells[b][i];
                any += cells[a][i] || cells[b][i];
            }
            EXPECT_LT(same, any * 0.9) << "weapons " << a << " and " << b << " trace alike";
        }
}

TEST_F(CataloguesTest, SpecialTypesBelongToTheSpecialLists) {
    // One set from both lists, so a weapon named in both counts once.
    std::set<int> special(weapons->antiBossWeaponsNoArray.begin(), weapons->antiBossWeaponsNoArray.end());
    special.insert(weapons->antiMultiEnemiesWeaponsNoArray.begin(), weapons->antiMultiEnemiesWeaponsNoArray.end());
    std::set<Special> kinds;
    for (int no = 0; no < weapons->GetNum(); ++no) {
        const Special type = weapons->GetSpecialWeaponType(no);
        // Compares two truth values, so it fails both ways: a special type outside the lists, and
        // a listed weapon with no special type.
        EXPECT_EQ(type != Special::NONE, special.count(no) == 1) << no;
        if (type != Special::NONE) {
            EXPECT_TRUE(kinds.insert(type).second) << "special type twice: " << no;
        }
    }
    // No kind came up twice in the loop, so this count is also the number of special weapons.
    EXPECT_EQ(kinds.size(), 20u);  // every special kind has its weapon
}

TEST_F(CataloguesTest, EachPackHasTheFirstDisplayModelThatAcceptsIt) {
    const std::vector<WeaponPackObj*> packs = content::WeaponPackTemplates();
    ASSERT_EQ(static_cast<int>(packs.size()), weapons->GetOpenWeaponPackNum());
    for (int p = 0; p < weapons->GetOpenWeaponPackNum(); ++p) {
        const std::vector<int>& numbers = weapons->GetPuckWeaponNo(p);
        // Stays at -1 if no model accepts the pack, which then fails against p. The search stops
        // at the first match, so a model that also accepts a later pack's weapons is caught when
        // that later pack finds it too early.
        int first = -1;
        for (size_t t = 0; t < packs.size() && first < 0; ++t)
            if (packs[t]->CheckMyPack(numbers)) first = static_cast<int>(t);
        EXPECT_EQ(first, p);
        EXPECT_EQ(DrawnPolygons(packs[static_cast<size_t>(p)]->gameObject()).empty(), false) << p;
    }
}

TEST_F(CataloguesTest, SkinsAreDistinctAndFullSetsNameExistingSkins) {
    for (int p = 0; p < static_cast<int>(Part::MAX); ++p) {
        const Part part = static_cast<Part>(p);
        // Starts empty for each part, so a look may recur in another part but not within its own.
        std::set<std::vector<float>> looks;
        for (int no = 0; no < skins->GetNum(part); ++no) {
            const SkinListManager::Skin& skin = skins->GetSkinList(part)[static_cast<size_t>(no)];
            ASSERT_NE(skin.skin.get(), nullptr) << p << "_" << no;
            const auto polygons = DrawnPolygons(skin.skin->gameObject());
            // Holds in both directions: a skin marked as none draws nothing, and an unmarked one
            // draws something.
            EXPECT_EQ(skin.isNone, polygons.empty()) << p << "_" << no;
            // Built from each renderer's colour and the points of its first polygon, in child
            // order; further polygons are not compared. A skin that draws nothing has an empty
            // signature, so a part can have only one of them.
            std::vector<float> signature;
            for (auto* r : skin.skin->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                const engine::Color c = r->sharedMaterial()->color;
                signature.insert(signature.end(), {c.r, c.g, c.b});
                for (Vector2 v : r->mesh->polygons()[0].points) signature.insert(signature.end(), {v.x, v.y});
            }
            EXPECT_TRUE(looks.insert(signature).second) << "skin " << p << "_" << no << " looks like another";
            if (skin.isFullset) {
                ASSERT_EQ(part, Part::SPECIAL);
                const auto set = skins->GetFullsetSkinNoArray(part, no);
                ASSERT_TRUE(set.has_value());
                // Number 0 of each of these parts is the empty look, so a full set has to name at
                // least 1, and less than that part's count.
                for (int q = 0; q < 5; ++q) {
                    EXPECT_GE((*set)[q], 1) << no;
                    EXPECT_LT((*set)[q], skins->GetNum(static_cast<Part>(q))) << no;
                }
            }
        }
    }
    // The part skins a new player owns show nothing (0) and the starting look (1).
    for (int p = 0; p < 5; ++p) {
        EXPECT_TRUE(skins->GetSkinList(static_cast<Part>(p))[0].isNone) << p;
        EXPECT_FALSE(skins->GetSkinList(static_cast<Part>(p))[1].isNone) << p;
    }
}

TEST_F(CataloguesTest, InksHaveTheirSpritesAndLooks) {
    InkListManager* inks = InkListManager::Instance();
    auto sprites = engine::SpriteCollection::Find("InkSprites");
    ASSERT_NE(sprites, nullptr);
    // Each name the list gives out has to exist in the collection, where the sprites are looked up
    // by that string.
    for (const std::string& name : inks->NameStr()) EXPECT_TRUE(sprites->Contains(name)) << name;
    std::set<InkListManager::Type> kinds;
    for (int no = 0; no < inks->GetNum(); ++no) kinds.insert(inks->GetType(no));
    EXPECT_EQ(kinds.size(), 8u);
    // The first two inks cost nothing; the numbers are fixed positions in the list, so inserting
    // an ink ahead of them breaks this.
    EXPECT_EQ(inks->GetPrice(0), 0);
    EXPECT_EQ(inks->GetPrice(1), 0);
    EXPECT_NE(inks->neonMat, nullptr);
    EXPECT_NE(inks->rainbowMat0, nullptr);
    EXPECT_NE(inks->rainbowMat0->mainTexture, nullptr);
    EXPECT_TRUE(inks->neonTrailEndPref);
    // With the fresh in-memory store some ink must still be locked, so the pick cannot come back
    // as -1.
    EXPECT_NE(inks->GetRandomLockInkNo(), -1);
}

TEST_F(CataloguesTest, HiltsAreTaggedAndTouchable) {
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    for (int no = 0; no < hilts->GetNum(); ++no) {
        const SwordHilt* hilt = hilts->swordHiltList[static_cast<size_t>(no)].get();
        ASSERT_NE(hilt, nullptr) << no;
        EXPECT_EQ(hilt->gameObject()->tag(), "SwordHilt") << no;
        // One shared value for all hilts, so a hilt made at another size has to bring its own
        // scale into line.
        EXPECT_EQ(hilt->scale, 5000.0f);
        const auto* collider = hilt->gameObject()->GetComponent<engine::PolygonCollider2D>();
        ASSERT_NE(collider, nullptr) << no;
        // Having a collider is not enough: its outline must also split into pieces for the hilt to
        // be hit.
        EXPECT_EQ(collider->Pieces(0).status, engine::PolygonDecomposition::Status::Ok) << no;
    }
}

TEST_F(CataloguesTest, ASecondWorldBuildsItsOwnTemplates) {
    WeaponScript* first = content::WeaponTemplate(5);
    engine::Engine::Reset();
    // The reset has to drop the registered template as well, or the next request would return an
    // object of the world that is gone. The first pointer is not used after this point for the
    // same reason.
    EXPECT_EQ(engine::Resources::Load(content::WeaponTemplateName(5)), nullptr);
    WeaponScript* again = content::WeaponTemplate(5);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->gameObject()->isTemplate());
    (void)first;
}

}  // namespace

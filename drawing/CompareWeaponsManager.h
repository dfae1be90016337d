#pragma once
// Decides which weapon the player's drawing becomes. A fixed grid of sample points lies over
// the hub's draw area; each hub opening records which points every candidate weapon's
// silhouette covers, and every finished stroke records which points the drawing covers. A
// candidate scores the share of its silhouette that the drawing covers. The same models, in the
// hint look, are the hint silhouette the hub shows.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "drawing/WeaponMatchMath.h"
#include "framework/SingletonCustom.h"

namespace engine {
class BoxCollider;
class Collider2D;
class TextMesh;
}  // namespace engine
class ScrollBarManager;
class WeaponScript;

class CompareWeaponsManager : public SingletonCustom<CompareWeaponsManager> {
    ENGINE_COMPONENT(CompareWeaponsManager)
public:
    static constexpr const char* DEFINE_HINT_DISP_LIST = "DEFINE_HINT_DISP_LIST";
    // A candidate model is shown at this local scale under the weapons anchor.
    static constexpr float MODEL_SCALE = 30000.0f;
    static constexpr float HINT_LOCAL_Z = -100.0f;
    static constexpr float QUERY_DISTANCE = 200.0f;
    static constexpr const char* WEAPON_TAG = "Weapon";
    static constexpr const char* DRAWING_TAG = "Drawing";

    // Scene settings.
    engine::Ref<engine::Transform> topLeftRayAnchor;
    engine::Ref<engine::BoxCollider> drawAreaCollider;
    engine::Ref<engine::Transform> weaponsAnchor;
    int rayNum = 100;
    int rowNum = 2;
    engine::Ref<ScrollBarManager> debugMatchPercentBar;
    engine::Ref<engine::TextMesh> debugMatchPercentText;  // not used

    // State.
    SampleBits drawingMatchArray;
    std::vector<SampleBits> weaponsMatchArray;
    std::vector<engine::Ref<WeaponScript>> weapons;
    std::vector<int> weaponTrueCountArray;
    bool debugDrawingGizmo = true;
    int matchTolerancePercent = 50;
    int selectHintWeaponNo = -1;
    bool isInit = false;
    std::vector<int> availableWeaponsNo;
    std::vector<int> selectWeaponNoList;
    std::vector<int> hintDispList;
    std::vector<int> tempSpecialWeaponNoList;

    // Rebuilds the candidates for the player's level, their silhouettes and the hint history.
    void Init();
    // Samples the drawing and stores the chosen weapon.
    void CheckDrawing();
    void ResetDrawing();
    void ShowHintWeapon(bool _isChange);
    void HideHintWeapon();
    void CheckWeapons();
    void CompareDrawingAndWeapons();

    static engine::Vector3 GetCenterPosition(engine::Transform* target);
    static int GetCountTrue(const SampleBits& _value);

    // The world position of sample j (for tests and the developer view).
    engine::Vector2 SamplePosition(int j) const;
    // The score of every candidate in the last match, in candidate order.
    const std::vector<float>& LastScores() const { return scores_; }

private:
    static bool IsNormalLevel(int level);
    void BuildCandidates();
    // Flags every sample point whose collider bears `tag`; points with no collider keep theirs.
    void QueryPoints(const char* tag, SampleBits& flags);
    // The nearest collider at every sample point of the grid (see UpdateSampleGrid).
    void AskWorld(std::vector<engine::Collider2D*>& hits);
    void FlagPoints(const char* tag, const std::vector<engine::Collider2D*>& hits, SampleBits& flags);
    // The sample grid's column and row coordinates, worked out again only when the draw area
    // moves or the grid changes.
    void UpdateSampleGrid();
    void SetModelsActive(bool active);
    std::string ModelName(int index) const;

    std::vector<float> scores_;
    std::vector<float> columnX_, rowY_;
    engine::Vector2 samplesOrigin_, samplesSize_;
    int samplesRayNum_ = -1, samplesRowNum_ = -1;
    std::vector<engine::Collider2D*> hits_, worldHits_;
};

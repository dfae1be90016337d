/*
 * A trigger touch must pass three tests, not yet set off, no bonus roulette, a hitter's tag,
 * before the blast is made. deleteFlg is needed because the delayed Destroy leaves the bomb
 * touchable for a moment.
 */
#include "battle/gimmicks/Bom.h"

#include "battle/MainScene.h"
#include "battle/gimmicks/GimmickExplosion.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

bool Bom::IsHitter(const engine::GameObject* go) {
    if (!go) return false;
    for (const char* tag : {"Drawing", "SwordHilt", "Weapon", "WeaponThrow", "Bullet", "IronBallCrane", "PoweredSuit"})
        if (go->CompareTag(tag)) return true;
    return false;
}

void Bom::OnTriggerEnter2D(engine::Collider2D* other) {
    if (deleteFlg) return;
    if (const MainScene* battle = MainScene::instance.get(); battle && battle->IsBonusRoulette) return;
    if (!other || !IsHitter(other->gameObject())) return;
    if (explosionPrefab) {
        // The blast hangs under the bomb's parent, not the bomb, so it outlives it.
        engine::GameObject* blast = engine::Instantiate(explosionPrefab.get(), transform()->parent(), false);
        blast->transform()->set_position(transform()->position());
        if (auto* e = blast->GetComponent<GimmickExplosion>()) e->SetBom(bom);
    }
    deleteFlg = true;
    engine::Destroy(gameObject(), DELETE_DELAY);
}

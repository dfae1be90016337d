/*
 * Hands out sword-effect templates, copies of them, their price and their display order. Lookups
 * by number pass through CheckNo, which replaces a bad number with 0 and also writes that 0 to the
 * save data, so even asking for a price can change the saved selection.
 */
#include "drawing/SwordEffectListManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/GameSaveData.h"

int SwordEffectListManager::CheckNo(int _no) {
    if (_no >= 0 && _no < GetNum()) return _no;
    engine::Log::Error("剣エフェクト番号が存在しません！ --> " + std::to_string(_no));
    GameSaveData::SetSelectSwordEffectNo(0, true);
    return 0;
}

SwordEffectScript* SwordEffectListManager::GetEffect(int _no) {
    const int no = CheckNo(_no);
    // CheckNo returns 0 for an empty list too, so this test has to come before the indexing.
    if (effects.empty()) {
        engine::Log::Error("SwordEffectListManager: the effect list is empty");
        return nullptr;
    }
    return effects[static_cast<size_t>(no)].get();
}

SwordEffectScript* SwordEffectListManager::InstantiateEffect(int _no) {
    SwordEffectScript* templ = GetEffect(_no);
    if (!templ) return nullptr;
    engine::GameObject* copy = engine::Instantiate(templ->gameObject());
    return copy ? copy->GetComponent<SwordEffectScript>() : nullptr;
}

int SwordEffectListManager::GetPrice(int _no) {
    CheckNo(_no);
    return PRICE;
}

const std::vector<int>& SwordEffectListManager::GetOrder() {
    // Built on first use and then kept, so changes to the effects or the insert data after that do
    // not show until selectOrder is emptied.
    if (selectOrder.empty())
        selectOrder = DisplayOrder::Build(GetNum(), selectOrderInsertData, selectOrderTemp, "SwordEffectListManager");
    return selectOrder;
}

int SwordEffectListManager::CheckOrderInsertData(int _orderNo) const {
    return DisplayOrder::FindInsert(selectOrderInsertData, _orderNo);
}

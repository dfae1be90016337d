/*
 * Makes hilt models from the scene's templates and answers for their price and display order.
 * CheckNo guards the lookups by number: a bad one is logged, resets the saved hilt to 0 and
 * continues as 0. Callers must expect null from InstantiateSwordHilt.
 */
#include "drawing/SwordHiltListManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/GameSaveData.h"

int SwordHiltListManager::CheckNo(int _no) {
    if (_no >= 0 && _no < GetNum()) return _no;
    engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(_no));
    GameSaveData::SetSelectSwordNo(0, true);
    return 0;
}

SwordHilt* SwordHiltListManager::InstantiateSwordHilt(int _no) {
    const int no = CheckNo(_no);
    // The number is 0 when the list is empty, so emptiness is tested before indexing. A slot
    // without a template ends in the same error.
    SwordHilt* templ = swordHiltList.empty() ? nullptr : swordHiltList[static_cast<size_t>(no)].get();
    if (!templ) {
        engine::Log::Error("SwordHiltListManager: hilt " + std::to_string(no) + " has no model");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templ->gameObject());
    return copy ? copy->GetComponent<SwordHilt>() : nullptr;
}

int SwordHiltListManager::GetPrice(int _no) {
    // Called for its side effect alone: the price is flat, but a bad number still resets the saved
    // hilt.
    CheckNo(_no);
    return PRICE;
}

bool SwordHiltListManager::IsAdSkin(int _no) {
    CheckNo(_no);
    return false;
}

const std::vector<int>& SwordHiltListManager::GetSelectsSwordOrder() {
    // Kept after the first build. An empty result is not remembered as built, so the next call
    // tries again.
    if (selectSwordOrder.empty())
        selectSwordOrder =
            DisplayOrder::Build(GetNum(), selectSwordOrderInsertData, selectSwordOrderTemp, "SwordHiltListManager");
    return selectSwordOrder;
}

int SwordHiltListManager::CheckOrderInsertData(int _orderNo) const {
    return DisplayOrder::FindInsert(selectSwordOrderInsertData, _orderNo);
}

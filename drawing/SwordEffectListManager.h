#pragma once
// The sword effects: templates set in the scene, one flat price and a display order. Only the
// count is read in play (the save data counts unlocked effects up to it).
#include <vector>

#include "drawing/DisplayOrder.h"
#include "drawing/SwordEffectScript.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class SwordEffectListManager : public SingletonCustom<SwordEffectListManager> {
    ENGINE_COMPONENT(SwordEffectListManager)
public:
    using OrderInsertData = DisplayOrder::InsertData;
    static constexpr int PRICE = 5000;

    int GetNum() const { return static_cast<int>(effects.size()); }
    // A number outside the catalogue logs, resets the saved effect to 0 and uses effect 0.
    SwordEffectScript* GetEffect(int _no);
    SwordEffectScript* InstantiateEffect(int _no);
    int GetPrice(int _no);
    const std::vector<int>& GetOrder();
    int CheckOrderInsertData(int _orderNo) const;

    std::vector<engine::Ref<SwordEffectScript>> effects;  // set in the scene
    std::vector<OrderInsertData> selectOrderInsertData;
    std::vector<int> selectOrderTemp;
    std::vector<int> selectOrder;

private:
    int CheckNo(int _no);
};

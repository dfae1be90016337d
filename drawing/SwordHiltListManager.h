#pragma once
// The sword hilts of the sword shop: model templates set in the scene, all at one price.
#include <vector>

#include "drawing/DisplayOrder.h"
#include "drawing/SwordHilt.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class SwordHiltListManager : public SingletonCustom<SwordHiltListManager> {
    ENGINE_COMPONENT(SwordHiltListManager)
public:
    using OrderInsertData = DisplayOrder::InsertData;
    static constexpr int PRICE = 3000;

    int GetNum() const { return static_cast<int>(swordHiltList.size()); }
    // A number outside the catalogue logs, resets the saved hilt to 0 and uses hilt 0.
    SwordHilt* InstantiateSwordHilt(int _no);
    int GetPrice(int _no);
    bool IsAdSkin(int _no);
    const std::vector<int>& GetSelectsSwordOrder();
    int CheckOrderInsertData(int _orderNo) const;

    std::vector<engine::Ref<SwordHilt>> swordHiltList;  // set in the scene
    std::vector<OrderInsertData> selectSwordOrderInsertData;
    std::vector<int> selectSwordOrderTemp;
    std::vector<int> selectSwordOrder;

private:
    int CheckNo(int _no);
};

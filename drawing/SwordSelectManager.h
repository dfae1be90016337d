#pragma once
// The sword shop's turntable: one hilt model per hilt, made the first time it is shown and
// only switched on and off after that.
#include <vector>

#include "drawing/ShopTurntable.h"

class SwordHilt;

class SwordSelectManager : public ShopTurntable {
    ENGINE_COMPONENT(SwordSelectManager)
public:
    int selectUniformNo = 0;
    std::vector<engine::Ref<SwordHilt>> swordHilt;

    void SetUniformNo(int no, int nowUerNo = 0);
    int GetSelectUniformNo() const { return selectUniformNo; }
};

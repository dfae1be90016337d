#pragma once
// The fighter's skins: six parts, each a list of skin records set in the scene, with the
// shop's price, unlock level and display order per part.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawing/DisplayOrder.h"
#include "drawing/SkinObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"
#include "framework/SkinType.h"

class SkinListManager : public SingletonCustom<SkinListManager> {
    ENGINE_COMPONENT(SkinListManager)
public:
    using Type = SkinType;

    struct Skin {
        engine::Ref<SkinObject> skin;
        int price = 0;  // not read: prices come from buyDataPrice
        bool isNone = false;
        bool isFullset = false;
        int fullsetHeadNo = 0;
        int fullsetFaceNo = 0;
        int fullsetBodyNo = 0;
        int fullsetLegsNo = 0;
        int fullsetFeetNo = 0;
        bool isRewardedVideo = false;
        bool isDailyBonus = false;
        int buyLevel = 0;  // not read: levels come from buyDataStage
    };

    using OrderInsertData = DisplayOrder::InsertData;

    SkinListManager();

    void Awake() override;

    int GetNum(Type _type) const;
    // By skin number; a number outside the part logs, resets the part's saved skin to 0 and
    // uses skin 0.
    SkinObject* GetSkin(Type _type, int _no);
    SkinObject* InstantiateSkin(Type _type, int _no);
    const std::vector<Skin>& GetSkinList(Type _type) const;
    int GetAllNum() const;

    // By display position, the place of a button in the shop's list of the part.
    int GetPrice(Type _type, int _no);
    int GetStageLevelAvailablePurchase(Type _type, int _no);
    bool IsPurchaseOtherThanDefault(Type _type, int _no);

    bool IsDefaultSkin(Type _type, int _no) const;
    // By skin number.
    bool IsNone(Type _type, int _no);
    bool IsRewardedVideo(Type _type, int _no);
    bool IsDailyBonus(Type _type, int _no);
    bool IsFullset(Type _type, int _no);
    // Head, face, body, legs and feet numbers of a special full set; none for another part.
    std::optional<std::array<int, 5>> GetFullsetSkinNoArray(Type _type, int _no);

    int GetOpenBuyableSkinsNum();

    std::vector<int> GetSelectSkinOrder(Type _type);
    int CheckOrderInsertData(Type _type, int _orderNo) const;
    const std::vector<OrderInsertData>& GetOrderInsertData(Type _type) const;

    // The enum's own name ("HEAD"), or the number for a value outside it.
    static std::string TypeName(Type _type);

    // Set in the scene.
    std::vector<Skin> headSkins;
    std::vector<Skin> faceSkins;
    std::vector<Skin> bodySkins;
    std::vector<Skin> legsSkins;
    std::vector<Skin> feetSkins;
    std::vector<Skin> specialSkins;

    static inline const std::array<std::string, 6> typeStr = {"Head", "Face", "Body", "legs", "Feet", "Special"};
    std::array<int, 6> availablePurchaseaStageLevel = {21, 16, 6, 1, 11, 26};

    std::vector<OrderInsertData> selectHeadSkinOrderInsertData;
    std::vector<OrderInsertData> selectFaceSkinOrderInsertData;
    std::vector<OrderInsertData> selectBodySkinOrderInsertData;
    std::vector<OrderInsertData> selectLegsSkinOrderInsertData;
    std::vector<OrderInsertData> selectFeetSkinOrderInsertData;
    std::vector<OrderInsertData> selectSpecialSkinOrderInsertData;
    std::vector<int> selectSkinOrderTemp;
    std::vector<int> selectSkinOrder;

    std::array<std::vector<int>, 6> buyDataPrice;
    std::array<std::vector<int>, 6> buyDataStage;

private:
    // A part outside HEAD..SPECIAL reads as HEAD, as GetNum counts it.
    static int Part(Type _type);
    std::vector<Skin>& List(Type _type);
    const std::vector<Skin>& List(Type _type) const;
    // The record of skin _no, or skin 0 after the range fallback; null when the part is empty.
    const Skin* Record(Type _type, int _no);
    // The position _no, or 0 after the price fallback.
    int Position(Type _type, int _no, const std::vector<int>& table);
};

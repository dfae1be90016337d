#pragma once
// The daily-bonus panel over the hub. It hands out the cells of its table one at a time and in
// order (coins, an ink or a skin part). A free claim is due 24 hours after the clock reading
// taken when the panel was opened for the previous free claim; a rewarded video takes the next
// cell at once without moving the due time. After the last cell nothing more is handed out.
// Every clock reading comes from the device module, to the whole second; a stored due time that
// does not read as a date counts as none stored (due at once). A clock set back leaves the
// claim locked until the stored time comes and changes nothing that is stored.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/TextMesh.h"

class CoinBurst;

// One cell of the table.
class DailyItem : public engine::Component {
    ENGINE_COMPONENT(DailyItem)
public:
    enum class DAILY_ITEM : int { COIN = 0, INK = 1, SKIN = 2, HEAD = 3, FACE = 4, BODY = 5, LEAGS = 6, FEET = 7 };

    // Scene settings.
    DAILY_ITEM dailyItem = DAILY_ITEM::COIN;
    int num = 0;  // coins, or the variant of the unlock table
    engine::Ref<engine::GameObject> checkObj;

    void Check(bool _enable);
    // The tick pops in and the cell takes a blow.
    void CheckAnimation();
};

class DailyBonus : public engine::Component {
    ENGINE_COMPONENT(DailyBonus)
public:
    static constexpr const char* PREF_NEXT_PRESENT_DAY_TIME = "PREF_NEXT_PRESENT_DAY_TIME";
    static constexpr const char* PREF_GET_PRESENT_NUM = "PREF_GET_PRESENT_NUM";
    static constexpr const char* defaultDayTime = "2000/01/01 00:00:00";
    static constexpr float NO_THANKS_DELAY = 2.0f;
    static constexpr float OK_WAIT = 1.0f;
    static constexpr float AUTO_CLOSE_WAIT = 1.5f;

    // Scene settings.
    std::vector<engine::Ref<DailyItem>> itemList;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::TextMesh> dayTimeText;
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> rewardFade;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> returnButton;
    engine::Ref<engine::GameObject> getFrame;
    engine::Ref<CoinBurst> coinBurst;
    engine::Ref<engine::Transform> coinMoveAnchor;
    int debugAddHours = 0;

    // The reading taken by the last Init, and the stored due time.
    std::string nowString;
    engine::LocalDateTime nowDate;
    std::string nextPresentString;
    engine::LocalDateTime nextPresentDate;
    int getPresentNum = 0;
    bool getableFlg = false;

    void Start() override { Init(); }
    void Update() override;

    bool GetGetableFlg() const { return getableFlg; }
    void Show();
    void ClickOk();
    void ClicRewardButton();
    void ClickClose();
    void CompleteRewardedVideo(bool _success);
    void GetItem(bool _reward);
    void Init();
    void UpdateTable();

    bool IsClickEnabled() const { return enableClickFlg; }
    int TableLength() const { return static_cast<int>(itemList.size()); }

    // The device clock to the whole second, shifted by debugAddHours.
    engine::LocalDateTime ClockReading() const;
    // The stored due time; a text that is no date reads as none stored.
    static std::string StoredDueTime();
    // "HH:mm:ss" of the time left; whole days are dropped, and nothing left reads "00:00:00".
    static std::string Countdown(int64_t secondsLeft);

private:
    engine::Routine _Ok();
    engine::Routine _AutoClose();
    engine::Routine ShowNoThanks();
    engine::Routine PulseFrame();
    void StartNoThanks();
    void StopNoThanks();
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
        if (go) go->SetActive(active);
    }

    bool enableClickFlg = true;
    float intervalTime = 0;
    engine::RoutineHandle showNoThanksButtonMethod;
};

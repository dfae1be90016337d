/*
 * Compares the stored date with today's, pays for the days between and then stores today's date,
 * all within Init, which runs from Start and again from DebugOpen. A second normal run on the same
 * day finds zero days and pays nothing. Update only turns the effect while the window is open.
 */
#include "modes/LoginBonus.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"

int64_t LoginBonus::CalendarDays(const engine::LocalDateTime& from, const engine::LocalDateTime& to) {
    // Only the dates are carried over, so 23:50 on one day to 00:10 on the next counts as one day.
    engine::LocalDateTime a{from.year, from.month, from.day}, b{to.year, to.month, to.day};
    return (b.ToSeconds() - a.ToSeconds()) / 86400;
}

int LoginBonus::PayFor(int64_t days) {
    // Clamped while still 64 bits wide, so a huge gap cannot overflow the int: 12 days pay 10 *
    // 500 = 5000, and -3 days pay 0.
    return static_cast<int>(std::clamp<int64_t>(days, 0, MAX_DAYS)) * BONUS_POINT;
}

int LoginBonus::Init() {
    if (obj) obj->SetActive(false);
    engine::LocalDateTime today = engine::Device::Now();
    today = {today.year, today.month, today.day};
    if (debugAddDay != 0) today = today.AddSeconds(static_cast<int64_t>(debugAddDay) * 86400);

    const std::string stored = engine::PlayerPrefs::GetString(PREF_BEFORE_PLAY, NEVER_PLAYED);
    std::optional<engine::LocalDateTime> last = engine::LocalDateTime::Parse(stored);
    if (!last) {
        engine::Log::Warning("Login bonus: the last start \"" + stored + "\" is not a date; counted as a first start.");
    } else if (stored == NEVER_PLAYED) {
        // The default is itself a readable date, so without this reset a first start would count
        // the days since then and be paid as a long absence.
        last.reset();
    }
    // Replaces whatever was stored, even on a first start, so the count is one day and the pay
    // 500.
    if (debugFlg) last = today.AddSeconds(-86400);

    int pay = 0;
    bool keepStored = false;
    if (last) {
        const int64_t days = CalendarDays(*last, today);
        pay = PayFor(days);
        // The clock runs behind the last start: keep the later date.
        keepStored = days < 0;
        engine::Log::Info(std::to_string(days) + "日分のログボで:" + std::to_string(pay) + "ポイント獲得！");
        if (pay > 0) {
            // The old total has to be recorded before the coins are added.
            GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), true);
            GameSaveData::AddHavePoint(pay, true);
            if (CommonUIManager* hud = CommonUIManager::Instance()) hud->PlayAddPointAnim();
        }
        if (bonusText) bonusText->set_text(std::to_string(pay));
        if (pay > 0 && obj) obj->SetActive(true);
    }
    if (!keepStored) engine::PlayerPrefs::SetString(PREF_BEFORE_PLAY, today.DateString());
    engine::PlayerPrefs::Save();
    return pay;
}

void LoginBonus::Update() {
    if (lineworkEffect && obj && obj->activeInHierarchy()) {
        lineworkAngle -= 1.0f;  // a fixed step per frame
        lineworkEffect->transform()->set_localEulerAngles({0, 0, lineworkAngle});
    }
}

void LoginBonus::ClickClose() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    if (obj) obj->SetActive(false);
}

void LoginBonus::DebugOpen() {
    if (!DebugManager::IsDeveloperBuild()) return;
    debugFlg = true;
    Init();
    debugFlg = false;
}

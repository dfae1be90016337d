#pragma once
// Pays coins for the calendar days since the game was last started: BONUS_POINT a day, at most
// MAX_DAYS days' worth, once per start of the game scene, with a small window showing the amount
// (only when something is paid). Days are local calendar days from the device clock; the time
// of day does not count. A first start, a stored date that does not read as a date, and a clock
// set back before the last start pay nothing; in the last case the later stored date is kept, so
// putting the clock back right neither pays twice nor loses a day.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"

class LoginBonus : public engine::Component {
    ENGINE_COMPONENT(LoginBonus)
public:
    static constexpr const char* PREF_BEFORE_PLAY = "PREF_BEFORE_PLAY";
    static constexpr const char* NEVER_PLAYED = "2000/01/01";
    static constexpr int BONUS_POINT = 500;
    static constexpr int MAX_DAYS = 10;

    // Scene settings.
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::TextMesh> bonusText;
    engine::Ref<engine::GameObject> lineworkEffect;
    int debugAddDay = 0;  // developer shift of today, in days

    void Start() override { Init(); }
    void Update() override;

    // The check and payment; returns the coins paid.
    int Init();
    void ClickClose();
    // Developer runs only: counts the last start as yesterday and checks again.
    void DebugOpen();

    // Whole calendar days from one date to another (negative when `to` is earlier).
    static int64_t CalendarDays(const engine::LocalDateTime& from, const engine::LocalDateTime& to);
    // The coins for a number of days: clamped to 0 .. MAX_DAYS days' worth.
    static int PayFor(int64_t days);

private:
    bool debugFlg = false;
    float lineworkAngle = 0;
};

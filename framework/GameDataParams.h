/*
 * Holds compile-time constants without any state, so a changed value reaches its users when they
 * are rebuilt.
 */
#pragma once
// Tuning constants and tables shared by the fight and its screens.
class GameDataParams {
public:
    static constexpr int NAME_CHAR_LIMIT = 6;
    static constexpr float LOAD_TIME_BASE_MIN = 4.0f;
    static constexpr float LOAD_TIME_BASE_MAX = 6.0f;
    // The limits rise from 1 to 10 while the scores below fall from 1000 to 50; BAD_SCORE has no
    // limit of its own.
    static constexpr int CUT_ERROR_PERFECT = 1;
    static constexpr int CUT_ERROR_EXCELLENT = 5;
    static constexpr int CUT_ERROR_GOOD = 10;
    static constexpr int PERFECT_SCORE = 1000;
    static constexpr int EXCELLENT_SCORE = 500;
    static constexpr int GOOD_SCORE = 300;
    static constexpr int BAD_SCORE = 50;
    static constexpr float MY_CHARA_DEF_POS_X = -0.8f;
    // GameSaveData::IsStrongEnemyStageLevel drops the fifth and tenth level of each ten by fixed
    // positions, not through these intervals, so a change to this one or the next must be made
    // there too.
    static constexpr int BOSS_STAGE_INTERVAL = 10;
    static constexpr int MULTI_ENEMIES_STAGE_INTERVAL = 5;
    static constexpr int SELECT_STAGE_INTERVAL = 5;
    static constexpr int SELECT_CHARA_INTERVAL = 5;
    static constexpr int COMMON_SKIN_PRICE = 5000;
    static constexpr int RARE_SKIN_PRICE = 10000;
    static constexpr int MY_HP = 100;
    static constexpr int ENEMY_HP = 100;
    static constexpr int BOSS_HP = 100;
    static constexpr int MY_ATTACK_POWER = 10;
    static constexpr int ENEMY_ATTACK_POWER = 10;
    static constexpr int BOSS_ATTACK_POWER = 20;
    static constexpr int SHOP_REWARDED_VIDEO_POINT = 1000;
    static constexpr int CHALLENGE_MODE_LEVEL = 8;
    static constexpr float BGM_VOLUME = 0.85f;
    static constexpr float RESULT_BGM_VOLUME = 0.35f;
    static constexpr int VIDEO_AD_POINT = 50;
    static constexpr const char* SOUND_ON_TEX_NAME = "btn_sound_on";
    static constexpr const char* SOUND_OFF_TEX_NAME = "btn_sound_off";
    static constexpr const char* TAG_FLOOR = "Floor";
    static constexpr const char* TAG_OBJECT = "Object";
    static constexpr const char* TAG_FIELD = "Field";
    static constexpr const char* LAYER_FLOOR = "Floor";
    static constexpr const char* LAYER_CHECK_COLLIDER = "CheckCollider";
    static constexpr const char* LAYER_OBJECT = "Object";

    // Each row is one order of the five enemy slots along the platform (local x); a fight with
    // several enemies draws one row.
    static constexpr int ENEMY_POS_ROWS = 6;
    // The column count must match the values in each row: a larger one would fill the missing
    // places with 0.
    static constexpr int ENEMY_POS_COLUMNS = 5;
    // The rows are the six possible orders of 0.8, 1.15 and 1.5; the last two slots stay at 1.7
    // and 1.8. In the third row the first enemy stands at 1.15 and the second at 0.8.
    static constexpr float ENEMY_POS_X_ARRAY[ENEMY_POS_ROWS][ENEMY_POS_COLUMNS] = {
        {0.8f, 1.15f, 1.5f, 1.7f, 1.8f},  {0.8f, 1.5f, 1.15f, 1.7f, 1.8f},  {1.15f, 0.8f, 1.5f, 1.7f, 1.8f},
        {1.15f, 1.5f, 0.8f, 1.7f, 1.8f},  {1.5f, 0.8f, 1.15f, 1.7f, 1.8f},  {1.5f, 1.15f, 0.8f, 1.7f, 1.8f},
    };

    // One more set of attack actions opens for each border the level exceeds.
    static constexpr int actionOpneBorder[3] = {6, 11, 16};

    static constexpr int BonusStageInterval() { return 10; }
};

#pragma once
// Number formats, the language query and the suffix of English sprite variants.
class Define {
public:
    static constexpr const char* FORMAT_ZERO_1 = "{0:0}";
    static constexpr const char* FORMAT_ZERO_2 = "{0:00}";
    static constexpr const char* FORMAT_ZERO_3 = "{0:000}";
    static constexpr const char* FORMAT_ZERO_4 = "{0:0000}";
    static constexpr float CAMERA_DEF_SIZE = 60.0f;
    static constexpr const char* TEXTURE_ENGLISH_NAME = "_English";
    static constexpr int REVIEW_VERSION_NO = 1;
    static constexpr int APP_VERSION_NO_ANDROID = 3;
    static constexpr int APP_VERSION_NO_IOS = 3;
    // The store page that the review dialog opens: a fixed https address of the game.
    static constexpr const char* URL_ANDROID_STORE = "https://store.inkblade.example/apps/brannowick";

    enum class Language : int { Japanese = 0, English = 1, Korean = 2 };

    // Texts and sprites are English whatever the device language.
    static constexpr bool IsEnglishLanguage() { return true; }
    static constexpr Language GetLanguage() { return Language::Japanese; }
};

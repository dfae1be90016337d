/*
 * Keeps one Channel of sources and clips for each of four kinds of sound, and addresses a sound
 * within it by the integer value of its enum. Music and the two voice sets share one group of
 * private helpers, which receive the member count, the switch and the fade step as arguments;
 * sound effects have their own entry points. Plays and loading are routines, so their work can
 * span frames. The enum values, the scene name lists and the channel slots must stay in the same
 * order.
 */
#pragma once
// All sound goes through here: sound effects by index, plus music and two voice channels that
// the game never starts, and a delayed play list. Clips are loaded by name at creation; each
// sound gets its own audio source, made the first time it plays.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
class AudioSource;
class AudioClip;
class GameObject;
}  // namespace engine

class AudioManager : public SingletonCustom<AudioManager> {
    ENGINE_COMPONENT(AudioManager)
    ENGINE_METHODS(AudioManager, ::engine::Component, {Methods::CompleteFadeBgm, &AudioManager::CompleteFadeBgm},
                   {Methods::CompleteFadeVoiceGirl, &AudioManager::CompleteFadeVoiceGirl},
                   {Methods::CompleteFadeVoiceBoy, &AudioManager::CompleteFadeVoiceBoy})
public:
    // Names of the methods that messages and delayed calls reach.
    struct Methods {
        // These strings are keys of the method table above. A call by name finds its method only
        // through that table, so a new entry is needed in both places.
        static constexpr const char* CompleteFadeBgm = "CompleteFadeBgm";
        static constexpr const char* CompleteFadeVoiceGirl = "CompleteFadeVoiceGirl";
        static constexpr const char* CompleteFadeVoiceBoy = "CompleteFadeVoiceBoy";
    };
public:
    // Each value is also the position of the effect's name in arraySeName, so inserting one in the
    // middle shifts the later ones and the scene list must shift with it. BALLOON_2 is 33, which
    // makes MAX_NUM 34, the count.
    enum class SE_INDEX : int {
        BUTTON_COMMON = 0, CANCEL, SCORE_IN, CRACKER, CHEER_JOY, UNLOCK,
        ATTACK_HIT_1, ATTACK_HIT_2, ATTACK_HIT_3, ATTACK_HIT_4, ATTACK_HIT_5,
        ATTACK_DEFENCE_1, ATTACK_DEFENCE_2, ATTACK_SWING_1, DRAW, RESULT_SCORE_UP,
        ATTACK_GUN, THROW, BOW, CRANE, EXPLODE, FLAME, GATLING, LASER, ROCKET, CHAINSAW,
        CHARGE, BEAM_0, BEAM_1, TRAMPOLINE, CANNON, BALLOON_0, BALLOON_1, BALLOON_2,
        MAX_NUM,
    };
    enum class BGM_INDEX : int { MAIN_GAME = 0, MENU, MAX_NUM };
    enum class VOICE_GIRL_INDEX : int {
        BALL = 0, CHANGE, FOUL, FOURBALL, GAMESET, HOMERUN, KICKEROUT, OUT, PLAYBALL, SAFE, STRIKE, MAX_NUM,
    };
    // An empty set: MAX_NUM is 0, so VOICE_BOY_NUM is 0 and no index names a member. A plain array
    // sized by it would not be legal C++.
    enum class VOICE_BOY_INDEX : int { MAX_NUM = 0 };
    // SE to VOICE_BOY are 0 to 3 and stand for real channels. MAX is 5 because it counts NONE too,
    // so it is not the number of channels.
    enum class AUDIO_TYPE : int { SE = 0, BGM, VOICE_GIRL, VOICE_BOY, NONE, MAX };

    static constexpr int SE_NUM = static_cast<int>(SE_INDEX::MAX_NUM);
    static constexpr int BGM_NUM = static_cast<int>(BGM_INDEX::MAX_NUM);
    static constexpr int VOICE_GIRL_NUM = static_cast<int>(VOICE_GIRL_INDEX::MAX_NUM);
    static constexpr int VOICE_BOY_NUM = static_cast<int>(VOICE_BOY_INDEX::MAX_NUM);
    static constexpr int AUDIO_LIST_NUM = 100;
    // Keys for the stored switches. Renaming one would leave a choice saved under the earlier key
    // unread.
    static constexpr const char* PREF_BGM_FLG = "PREF_BGM_FLG";
    static constexpr const char* PREF_VOICE_FLG = "PREF_VOICE_FLG";
    static constexpr const char* PREF_SE_FLG = "PREF_SE_FLG";
    static constexpr float FADE_IN_TIME = 0.25f;
    static constexpr float FADE_OUT_TIME = 0.5f;

    // One entry of the delayed play list.
    struct tagPlayList {
        // Tells which of the four index fields counts. In an entry that was never filled it is
        // NONE, and each index holds its MAX_NUM, which names no member.
        AUDIO_TYPE mType = AUDIO_TYPE::NONE;
        SE_INDEX mSeIndex = SE_INDEX::MAX_NUM;
        BGM_INDEX mBgmIndex = BGM_INDEX::MAX_NUM;
        VOICE_GIRL_INDEX mVoiceGirlIndex = VOICE_GIRL_INDEX::MAX_NUM;
        VOICE_BOY_INDEX mVoiceBoyIndex = VOICE_BOY_INDEX::MAX_NUM;
        bool mActive = true;
        float mWaitTime = 0;
        bool mLoopFlg = false;
        float mSetTime = 0;
        // Silent until filled: the default here is 0, while the fill methods below default to a
        // volume of 1.
        float mVolume = 0;

        void tagSePlayList(SE_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                           float _setTime = 0, float _volume = 1);
        void tagBgmPlayList(BGM_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                            float _setTime = 0, float _volume = 1);
        // The two voice overloads differ only in the enum type. Scoped enums do not convert from
        // int, so a bare number does not compile and the set is always chosen explicitly.
        void tagVoicePlayList(VOICE_GIRL_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                              float _setTime = 0, float _volume = 1);
        void tagVoicePlayList(VOICE_BOY_INDEX _index, bool _active = true, float _waitTime = 0, bool _loop = false,
                              float _setTime = 0, float _volume = 1);

    private:
        // Takes what the four public methods have in common. The index is not among the arguments,
        // so each of them has to set its own index field.
        void Fill(AUDIO_TYPE type, bool active, float wait, bool loop, float setTime, float volume);
    };

    // Scene settings: clip resource names per member, in enum order.
    std::vector<std::string> arrayBgmName;
    std::vector<std::string> arrayVoiceGirlName;
    std::vector<std::string> arrayVoiceBoyName;
    std::vector<std::string> arraySeName;

    AudioManager() = default;
    // Replaces the memberwise copy, so a field added to this class reaches a copy only if this
    // constructor deals with it. Declaring it also suppresses the implicit default constructor,
    // hence the defaulted one above.
    AudioManager(const AudioManager& o);

    void Awake() override;
    void Update() override;

    static const char* SeName(SE_INDEX _index);
    static const char* BgmName(BGM_INDEX _index);
    static const char* VoiceGirlName(VOICE_GIRL_INDEX _index);

    // Starts out false. Loading is a routine, so do not assume that the clips are there right
    // after creation.
    bool IsLoadResource() const { return isLoadResource; }

    // Sound effects.
    void SePlay(SE_INDEX _seIndex, bool _loop = false, float _setTime = 0, float _volume = 1, float _pitch = 1,
                float _delay = 0);
    engine::Routine _SePlay(SE_INDEX _seIndex, bool _loop = false, float _setTime = 0, float _volume = 1,
                            float _pitch = 1, float _delay = 0);
    // The default, MAX_NUM, lies one past the last effect and so names no single one.
    void SeStop(SE_INDEX _seIndex = SE_INDEX::MAX_NUM);
    bool IsSePlaying(SE_INDEX _seIndex);
    void ChangeSePitch(SE_INDEX _seIndex, float _pitch);

    // Switches; each setter writes the store and saves it at once.
    bool IsSeFlg() const { return mSeFlg == 1; }
    // Only the exact value 1 counts as on; any other number in the flag reads as off.
    bool IsBgmFlg() const { return mBgmFlg == 1; }
    bool IsVoiceFlg() const { return mVoiceFlg == 1; }
    void SetSeFlg(bool _flg);
    void SetBgmFlg(bool _flg);
    void SetVoiceFlg(bool _flg);
    void ReverseSeFlg();
    void ReverseBgmFlg();
    void ReverseVoiceFlg();
    void SetSoundFlg(bool _flg);
    // Looks at the music switch alone, so it says nothing about effects or voices.
    bool IsSound() const { return mBgmFlg == 1; }

    // Music.
    void BgmPlay(BGM_INDEX _bgmIndex, bool _loop = false, float _setTime = 0, float _volume = 1, float _pitch = 1,
                 float _delay = 0);
    // Has no pitch parameter, unlike BgmPlay and _SePlay, so a pitch cannot reach the source
    // through this routine.
    engine::Routine _BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float _delay);
    // Without arguments this addresses the whole music channel and asks for a fade; VoiceStop has
    // fading off by default.
    void BgmStop(BGM_INDEX _bgmIndex = BGM_INDEX::MAX_NUM, bool _fade = true);
    void RestartPlay();
    void BgmVolumeChange(float _volume = 1);
    bool IsBgmPlaying(BGM_INDEX _bgmIndex);
    void ChangeBgmPitch(BGM_INDEX _bgmIndex, float _pitch);
    // Matches the FadeStep signature, so it can be handed to the fade starters as the step for
    // music.
    void SetBgmFade(float _value);
    // Fits FadeDone and is also in the method table, so it can be reached by pointer or by name;
    // keep it free of parameters.
    void CompleteFadeBgm();

    // Voices.
    void VoicePlay(VOICE_GIRL_INDEX _index, bool _loop = false, float _setTime = 0, float _volume = 1, float _pitch = 1,
                   float _delay = 0, bool _fade = false);
    void VoicePlay(VOICE_BOY_INDEX _index, bool _loop = false, float _setTime = 0, float _volume = 1, float _pitch = 1,
                   float _delay = 0, bool _fade = false);
    engine::Routine _VoicePlay(VOICE_GIRL_INDEX _index, bool _loop, float _setTime, float _volume, float _delay, bool _fade);
    engine::Routine _VoicePlay(VOICE_BOY_INDEX _index, bool _loop, float _setTime, float _volume, float _delay, bool _fade);
    // A call with no arguments resolves to this overload, because the boy one has no default
    // index. It therefore addresses the girl channel only.
    void VoiceStop(VOICE_GIRL_INDEX _index = VOICE_GIRL_INDEX::MAX_NUM, bool _fade = false);
    void VoiceStop(VOICE_BOY_INDEX _index, bool _fade = false);
    bool IsVoicePlaying(VOICE_GIRL_INDEX _index);
    bool IsVoicePlaying(VOICE_BOY_INDEX _index);
    void ChangeVoicePitch(VOICE_GIRL_INDEX _index, float _pitch);
    void ChangeVoicePitch(VOICE_BOY_INDEX _index, float _pitch);
    // Chooses the voice set by kind, since there is no index argument whose type could select an
    // overload.
    void VoiceVolumeChange(AUDIO_TYPE _type, float _volume = 1);
    void RestartPlayVoice(AUDIO_TYPE _type);
    void SetVoiceGirlFade(float _value);
    void CompleteFadeVoiceGirl();
    void SetVoiceBoyFade(float _value);
    void CompleteFadeVoiceBoy();

    // Hands out the list itself, so callers edit entries in place. A reference to an entry becomes
    // invalid when the vector has to grow.
    std::vector<tagPlayList>& PlayList() { return mTagPlayLists; }

    // The source of a sound, or null before its first play (tests and the options dialog).
    engine::AudioSource* SeSource(SE_INDEX _seIndex) const;
    engine::AudioSource* BgmSource(BGM_INDEX _bgmIndex) const;
    engine::AudioSource* VoiceGirlSource(VOICE_GIRL_INDEX _index) const;

private:
    using Clip = std::shared_ptr<engine::AudioClip>;
    // Both vectors are indexed by the sound's enum value. The clips are shared pointers, so a clip
    // lives at least as long as its slot holds it.
    struct Channel {
        std::vector<engine::Ref<engine::AudioSource>> sources;
        std::vector<Clip> clips;
        // Both start at 0, which is also the index of a real sound, so 0 alone does not prove that
        // something has played.
        int last = 0;
        int select = 0;
    };

    static std::string ClipPath(AUDIO_TYPE type, const std::string& name);
    // Each channel with its clip names and kind, as the loaders walk them.
    struct ClipTable {
        // Plain pointers that own nothing, so a table must not be kept beyond the life of what it
        // points to.
        Channel* ch;
        const std::vector<std::string>* names;
        AUDIO_TYPE type;
    };
    // One row for each of the four channels; a further channel needs the array size raised as
    // well.
    std::array<ClipTable, 4> ClipTables();
    static Clip LoadClip(const std::string& path);
    engine::Routine LoadResources();
    // Takes the channel as const, so it can only look a source up; EnsureSource is the call that
    // may create one.
    engine::AudioSource* Source(const Channel& ch, int index) const;
    // Makes the source of a member on first play; a clip that loaded since then is bound now.
    engine::AudioSource* EnsureSource(Channel& ch, int index, const char* memberName);
    void StartFadeIn(engine::AudioSource* source, float to, void (AudioManager::*step)(float));
    // Takes a completion besides the step, which a fade-in does without, so that work can follow
    // once the sound has faded.
    void StartFadeOut(engine::AudioSource* source, float from, void (AudioManager::*step)(float),
                      void (AudioManager::*complete)());
    void ApplyFade(Channel& ch, int maxNum, float v);
    void StopChannel(Channel& ch);
    bool AnyPlaying(const Channel& ch) const;
    using FadeStep = void (AudioManager::*)(float);
    using FadeDone = void (AudioManager::*)();
    // Music and the two voice sets share these; the arguments carry where the channels differ.
    // `count` is the channel's member count, which is also its whole-channel index.
    static bool InRange(int index, int count);
    // The switch comes in by reference because a routine can suspend: after a wait it can then see
    // the current value and not the one from the call. The channel, the switch and the name array
    // must therefore outlive the routine.
    engine::Routine PlayOnChannel(Channel& ch, int index, int count, const char* const* names, const char* fallbackName,
                                  const int& flag, bool waitForSilence, bool loop, float setTime, float volume,
                                  float delay, bool fade, FadeStep step);
    void StopOnChannel(Channel& ch, int index, int count, bool fade, bool fadeIdle, FadeStep step, FadeDone done);
    bool IsPlayingOn(const Channel& ch, int index, int count) const;
    void SetPitchOn(Channel& ch, int index, int count, float pitch);
    void CompleteFade(Channel& ch, int count);
    static int ReadFlag(const char* key);
    static void WriteFlag(const char* key, int value);

    bool isLoadResource = false;
    // The three switches are on in memory until something else is written to them.
    int mBgmFlg = 1;
    int mVoiceFlg = 1;
    int mSeFlg = 1;
    Channel mBgm, mVoiceGirl, mVoiceBoy, mSe;
    std::vector<tagPlayList> mTagPlayLists;
};

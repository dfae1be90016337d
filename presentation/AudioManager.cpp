/*
 * Plays sound effects, music and voices through audio sources that are made on first use, one per
 * sound, as children of the manager's object. Awake reads the saved switches, sizes the slots and
 * loads clips, and LoadResources asks once more for those that were missing. Play requests become
 * routines that wait out their delay, look at the switch and then start a source; music and both
 * voice sets share PlayOnChannel, StopOnChannel and the fade helpers, each working on a Channel
 * whose select names the source a fade acts on. Update feeds the same routines from timed play
 * list entries.
 */
#include "presentation/AudioManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/KeyTween.h"

using engine::AudioSource;
using engine::KeyTween;

namespace {
// Indexed by the integer value of SE_INDEX, so the order must follow that enum. These names label
// the source objects; clips are loaded by the names in arraySeName instead.
constexpr const char* kSeNames[AudioManager::SE_NUM] = {
    "BUTTON_COMMON", "CANCEL",        "SCORE_IN",      "CRACKER",       "CHEER_JOY",        "UNLOCK",
    "ATTACK_HIT_1",  "ATTACK_HIT_2",  "ATTACK_HIT_3",  "ATTACK_HIT_4",  "ATTACK_HIT_5",     "ATTACK_DEFENCE_1",
    "ATTACK_DEFENCE_2", "ATTACK_SWING_1", "DRAW",     "RESULT_SCORE_UP", "ATTACK_GUN",      "THROW",
    "BOW",           "CRANE",         "EXPLODE",       "FLAME",         "GATLING",          "LASER",
    "ROCKET",        "CHAINSAW",      "CHARGE",        "BEAM_0",        "BEAM_1",           "TRAMPOLINE",
    "CANNON",        "BALLOON_0",     "BALLOON_1",     "BALLOON_2",
};
constexpr const char* kBgmNames[AudioManager::BGM_NUM] = {"MAIN_GAME", "MENU"};
constexpr const char* kVoiceGirlNames[AudioManager::VOICE_GIRL_NUM] = {
    "BALL", "CHANGE", "FOUL", "FOURBALL", "GAMESET", "HOMERUN", "KICKEROUT", "OUT", "PLAYBALL", "SAFE", "STRIKE",
};
const char* kOverIndex = "Over Index";

// Keeps volumes within 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
float ClampVolume(float v) { return engine::Mathf::Clamp01(v); }
}  // namespace

// ---------------------------------------------------------------- play list entries

void AudioManager::tagPlayList::Fill(AUDIO_TYPE type, bool active, float wait, bool loop, float setTime, float volume) {
    // Any type but NONE arms the entry, and Update then counts its wait down. With active false
    // the entry is a timed stop instead of a timed play.
    mType = type;
    mActive = active;
    mWaitTime = wait;
    mLoopFlg = loop;
    mSetTime = setTime;
    mVolume = volume;
}
void AudioManager::tagPlayList::tagSePlayList(SE_INDEX _index, bool _active, float _waitTime, bool _loop, float _setTime,
                                              float _volume) {
    Fill(AUDIO_TYPE::SE, _active, _waitTime, _loop, _setTime, _volume);
    // Only the index that goes with the type is written; the others keep old values, which Update
    // does not read for this type.
    mSeIndex = _index;
}
void AudioManager::tagPlayList::tagBgmPlayList(BGM_INDEX _index, bool _active, float _waitTime, bool _loop,
                                               float _setTime, float _volume) {
    Fill(AUDIO_TYPE::BGM, _active, _waitTime, _loop, _setTime, _volume);
    mBgmIndex = _index;
}
void AudioManager::tagPlayList::tagVoicePlayList(VOICE_GIRL_INDEX _index, bool _active, float _waitTime, bool _loop,
                                                 float _setTime, float _volume) {
    Fill(AUDIO_TYPE::VOICE_GIRL, _active, _waitTime, _loop, _setTime, _volume);
    mVoiceGirlIndex = _index;
}
void AudioManager::tagPlayList::tagVoicePlayList(VOICE_BOY_INDEX _index, bool _active, float _waitTime, bool _loop,
                                                 float _setTime, float _volume) {
    Fill(AUDIO_TYPE::VOICE_BOY, _active, _waitTime, _loop, _setTime, _volume);
    mVoiceBoyIndex = _index;
}

// ---------------------------------------------------------------- creation

// A copy loads its own clips and makes its own sources; it shares none of the original's.
AudioManager::AudioManager(const AudioManager& o)
    : SingletonCustom<AudioManager>(o),
      arrayBgmName(o.arrayBgmName),
      arrayVoiceGirlName(o.arrayVoiceGirlName),
      arrayVoiceBoyName(o.arrayVoiceBoyName),
      arraySeName(o.arraySeName) {}

// An index outside the table, negative ones included, gives "MAX_NUM" rather than a read past the
// array.
const char* AudioManager::SeName(SE_INDEX _index) {
    int i = static_cast<int>(_index);
    return i >= 0 && i < SE_NUM ? kSeNames[i] : "MAX_NUM";
}
const char* AudioManager::BgmName(BGM_INDEX _index) {
    int i = static_cast<int>(_index);
    return i >= 0 && i < BGM_NUM ? kBgmNames[i] : "MAX_NUM";
}
const char* AudioManager::VoiceGirlName(VOICE_GIRL_INDEX _index) {
    int i = static_cast<int>(_index);
    return i >= 0 && i < VOICE_GIRL_NUM ? kVoiceGirlNames[i] : "MAX_NUM";
}

// The 1 is the value for a key that has not been stored, so sound starts switched on.
int AudioManager::ReadFlag(const char* key) { return engine::PlayerPrefs::GetInt(key, 1); }

// Saves at once, so a changed switch does not depend on a later save.
void AudioManager::WriteFlag(const char* key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

// Voices live in a folder per speaker, so OUT of the girl set becomes "Girl/OUT"; music and
// effects use the bare name.
std::string AudioManager::ClipPath(AUDIO_TYPE type, const std::string& name) {
    if (type == AUDIO_TYPE::VOICE_GIRL) return "Girl/" + name;
    if (type == AUDIO_TYPE::VOICE_BOY) return "Boy/" + name;
    return name;
}

AudioManager::Clip AudioManager::LoadClip(const std::string& path) { return engine::Resources::Get<engine::AudioClip>(path); }

// Pairs each channel with its clip names so that Awake and LoadResources walk the same list in the
// same order. The entries point into this manager and hold no copies.
std::array<AudioManager::ClipTable, 4> AudioManager::ClipTables() {
    return {{{&mBgm, &arrayBgmName, AUDIO_TYPE::BGM},
             {&mVoiceGirl, &arrayVoiceGirlName, AUDIO_TYPE::VOICE_GIRL},
             {&mVoiceBoy, &arrayVoiceBoyName, AUDIO_TYPE::VOICE_BOY},
             {&mSe, &arraySeName, AUDIO_TYPE::SE}}};
}

void AudioManager::Awake() {
    // Detached from its parent first, so that the object kept across scenes stands on its own. The
    // sources are created below it and stay with it.
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    mSeFlg = ReadFlag(PREF_SE_FLG);
    mBgmFlg = ReadFlag(PREF_BGM_FLG);
    mVoiceFlg = ReadFlag(PREF_VOICE_FLG);
    isLoadResource = false;
    // The list has a fixed number of slots, all of type NONE and thus free.
    mTagPlayLists.assign(AUDIO_LIST_NUM, tagPlayList{});
    // Source slots are sized by the enum counts and clips by the name lists below. The two can
    // differ in length, which is why EnsureSource checks both.
    mBgm.sources.assign(BGM_NUM, nullptr);
    mVoiceGirl.sources.assign(VOICE_GIRL_NUM, nullptr);
    mVoiceBoy.sources.assign(VOICE_BOY_NUM, nullptr);
    mSe.sources.assign(SE_NUM, nullptr);
    const auto tables = ClipTables();
    for (const auto& t : tables) {
        t.ch->clips.assign(t.names->size(), nullptr);
        // A clip that is not found leaves null in its place, which marks it for the second try in
        // LoadResources.
        for (size_t i = 0; i < t.names->size(); ++i) t.ch->clips[i] = LoadClip(ClipPath(t.type, (*t.names)[i]));
    }
    StartRoutine(LoadResources());
}

// Gives every clip still missing one more try, a frame apart: three missing clips take three
// frames, none missing takes no wait at all.
engine::Routine AudioManager::LoadResources() {
    const auto tables = ClipTables();
    for (const auto& t : tables) {
        for (size_t i = 0; i < t.ch->clips.size() && i < t.names->size(); ++i) {
            if (t.ch->clips[i]) continue;
            // Asked again a frame later: content may register clips after the manager exists.
            co_await engine::NextFrame();
            t.ch->clips[i] = LoadClip(ClipPath(t.type, (*t.names)[i]));
        }
    }
    // Says that the second pass is over, not that every clip was found; players still have to cope
    // with a null clip.
    isLoadResource = true;
}

// Gives null both for an index out of range and for a sound that has not been played yet, without
// a warning. Callers treat null as nothing to do.
AudioSource* AudioManager::Source(const Channel& ch, int index) const {
    if (index < 0 || index >= static_cast<int>(ch.sources.size())) return nullptr;
    return ch.sources[static_cast<size_t>(index)].get();
}

AudioSource* AudioManager::SeSource(SE_INDEX _seIndex) const { return Source(mSe, static_cast<int>(_seIndex)); }
AudioSource* AudioManager::BgmSource(BGM_INDEX _bgmIndex) const { return Source(mBgm, static_cast<int>(_bgmIndex)); }
AudioSource* AudioManager::VoiceGirlSource(VOICE_GIRL_INDEX _index) const {
    return Source(mVoiceGirl, static_cast<int>(_index));
}

// The one place where sources are made. Play paths come through here, while stop, pitch and volume
// calls use Source and so create nothing.
AudioSource* AudioManager::EnsureSource(Channel& ch, int index, const char* memberName) {
    if (index < 0 || index >= static_cast<int>(ch.sources.size())) return nullptr;
    Clip clip = index < static_cast<int>(ch.clips.size()) ? ch.clips[static_cast<size_t>(index)] : nullptr;
    auto& slot = ch.sources[static_cast<size_t>(index)];
    if (!slot) {
        engine::GameObject* go = engine::GameObject::Create(memberName, transform());
        AudioSource* source = go->AddComponent<AudioSource>();
        // Set off so that the new source stays quiet until the caller has set its volume and
        // position.
        source->playOnAwake = false;
        source->clip = clip;
        slot = source;
    } else if (!slot->clip && clip) {
        // First played while its clip was still loading: it sounds once the clip is there.
        slot->clip = clip;
    }
    return slot.get();
}

// Slots that were never used are null and count as silent. PlayOnChannel polls this to wait for
// the channel to go quiet.
bool AudioManager::AnyPlaying(const Channel& ch) const {
    for (const auto& s : ch.sources)
        if (s && s->isPlaying()) return true;
    return false;
}

void AudioManager::StopChannel(Channel& ch) {
    for (auto& s : ch.sources)
        if (s) s->Stop();
}

// For indexes that come from callers: it logs a warning on a bad one, where Source just returns
// null.
bool AudioManager::InRange(int index, int count) {
    if (index >= 0 && index < count) return true;
    engine::Log::Warning(kOverIndex);
    return false;
}

// An index equal to count does not mean the whole channel here, as it does in StopOnChannel; it is
// out of range and gives false.
bool AudioManager::IsPlayingOn(const Channel& ch, int index, int count) const {
    if (!InRange(index, count)) return false;
    AudioSource* s = Source(ch, index);
    return s && s->isPlaying();
}

// Reaches only a source that exists, so a pitch set before the first play is lost. Music and
// voices keep a changed pitch over later plays, because PlayOnChannel does not set it; an effect
// gets a new pitch on each play.
void AudioManager::SetPitchOn(Channel& ch, int index, int count, float pitch) {
    if (!InRange(index, count)) return;
    if (AudioSource* s = Source(ch, index)) s->set_pitch(pitch);
}

// ---------------------------------------------------------------- sound effects

void AudioManager::SePlay(SE_INDEX _seIndex, bool _loop, float _setTime, float _volume, float _pitch, float _delay) {
    StartRoutine(_SePlay(_seIndex, _loop, _setTime, _volume, _pitch, _delay));
}

// The switch is read after the delay, so turning effects off while a sound is pending silences it.
// Nothing is created in that case.
engine::Routine AudioManager::_SePlay(SE_INDEX _seIndex, bool _loop, float _setTime, float _volume, float _pitch,
                                      float _delay) {
    co_await engine::WaitForSeconds(_delay);
    if (mSeFlg == 0) co_return;
    int i = static_cast<int>(_seIndex);
    // The index is tested before any slot is touched.
    if (!InRange(i, SE_NUM)) co_return;
    AudioSource* source = EnsureSource(mSe, i, kSeNames[i]);
    if (!source) co_return;
    source->set_time(_setTime);
    source->set_volume(ClampVolume(_volume));
    source->set_pitch(_pitch);
    // With the clip still missing the source is kept and set up, but this play stays silent; a
    // later play picks the clip up through EnsureSource.
    if (source->clip) source->PlayOneShot(source->clip);
    source->loop = _loop;
}

void AudioManager::SeStop(SE_INDEX _seIndex) {
    int i = static_cast<int>(_seIndex);
    // MAX_NUM stands for all effects and has to be tested before InRange, which would warn about
    // an index past the table.
    if (_seIndex == SE_INDEX::MAX_NUM) {
        StopChannel(mSe);
    } else if (InRange(i, SE_NUM)) {
        if (AudioSource* s = Source(mSe, i)) s->Stop();
    }
}

bool AudioManager::IsSePlaying(SE_INDEX _seIndex) { return IsPlayingOn(mSe, static_cast<int>(_seIndex), SE_NUM); }

void AudioManager::ChangeSePitch(SE_INDEX _seIndex, float _pitch) {
    SetPitchOn(mSe, static_cast<int>(_seIndex), SE_NUM, _pitch);
}

// ---------------------------------------------------------------- switches

void AudioManager::SetSeFlg(bool _flg) {
    // The switch blocks later starts only; sounds already playing go on until they are stopped.
    // The same holds for the music and voice switches.
    mSeFlg = _flg ? 1 : 0;
    WriteFlag(PREF_SE_FLG, mSeFlg);
}
void AudioManager::SetBgmFlg(bool _flg) {
    mBgmFlg = _flg ? 1 : 0;
    WriteFlag(PREF_BGM_FLG, mBgmFlg);
}
void AudioManager::SetVoiceFlg(bool _flg) {
    // Girl and boy voices share this one switch.
    mVoiceFlg = _flg ? 1 : 0;
    WriteFlag(PREF_VOICE_FLG, mVoiceFlg);
}
void AudioManager::ReverseSeFlg() {
    // Any value other than 0 counts as on and turns to 0, so the switch is always 0 or 1
    // afterwards.
    mSeFlg = mSeFlg == 0 ? 1 : 0;
    WriteFlag(PREF_SE_FLG, mSeFlg);
}
void AudioManager::ReverseBgmFlg() {
    mBgmFlg = mBgmFlg == 0 ? 1 : 0;
    WriteFlag(PREF_BGM_FLG, mBgmFlg);
}
void AudioManager::ReverseVoiceFlg() {
    mVoiceFlg = mVoiceFlg == 0 ? 1 : 0;
    WriteFlag(PREF_VOICE_FLG, mVoiceFlg);
}
void AudioManager::SetSoundFlg(bool _flg) {
    // Goes through the three setters, so each switch is stored and saved by itself.
    SetBgmFlg(_flg);
    SetSeFlg(_flg);
    SetVoiceFlg(_flg);
}

// ---------------------------------------------------------------- fades

void AudioManager::StartFadeIn(AudioSource* source, float to, void (AudioManager::*step)(float)) {
    // The tween may outlast the manager, so its callback holds a Ref and does nothing once that is
    // empty.
    engine::Ref<AudioManager> self(this);
    // Bound to the source's object so that KeyTween::Stop on that object can cancel it. The values
    // themselves go through step to ApplyFade, which picks its target by the channel's select. The
    // rise is linear: halfway to 0.8 the volume is 0.4.
    KeyTween::ValueTo(source->gameObject(),
                      KeyTween::Hash({"from", 0.0f, "to", to, "time", FADE_IN_TIME, "easetype", engine::EaseType::Linear,
                                      "ignoretimescale", true, "onupdate", [self, step](float v) {
                                          if (self) (self.get()->*step)(v);
                                      }}));
}

// Lowers the volume from the given value to 0, then calls complete, which does the actual stop;
// without it a silent source would go on playing and hold up a start that waits for silence.
void AudioManager::StartFadeOut(AudioSource* source, float from, void (AudioManager::*step)(float),
                                void (AudioManager::*complete)()) {
    engine::Ref<AudioManager> self(this);
    KeyTween::ValueTo(source->gameObject(),
                      KeyTween::Hash({"from", from, "to", 0.0f, "time", FADE_OUT_TIME, "easetype",
                                      engine::EaseType::Linear, "ignoretimescale", true, "onupdate",
                                      [self, step](float v) {
                                          if (self) (self.get()->*step)(v);
                                      },
                                      "oncomplete", [self, complete]() {
                                          if (self) (self.get()->*complete)();
                                      }}));
}

// select equal to maxNum means the whole channel, any other value a single source. In a
// whole-channel fade at 0.5, a source at 0.8 drops to 0.5 and one at 0.3 stays until the value
// falls below 0.3.
void AudioManager::ApplyFade(Channel& ch, int maxNum, float v) {
    if (ch.select != maxNum) {
        if (AudioSource* s = Source(ch, ch.select)) s->set_volume(ClampVolume(v));
        return;
    }
    // A whole-channel fade never raises a quieter source.
    for (auto& s : ch.sources)
        if (s && s->volume() > v) s->set_volume(ClampVolume(v));
}

// ---------------------------------------------------------------- music and voices

engine::Routine AudioManager::PlayOnChannel(Channel& ch, int index, int count, const char* const* names,
                                            const char* fallbackName, const int& flag, bool waitForSilence, bool loop,
                                            float setTime, float volume, float delay, bool fade, FadeStep step) {
    // flag is a reference to the manager's member, so the test after the waits sees its value at
    // that moment; a copy would hold the value from the time of the call.
    co_await engine::WaitForSeconds(delay);
    while (waitForSilence && AnyPlaying(ch)) co_await engine::NextFrame();
    // The switch is read only now, after the waits.
    if (flag == 0) co_return;
    // Has to come before names[index] is read below.
    if (!InRange(index, count)) co_return;
    AudioSource* source = EnsureSource(ch, index, names ? names[index] : fallbackName);
    if (!source) co_return;
    // A fade-out still running on this source would pull the new volume down and stop the sound at
    // its end, so it is cancelled first.
    KeyTween::Stop(source->gameObject());
    if (fade) {
        // Silent before Play, so that no loud start is heard before the first fade step.
        source->set_volume(0);
        StartFadeIn(source, ClampVolume(volume), step);
    } else {
        source->set_volume(ClampVolume(volume));
    }
    source->set_time(setTime);
    source->Play();
    source->loop = loop;
    // Set only once a sound has really started. last serves the restart and volume calls, select
    // the fades.
    ch.last = ch.select = index;
}

void AudioManager::StopOnChannel(Channel& ch, int index, int count, bool fade, bool fadeIdle, FadeStep step,
                                 FadeDone done) {
    // An index equal to count asks for the whole channel, so this must come before InRange, which
    // would reject it.
    if (index == count) {
        if (!fade) {
            StopChannel(ch);
            return;
        }
        // Makes ApplyFade and CompleteFade act on all sources of the channel.
        ch.select = count;
        for (auto& s : ch.sources)
            if (s && s->isPlaying()) {
                KeyTween::Stop(s->gameObject());
                // Starts from 1 whatever the sources' own volumes are, since ApplyFade only ever
                // lowers them here. Each tween drives the whole channel, and the first one to
                // finish stops it.
                StartFadeOut(s.get(), 1.0f, step, done);
            }
        return;
    }
    if (!InRange(index, count)) return;
    AudioSource* s = Source(ch, index);
    if (!s) return;
    if (!fade) {
        s->Stop();
        return;
    }
    // From here on the steps and the end of a fade on this channel go to this source.
    ch.select = index;
    if (fadeIdle || s->isPlaying()) {
        KeyTween::Stop(s->gameObject());
        // Begins at the current volume, so a source at 0.4 fades from 0.4 without a jump.
        StartFadeOut(s, s->volume(), step, done);
    }
}

// Picks its target as ApplyFade does. The volume stays at the faded value after the stop;
// PlayOnChannel sets it anew on the next play.
void AudioManager::CompleteFade(Channel& ch, int count) {
    if (ch.select != count) {
        if (AudioSource* s = Source(ch, ch.select)) s->Stop();
    } else {
        StopChannel(ch);
    }
}

// ---------------------------------------------------------------- music

void AudioManager::BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float /*_pitch*/, float _delay) {
    // The pitch argument is ignored for music; ChangeBgmPitch sets it on an existing source.
    StartRoutine(_BgmPlay(_bgmIndex, _loop, _setTime, _volume, _delay));
}

// A new track waits for the old one to go quiet, and always fades in.
engine::Routine AudioManager::_BgmPlay(BGM_INDEX _bgmIndex, bool _loop, float _setTime, float _volume, float _delay) {
    // Not a coroutine itself: it hands back the routine of PlayOnChannel. Since that waits for
    // silence, a request made while a looping track plays stays pending until the track is
    // stopped, even when it is for the same track.
    return PlayOnChannel(mBgm, static_cast<int>(_bgmIndex), BGM_NUM, kBgmNames, nullptr, mBgmFlg, true, _loop,
                         _setTime, _volume, _delay, true, &AudioManager::SetBgmFade);
}

void AudioManager::BgmStop(BGM_INDEX _bgmIndex, bool _fade) {
    // A faded stop of a track that is not playing starts no tween.
    StopOnChannel(mBgm, static_cast<int>(_bgmIndex), BGM_NUM, _fade, false, &AudioManager::SetBgmFade,
                  &AudioManager::CompleteFadeBgm);
}

// Starts the last track again from the beginning, looped and at full volume. It goes through the
// same wait, so a track still playing has to end first.
void AudioManager::RestartPlay() { StartRoutine(_BgmPlay(static_cast<BGM_INDEX>(mBgm.last), true, 0, 1, 0)); }

void AudioManager::BgmVolumeChange(float _volume) {
    // Uses last, not select: after a fade of all music select holds BGM_NUM, which names no
    // source.
    if (AudioSource* s = Source(mBgm, mBgm.last)) s->set_volume(ClampVolume(_volume));
}

bool AudioManager::IsBgmPlaying(BGM_INDEX _bgmIndex) { return IsPlayingOn(mBgm, static_cast<int>(_bgmIndex), BGM_NUM); }

void AudioManager::ChangeBgmPitch(BGM_INDEX _bgmIndex, float _pitch) {
    SetPitchOn(mBgm, static_cast<int>(_bgmIndex), BGM_NUM, _pitch);
}

// Fades take a member function with a single value, so each channel has a small wrapper like this
// that adds its channel and count.
void AudioManager::SetBgmFade(float _value) { ApplyFade(mBgm, BGM_NUM, _value); }

void AudioManager::CompleteFadeBgm() { CompleteFade(mBgm, BGM_NUM); }

// ---------------------------------------------------------------- voices

void AudioManager::VoicePlay(VOICE_GIRL_INDEX _index, bool _loop, float _setTime, float _volume, float /*_pitch*/,
                             float _delay, bool _fade) {
    // The pitch is dropped here as well; voices change it through ChangeVoicePitch.
    StartRoutine(_VoicePlay(_index, _loop, _setTime, _volume, _delay, _fade));
}

void AudioManager::VoicePlay(VOICE_BOY_INDEX _index, bool _loop, float _setTime, float _volume, float /*_pitch*/,
                             float _delay, bool _fade) {
    StartRoutine(_VoicePlay(_index, _loop, _setTime, _volume, _delay, _fade));
}

// A girl line cuts in at once (restarting its own source); a boy line waits for silence.
engine::Routine AudioManager::_VoicePlay(VOICE_GIRL_INDEX _index, bool _loop, float _setTime, float _volume,
                                         float _delay, bool _fade) {
    // Without the wait for silence, different girl lines can sound at the same time, each on its
    // own source.
    return PlayOnChannel(mVoiceGirl, static_cast<int>(_index), VOICE_GIRL_NUM, kVoiceGirlNames, nullptr, mVoiceFlg,
                         false, _loop, _setTime, _volume, _delay, _fade, &AudioManager::SetVoiceGirlFade);
}

// The boy set has no members: every index is out of range.
engine::Routine AudioManager::_VoicePlay(VOICE_BOY_INDEX _index, bool _loop, float _setTime, float _volume,
                                         float _delay, bool _fade) {
    // There is no name table for this set, so names is null and the fixed name would label a
    // source.
    return PlayOnChannel(mVoiceBoy, static_cast<int>(_index), VOICE_BOY_NUM, nullptr, "VOICE_BOY", mVoiceFlg, true,
                         _loop, _setTime, _volume, _delay, _fade, &AudioManager::SetVoiceBoyFade);
}

// A girl line fades out even when it has already ended; a boy line only while it plays.
void AudioManager::VoiceStop(VOICE_GIRL_INDEX _index, bool _fade) {
    StopOnChannel(mVoiceGirl, static_cast<int>(_index), VOICE_GIRL_NUM, _fade, true, &AudioManager::SetVoiceGirlFade,
                  &AudioManager::CompleteFadeVoiceGirl);
}

void AudioManager::VoiceStop(VOICE_BOY_INDEX _index, bool _fade) {
    StopOnChannel(mVoiceBoy, static_cast<int>(_index), VOICE_BOY_NUM, _fade, false, &AudioManager::SetVoiceBoyFade,
                  &AudioManager::CompleteFadeVoiceBoy);
}

bool AudioManager::IsVoicePlaying(VOICE_GIRL_INDEX _index) {
    return IsPlayingOn(mVoiceGirl, static_cast<int>(_index), VOICE_GIRL_NUM);
}

bool AudioManager::IsVoicePlaying(VOICE_BOY_INDEX _index) {
    return IsPlayingOn(mVoiceBoy, static_cast<int>(_index), VOICE_BOY_NUM);
}

void AudioManager::ChangeVoicePitch(VOICE_GIRL_INDEX _index, float _pitch) {
    SetPitchOn(mVoiceGirl, static_cast<int>(_index), VOICE_GIRL_NUM, _pitch);
}

void AudioManager::ChangeVoicePitch(VOICE_BOY_INDEX _index, float _pitch) {
    SetPitchOn(mVoiceBoy, static_cast<int>(_index), VOICE_BOY_NUM, _pitch);
}

// The type chooses the channel and the change goes to the line started last on it. Types other
// than the two voices are ignored.
void AudioManager::VoiceVolumeChange(AUDIO_TYPE _type, float _volume) {
    if (_type == AUDIO_TYPE::VOICE_GIRL) {
        if (AudioSource* s = Source(mVoiceGirl, mVoiceGirl.last)) s->set_volume(ClampVolume(_volume));
    } else if (_type == AUDIO_TYPE::VOICE_BOY) {
        if (AudioSource* s = Source(mVoiceBoy, mVoiceBoy.last)) s->set_volume(ClampVolume(_volume));
    }
}

// Plays the last line of the chosen set looped, at full volume and without a fade. A girl line
// restarts at once, a boy line after the channel is quiet.
void AudioManager::RestartPlayVoice(AUDIO_TYPE _type) {
    if (_type == AUDIO_TYPE::VOICE_GIRL)
        StartRoutine(_VoicePlay(static_cast<VOICE_GIRL_INDEX>(mVoiceGirl.last), true, 0, 1, 0, false));
    else if (_type == AUDIO_TYPE::VOICE_BOY)
        StartRoutine(_VoicePlay(static_cast<VOICE_BOY_INDEX>(mVoiceBoy.last), true, 0, 1, 0, false));
}

void AudioManager::SetVoiceGirlFade(float _value) { ApplyFade(mVoiceGirl, VOICE_GIRL_NUM, _value); }
void AudioManager::SetVoiceBoyFade(float _value) { ApplyFade(mVoiceBoy, VOICE_BOY_NUM, _value); }

// Reached from the oncomplete callback of a voice fade-out, this ends the playback that the fade
// has made silent.
void AudioManager::CompleteFadeVoiceGirl() { CompleteFade(mVoiceGirl, VOICE_GIRL_NUM); }
void AudioManager::CompleteFadeVoiceBoy() { CompleteFade(mVoiceBoy, VOICE_BOY_NUM); }

// ---------------------------------------------------------------- delayed play list

void AudioManager::Update() {
    const float dt = engine::Time::deltaTime();
    for (auto& e : mTagPlayLists) {
        // NONE marks a free slot, whether unused or already fired.
        if (e.mType == AUDIO_TYPE::NONE) continue;
        // A wait of 0.05 s at 0.016 s a frame leaves 0.034, 0.018, 0.002 and then -0.014, so the
        // entry fires on the fourth frame. A wait of 0 fires on the next Update.
        e.mWaitTime -= dt;
        if (e.mWaitTime > 0) continue;
        switch (e.mType) {
            case AUDIO_TYPE::SE:
                // The entry has done the waiting, so the routine gets a delay of 0; entries hold
                // no pitch, hence the 1.
                if (e.mActive) StartRoutine(_SePlay(e.mSeIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 1, 0));
                else SeStop(e.mSeIndex);
                break;
            case AUDIO_TYPE::BGM:
                // A timed music start can still be held back by a track that is playing, while a
                // timed music stop fades out.
                if (e.mActive) StartRoutine(_BgmPlay(e.mBgmIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 0));
                else BgmStop(e.mBgmIndex, true);
                break;
            case AUDIO_TYPE::VOICE_GIRL:
                // Timed voice entries start and stop without a fade, unlike music.
                if (e.mActive) StartRoutine(_VoicePlay(e.mVoiceGirlIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 0, false));
                else VoiceStop(e.mVoiceGirlIndex, false);
                break;
            case AUDIO_TYPE::VOICE_BOY:
                if (e.mActive) StartRoutine(_VoicePlay(e.mVoiceBoyIndex, e.mLoopFlg, e.mSetTime, e.mVolume, 0, false));
                else VoiceStop(e.mVoiceBoyIndex, false);
                break;
            default: break;
        }
        e.mWaitTime = 0;
        // Frees the slot, so an entry fires once, even if the switch then keeps the sound from
        // starting.
        e.mType = AUDIO_TYPE::NONE;
    }
}

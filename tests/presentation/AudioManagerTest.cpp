/*
 * Drives AudioManager frame by frame and checks which child audio sources appear, play, fade and
 * stop. A manager is built inactive, given its name lists and then activated. A play call waits at
 * least one frame before it makes or reuses the source for its index, so the tests advance frames
 * between a call and the look at its result. The on/off switches are kept in PlayerPrefs, and the
 * frame counts rest on a step of 1/60 s. The second fixture adds synthesized music and a voice
 * clip for the tests of those channels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SoundEffects.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "presentation/AudioManager.h"
#include "tests/WorldTest.h"

using namespace engine;
using SE = AudioManager::SE_INDEX;

namespace {

class AudioManagerTest : public WorldTest {
protected:
    // The names must be set before SetActive(true), so that the manager already has its list when
    // it starts. A name serves the SE value equal to its position in the list.
    AudioManager* Make(std::vector<std::string> seNames) {
        GameObject* go = GameObject::Create("AudioManager");
        go->SetActive(false);
        auto* a = go->AddComponent<AudioManager>();
        a->arraySeName = std::move(seNames);
        go->SetActive(true);
        return a;
    }
    AudioManager* MakeWithAllClips() { return Make(content::SoundEffects::Register()); }
    static int Children(AudioManager* a) { return a->transform()->childCount(); }
};

TEST_F(AudioManagerTest, SwitchesDefaultOnAndEachSetterWritesItsOwnKey) {
    AudioManager* a = MakeWithAllClips();
    EXPECT_TRUE(a->IsSeFlg());
    EXPECT_TRUE(a->IsBgmFlg());
    EXPECT_TRUE(a->IsVoiceFlg());
    a->ReverseSeFlg();
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_SE_FLG", -1), 0);
    a->ReverseSeFlg();
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_SE_FLG", -1), 1);
    a->ReverseVoiceFlg();
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_VOICE_FLG", -1), 0);
    a->ReverseBgmFlg();
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_BGM_FLG", -1), 0);
    // Effects were reversed twice and stand at 1 again, so this call has to bring that key down;
    // the other two are already 0.
    a->SetSoundFlg(false);
    for (const char* key : {"PREF_SE_FLG", "PREF_BGM_FLG", "PREF_VOICE_FLG"}) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    // A manager made while all three switches are stored as 0 still reports its resources as
    // loaded.
    EXPECT_TRUE(MakeWithAllClips()->IsLoadResource());
}

TEST_F(AudioManagerTest, FirstPlayMakesOneNamedSourceAndLaterPlaysReuseIt) {
    AudioManager* a = MakeWithAllClips();
    a->SePlay(SE::BUTTON_COMMON);
    a->SePlay(SE::BUTTON_COMMON);  // two in one frame both sound, on one source
    EXPECT_EQ(Children(a), 0);     // the play waits one frame even without a delay
    Frames(1);
    ASSERT_EQ(Children(a), 1);
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject()->name(), "BUTTON_COMMON");
    EXPECT_TRUE(a->IsSePlaying(SE::BUTTON_COMMON));
    a->SePlay(SE::BUTTON_COMMON);
    Frames(1);
    EXPECT_EQ(Children(a), 1);
    // In a stop call MAX_NUM means the whole channel, while a play call rejects it as out of
    // range.
    a->SeStop(SE::MAX_NUM);
    EXPECT_FALSE(a->IsSePlaying(SE::BUTTON_COMMON));
}

TEST_F(AudioManagerTest, IndexOutOfRangeTouchesNoSlot) {
    AudioManager* a = MakeWithAllClips();
    LogCapture log;
    a->SeStop(SE::MAX_NUM);  // nothing played yet: nothing to stop, nothing logged
    EXPECT_FALSE(log.Contains("Over Index"));
    a->SePlay(SE::MAX_NUM);
    a->SePlay(static_cast<SE>(-1));
    a->BgmPlay(AudioManager::BGM_INDEX::MAX_NUM);
    a->VoicePlay(AudioManager::VOICE_GIRL_INDEX::MAX_NUM);
    a->VoicePlay(AudioManager::VOICE_BOY_INDEX::MAX_NUM);
    Frames(2);
    EXPECT_EQ(Children(a), 0);
    // Five plays were refused, two effects, one track and two voices, and each left one line.
    EXPECT_EQ(log.Count("Over Index"), 5u);
    // A query with an index past the end answers false instead of reading a slot.
    EXPECT_FALSE(a->IsSePlaying(static_cast<SE>(40)));
    a->BgmVolumeChange(0.85f);  // no music source exists: nothing happens
    EXPECT_EQ(Children(a), 0);
}

TEST_F(AudioManagerTest, DelaysRunOnScaledTimeAndTheSwitchIsReadAfterTheWait) {
    AudioManager* a = MakeWithAllClips();
    // The last argument is the delay in seconds. 0.3 s is 18 frames, so the switch is already off
    // when the wait ends, and no source is made although effects were on at the time of the call.
    a->SePlay(SE::ROCKET, false, 0, 1, 1, 0.3f);
    a->SetSeFlg(false);
    Frames(30);
    EXPECT_EQ(a->SeSource(SE::ROCKET), nullptr);

    a->SetSeFlg(true);
    // At time scale 0 the delay makes no progress, however many frames pass.
    Time::set_timeScale(0);
    a->SePlay(SE::CRACKER, false, 0, 1, 1, 0.1f);
    Frames(30);
    EXPECT_EQ(a->SeSource(SE::CRACKER), nullptr);
    Time::set_timeScale(1);
    // 0.1 s is 6 frames; the other two leave room for the frame that a play waits anyway.
    Frames(8);
    ASSERT_NE(a->SeSource(SE::CRACKER), nullptr);
    EXPECT_TRUE(a->IsSePlaying(SE::CRACKER));
}

TEST_F(AudioManagerTest, VolumesAreClampedAndAClipThatLoadsLaterStillPlays) {
    // DRAW's clip is not registered yet when the manager is made.
    SynthSound blip;
    blip.tones = {Synth::Blip(Wave::Sine, 440, 0.2f)};
    Synth::Register("late_button", blip);
    // Names match SE values by position, so the fillers push "late_draw" to the slot of DRAW.
    AudioManager* a = Make({"late_button", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "late_draw"});
    a->SePlay(SE::DRAW);
    Frames(1);
    ASSERT_NE(a->SeSource(SE::DRAW), nullptr);
    // A missing clip does not keep the source from being made; it exists but stays silent.
    EXPECT_FALSE(a->IsSePlaying(SE::DRAW));
    Synth::Register("late_draw", blip);
    Frames(20);  // the manager asks again for every missing clip
    a->SePlay(SE::DRAW, false, 0, 1.5f);
    Frames(1);
    EXPECT_TRUE(a->IsSePlaying(SE::DRAW));
    EXPECT_FLOAT_EQ(a->SeSource(SE::DRAW)->volume(), 1.0f);
    // A member past the name list has no clip slot: it plays silently, it does not fault.
    a->SePlay(SE::BALLOON_2);
    Frames(1);
    EXPECT_FALSE(a->IsSePlaying(SE::BALLOON_2));
}

TEST_F(AudioManagerTest, PlayListEntryFiresOnceWhenItsWaitRunsOut) {
    AudioManager* a = MakeWithAllClips();
    // The arguments are the effect, play or stop, and the wait in seconds. 0.5 s is 30 frames, so
    // the checks at 29 and 32 frames lie on either side of it.
    a->PlayList()[3].tagSePlayList(SE::CRACKER, true, 0.5f);
    Frames(29);
    EXPECT_EQ(a->SeSource(SE::CRACKER), nullptr);
    Frames(3);
    ASSERT_NE(a->SeSource(SE::CRACKER), nullptr);
    EXPECT_TRUE(a->IsSePlaying(SE::CRACKER));
    // Once fired, the entry falls back to NONE, which keeps it from firing again in later frames.
    EXPECT_EQ(a->PlayList()[3].mType, AudioManager::AUDIO_TYPE::NONE);
    // With false the entry stops the effect; 0.1 s is 6 frames, well within the 8 that follow.
    a->PlayList()[4].tagSePlayList(SE::CRACKER, false, 0.1f);
    Frames(8);
    EXPECT_FALSE(a->IsSePlaying(SE::CRACKER));
}

}  // namespace

namespace {

class AudioChannelsTest : public AudioManagerTest {
protected:
    AudioManager* MakeWithMusic() {
        SynthSound tune;
        tune.tones = {Synth::Blip(Wave::Triangle, 330, 2.0f, 0.2f)};
        Synth::Register("bgm_main", tune);
        Synth::Register("bgm_menu", tune);
        // The voice list below holds just "homerun"; the clip is found under the "Girl/" prefix,
        // so it has to be registered with it.
        Synth::Register("Girl/homerun", tune);
        GameObject* go = GameObject::Create("AudioManager");
        go->SetActive(false);
        auto* a = go->AddComponent<AudioManager>();
        a->arrayBgmName = {"bgm_main", "bgm_menu"};
        // The fillers put "homerun" at index 5, the position that HOMERUN looks up.
        a->arrayVoiceGirlName = {"x", "x", "x", "x", "x", "homerun"};
        go->SetActive(true);
        return a;
    }
};

TEST_F(AudioChannelsTest, ANewTrackWaitsForSilenceAndTheDefaultStopFadesOut) {
    using B = AudioManager::BGM_INDEX;
    AudioManager* a = MakeWithMusic();
    a->BgmPlay(B::MAIN_GAME, true);
    Frames(20);
    ASSERT_TRUE(a->IsBgmPlaying(B::MAIN_GAME));
    EXPECT_NEAR(a->BgmSource(B::MAIN_GAME)->volume(), 1, 1e-4);  // faded in over 0.25 s
    a->BgmPlay(B::MENU, true);
    Frames(60);
    EXPECT_EQ(a->BgmSource(B::MENU), nullptr);  // still waiting
    a->BgmStop();
    // Half the volume is gone after 15 frames, so the whole fade takes about 0.5 s, or 30 frames.
    // The next 20 frames carry it past its end.
    Frames(15);
    EXPECT_NEAR(a->BgmSource(B::MAIN_GAME)->volume(), 0.5f, 0.05f);
    Frames(20);
    EXPECT_FALSE(a->IsBgmPlaying(B::MAIN_GAME));
    // The waiting track starts by itself once the channel is silent; BgmPlay is not called again.
    Frames(2);
    ASSERT_NE(a->BgmSource(B::MENU), nullptr);
    EXPECT_TRUE(a->IsBgmPlaying(B::MENU));
}

TEST_F(AudioChannelsTest, AWholeChannelFadeNeverRaisesAQuieterSource) {
    using B = AudioManager::BGM_INDEX;
    AudioManager* a = MakeWithMusic();
    a->BgmPlay(B::MAIN_GAME, true, 0, 0.3f);
    Frames(20);
    ASSERT_NEAR(a->BgmSource(B::MAIN_GAME)->volume(), 0.3f, 1e-4);
    // The fade value falls from 1 over about 30 frames and acts as a ceiling on each source. After
    // 12 frames it is near 0.6 and leaves the 0.3 alone; after 24 it is near 0.2 and pulls the
    // source down.
    a->BgmStop(B::MAX_NUM, true);
    Frames(12);  // the fade value is still above 0.3
    EXPECT_NEAR(a->BgmSource(B::MAIN_GAME)->volume(), 0.3f, 1e-4);
    Frames(12);
    EXPECT_LT(a->BgmSource(B::MAIN_GAME)->volume(), 0.3f);
    // A volume change takes effect at once, even in the middle of a fade, and is not held under
    // the fade value when read in the same frame.
    a->BgmVolumeChange(0.85f);
    EXPECT_NEAR(a->BgmSource(B::MAIN_GAME)->volume(), 0.85f, 1e-4);
}

TEST_F(AudioChannelsTest, VoicesRestartTheirSourceAndRestartIgnoresOtherKinds) {
    using V = AudioManager::VOICE_GIRL_INDEX;
    AudioManager* a = MakeWithMusic();
    a->VoicePlay(V::HOMERUN, false, 0, 1, 1, 0, true);
    Frames(5);
    ASSERT_NE(a->VoiceGirlSource(V::HOMERUN), nullptr);
    // A sample from the middle of the fade in, used below as the mark that a restarted fade has to
    // stay near.
    float climbing = a->VoiceGirlSource(V::HOMERUN)->volume();
    EXPECT_GT(climbing, 0);
    EXPECT_LT(climbing, 1);
    Frames(20);
    a->VoicePlay(V::HOMERUN, false, 0, 1, 1, 0, true);
    Frames(2);
    // A source merely left playing would be close to full volume by now and fail this check.
    EXPECT_LT(a->VoiceGirlSource(V::HOMERUN)->volume(), climbing + 0.1f);  // climbs from 0 again
    int children = a->transform()->childCount();
    // Asking for the SE kind must not start a voice, so the number of child sources stays the
    // same.
    a->RestartPlayVoice(AudioManager::AUDIO_TYPE::SE);
    Frames(2);
    EXPECT_EQ(a->transform()->childCount(), children);
}

}  // namespace

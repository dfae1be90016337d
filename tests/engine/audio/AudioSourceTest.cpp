#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// The same behaviour is expected with the (dummy) sound device open and with none at all.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Engine::Reset();
        if (GetParam()) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);  // a real mixer, never the real speakers
            ASSERT_TRUE(AudioDevice::Open()) << "the dummy audio driver should open";
        } else {
            AudioDevice::Close();
        }
        SynthSound s;
        s.tones = {Synth::Blip(Wave::Square, 660, 0.5f)};
        clip = Synth::Render("blip", s);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
    }
    void TearDown() override {
        Engine::Reset();
        AudioDevice::Close();
    }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) Engine::Get().Step();
    }
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, OneShotsOverlapAndEachLastsItsClip) {
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(clip);
    Seconds(0.3f);
    source->PlayOneShot(clip);  // overlaps the first
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.3f);  // the first has ended, the second still sounds
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25f);
    EXPECT_FALSE(source->isPlaying());

    source->set_pitch(2.0f);  // twice as fast: half as long
    source->PlayOneShot(clip);
    Seconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, StopEndsThePlayAndEveryOneShot) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 0.5f);
    Seconds(2.1f);
    EXPECT_TRUE(source->isPlaying());  // the looping play goes on
    EXPECT_NEAR(source->time(), 0.1f, 0.02f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->loop = false;
    source->PlayOneShot(clip);
    source->Play();
    source->Play();  // a second Play restarts the clip, the one-shot goes on
    Seconds(0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, TimeStartsThePlayPartWayAndDisablingStops) {
    source->set_time(0.4f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.4f, 1e-3f);
    Seconds(0.15f);
    EXPECT_FALSE(source->isPlaying());  // only the last 0.1 s was left
    source->set_time(9.0f);             // kept inside the clip
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    source->Play();
    source->PlayOneShot(clip);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->playOnAwake = true;
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Destroy(source->gameObject());
    Seconds(0.1f);  // a destroyed source takes its sounds with it (nothing to observe but no crash)
}

TEST_P(AudioSourceTest, VolumeIsKeptBetweenZeroAndOne) {
    struct Case {
        float in, out;
    };
    for (const Case& c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{1.0f, 1.0f}}) {
        source->set_volume(c.in);
        EXPECT_FLOAT_EQ(source->volume(), c.out) << c.in;
    }
    source->set_volume(std::nanf(""));
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->Play();
    source->set_volume(0.2f);  // applies while playing, and the play goes on
    EXPECT_TRUE(source->isPlaying());
    // A copy has the settings but none of the sounds.
    GameObject* twin = Instantiate(source->gameObject());
    auto* copy = twin->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(copy->volume(), 0.2f);
    EXPECT_FALSE(copy->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(DeviceOpenOrSilent, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

TEST(AudioDeviceTest, ManyOverlappingVoicesAndStaleHandles) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    SynthSound s;
    s.tones = {Synth::Blip(Wave::Sine, 440, 2.0f)};
    auto clip = Synth::Render("long", s);
    std::vector<AudioVoice> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(AudioDevice::Play(clip->Chunk(1.0f), false, 0.1f));
    for (const AudioVoice& v : voices) EXPECT_TRUE(AudioDevice::IsPlaying(v));  // more than the first 32 channels
    AudioDevice::Stop(voices[3]);
    EXPECT_FALSE(AudioDevice::IsPlaying(voices[3]));
    AudioVoice next = AudioDevice::Play(clip->Chunk(1.5f), false, 0.1f);  // may take the freed channel
    EXPECT_TRUE(AudioDevice::IsPlaying(next));
    AudioDevice::Stop(voices[3]);  // a stale handle leaves the new sound alone
    EXPECT_TRUE(AudioDevice::IsPlaying(next));
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsPlaying(next));
    EXPECT_EQ(AudioDevice::Play(clip->Chunk(1.0f), false, 1.0f).channel, -1);  // closed: silent
}

TEST(Synth, SoundsLastTheirDescriptionAndStayInRange) {
    SynthSound s;
    s.tones = Synth::Chord({523.25f, 659.25f, 783.99f}, 0.3f, 0.6f, Wave::Triangle, 0.05f);
    s.tones.push_back(Synth::NoiseBurst(0.2f, 0.9f));
    s.gain = 2.0f;
    auto a = Synth::Render("chime", s);
    auto b = Synth::Render("chime", s);
    EXPECT_NEAR(a->length(), 0.1f + 0.3f, 1e-3f);  // the last chord note starts at 0.1 s
    ASSERT_EQ(a->samples(), b->samples());
    float peak = 0;
    for (int i = 0; i < a->samples(); ++i) {
        EXPECT_EQ(a->data()[i], b->data()[i]);  // the same description always sounds the same
        peak = std::max(peak, std::fabs(a->data()[i]));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_EQ(a->data().back(), b->data().back());
    // The envelope ends every tone at silence.
    EXPECT_LT(std::fabs(a->data()[a->samples() - 1]), 0.02f);
}

}  // namespace

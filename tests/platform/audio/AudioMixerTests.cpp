/*
 * Drives the mixer by hand, asking for a number of frames and checking the samples as plain
 * numbers, so these tests need no sound device. Constant clips turn the expected output into
 * arithmetic: value times volume times master volume, added over the voices and clipped to the
 * range -1 to 1. Play only queues a clip, and rendering turns it into a voice, which is why some
 * tests render a few frames between steps. The last two tests run the audio system without a
 * device and with SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthClips.h"
#include "platform/log/Log.h"

using Platform::AudioClip;
using Platform::AudioMixer;

namespace {

std::shared_ptr<const AudioClip> Constant(float value, size_t frames) {
    return std::make_shared<const AudioClip>("constant", std::vector<float>(frames, value));
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

}  // namespace

TEST(AudioMixer, PlaysAClipOnceAtItsVolumeThenFallsSilent) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.Play(Constant(0.5f, 100), 0.5f));
    const auto out = mixer.RenderToBuffer(150);
    // 0.5 from the clip times 0.5 volume gives 0.25, for exactly the 100 frames of the clip.
    for (size_t i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(out[i], 0.25f) << i;
    for (size_t i = 100; i < 150; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    // The voice is given up in the same buffer in which its clip ends.
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
    EXPECT_EQ(Peak(mixer.RenderToBuffer(64)), 0.0f);
}

TEST(AudioMixer, ClipLastsAcrossBuffersAndPitchChangesItsLength) {
    struct Case {
        float pitch;
        size_t frames;
    };
    // The sounding length is 480 divided by the pitch: 240 frames at 2.0 and 960 at 0.5.
    for (const Case c : {Case{1.0f, 480}, Case{2.0f, 240}, Case{0.5f, 960}}) {
        AudioMixer mixer;
        mixer.Play(Constant(0.5f, 480), 1.0f, c.pitch);
        size_t sounding = 0;
        // 20 blocks of 128 make 2560 frames, well past the longest case, so each clip ends inside
        // the loop.
        for (int block = 0; block < 20; ++block) {
            const auto out = mixer.RenderToBuffer(128);
            sounding +=
                static_cast<size_t>(std::count_if(out.begin(), out.end(), [](float v) { return v != 0.0f; }));
        }
        // The last frame of a slowed clip blends into silence and may be zero.
        EXPECT_NEAR(static_cast<double>(sounding), static_cast<double>(c.frames), 1.0) << c.pitch;
    }
}

TEST(AudioMixer, MasterVolumeZeroSilencesEverythingAndOneRestoresIt) {
    AudioMixer mixer;
    mixer.SetMasterVolume(0.0f);
    mixer.Play(Platform::SynthClips::Get(Platform::ClipId::Success));
    EXPECT_EQ(Peak(mixer.RenderToBuffer(4800)), 0.0f);

    mixer.SetMasterVolume(1.0f);
    mixer.StopAll();
    // These silent frames let the stop and the new volume take hold; the next clip has to start at
    // full level with no glide left over.
    mixer.RenderToBuffer(16);
    mixer.Play(Constant(0.5f, 1000));
    EXPECT_FLOAT_EQ(mixer.RenderToBuffer(10)[0], 0.5f);
}

TEST(AudioMixer, MasterVolumeIsClampedAndGlidesWhileSounding) {
    AudioMixer mixer;
    // NaN needs its own handling: comparisons with it are false, so a plain clamp would let it
    // through.
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}, {NAN, 0.0f}};
    for (const auto& [in, stored] : cases) {
        mixer.SetMasterVolume(in);
        EXPECT_EQ(mixer.MasterVolume(), stored);
    }
    mixer.SetMasterVolume(1.0f);
    mixer.Play(Constant(0.5f, 4800));
    // The clip must already be sounding when the volume changes, or there would be no glide to
    // see.
    mixer.RenderToBuffer(100);
    mixer.SetMasterVolume(0.0f);
    // Falling from 0.5 by at most 0.01 a sample takes at least 50 samples, so 1000 are plenty. The
    // clip has 4700 frames left, so the silent tail comes from the volume and not from its end.
    const auto out = mixer.RenderToBuffer(1000);
    // No step: each sample moves a little, and the tail is silent.
    for (size_t i = 1; i < out.size(); ++i) ASSERT_LE(std::abs(out[i] - out[i - 1]), 0.01f) << i;
    EXPECT_GT(out[0], 0.4f);
    EXPECT_EQ(out.back(), 0.0f);
}

TEST(AudioMixer, VoicesAddUpAndTheSumIsClipped) {
    AudioMixer mixer;
    mixer.Play(Constant(0.25f, 50));
    mixer.Play(Constant(0.5f, 100));
    auto out = mixer.RenderToBuffer(100);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    // The first clip ended after 50 frames, so only the 0.5 of the second is left.
    EXPECT_FLOAT_EQ(out[75], 0.5f);

    // Only the finished sum may be clipped: 0.8 + 0.8 - 0.9 - 0.9 is -0.2, while clipping after
    // each addition would give -0.8. From frame 10 on, the two negative clips alone make -1.8,
    // which becomes -1.
    mixer.Play(Constant(0.8f, 10));
    mixer.Play(Constant(0.8f, 10));
    mixer.Play(Constant(-0.9f, 20), 1.0f);
    mixer.Play(Constant(-0.9f, 20), 1.0f);
    out = mixer.RenderToBuffer(20);
    EXPECT_NEAR(out[0], -0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(out[15], -1.0f);
}

TEST(AudioMixer, RejectsEmptyClipsAndStealsTheOldestVoiceWhenFull) {
    AudioMixer mixer;
    EXPECT_FALSE(mixer.Play(nullptr));
    EXPECT_FALSE(mixer.Play(std::make_shared<const AudioClip>()));

    auto quiet = Constant(0.01f, 10000);
    mixer.Play(quiet);
    // Makes the first voice older than the rest by 10 frames.
    mixer.RenderToBuffer(10);
    for (size_t i = 1; i < AudioMixer::kVoices; ++i) mixer.Play(quiet);
    mixer.RenderToBuffer(10);
    ASSERT_EQ(mixer.ActiveVoices(), AudioMixer::kVoices);
    mixer.Play(Constant(0.5f, 5));
    const auto out = mixer.RenderToBuffer(10);
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kVoices - 1);  // the short one ended
    // The narrow tolerance tells 0.65 from the 0.66 that would come out if no old voice had made
    // way.
    EXPECT_NEAR(out[0], 0.5f + 0.15f, 1e-4f);                  // 15 old voices plus the new one
}

TEST(AudioMixer, QueueOverflowIsRefusedNotUnbounded) {
    AudioMixer mixer;
    const auto clip = Constant(0.1f, 10);
    for (size_t i = 0; i < AudioMixer::kQueueCapacity; ++i) ASSERT_TRUE(mixer.Play(clip));
    EXPECT_FALSE(mixer.Play(clip));
    // Rendering a single frame is enough to take clips off the queue and make room.
    mixer.RenderToBuffer(1);
    EXPECT_TRUE(mixer.Play(clip));
}

TEST(AudioMixer, PlayFromAnotherThreadWhileMixing) {
    AudioMixer mixer;
    const auto clip = Platform::SynthClips::Get(Platform::ClipId::Tap);
    // The two threads do not keep in step, so Play may find the queue full and its result is
    // ignored. What must hold is that each mixed sample stays within range.
    std::thread game([&] {
        for (int i = 0; i < 2000; ++i) {
            mixer.Play(clip, 0.5f, 1.0f + static_cast<float>(i % 3) * 0.1f);
            if (i % 100 == 0) mixer.SetMasterVolume(static_cast<float>(i % 2));
        }
    });
    std::vector<float> buffer(256);
    for (int i = 0; i < 2000; ++i) {
        mixer.Mix(buffer.data(), buffer.size());
        for (float v : buffer) ASSERT_LE(std::abs(v), 1.0f);
    }
    game.join();
}

TEST(AudioSystem, HeadlessRunIsSilentAndSaysSoOnce) {
    Platform::LogCapture log;
    Platform::AudioSystem audio(Platform::AudioSystem::Options{.headless = true});
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_FALSE(audio.Play(Platform::ClipId::Coin));
    // The volume is stored even without a device, so it reads back as set.
    audio.SetMasterVolume(0.0f);
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    audio.SetPaused(true);
    // Counted after all the calls above, so neither the refused Play nor the pause may add a line.
    EXPECT_EQ(log.Count("Audio:"), 1u);
}

TEST(AudioSystem, DummyDriverPullsSamplesWithoutRealOutput) {
    // Has to be set before the audio system is built, because SDL reads the variable when it
    // starts audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::LogCapture log;
    {
        Platform::AudioSystem audio;
        EXPECT_EQ(log.Count("Audio:"), 1u);
        // Without a device the checks on playing are skipped, but the single log line is expected
        // either way.
        if (audio.HasDevice()) {
            EXPECT_EQ(audio.DriverName(), "dummy");
            EXPECT_TRUE(audio.Play(Platform::ClipId::Merge, 0.8f, 1.2f));
            audio.SetMasterVolume(0.0f);
            audio.SetPaused(true);
            audio.SetPaused(false);
        }
    }
    // The environment belongs to the whole process, so the setting is removed before other tests
    // run.
    unsetenv("SDL_AUDIODRIVER");
}

/*
 * Plays sounds through the audio device and judges them by what it renders: most tests open a
 * loopback, spawn a source, let frames pass and measure the loudest sample. One test leaves the
 * device unopened and follows a source by the clock alone. The last ones need no run: they read
 * the shipped WAV files directly, to compare the ends of each music loop and to feed damaged bytes
 * to the clip reader.
 */
#include <cstring>
#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Folders.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

// A volume of -80 decibels is a factor of 10^(-80 / 20) = 1e-4, so sound that peaks below 1 falls
// under this limit when turned down that far. The wide gap up to Audible keeps a faint remainder
// from counting as sound.
constexpr float Inaudible = 1e-4f;
constexpr float Audible = 0.01f;

class Audio : public Testing::RunTest {
protected:
    static AudioDevice& Device() { return Run::Get<AudioDevice>(); }

    Ref<AudioSource> Play(const std::string& clip, const std::string& fields = "") {
        return Spawn(fmt::format("components: [AudioSource: {{playOnCreate: true, clip: sounds/{}.wav, {}}}]", clip,
                                 fields))
            ->Find<AudioSource>();
    }

    /// The loudest sample of the next half second, once changes of volume have settled.
    float Peak() {
        // Each call moves playback on by more than half a second, so a test that measures often
        // needs a clip that is long enough or loops.
        Frames();
        Device().Render(0.03f);
        float peak = 0;
        for (const float sample : Device().Render(0.5f)) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(Audio, EachVolumeSilencesOnlyItsOwnGroup) {
    Device().OpenLoopback();
    // Each round names the volume that must act on the source and the one that must not. The first
    // source names no group and is expected to follow SoundVolume.
    for (const auto& [fields, own, other] :
         {std::tuple("loop: true", "SoundVolume", "MusicVolume"), {"group: Music", "MusicVolume", "SoundVolume"}}) {
        const Ref<AudioSource> source = Play("music_battle", fields);
        const auto peakWith = [&](float ownDecibels, float otherDecibels) {
            AudioMixer::Main()->SetFloat(own, ownDecibels);
            AudioMixer::Main()->SetFloat(other, otherDecibels);
            // Starting again makes each measurement hear the same stretch of the clip, without
            // which the ratio of two peaks would mean little.
            source->Play();
            return Peak();
        };
        const float full = peakWith(0, -80);
        EXPECT_GT(full, Audible) << own;
        // -20 decibels is a factor of 10^(-20 / 20) = 0.1.
        EXPECT_NEAR(peakWith(-20, 0) / full, 0.1f, 0.01f) << own;
        EXPECT_LT(peakWith(-80, 0), Inaudible) << own;
        // A source left playing would be heard in the next round's peaks.
        source->Stop();
    }
}

TEST_F(Audio, APauseAZeroPitchOrADeactivationSilencesASource) {
    Device().OpenLoopback();
    const Ref<AudioSource> source = Play("music_battle");
    Device().SetPaused(true);
    EXPECT_LT(Peak(), Inaudible);
    source->ignoreListenerPause = true;
    EXPECT_GT(Peak(), Audible);
    source->pitch = 0;
    EXPECT_LT(Peak(), Inaudible);
    source->pitch = 1;
    EXPECT_GT(Peak(), Audible);
    source->GetObject()->SetActive(false);
    // Asking an inactive object's source to play must not bring the sound back.
    source->Play();
    EXPECT_LT(Peak(), Inaudible);
}

TEST_F(Audio, CopiesOfAClipThatStartTogetherShareOneVoice) {
    Device().OpenLoopback();
    // No frame passes between these ten calls, so they count as starting together. The one after
    // the two frames starts later and needs a voice of its own.
    for (int i = 0; i < 10; ++i) Play("roar_warden");
    Frames(2);
    EXPECT_EQ(Device().VoicesInUse(), 1);
    Play("roar_warden");
    Frames();
    EXPECT_EQ(Device().VoicesInUse(), 2);
}

TEST_F(Audio, AFullBattleNeitherClipsNorCutsTheMusicOff) {
    Device().OpenLoopback();
    Play("music_battle", "group: Music, loop: true");
    // The music gets a frame to take its voice before the crowd of sounds asks for the rest.
    Frames();
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssetsFolder() / "sounds")) {
        Play(file.path().stem().string());
    }
    const float peak = Peak();
    // The lower bound shows that the mix really is loud, as a quiet one would meet the limit of 1
    // without proving anything.
    EXPECT_GT(peak, 0.8f);
    EXPECT_LE(peak, 1);
    EXPECT_EQ(Device().VoicesInUse(), AudioDevice::VoiceCount);
    // With the sounds turned down, what is still heard is the music, so its voice was not given
    // away.
    AudioMixer::Main()->SetFloat("SoundVolume", -80);
    EXPECT_GT(Peak(), Audible);
}

TEST_F(Audio, WithoutADeviceASourceStillPlaysForItsLengthInRealTime) {
    // Game time stands still from here, so a source that counted in game time would never end.
    Time::SetScale(0);
    const Ref<AudioSource> source = Play("roar_warden", "pitch: 2");
    const Ref<AudioSource> looping = Play("click", "loop: true");
    // Pitch 2 halves the length. A clip of 1.2 seconds should end at 0.6, and it is looked at
    // after 0.55 and again after 0.65.
    Seconds(source->clip->Length() / 2 - 0.05f);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

/// The first channel of a shipped 16-bit WAV file.
std::vector<int> SamplesOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    const auto number = [&](std::size_t at, std::size_t size) {
        int value = 0;
        std::memcpy(&value, bytes.data() + at, size);
        // Two bytes copied into a zeroed int carry no sign: FF FF reads as 65535, and the cast to
        // 16 bits makes it -1. The copy relies on a machine that stores the low byte first, as WAV
        // does.
        return size == 2 ? static_cast<int>(static_cast<std::int16_t>(value)) : value;
    };
    int channels = 1;
    // The chunks begin after the 12 bytes of RIFF header. Each has a name and a size of 4 bytes
    // each, then its content, and the step skips all of that.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + static_cast<std::size_t>(number(at + 4, 4))) {
        if (bytes.compare(at, 4, "fmt ") == 0) channels = number(at + 10, 2);
        if (bytes.compare(at, 4, "data") != 0) continue;
        std::vector<int> samples;
        const std::size_t end = at + 8 + static_cast<std::size_t>(number(at + 4, 4));
        // Stepping over a whole frame keeps to the first channel: 4 bytes at a time in stereo.
        for (std::size_t sample = at + 8; sample + 2 <= end; sample += 2 * static_cast<std::size_t>(channels))
            samples.push_back(number(sample, 2));
        return samples;
    }
    // Without a data chunk the result is empty, which the size check in the test below turns into
    // a failure.
    return {};
}

TEST(ShippedMusic, EachLoopGoesRoundWithoutAClick) {
    int loops = 0;
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssetsFolder() / "sounds")) {
        if (!file.path().filename().string().starts_with("music_")) continue;
        ++loops;
        const std::vector<int> samples = SamplesOf(file.path());
        ASSERT_GT(samples.size(), 2) << file.path();
        std::vector<int> steps;
        for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
        // A click is a step that the music itself never takes; a seamless loop's seam is an everyday one.
        std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 9 / 10));
        // Nine tenths of the steps are no larger than this one: of 1,000 steps it is the one at
        // index 900 in order of size. The partial sort shuffles the steps, but the seam is taken
        // from the samples, which keep their order.
        const int mostSteps = steps[steps.size() * 9 / 10];
        EXPECT_LE(std::abs(samples.front() - samples.back()), mostSteps) << file.path();
    }
    // Without this count the test would pass if no file matched the prefix.
    EXPECT_GE(loops, 2);
}

TEST(AudioClipFile, ABrokenFileIsRefused) {
    std::ifstream stream(ShippedAssetsFolder() / "sounds/click.wav", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(stream), {}};
    // The undamaged file must be accepted first, or the refusals below would prove nothing about
    // the damage.
    EXPECT_NO_THROW(AudioClip().Read(whole));
    // These cut the file at different stages: nothing at all, one byte short of the RIFF header,
    // before the format's content, around the data length, and partway through the samples.
    for (const std::size_t length : {0, 11, 20, 40, 44, 101}) {
        EXPECT_THROW(AudioClip().Read(whole.substr(0, length)), std::runtime_error) << length;
    }
    // The signature, encoding, channels, sample rate, sample size and data length.
    for (const std::size_t offset : {0, 20, 22, 27, 34, 43}) {
        // Each round spoils one byte of a new copy. At offset 43 it is the top byte of the data
        // length, which then claims about 2 GB.
        EXPECT_THROW(AudioClip().Read(std::string(whole).replace(offset, 1, "\x7f")), std::runtime_error) << offset;
    }
}

}  // namespace
}  // namespace Engine

#include <set>
#include <span>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "framework/locks/PauseController.h"
#include "game/menu/SettingsButton.h"
#include "game/weapons/BulletProjectile.h"
#include "tests/game/battle/FightTest.h"

namespace Testing {
namespace {

constexpr int Rate = AudioDevice::LoopbackRate;
constexpr int Channels = 2;
constexpr float EffectSeconds = 0.05f;
constexpr float BattleSeconds = 40;
/// Far below anything a player could hear.
constexpr float SilenceDecibels = -80;
/// Quieter than this the music is lost under the room's noise.
constexpr float MusicFloorDecibels = -40;
/// A shot or a hit this far below the music is drowned by it.
constexpr float EffectBelowMusicDecibels = 12;

float Decibels(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? SilenceDecibels * 2 : static_cast<float>(10 * std::log10(sum / samples.size() + 1e-20));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// What the loopback heard of one battle: left and right in turn.
struct Recording {
    std::vector<float> samples;
    /// Where the shots and the bullets' hits were, in samples.
    std::vector<std::size_t> effectsAt;
    std::size_t battleFrom = 0;
    /// Each clip that played, with the mixer group it played through.
    std::set<std::pair<std::string, std::string>> heard;

    std::span<const float> Stretch(std::size_t from, float seconds) const {
        const auto count = static_cast<std::size_t>(seconds * Rate) * Channels;
        return std::span(samples).subspan(from, std::min(count, samples.size() - from));
    }
    std::span<const float> Battle() const { return std::span(samples).subspan(battleFrom); }
    std::span<const float> LastSecondBefore() const { return Stretch(battleFrom - Rate * Channels, 1); }
};

class BattleSound : public FightTest {
protected:
    /// Plays the same battle from a fresh install, with the settings' two sliders at the far left or right.
    Recording Record(bool soundOn, bool musicOn) {
        RestartAfresh();
        _recording = {};
        Run::Get<AudioDevice>().OpenLoopback();
        Enter(Wave({{"slime", 4}}, 0.3f) + Wave({{"imp", 2}, {"brute", 1}}, 0.3f));
        MakeHeroTough();

        Tap(The<GameCore::SettingsButton>());
        Seconds(0.5f);
        const float across = Screen::Size().x;
        Drag(Named("SoundSlider")->FindDescendant("Knob"), {soundOn ? across : -across, 0});
        Drag(Named("MusicSlider")->FindDescendant("Knob"), {musicOn ? across : -across, 0});
        Tap(Named("SettingsPopup")->FindDescendant("Close"));
        // Only the calm music plays by the end of this.
        Listen(2);

        _recording.battleFrom = _recording.samples.size();
        Begin();
        EXPECT_TRUE(Listen(BattleSeconds, [this] { return battle->isEnded(); }));
        // The cleared room's coins and its opening door.
        Listen(2);
        return std::move(_recording);
    }

    /// Runs the game frame by frame, rendering the mix up to each frame's end, until the time is up or it is done.
    bool Listen(float seconds, const std::function<bool()>& until = {}) {
        const auto done = [&] { return until && until(); };
        for (int frame = RoundToInt(seconds / frameSeconds); frame > 0 && !done(); --frame) {
            const int effects = EffectsSoFar();
            Frames();
            if (EffectsSoFar() > effects) _recording.effectsAt.push_back(_recording.samples.size());
            for (const Ref<AudioSource>& source : All<AudioSource>(Inactive::Skipped)) {
                if (source->IsPlaying()) _recording.heard.emplace(source->clip->Path(), source->outputGroup->Name());
            }
            // The frames of the touches before this went unheard; they are caught up in one go.
            const auto due = static_cast<std::size_t>(std::llround(Time::UnscaledNow() * Rate)) * Channels;
            const std::vector<float> more =
                Run::Get<AudioDevice>().Render(static_cast<float>(due - _recording.samples.size()) / Channels / Rate);
            _recording.samples.insert(_recording.samples.end(), more.begin(), more.end());
        }
        return done();
    }

    int EffectsSoFar() {
        int count = weapon()->shot.dispatchCount();
        for (const Ref<BulletProjectile>& bullet : All<BulletProjectile>()) count += bullet->hit.dispatchCount();
        return count;
    }

private:
    Recording _recording;
};

TEST_F(BattleSound, EffectsAndMusicAreHeardUnclippedAndEachSliderSilencesOnlyItsOwnGroup) {
    const Recording mix = Record(true, true);
    const Recording music = Record(false, true);
    const Recording effects = Record(true, false);

    ASSERT_GT(mix.effectsAt.size(), 20);
    ASSERT_EQ(music.samples.size(), mix.samples.size());
    ASSERT_EQ(effects.samples.size(), mix.samples.size());

    // The limiter stays out of it: the whole mix is still the sum of its two groups, and below full scale.
    float unexplained = 0;
    for (std::size_t i = 0; i < mix.samples.size(); ++i)
        unexplained = std::max(unexplained, std::abs(mix.samples[i] - music.samples[i] - effects.samples[i]));
    EXPECT_LT(unexplained, 1e-4f);
    EXPECT_LT(Peak(mix.samples), 1);

    // Each slider silences its own group; the calm music is all there is just before the battle.
    EXPECT_LT(Decibels(effects.LastSecondBefore()), SilenceDecibels);
    EXPECT_GT(Decibels(music.LastSecondBefore()), MusicFloorDecibels);
    for (const auto& [clip, group] : mix.heard)
        EXPECT_EQ(group, clip.starts_with("sounds/music_") ? "Music" : "Sound") << clip;

    // The music goes on through the battle, and every shot and hit stands out against it.
    for (std::size_t second = mix.battleFrom; second + Rate * Channels <= mix.samples.size(); second += Rate * Channels)
        EXPECT_GT(Decibels(music.Stretch(second, 1)), MusicFloorDecibels) << second / Channels / Rate << " s";
    const float musicLevel = Decibels(music.Battle());
    for (const std::size_t at : mix.effectsAt) {
        EXPECT_GT(Decibels(effects.Stretch(at, EffectSeconds)), musicLevel - EffectBelowMusicDecibels)
            << static_cast<float>(at) / Channels / Rate << " s";
    }
}

TEST_F(BattleSound, ABossRoarStandsStillWhileTheGameIsPausedAndGoesOnAfter) {
    constexpr float PauseSeconds = 3;
    constexpr float HeardSeconds = 0.2f;
    AudioDevice& device = Run::Get<AudioDevice>();
    device.OpenLoopback();
    const Ref<Enemy> boss = Duel("slime_king", "templates/rooms/boss_slime_king");
    // The music plays on through a pause; without it, the roar is what is heard.
    AudioMixer::Main()->SetFloat("MusicVolume", AudioMixer::Silence);
    const Ref<AudioSource> roar = boss->GetObject()->FindDescendant("Roar")->FindChild("Sound")->Find<AudioSource>();
    ASSERT_TRUE(RunUntil([&] { return roar->IsPlaying(); }));
    Frames(2);
    EXPECT_GT(Decibels(device.Render(HeardSeconds)), MusicFloorDecibels);

    // Longer than the whole roar, and than every other sound of the boss's arrival.
    const Ref<PauseController> pause = Resolve<PauseController>();
    pause->Pause(&listener);
    Seconds(PauseSeconds);
    EXPECT_EQ(roar->pitch, 0);
    // What was stopped during the pause fades out at the start of the next mix.
    device.Render(HeardSeconds);
    EXPECT_LT(Decibels(device.Render(HeardSeconds)), SilenceDecibels);

    pause->Resume(&listener);
    Frames(2);
    EXPECT_TRUE(roar->IsPlaying());
    EXPECT_GT(Decibels(device.Render(HeardSeconds)), MusicFloorDecibels);
    EXPECT_TRUE(RunUntil([&] { return !roar->IsPlaying(); }, roar->clip->Length()));
}

}  // namespace
}  // namespace Testing

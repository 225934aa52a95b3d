/*
 * Plays real clips through pools and moves sliders, then checks the audio sources and mixer
 * parameters that result. Pool builds a pool around one sound from a template, and the tests take
 * items from it and let time run to just before and just after the moment when an item should be
 * free. The volume tests go from slider to mixer and on through a restart, where the same scene
 * must come back with the saved settings.
 */
#include <set>

#include "engine/ui/Slider.h"
#include "framework/sound/MixerVolume.h"
#include "framework/sound/SoundPool.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using testing::AllOf;
using testing::Each;
using testing::FloatNear;
using testing::SizeIs;

class Sounds : public Testing::RunTest {
protected:
    Sounds() { LoadScene("{bind: [InjectStarter], components: [InjectStarter]}"); }

    // The raw string starts with a line break on purpose: it ends the template line, so that
    // children becomes the next key. The source's volume of 0.5 is the level that fades must
    // return to.
    Ref<SoundPool> Pool(const std::string& kind) {
        const auto pool = Spawn("template: templates/audio/" + kind + R"(
children: [{name: Sound, components: [AudioSource: {clip: sounds/roar_warden.wav, volume: 0.5}]}])");
        Seconds(0.5f);
        return pool->Find<SoundPool>();
    }

    static float Decibels(const char* parameter) { return AudioMixer::Main()->GetFloat(parameter); }
    static Ref<Slider> SliderNamed(const char* name) { return Named(name)->Find<Slider>(); }
};

TEST_F(Sounds, APoolGrowsForOverlapsAndGetsItsItemsBackDuringAPause) {
    const Ref<SoundPool> pool = Pool("sound_pool");
    // Nothing may depend on scaled time: the items have to come back although the game clock
    // stands still.
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) pool->PlaySound();
    // A tenth of a second before the clip ends all three items are busy; 0.2 later they are free,
    // so the fourth sound reuses one and three remain enough.
    Seconds(The<AudioSource>()->clip->Length() - 0.1f);
    for (const auto& item : All<SoundItem>()) EXPECT_TRUE(item->isTook && item->source()->IsPlaying());
    Seconds(0.2f);
    pool->PlaySound();
    EXPECT_THAT(All<SoundItem>(Inactive::Skipped), SizeIs(3));
}

TEST_F(Sounds, AnItemIsBusyForAsLongAsItsPitchPlaysTheClip) {
    const Ref<SoundPool> pool = Pool("sound_pool");
    for (const float pitch : {0.9f, 1.5f}) {
        SCOPED_TRACE(pitch);
        const Ref<SoundItem> item = pool->Get();
        item->source()->pitch = pitch;
        item->Play();
        // A clip of 0.9 seconds would take 1 second at pitch 0.9 and 0.6 at 1.5. The checks sit
        // 0.05 before and 0.05 after that end.
        const float playing = item->source()->clip->Length() / pitch;
        Seconds(playing - 0.05f);
        EXPECT_TRUE(item->isTook && item->source()->IsPlaying());
        Seconds(0.1f);
        EXPECT_FALSE(item->isTook || item->source()->IsPlaying());
    }
}

TEST_F(Sounds, FadesDoNotLeakIntoCopiesOrLaterPlays) {
    const Ref<SoundPool> pool = Pool("sound_pool");
    const Ref<SoundItem> first = pool->Get();
    first->Play();
    first->FadeOut(0.1f, false);
    Seconds(0.2f);
    EXPECT_FALSE(first->source()->IsPlaying());

    // This item is taken while the first stands faded out, and must still play at 0.5 rather than
    // at the faded volume.
    const Ref<SoundItem> copy = pool->Get();
    copy->FadeOut(0.1f, false);
    // Play has to cancel the fade begun just before; otherwise the copy would fall silent within
    // the wait of 0.2.
    copy->Play();
    first->FadeIn(0.1f);
    Seconds(0.2f);
    EXPECT_TRUE(copy->source()->IsPlaying());
    EXPECT_FLOAT_EQ(copy->source()->volume, 0.5f);
    EXPECT_FLOAT_EQ(first->source()->volume, 0.5f);
}

TEST_F(Sounds, PooledCopiesRollTheirOwnPitchAroundTheSameBase) {
    const Ref<SoundPool> pool = Pool("random_pitch_pool");
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        const Ref<SoundItem> item = pool->Get();
        for (int play = 0; play < 2; ++play) {
            item->Play();
            pitches.insert(item->source()->pitch);
        }
    }
    // Forty different values from 20 items played twice mean that each play rolls anew. Rolling
    // around the previous result instead of the base could drift out of the 0.1 range.
    EXPECT_THAT(pitches, AllOf(SizeIs(40), Each(FloatNear(1, 0.1f))));
}

TEST_F(Sounds, ARandomPoolPlaysEachOfItsClips) {
    Spawn(R"(
        template: templates/audio/random_sound_pool
        components: [RandomSoundPool: {soundClips: [sounds/click.wav, sounds/pop.wav]}])");
    std::set<std::string> clips;
    // The choice is random, so one pick proves nothing; with even odds, 20 picks would all agree
    // only about once in 524288 runs.
    for (int i = 0; i < 20; ++i) clips.insert(The<SoundPool>()->Get()->source()->clip->Path());
    EXPECT_THAT(clips, SizeIs(2));
}

TEST_F(Sounds, TheSlidersDriveTheFirstMixerVolumeAndSurviveARestart) {
    const std::string scene = R"(
        children:
          - {name: Mixer, bind: [MixerVolume], components: [MixerVolume]}
          - {name: Music, components: [Slider, VolumeChangeSlider: {slider: ., music: true}]}
          - {name: Effects, components: [Slider, VolumeChangeSlider: {slider: ., sounds: true}]})";
    // The second load brings another MixerVolume while the first persists, and just one may
    // remain.
    for (int load = 0; load < 2; ++load) {
        LoadScene(scene);
        Frames();
    }
    EXPECT_THAT(All<MixerVolume>(), SizeIs(1));
    EXPECT_EQ(SliderNamed("Music")->Value(), 1);
    SliderNamed("Music")->SetValue(0.8f);
    SliderNamed("Effects")->SetValue(0.05f);
    // The values fit 20 decibels over the slider's range: (0.8 - 1) * 20 = -4. By that rule 0.05
    // would give -19, but so low a setting mutes to -80, and its slider comes back at 0.
    EXPECT_NEAR(Decibels("MusicVolume"), -4, 1e-4);
    SavesStorage::Store();

    Restart();
    LoadScene(scene);
    Frames();
    EXPECT_NEAR(Decibels("MusicVolume"), -4, 1e-4);
    EXPECT_EQ(Decibels("SoundVolume"), -80);
    EXPECT_FLOAT_EQ(SliderNamed("Music")->Value(), 0.8f);
    EXPECT_EQ(SliderNamed("Effects")->Value(), 0);
}

TEST_F(Sounds, AnItemMovesToTheSameGroupOfThePersistentMixer) {
    Spawn("components: [MixerVolume]");
    // The source gets a mixer of its own that extends the shared one, so its group is at first a
    // different object from the main mixer's group of that name.
    Spawn(R"(
        template: templates/audio/music
        components: [AudioSource: {mixer: {extends: configs/audio/mixer}}])");
    EXPECT_NE(The<AudioSource>()->outputGroup, AudioMixer::Main()->FindGroup("Music"));
    Frames();
    EXPECT_EQ(The<AudioSource>()->outputGroup, AudioMixer::Main()->FindGroup("Music"));
}

TEST_F(Sounds, TheSoundManagerStartsWithHalfMusicAndKeepsItsSettings) {
    const std::string scene = R"(
        bind: [SoundManager]
        components: [SoundManager: {minVolume: -40}]
        children:
          - {name: Music, components: [Slider, MusicVolumeSlider: {slider: .}]}
          - {name: Effects, components: [Slider, SoundsVolumeSlider: {slider: .}]})";
    LoadScene(scene);
    Frames();
    EXPECT_EQ(Decibels("SoundVolume"), 0);
    SliderNamed("Effects")->SetValue(0.75f);
    // With a minimum of -40 the scale is (0.75 - 1) * 40 = -10.
    EXPECT_EQ(Decibels("SoundVolume"), -10);

    Restart();
    LoadScene(scene);
    Frames();
    // Music was never set, so this is its starting half: (0.5 - 1) * 40 = -20.
    EXPECT_EQ(Decibels("MusicVolume"), -20);
    EXPECT_EQ(SliderNamed("Music")->Value(), 0.5f);
    EXPECT_EQ(SliderNamed("Effects")->Value(), 0.75f);
}

}  // namespace
}  // namespace Vormex

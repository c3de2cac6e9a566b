/*
 * Plays real clips through the engine and measures what comes out, either by the source's state or
 * by the loudness of each channel in the mix. Begin restarts the engine with the wanted output and
 * sets up a listener and a source; Replay and Listen then run frames and turn the mixed samples
 * into one figure per ear. Most checks compare two such figures, so they don't depend on how loud
 * a clip was recorded.
 */
#include "engine/audio/audio.h"

#include <filesystem>

#include "engine/audio/sound_file.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr const char* Effect = "player/ladder_climb";
constexpr const char* Music = "music/cabinet_loop";

class Audio : public EngineTest {
protected:
    Ref<Object> ears;
    Ref<AudioSource> source;

    void Begin(SoundOutput output, const char* clip) {
        // The output is chosen before the restart, so that the new engine starts with it.
        host.Output = output;
        RestartEngine();
        Build([&] {
            ears = Object::Create("Ears").Add<AudioListener>().Owner();
            source = Object::Create("Source").Add<AudioSource>(clip);
        });
    }

    /// The root mean square of the left and the right channel over that time.
    Vec2 Listen(float seconds) {
        Vec2 sum{};
        float count = 0;
        for (float heard = 0; heard < seconds; heard += host.FrameSeconds) {
            Frames();
            const auto mix = audio::LastMix();
            // Samples alternate between left and right, so each adds half to the count, which thus
            // ends as the number of samples per channel.
            for (std::size_t i = 0; i < mix.size(); ++i, count += 0.5f) sum[int(i % 2)] += mix[i] * mix[i];
        }
        // With no mix at all the count stays 0, and silence is returned instead of a division by
        // zero.
        return count > 0 ? glm::sqrt(sum / count) : Vec2();
    }

    Vec2 Replay() {
        source->Play();
        return Listen(1);
    }
};

TEST_F(Audio, ASourcePlaysForItsClipsLengthOfRealTimeWithOrWithoutOutput) {
    for (const SoundOutput output : {SoundOutput::None, SoundOutput::Memory}) {
        Begin(output, Effect);
        time::SetScale(0);
        source->Pitch = 2;
        source->Play();
        // At pitch 2 the clip lasts half its length; the checks lie 0.05 s either side of that
        // end, while game time stands still.
        Advance(source->Clip->Seconds / 2 - 0.05f);
        EXPECT_TRUE(source->IsPlaying());
        Advance(0.1f);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(audio::TimesPlayed(Effect), 1);
    }
}

TEST_F(Audio, EveryClipIsAsLongAsTheDecoderFindsIt) {
    const std::filesystem::path folder = AssetPath("audio");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        // A clip's name is its path below the audio folder without the extension.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        const SoundFile file(name);
        EXPECT_FLOAT_EQ(LoadClip(name)->Seconds, float(file.Frames()) / float(file.Rate())) << name;
    }
    EXPECT_THROW(LoadClip("no/such_clip"), LoadError);
}

TEST_F(Audio, StoppingInAnyWaySilencesTheClipAndTheOneShots) {
    const std::function<void()> ways[] = {[this] { source->Stop(); }, [this] { source->Owner().SetActive(false); },
                                          [this] { source->Owner().Destroy(); },
                                          [this] { host.Send({.Type = HostEvent::Kind::Background}); }};
    for (const auto& stop : ways) {
        // Each way needs a new start, since one of them destroys the source.
        Begin(SoundOutput::Memory, Music);
        source->PlayOneShot(LoadClip(Effect));
        // Play comes only after this, so the one-shot alone counts as playing.
        EXPECT_TRUE(source->IsPlaying());
        source->Play();
        EXPECT_GT(Listen(0.3f).x, 0.01f);
        stop();
        // Lets frames mixed around the stop go by before silence is measured.
        Frames(2);
        EXPECT_LT(Listen(0.3f).x, 1e-4f);
    }
}

TEST_F(Audio, SpatialSoundComesFromItsSideAndFadesWithDistance) {
    for (const char* clip : {Effect, Music}) {
        Begin(SoundOutput::Memory, clip);
        source->IsSpatial = true;
        source->Owner().SetPosition({1.5f, 0, 0});
        const Vec2 right = Replay();
        EXPECT_GT(right.y, 2 * right.x) << clip;
        // The far ear must still hear something: the sound leans to its side but doesn't leave the
        // other.
        EXPECT_LT(right.y, 6 * right.x) << clip;

        source->Owner().SetPosition({0, 0, 6});
        // Turned by 90 degrees, the listener faces along +X, which puts the source at +Z on its
        // left.
        ears->SetRotation(Euler(0, 90, 0));
        const Vec2 farLeft = Replay();
        EXPECT_GT(farLeft.x, 2 * farLeft.y) << clip;
        // Compares the nearer ear in both places: four times the distance, 6 against 1.5, gives a
        // quarter of the amplitude.
        EXPECT_NEAR(farLeft.x / right.y, 0.25f, 0.05f) << clip;
    }
}

TEST_F(Audio, VolumesMultiplyAndTheMasterIsInDecibels) {
    Begin(SoundOutput::Memory, Effect);
    const float full = Replay().x;
    source->Volume = 0.5f;
    audio::SetMasterVolume(-20);
    // -20 dB is a tenth of the amplitude, and half of that is 0.05.
    EXPECT_NEAR(Replay().x / full, 0.05f, 0.005f);
}

TEST_F(Audio, LoopsGoOnPastTheirEndAlsoWhenStreamed) {
    // Longer frames, because whole clips have to be played through.
    host.FrameSeconds = 0.1f;
    for (const char* clip : {Effect, Music}) {
        Begin(SoundOutput::Memory, clip);
        source->Loops = true;
        const float first = Replay().x;
        // Replay has used up the first second, so this reaches the clip's end, and the next second
        // heard is the start of the second turn.
        Advance(source->Clip->Seconds - 1);
        EXPECT_NEAR(Listen(1).x / first, 1, 0.25f) << clip;
        EXPECT_TRUE(source->IsPlaying());
    }
}

}  // namespace

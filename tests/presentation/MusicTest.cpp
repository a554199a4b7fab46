/*
 * Drives background music through Sound::PlayBackGroundMusic and checks the source on the
 * listener, the saved music name and the rendered loudness. A request either switches at once or
 * starts a timed change that later frames carry out, with the volume mixed anew from the settings
 * as frames pass. MusicStage prepares what a request needs: a loaded gate, clips on disk, volumes
 * and a loopback device. The gate pointer, settings record and status are reached through statics,
 * so the order of set-up matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "SoundStage.h"
#include "characters/PlayerController.h"
#include "engine/core/Time.h"
#include "presentation/Sound.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"
#include "world/GateController.h"

using namespace zn;
using namespace soundtest;
using Model::Logic::LMapStatus;

namespace {

// A loaded gate with two music clips in the content folder, heard through the loopback mix.
struct MusicStage : Stage {
    // Members are built in this order before the constructor body runs: the log watch already
    // exists when the gate is created, while the body registers the expected messages before the
    // first frame.
    test::ContentFolder content;
    test::LogWatch watch;
    GateController& gate = SceneObject::Create("Gate_1").AddComponent<GateController>();

    MusicStage() {
        // A bare gate without a row or pool contents, loading in the background.
        watch.Expect("the gate table has no such gate");
        watch.Expect("Materials/");
        content.Write("SoundClips/BackGroundMusic/Town.wav", WaveText(20));
        content.Write("SoundClips/BackGroundMusic/Cave.wav", WaveText(20));
        Audio::OpenLoopback(kRate);
        Model::Logic::LConfig::Language = "en";
        // The mix writes the music volume only while this flag is set; a test below clears it to
        // show the difference.
        gate.IsAllLoadComplated = true;
        LMapStatus::GateObjController = gate;
        auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
        setting.MainVolume = 1;
        setting.MusicVolume = 0.5;
        // The gate's first frame empties the music source; the music of these tests starts after it.
        Runtime::Frame();
    }
    // Dereferences without a check, so the listener must carry an AudioSource.
    AudioSource& Music() { return *listener.GetComponent<AudioSource>(); }
    // Gives an empty string when the source has no clip, so a comparison with a name fails instead
    // of crashing.
    std::string Playing() { return Music().clip ? Music().clip->Name() : ""; }
    // The loudness of the mix, once the device's gain ramps have settled.
    float Heard() {
        // The first block is rendered and dropped, because it may still contain the gain ramp; the
        // second is measured.
        Audio::Render(4096);
        const std::vector<float> mix = Audio::Render(4096);
        double sum = 0;
        for (float v : mix) sum += double(v) * v;
        // Root mean square of the samples. The lower bound of 1 keeps an empty mix from dividing
        // by zero, which then reads as loudness 0.
        return static_cast<float>(std::sqrt(sum / std::max<size_t>(mix.size(), 1)));
    }
};

}  // namespace

TEST(BackgroundMusic, TheFirstMusicStartsAtOnceAndAChangeCrossFades) {
    MusicStage s;
    EXPECT_TRUE(Sound::PlayBackGroundMusic("Town", 1, true));
    EXPECT_EQ(s.Playing(), "Town");
    EXPECT_TRUE(s.Music().IsPlaying());
    EXPECT_TRUE(s.Music().loop);
    // Main volume 1 times music volume 0.5.
    EXPECT_FLOAT_EQ(s.Music().volume, 0.5f);
    // The third argument asks for the name to be saved. The change to Cave below passes false, and
    // the saved name stays Town.
    EXPECT_EQ(Model::DAL::StatusManager::Instance().GStatus->BackGroundMusic, "Town");
    Runtime::Frames(30);
    const float full = s.Heard();
    // Guards the relative comparison at the end of the test, which silence on both sides would
    // also satisfy.
    EXPECT_GT(full, 0.01f);

    // A change of 2 s: the old music fades out over the first second, the new one in over the second.
    EXPECT_TRUE(Sound::PlayBackGroundMusic("Cave", 2, false));
    EXPECT_EQ(Model::DAL::StatusManager::Instance().GStatus->BackGroundMusic, "Town");
    Runtime::Frame();
    EXPECT_EQ(s.Playing(), "Town");
    // One frame is a sixtieth of a second, so the fade has taken off about 0.5 / 60 = 0.008,
    // within the tolerance.
    EXPECT_NEAR(s.Music().volume, 0.5f, 0.01f);
    Runtime::Frames(30);
    EXPECT_EQ(s.Playing(), "Town");
    // 31 frames into a fade of 60: 0.5 * (1 - 31/60) is about 0.242.
    EXPECT_NEAR(s.Music().volume, 0.25f, 0.01f);
    Runtime::Frames(29);
    EXPECT_EQ(s.Playing(), "Town");
    EXPECT_LT(s.Music().volume, 0.01f);
    // Two more frames pass the one second mark, where the clip is swapped at its quietest point.
    Runtime::Frames(2);
    EXPECT_EQ(s.Playing(), "Cave");
    EXPECT_LT(s.Music().Time(), 0.05f);  // the new clip starts from its beginning
    Runtime::Frames(30);
    EXPECT_NEAR(s.Music().Time(), 0.5f, 0.05f);  // started once, not again every frame
    EXPECT_NEAR(s.Music().volume, 0.25f, 0.02f);
    Runtime::Frames(30);
    // 122 frames have run since the request, more than the 120 of the whole change, so the volume
    // is exact again.
    EXPECT_FLOAT_EQ(s.Music().volume, 0.5f);
    EXPECT_NEAR(s.Heard(), full, full * 0.1f);
}

TEST(BackgroundMusic, AMenuHalvesTheMusicAndHoldsAChangeWhileTheGameStands) {
    MusicStage s;
    Sound::PlayBackGroundMusic("Town", 0, false);
    Runtime::Frames(10);
    const float full = s.Heard();
    // The menu factor multiplies into the mix: 1 * 0.5 * 0.5 = 0.25, and the rendered loudness
    // halves with it.
    s.settings.BackGroundMusicDecrease = 0.5f;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(s.Music().volume, 0.25f);
    EXPECT_NEAR(s.Heard(), full * 0.5f, full * 0.05f);

    Sound::PlayBackGroundMusic("Cave", 2, false);
    Time::SetScale(0);
    // 120 frames would finish a change of 2 s in running time. With the scale at 0 the remaining
    // time stays at 2 and the clip is not swapped.
    Runtime::Frames(120);
    EXPECT_EQ(s.Playing(), "Town");
    EXPECT_FLOAT_EQ(s.settings.MusicExcessiveTime, 2.f);
    Time::SetScale(1);
    s.settings.BackGroundMusicDecrease = 1;
    // One frame more than the 120 that the change needs, so rounding in the summed time cannot
    // leave it unfinished.
    Runtime::Frames(121);
    EXPECT_EQ(s.Playing(), "Cave");
    EXPECT_FLOAT_EQ(s.Music().volume, 0.5f);
}

TEST(BackgroundMusic, TheSameClipAnOffSwitchOrAMissingPieceChangeNothing) {
    MusicStage s;
    EXPECT_TRUE(Sound::PlayBackGroundMusic("Town", 0, true));
    EXPECT_FALSE(Sound::PlayBackGroundMusic("Town", 1, true));
    // The refused request has a time of 1 s; a remaining time of 0 shows that it did not start a
    // change.
    EXPECT_EQ(s.settings.MusicExcessiveTime, 0.f);
    EXPECT_FALSE(Sound::PlayBackGroundMusic("", 1, true));

    s.watch.Expect("Nowhere");
    EXPECT_FALSE(Sound::PlayBackGroundMusic("Nowhere", 1, true));
    EXPECT_EQ(s.Playing(), "Town");

    // Music volume 0 stops the music, and the name is not saved.
    Model::DAL::GameSettingManager::Instance().GameSetting->MusicVolume = 0;
    // The save flag is true here, yet the refusal comes before the name is stored.
    EXPECT_FALSE(Sound::PlayBackGroundMusic("Cave", 0, true));
    EXPECT_FALSE(s.Music().IsPlaying());
    EXPECT_EQ(Model::DAL::StatusManager::Instance().GStatus->BackGroundMusic, "Town");

    LMapStatus::GateObjController = nullptr;
    EXPECT_FALSE(Sound::PlayBackGroundMusic("Town", 0, true));
}

TEST(BackgroundMusic, WithoutSoundSettingsTheRequestFailsWithANote) {
    // A plain log watch replaces MusicStage, so the scene has a gate but no object with sound
    // settings.
    test::LogWatch watch;
    watch.Expect("the gate table has no such gate");
    std::vector<std::string> infos;
    const int sink = Log::AddSink([&](LogLevel, std::string_view line) { infos.emplace_back(line); });
    SceneObject& gate = SceneObject::Create("Gate_1");
    LMapStatus::GateObjController = gate.AddComponent<GateController>();
    EXPECT_FALSE(Sound::PlayBackGroundMusic("Town", 1, true));
    // The sink writes into infos by reference, so it is removed before that vector goes out of
    // scope.
    Log::RemoveSink(sink);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Find global sound settings failed!"), infos.end());
}

TEST(BackgroundMusic, BeforeTheGateHasLoadedTheMixLeavesTheVolumeAlone) {
    MusicStage s;
    Sound::PlayBackGroundMusic("Town", 0, false);
    s.gate.IsAllLoadComplated = false;
    // A value the mix would not produce, since it gives 0.5 with these settings; if it survives,
    // the mix did not write.
    s.Music().volume = 0.9f;
    auto& own = s.settingsObject.AddComponent<AudioSource>();
    own.volume = 1;
    Runtime::Frames(3);
    EXPECT_FLOAT_EQ(s.Music().volume, 0.9f);
    // The source on the settings object is silenced during loading, while the music source is left
    // as it was.
    EXPECT_EQ(own.volume, 0.f);
    s.gate.IsAllLoadComplated = true;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(s.Music().volume, 0.5f);
}

// Without a settings record there is no volume to mix in: the music keeps its own, as sound effects do.
TEST(BackgroundMusic, WithoutASettingsRecordTheMusicKeepsItsVolume) {
    MusicStage s;
    Sound::PlayBackGroundMusic("Town", 0, false);
    Runtime::Frame();
    auto& store = Model::DAL::GameSettingManager::Instance();
    // Keeps hold of the record so that it can be put back at the end; the store is shared through
    // Instance().
    const auto kept = store.GameSetting;
    store.GameSetting = nullptr;
    s.Music().volume = 0.7f;
    Runtime::Frames(3);
    EXPECT_FLOAT_EQ(s.Music().volume, 0.7f);
    store.GameSetting = kept;
}

TEST(BackgroundMusic, ASwitchWithoutTimeHappensAtOnceWithoutTheMenuFactor) {
    MusicStage s;
    Sound::PlayBackGroundMusic("Town", 0, false);
    s.settings.BackGroundMusicDecrease = 0.5f;
    Runtime::Frames(30);
    EXPECT_TRUE(Sound::PlayBackGroundMusic("Cave", 0, false));
    EXPECT_EQ(s.Playing(), "Cave");
    // The switch itself sets main times music volume, without the menu factor of 0.5. The next
    // frame's mix applies it and gives 0.25.
    EXPECT_FLOAT_EQ(s.Music().volume, 0.5f);
    // Town has played for half a second by now, so a time near 0 shows that Cave does not take
    // over its position.
    EXPECT_LT(s.Music().Time(), 0.01f);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(s.Music().volume, 0.25f);
}

TEST(BackgroundMusic, TheMusicIsSilentWhileTheHeroineRests) {
    MusicStage s;
    Sound::PlayBackGroundMusic("Town", 0, false);
    SceneObject& hero = SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    auto& controller = hero.AddComponent<PlayerController>();
    // The flag takes effect in a single frame in both directions: the volume drops to exactly 0
    // and returns to 0.5 without a fade.
    controller.InRestPoint = true;
    Runtime::Frame();
    EXPECT_EQ(s.Music().volume, 0.f);
    controller.InRestPoint = false;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(s.Music().volume, 0.5f);
}

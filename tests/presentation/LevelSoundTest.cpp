/*
 * Builds small scenes of audio sources and sound components, steps them with Runtime::Frame and
 * reads back volume, loop, pause and voice state. Settings and the stop flag are shared statics,
 * so a change to them shows on the sources after the next frame. The trigger test calls its
 * component directly and inspects the voices it started.
 */
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/gate/LGame.h"
#include "SoundStage.h"
#include "presentation/PlaySecSound.h"
#include "presentation/SoundObj.h"
#include "support/LogWatch.h"

using namespace zn;
using namespace soundtest;

TEST(LevelSounds, SoundObjectsPlayOnActivationPauseWithTheGameAndFollowTheSettings) {
    test::LogWatch watch;
    Stage s;
    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    setting.MainVolume = 0.5;
    setting.MusicVolume = 0.5;
    setting.EffetVolume = 1;

    SceneObject& fall = SceneObject::Create("waterfall");
    // The object stays inactive while it is put together, so that activation finds both clips and
    // the name, volume and loop fields already set.
    fall.SetActive(false);
    auto& roar = fall.AddComponent<AudioSource>();
    roar.clip = Tone("SoundClips/Scene/Waterfall", 5);
    auto& drip = fall.AddComponent<AudioSource>();
    drip.clip = Tone("SoundClips/Scene/Drip", 5);
    auto& obj = fall.AddComponent<SoundObj>();
    obj.SoundName = "Waterfall";
    obj.Volume = 0.8f;
    obj.IsLoop = true;
    fall.SetActive(true);
    Runtime::Frame();
    EXPECT_TRUE(roar.IsPlaying());  // started by its name
    EXPECT_TRUE(roar.loop);
    // Object volume times main volume times effect volume: 0.8 * 0.5 * 1 = 0.4.
    EXPECT_FLOAT_EQ(roar.volume, 0.8f * 0.5f * 1.f);
    // Every source plays from the next activation on.
    EXPECT_TRUE(drip.playOnAwake);
    // The name matched the other source, so this one needs an off and on cycle to start through
    // playOnAwake.
    fall.SetActive(false);
    fall.SetActive(true);
    EXPECT_TRUE(drip.IsPlaying());

    setting.EffetVolume = 0.5;
    Runtime::Frame();
    EXPECT_FLOAT_EQ(drip.volume, 0.8f * 0.5f * 0.5f);

    Model::Logic::LGame::IsStop = true;
    Runtime::Frame();
    EXPECT_TRUE(roar.IsPaused());
    EXPECT_TRUE(drip.IsPaused());
    Model::Logic::LGame::IsStop = false;
    Runtime::Frame();
    EXPECT_TRUE(roar.IsPlaying());

    // A music object follows the music volume instead.
    SceneObject& band = SceneObject::Create("band");
    band.AddComponent<AudioSource>().clip = Tone("SoundClips/BackGroundMusic/Town", 5);
    auto& music = band.AddComponent<SoundObj>();
    music.Directory = "BackGroundMusic";
    Runtime::Frame();
    EXPECT_FLOAT_EQ(band.GetComponent<AudioSource>()->volume, 1.f * 0.5f * 0.5f);
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(LevelSounds, TheTickTackTriggerAlternatesItsClipsTickFirst) {
    Stage s;
    SceneObject& clock = SceneObject::Create("clock");
    auto& source = clock.AddComponent<AudioSource>();
    auto& ticker = clock.AddComponent<PlaySecSound>();
    ticker.soundTick = Tone("SoundClips/Scene/Tick", 0.5f);
    ticker.soundTak = Tone("SoundClips/Scene/Tak", 0.5f);
    Runtime::Frame();
    ticker.OnTriggerEnter({});
    EXPECT_FALSE(ticker.tick);
    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_EQ(source.Voices().size(), 1u);
    EXPECT_EQ(source.Voices()[0]->clip->Name(), "Tick");
    ticker.OnTriggerEnter({});
    EXPECT_TRUE(ticker.tick);
    // No frame runs between the two triggers, so the first voice is still listed and the second
    // clip plays beside it.
    ASSERT_EQ(source.Voices().size(), 2u);
    EXPECT_EQ(source.Voices()[1]->clip->Name(), "Tak");
}

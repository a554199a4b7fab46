/*
 * Drives the sound code from the request to the pool: a name is resolved, a template is taken by
 * folder plus name, its source is set up, and its controller gives it back when its life ends.
 * Most tests build a Stage, add templates, call Pool and only then ask for sounds. The sound
 * settings, the pause flag and the hit freeze are shared state that the tests write directly. Many
 * steps depend on whether a frame has run, since lives count down and some objects are given back
 * only then.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "SoundStage.h"
#include "characters/CharCtr.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/EngineComponents.h"
#include "presentation/Sound.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"
#include "world/SharedBattleCtr.h"

using namespace zn;
using namespace soundtest;
using Model::Logic::LGame;

namespace {

// The role name, not the object's name, supplies the "SC2_" prefix in the expected names. The wall
// defaults to Rock for tests where it plays no part.
SceneObject& Character(GroundType ground, LadderType ladder, std::string wall = "Rock") {
    SceneObject& o = SceneObject::Create("Kessra");
    auto& c = o.AddComponent<CharCtr>();
    c.m_RoleName = "SC2";
    c.CurrentGroundType = ground;
    c.CurrentLadderType = ladder;
    c.CurrentMirrorWallType = std::move(wall);
    return o;
}

// Every name a request gives over many draws.
std::set<std::string> Draws(const std::string& name, const SceneObject* obj, bool needCharName) {
    std::set<std::string> seen;
    // With an even draw among three names, 200 tries miss one of them with a chance of about 3 *
    // (2/3)^200, which is practically nil.
    for (int i = 0; i < 200; ++i) seen.insert(Sound::ResolveSoundName(name, obj, needCharName));
    return seen;
}

}  // namespace

TEST(SoundNames, MotionNamesFollowGroundLadderAndWallWithTheirVariants) {
    Random::Seed(7);
    SceneObject& grass = Character(GroundType::Grass, LadderType::Wood, "Metal");
    SceneObject& plain = SceneObject::Create("crate");
    struct Case {
        std::string name;
        const SceneObject* obj;
        bool needCharName;
        std::set<std::string> expected;
    };
    // Read a name as parts split by underscores: the motion, then a number range, then a part that
    // is dropped. For "@Run_1-3" on grass the motion becomes "Run_Grass" and a number from 1 to 3
    // is added, with the role name in front when asked for. Climbing takes the ladder type instead
    // of the ground, and a jump from a wall becomes a landing on the wall's material.
    const Case cases[] = {
        {"@Run_1-3", &grass, false, {"Run_Grass1", "Run_Grass2", "Run_Grass3"}},
        {"@Run_1-3", &grass, true, {"SC2_Run_Grass1", "SC2_Run_Grass2", "SC2_Run_Grass3"}},
        {"@RunStop", &grass, false, {"RunStop_Grass"}},
        {"@Landing_2-2_x", &grass, false, {"Landing_Grass2"}},
        {"@JumpFromWall", &grass, false, {"Landing_Metal"}},
        {"@ClimbUp1", &grass, false, {"ClimbUp1_Wood"}},
        {"@ClimbDown2", &grass, true, {"SC2_ClimbDown2_Wood"}},
        {"@ClimbUp1_1-1", &grass, false, {"ClimbUp11"}},  // "equals" only: a longer name keeps its first part
        {"@Attack_4-5", &grass, true, {"SC2_Attack4", "SC2_Attack5"}},
        {"@Shout_2-2", &plain, true, {"Shout2"}},  // no character: no role name, no ground
        {"@Run", &plain, false, {"Run"}},
        {"@@Sword_x", &plain, false, {"Sword"}},
        {"Foot_1-3", &grass, true, {"Foot_1-3"}},  // without "@" the name stands as it is
    };
    // The sets are compared whole, so a variant that is never drawn fails just as a name outside
    // the range does.
    for (const Case& c : cases) EXPECT_EQ(Draws(c.name, c.obj, c.needCharName), c.expected) << c.name;
}

// The bad lower bound "a" must throw; the request does not fall back to plain "Hit".
TEST(SoundNames, ARangeThatIsNoNumberFailsTheRequest) {
    SceneObject& plain = SceneObject::Create("crate");
    EXPECT_ANY_THROW(Sound::ResolveSoundName("@Hit_a-3", &plain, false));
}

TEST(AudioPool, TemplatesAnswerByTheirFullAddressOnly) {
    test::LogWatch watch;
    std::vector<std::string> infos;
    // The sink keeps every log line, because the message about an absent sound is checked below
    // and yet must not count as unexpected for the watch.
    const int sink = Log::AddSink([&](LogLevel, std::string_view line) { infos.emplace_back(line); });
    Stage s;
    s.Template("SoundClips/UISoundClips/", "UI_click");
    SceneObject& shortName = SceneObject::Create("UI_Error", &s.resources);
    // The clip carries the full address while its object has the short name. The lookup must
    // therefore go by the object's name, and asking for the full address finds nothing.
    shortName.AddComponent<AudioSource>().clip = Tone("SoundClips/UISoundClips/UI_Error", 0.5f);
    s.Pool();
    // Pooling uses up the resource holder, so templates have to be added before Pool is called.
    // Later additions need a new holder, as further down.
    EXPECT_EQ(Scene::Find("AudioResourcePool"), nullptr);
    SceneObject* root = Scene::Find("AudioPoolManager");
    ASSERT_NE(root, nullptr);

    SceneObject* click = AudioPoolManager::CreateAudio("SoundClips/UISoundClips/", "UI_click");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->ActiveInHierarchy());
    EXPECT_EQ(click->Parent(), nullptr);
    EXPECT_EQ(AudioPoolManager::CreateAudio("SoundClips/UISoundClips/", "UI_Error"), nullptr);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "audio not  in pool :SoundClips/UISoundClips/UI_Error"),
              infos.end());
    // The sink writes to a local vector through a reference, so it must be gone before the test
    // ends.
    Log::RemoveSink(sink);

    // A refreshed pool keeps the templates still listed and drops the others.
    SceneObject& again = SceneObject::Create("AudioResourcePool");
    SceneObject::Create("SoundClips/Scene/Door", &again).AddComponent<AudioSource>();
    AudioPoolManager::LoadAudioToPool();
    // The new holder lists the door alone, so the click's pool is removed even though one click is
    // still out.
    EXPECT_EQ(AudioPoolManager::AudioPool.FindPool("SoundClips/UISoundClips/UI_click"), nullptr);
    EXPECT_NE(AudioPoolManager::AudioPool.FindPool("SoundClips/Scene/Door"), nullptr);
    EXPECT_TRUE(watch.Unexpected().empty());
}

// No frame runs between the first play and the stray object's removal, so each change to the pool
// or the playing list comes from the calls themselves and not from a sound ending.
TEST(AudioPool, GivingBackParksOnceAndLeavesParkedObjectsAlone) {
    test::LogWatch watch;
    Stage s;
    s.Template("SoundClips/Scene/", "Door", 5);
    s.Pool();
    SceneObject* a = Sound::PlaySoundEffect("Door", Vec3(4, 5, 6), true, "SoundClips/Scene/");
    SceneObject* b = Sound::PlaySoundEffect("Door", Vec3(0), true, "SoundClips/Scene/");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(NearlyEqual(a->Position(), Vec3(4, 5, 6)));
    EXPECT_EQ(s.settings.GetPlayingSounds().size(), 2u);

    // A leftover value, set so that the check after the object is taken again can tell a reset
    // controller from an untouched one.
    a->GetComponent<SoundCtr>()->lasttime = 3;
    AudioPoolManager::DestroyAudio(a);
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(a));
    EXPECT_EQ(s.settings.GetPlayingSounds().size(), 1u);
    s.settings.AddSoundToMgrList(a);  // a stale entry: giving back a parked object must not touch the list
    AudioPoolManager::DestroyAudio(a);
    // The list went from 2 to 1 when the object was given back, and to 2 with the stale entry. A
    // second give-back that removed the entry would show 1.
    EXPECT_EQ(s.settings.GetPlayingSounds().size(), 2u);

    // Taken again, the controller starts afresh.
    SceneObject* c = AudioPoolManager::CreateAudio("SoundClips/Scene/", "Door");
    // The same pointer proves that the parked object is used again instead of a new clone. Its
    // place, once (4, 5, 6), is back at the origin.
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->GetComponent<SoundCtr>()->lasttime, 0.f);
    EXPECT_TRUE(NearlyEqual(c->LocalPosition(), Vec3(0)));

    AudioPoolManager::DestroyAll();
    EXPECT_TRUE(AudioPoolManager::AudioPool.ListAllNotDespawnObject().empty());
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(b));

    // An object that no pool holds is destroyed.
    SceneObject& stray = SceneObject::Create("stray");
    AudioPoolManager::DestroyAudio(&stray);
    // The removal is looked for after a frame, when a destroyed object has left the scene.
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("stray"), nullptr);
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(SoundEffects, SourcesAreSetUpFromTheSettingsAndTheRequest) {
    Stage s;
    s.Template("SoundClips/Effect/", "Boom");
    s.Pool();
    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    // These settings must be in place before the sounds are made, as the sources take their values
    // when they are set up.
    setting.MainVolume = 0.8;
    setting.EffetVolume = 0.5;
    s.settings.StereoPan = -0.25f;
    s.settings.Pitch = 1.5f;

    AudioSource& near = SourceOf(Sound::PlaySoundEffect("Boom", Vec3(0), true, "SoundClips/Effect/", 0.5f));
    // Main volume, effect volume and the request's own volume multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(near.volume, 0.8f * 0.5f * 0.5f);
    EXPECT_EQ(near.panStereo, -0.25f);
    EXPECT_EQ(near.pitch, 1.5f);
    EXPECT_EQ(near.spatialBlend, 1.f);
    EXPECT_EQ(near.dopplerLevel, 0.f);
    EXPECT_EQ(near.minDistance, 3.f);
    EXPECT_EQ(near.maxDistance, 15.f);
    EXPECT_EQ(near.rolloffMode, AudioRolloff::Linear);
    EXPECT_TRUE(near.IsPlaying());

    // The last two arguments are the farthest and the nearest distance, in that order. Left out,
    // they are 15 and 3, as above.
    AudioSource& far = SourceOf(Sound::PlaySoundEffect("Boom", Vec3(0), true, "SoundClips/Effect/", 1, 40, 2));
    EXPECT_EQ(far.minDistance, 2.f);
    EXPECT_EQ(far.maxDistance, 40.f);

    SceneObject* fast = Sound::CreateSoundEffect("Boom", true, "SoundClips/Effect/", 1, true, true, 40, 2);
    AudioSource& f = SourceOf(fast);
    // This form keeps its own range of 1 to 5 whatever the request says; the 40 and 2 passed in
    // have no effect.
    EXPECT_EQ(f.minDistance, 1.f);
    EXPECT_EQ(f.maxDistance, 5.f);
    EXPECT_TRUE(f.loop);
    EXPECT_EQ(f.rolloffMode, AudioRolloff::Custom);
    // The curve is read at real distances, not at shares of the range: full at the nearest
    // distance 1, silent at the farthest distance 5.
    EXPECT_FLOAT_EQ(EvaluateCurve(f.rolloffCurve, 1), 1.f);
    EXPECT_FLOAT_EQ(EvaluateCurve(f.rolloffCurve, 2.787f), 0.354f);
    EXPECT_FLOAT_EQ(EvaluateCurve(f.rolloffCurve, 5), 0.f);
}

// A refused repeat still returns an object, but one that is silent, is missing from the playing
// list and is parked on the next frame. A caller must not take a non-null result as proof that the
// sound plays.
TEST(SoundEffects, ASoundThatMayNotRepeatWaitsForTheFirstToEnd) {
    test::LogWatch watch;
    Stage s;
    s.Template("SoundClips/Scene/", "Bell", 0.5f);
    s.Pool();
    SceneObject* first = Sound::PlaySoundEffect("Bell", Vec3(0), false, "SoundClips/Scene/");
    SceneObject* second = Sound::PlaySoundEffect("Bell", Vec3(0), false, "SoundClips/Scene/");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(SourceOf(first).IsPlaying());
    EXPECT_FALSE(SourceOf(second).IsPlaying());
    EXPECT_EQ(s.settings.GetPlayingSounds().size(), 1u);
    Runtime::Frame();
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(second));

    // Repeats are allowed once the first is given back, and always when asked for.
    EXPECT_TRUE(SourceOf(Sound::PlaySoundEffect("Bell", Vec3(0), true, "SoundClips/Scene/")).IsPlaying());
    // Forty frames of 1/60 second are about 0.67 seconds, longer than the clip's half second, so
    // both playing bells have ended.
    Runtime::Frames(40);
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(first));
    EXPECT_TRUE(s.settings.GetPlayingSounds().empty());
    EXPECT_TRUE(SourceOf(Sound::PlaySoundEffect("Bell", Vec3(0), false, "SoundClips/Scene/")).IsPlaying());
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(SoundEffects, NothingPlaysForAnEmptyNameAMissingTemplateOrAClipLessTemplate) {
    Stage s;
    SceneObject& silent = SceneObject::Create("SoundClips/Scene/Mute", &s.resources);
    // The source is left without a clip, so the template can be found and taken but has nothing to
    // play.
    silent.AddComponent<AudioSource>();
    silent.AddComponent<SoundCtr>();
    s.Pool();
    SceneObject& crate = SceneObject::Create("crate");
    EXPECT_EQ(Sound::PlaySoundEffect("", Vec3(0), true, "SoundClips/Scene/"), nullptr);
    EXPECT_EQ(Sound::PlaySoundEffect("", &crate, true, "SoundClips/Scene/"), nullptr);
    EXPECT_EQ(Sound::PlaySoundEffect("Nothing", Vec3(0), true, "SoundClips/Scene/"), nullptr);
    EXPECT_EQ(Sound::PlaySoundEffect("Mute", Vec3(0), true, "SoundClips/Scene/"), nullptr);
    // No frame has run since the requests, so the object without a clip may not wait for a later
    // update to be parked.
    EXPECT_TRUE(AudioPoolManager::AudioPool.ListAllNotDespawnObject().empty());
}

TEST(SoundEffects, ObjectSoundsArePlacedAtTheObjectAndNotAttached) {
    Stage s;
    s.Template("SoundClips/Motion/", "SC2_Run_Rock1");
    // The name without the role is pooled too. If the prefix were lost, a sound would still play,
    // and the name check below would catch it.
    s.Template("SoundClips/Motion/", "Run_Rock1");
    s.Pool();
    SceneObject& hero = Character(GroundType::Rock, LadderType::None);
    hero.SetPosition({10, 2, 0});
    SceneObject* step = Sound::PlaySoundEffect("@Run_1-1", &hero, true, "SoundClips/Motion/", 0, 1, 0, 1, true);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Name().rfind("SoundClips/Motion/SC2_Run_Rock1", 0), 0u);
    EXPECT_EQ(step->Parent(), nullptr);
    // The sound starts one unit above the object, so a height of 2 becomes 3.
    EXPECT_TRUE(NearlyEqual(step->Position(), Vec3(10, 3, 0)));
    EXPECT_EQ(SourceOf(step).minDistance, 3.f);  // the object form always takes the default nearest distance
    hero.SetPosition({0, 0, 0});
    // The sound has no parent, so it stays where the step was made when the character moves on.
    EXPECT_TRUE(NearlyEqual(step->Position(), Vec3(10, 3, 0)));
}

TEST(SoundEffects, JapaneseVoicesOfTheHeroineComeFromTheirOwnFolder) {
    Stage s;
    s.Template("SoundClips/Motion/", "SC2_Attack1");
    // Both folders hold the same clip name, so the address alone tells which one was chosen.
    s.Template("SoundClips/Motion/JP/", "SC2_Attack1");
    s.Pool();
    SceneObject& hero = Character(GroundType::Rock, LadderType::None);
    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    auto voice = [&] {
        SceneObject* o = Sound::PlaySoundEffect("SC2_Attack1", &hero, true, "SoundClips/Motion/");
        return o ? SourceOf(o).clip->Address() : std::string();
    };
    // The language is changed between two requests with no reload, so it has to be read anew for
    // each request.
    setting.LanguageSound = "ja";
    EXPECT_EQ(voice(), "SoundClips/Motion/JP/SC2_Attack1");
    setting.LanguageSound = "en";
    EXPECT_EQ(voice(), "SoundClips/Motion/SC2_Attack1");
}

TEST(SoundEffects, HitSoundsAreChosenByTheTwoMaterials) {
    Stage s;
    for (const char* n : {"HitBladeToMetal1", "HitBladeToMetal2", "HitBladeToMetal3", "HitBladeToMetalHeavy", "Clang"})
        s.Template("SoundClips/HitSound/", n);
    s.Pool();
    Random::Seed(3);
    SceneObject& target = SceneObject::Create("target");
    std::set<std::string> names;
    // The heavy sound and "Clang" are pooled as well, so sixty draws show both that each numbered
    // take comes up and that the plain tag never reaches the other two.
    for (int i = 0; i < 60; ++i) {
        Sound::PlaySoundByTag("Default", "Blade", "Metal", &target, 1, "SoundClips/HitSound/");
        for (const auto& o : AudioPoolManager::AudioPool.ListAllNotDespawnObject())
            names.insert(SourceOf(o.Get()).clip->Name());
        // Parking everything after each draw keeps the list down to the sound just asked for.
        AudioPoolManager::DestroyAll();
    }
    EXPECT_EQ(names, (std::set<std::string>{"HitBladeToMetal1", "HitBladeToMetal2", "HitBladeToMetal3"}));

    // The tag decides the name: "DefaultHeavy" joins the two materials and ends in "Heavy",
    // another word is taken as the clip's own name, and "None" plays nothing, which shows here as
    // an empty string.
    auto played = [&](const std::string& tag) {
        AudioPoolManager::DestroyAll();
        Sound::PlaySoundByTag(tag, "Blade", "Metal", &target, 1, "SoundClips/HitSound/");
        const auto out = AudioPoolManager::AudioPool.ListAllNotDespawnObject();
        return out.empty() ? std::string() : SourceOf(out[0].Get()).clip->Name();
    };
    EXPECT_EQ(played("DefaultHeavy"), "HitBladeToMetalHeavy");
    EXPECT_EQ(played("Clang"), "Clang");
    EXPECT_EQ(played("None"), "");
}

TEST(SoundControllers, SoundsPauseWithTheGameButInterfaceSoundsPlayOn) {
    test::LogWatch watch;
    Stage s;
    s.Template("SoundClips/Scene/", "Wind", 10);
    s.Template("SoundClips/UISoundClips/", "UI_click", 10);
    s.Pool();
    SceneObject* wind = Sound::PlaySoundEffect("Wind", Vec3(0), true, "SoundClips/Scene/");
    // Shortens the life to half a second although the clip lasts ten, so the end of the life can
    // be reached in a few frames.
    wind->GetComponent<SoundCtr>()->lasttime = 0.5f;
    SceneObject* click = Sound::PlayUISoundClip("UI_click", 0.01f, "SoundClips/UISoundClips/", false);
    ASSERT_TRUE(wind && click);
    click->GetComponent<SoundCtr>()->lasttime = 0.5f;

    LGame::IsStop = true;
    // One second of frames is twice the life left to either sound. The interface sound runs out,
    // while the paused one keeps its half second.
    Runtime::Frames(60);
    EXPECT_FALSE(SourceOf(wind).IsPlaying());
    EXPECT_TRUE(SourceOf(wind).IsPaused());
    EXPECT_FALSE(AudioPoolManager::AudioPool.IsInPool(wind));  // its life does not count down meanwhile
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(click));

    LGame::IsStop = false;
    Runtime::Frame();
    EXPECT_TRUE(SourceOf(wind).IsPlaying());

    // The hit freeze holds the life too.
    SharedBattleCtr::FixWaitTime = 1;
    Runtime::Frames(60);
    EXPECT_FALSE(AudioPoolManager::AudioPool.IsInPool(wind));
    SharedBattleCtr::FixWaitTime = 0;
    // One frame ran after the pause, so these make 29, or about 0.48 seconds, just short of the
    // life of 0.5. Two more make 31, about 0.52, and the sound is parked. Adding a frame anywhere
    // after the pause shifts this count.
    Runtime::Frames(28);
    EXPECT_FALSE(AudioPoolManager::AudioPool.IsInPool(wind));
    Runtime::Frames(2);
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(wind));
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(SoundControllers, AnObjectWhoseClipWasTakenAwayIsGivenBackWithANote) {
    Stage s;
    s.Template("SoundClips/Scene/", "Wind", 10);
    s.Pool();
    SceneObject* wind = Sound::PlaySoundEffect("Wind", Vec3(0), true, "SoundClips/Scene/");
    // The clip would have lasted ten seconds, so being parked after one frame can only come from
    // its loss.
    SourceOf(wind).clip = nullptr;
    Runtime::Frame();
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(wind));
}

TEST(InterfaceSounds, HangUnderTheListenerFlatAndEndWithTheirClip) {
    test::LogWatch watch;
    Stage s;
    s.Template("SoundClips/UISoundClips/", "UI_click", 0.25f);
    s.Pool();
    SceneObject* click = Sound::PlayUISoundClip("UI_click", 30, "SoundClips/UISoundClips/", false);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Parent(), &s.listener);
    EXPECT_EQ(SourceOf(click).spatialBlend, 0.f);
    EXPECT_TRUE(click->GetComponent<SoundCtr>()->IsUISound);
    // Twenty frames are about 0.33 seconds, past the clip's 0.25 but far from the 30 passed in.
    Runtime::Frames(20);  // the time given is not its life
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(click));

    // An inactive listener object gives way to the object of the listener found in the scene.
    SceneObject& other = SceneObject::Create("ears");
    other.AddComponent<AudioListener>();
    s.listener.SetActive(false);
    SceneObject* again = Sound::PlayUISoundClip("UI_click", 0, "SoundClips/UISoundClips/", true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Parent(), &other);
    // The last argument asks for a loop. This sound is still out at the end of the test and
    // accounts for the one object counted there.
    EXPECT_TRUE(SourceOf(again).loop);

    // No listener at all: none, and the object goes back unplayed.
    other.SetActive(false);
    // The object is taken before the listener turns out to be missing. The caller gets null, and
    // the object is parked by the time the next frame has run.
    EXPECT_EQ(Sound::PlayUISoundClip("UI_click", 0, "SoundClips/UISoundClips/", false), nullptr);
    Runtime::Frame();
    EXPECT_EQ(AudioPoolManager::AudioPool.ListAllNotDespawnObject().size(), 1u);  // the looping one
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(VoiceClips, VoiceFoldersComeFromTheLanguagesFolderOutsideChinese) {
    test::ContentFolder content;
    test::LogWatch watch;
    const std::string wave = WaveText(0.1f);
    // The story clip exists in both folders and the door in the plain one alone, so the address
    // that comes back shows which folder was read.
    content.Write("SoundClips/Story/s1.wav", wave);
    content.Write("SoundClips_ko/Story/s1.wav", wave);
    content.Write("SoundClips/Scene/door.wav", wave);
    RegisterEngineComponents();
    Audio::OpenSilent();

    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    setting.Language = "zh_CN";
    auto zh = Sound::GetAudioClip("SoundClips/Story/s1");
    ASSERT_NE(zh, nullptr);
    EXPECT_EQ(zh->Address(), "SoundClips/Story/s1");

    setting.Language = "ko";
    // The caller passes the plain address in each language. With "ko" the first folder becomes
    // "SoundClips_ko" for the story voice, while the door, a scene sound, keeps its address.
    auto ko = Sound::GetAudioClip("SoundClips/Story/s1");
    ASSERT_NE(ko, nullptr);
    EXPECT_EQ(ko->Address(), "SoundClips_ko/Story/s1");
    auto door = Sound::GetAudioClip("SoundClips/Scene/door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Address(), "SoundClips/Scene/door");
    EXPECT_EQ(Sound::GetAudioClip(""), nullptr);

    // Announced before the load, so that the message about the absent clip counts as expected.
    watch.Expect("TelnetDialog/t9");
    EXPECT_EQ(Sound::GetAudioClip("SoundClips/TelnetDialog/t9"), nullptr);
    // The message names the Korean folder although the plain address was asked for, which shows
    // that this dialogue folder is switched by language too.
    EXPECT_TRUE(watch.Saw("SoundClips_ko/TelnetDialog/t9"));
}

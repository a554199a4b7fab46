// The scene-sound row: its volume is drawn between its two bounds (1 where a bound is left out), and the sound,
// asked for at a point or on an object, is heard just above the listener.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "SoundStage.h"
#include "support/LogWatch.h"

using namespace zn;
using namespace soundtest;
using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;

namespace {

// A table row with these first cells; the others are empty.
void Row(std::vector<std::string> cells) {
    auto row = std::make_shared<EGateGameEvent>();
    row->EventName = GameEventType::PlaySoundEffect;
    std::string* paramets[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4,
                               &row->Paramet5, &row->Paramet6, &row->Paramet7, &row->Paramet8};
    for (size_t i = 0; i < cells.size(); ++i) *paramets[i] = cells[i];
    EventManager::ExcuteAllEvent(std::vector{row}, Ref<SceneObject>{});
}

// The sound last put under the listener.
AudioSource& Newest(const Stage& s) { return SourceOf(&s.listener.Child(s.listener.ChildCount() - 1)); }

}  // namespace

TEST(SceneSoundRows, TheVolumeIsDrawnBetweenItsBoundsAndTheSoundIsHeardAtTheListener) {
    test::LogWatch log;
    Stage s;
    s.Template("SoundClips/Scene/", "Drip");
    s.Pool();
    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    setting.MainVolume = 1;
    setting.EffetVolume = 1;
    SceneObject& well = SceneObject::Create("Well");
    well.SetPosition({4, 0, 0});

    // Bounds left empty, on a point and on an object: full volume, under the listener.
    for (const std::vector<std::string>& cells :
         {std::vector<std::string>{"", "Drip", "", "0", "0", "1"}, std::vector<std::string>{"Well", "Drip"}}) {
        const int before = s.listener.ChildCount();
        Row(cells);
        ASSERT_EQ(s.listener.ChildCount(), before + 1) << cells[0];
        EXPECT_FLOAT_EQ(Newest(s).volume, 1) << cells[0];
        EXPECT_EQ(s.listener.Child(s.listener.ChildCount() - 1).LocalPosition(), Vec3(0, 0.5f, 0)) << cells[0];
    }
    // An event made in code without the bounds plays at full volume too.
    auto e = std::make_shared<Model::Logic::OneEvent>();
    e->Name = GameEventType::PlaySoundEffect;
    e->Params = {"Well", "Drip", "", "0", "0", "0"};
    EventManager::ExcuteEvent(e);
    EXPECT_FLOAT_EQ(Newest(s).volume, 1);

    // Between a half and one, and not always the same.
    std::set<float> volumes;
    for (int i = 0; i < 30; ++i) {
        Row({"Well", "Drip", "", "0", "0", "0", "0.5", "1"});
        const float v = Newest(s).volume;
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 1.f);
        volumes.insert(v);
    }
    EXPECT_GT(volumes.size(), 1u);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    Runtime::Quit();
}

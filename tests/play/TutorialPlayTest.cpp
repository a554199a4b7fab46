// The training yard in the shipped game: the arch by the creek's born point takes Kessra in, the yard lends her a
// boosted record with her life held full and shows a card for each lesson as she walks on, and its far arch takes
// her back to the creek with her own record as she left it. Set ZN_SHOT_DIR to keep pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharHPLock.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/GateController.h"

namespace {

using Model::InstanceModel::IMRole;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;
using Model::Logic::LTeachGate;

constexpr const char* kCreek = "Silent_Creek";
constexpr const char* kYard = "Teach01";
constexpr int kYardTask = 1801;

class TutorialPlay : public zn::test::PlayFixture {
protected:
    void SetUp() override { PlayFixture::SetUp(); }
    static std::shared_ptr<IMRole> Record() { return LPlayerStatus::GetCurrentPlayerStatus(); }
    static bool InGate(const char* gate) {
        return zn::Scene::CurrentName() == gate && LPlayerStatus::GetCurrentPlayer() &&
               !Model::Logic::LGame::IsUIOpen && !LMapStatus::InGateChange;
    }
    static int RowID(const std::string& gate) {
        for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::EGate>())
            if (row.Name == gate) return row.ID;
        return 0;
    }
    static int ObjectRowID(const std::string& name) {
        for (const auto& row : LMapStatus::GateObjController->GateObjList)
            if (row->Name == name) return row->ID;
        return 0;
    }
    static TeachUI& Card() { return TeachUI::Instance.Checked(); }
    static std::string Text(const char* key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }
    // The lesson card shows the title and only the panel of that lesson.
    static void ExpectCard(const char* title, const char* panel) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(zn::test::RunUntil([] { return Card().Owner().ActiveInHierarchy(); }, 60));
        EXPECT_EQ(Card().Title->text, Text(title));
        for (zn::SceneObject* p : Card().ContentGroup->Children()) EXPECT_EQ(p->ActiveSelf(), p->Name() == panel);
    }
    // She steps into the lesson volume at x and stands there a moment.
    static void StepTo(float x) {
        Put({x, 0.1f, 0}, true);
        zn::Runtime::Frames(20);
    }
    // From the creek's born point she walks to the yard's arch and takes it.
    static bool TakeTheArch() {
        Put({3, 0.1f, 0}, true);
        auto* tips = AppUI::Instance->GetWindow<TipsBoxWindow>();
        if (!tips || !zn::test::RunUntil([tips] { return tips->Owner().ActiveInHierarchy(); }, 120)) return false;
        zn::test::Tap(zn::Key::R, 2);
        return zn::test::RunUntil([] { return InGate(kYard); }, 900);
    }
};

TEST_F(TutorialPlay, TheYardHoldsHerLifeFullAndGivesHerOwnRecordBackAtTheCreek) {
    ASSERT_TRUE(Enter(kCreek));
    const std::shared_ptr<IMRole> real = Record();
    ASSERT_TRUE(real);
    // She comes in hurt; the yard must not heal her own record.
    const int limit = real->FightAttribute->LifeLimit;
    real->CurHP = limit / 2;
    const int masteryPoints = real->MasteryNum;
    const auto masteries = real->OpenMasteryList;
    const size_t casts = real->SkillCastList->size();
    zn::Runtime::Frames(10);

    ASSERT_TRUE(TakeTheArch()) << "the arch did not take her to the training yard";
    EXPECT_TRUE(LMapStatus::CurrentGate->IsTeachGate);
    EXPECT_EQ(LTeachGate::Instance().AfterTeachToGate, RowID(kCreek));

    // The first lesson lends her the yard's record: boosted, with the yard's task, her life held full.
    StepTo(1.5f);
    ExpectCard("ui_8010", "Lesson_Move");
    const std::shared_ptr<IMRole> lent = Record();
    ASSERT_TRUE(lent && lent != real);
    EXPECT_TRUE(lent->IsTeachCopy);
    // A million points, less what the lesson's masteries cost to open.
    EXPECT_GT(lent->MasteryNum, 999000);
    EXPECT_FALSE(lent->OpenMasteryList.empty());
    EXPECT_EQ(LTeachGate::Instance().BeforeEnterTeach, real);
    EXPECT_NE(Heroine().Owner().GetComponent<CharHPLock>(), nullptr);
    zn::Runtime::Frames(2);
    EXPECT_EQ(lent->CurHP, lent->FightAttribute->LifeLimit);
    Shot("yard-0-move");

    StepTo(7);
    ExpectCard("ui_8011", "Lesson_Jump");
    Shot("yard-1-jump");
    StepTo(20);
    ExpectCard("ui_8012", "Lesson_Strike");
    Shot("yard-2-strike");
    StepTo(30);
    ExpectCard("ui_8013", "Lesson_Dodge");

    // The spore of the dodge lesson bites, and her life is full again by the next frame.
    CharCtr* spore = Creature("Teach_Spore");
    ASSERT_NE(spore, nullptr);
    for (int bite = 0; bite < 3; ++bite) {
        Blow(spore->Owner(), Heroine().Owner(), 60);
        zn::Runtime::Frame();
        EXPECT_EQ(Record()->CurHP, Record()->FightAttribute->LifeLimit) << "bite " << bite;
    }
    Shot("yard-3-dodge");

    // Going through the first lesson again lends a fresh copy, and her own record stays the one kept aside.
    const auto& again = Model::Logic::LObjectIndex::ListGateGameEventByTypeAndOwnerID(
        Model::Entity::GateModelType::GateObj, ObjectRowID("Teach_Begin"));
    Model::Logic::EventManager::ExcuteAllEvent(again, zn::Ref<zn::SceneObject>{}, {});
    EXPECT_NE(Record(), lent);
    EXPECT_TRUE(Record()->IsTeachCopy);
    EXPECT_EQ(LTeachGate::Instance().BeforeEnterTeach, real);

    // The far arch ends the lesson and takes her back to the creek.
    StepTo(45);
    ASSERT_TRUE(zn::test::RunUntil([] { return InGate(kCreek); }, 900)) << "the far arch did not take her back";
    zn::Runtime::Frames(10);
    EXPECT_EQ(Record(), real);
    EXPECT_FALSE(real->IsTeachCopy);
    // Still hurt: only her own slow mending has run since.
    EXPECT_GE(real->CurHP, limit / 2);
    EXPECT_LT(real->CurHP, limit * 3 / 4);
    EXPECT_EQ(real->MasteryNum, masteryPoints);
    EXPECT_EQ(real->OpenMasteryList, masteries);
    EXPECT_EQ(real->SkillCastList->size(), casts);
    for (const auto& task : real->TaskList) EXPECT_NE(task->TaskTemplateID, kYardTask);
    const auto& roles = Model::DAL::StatusManager::Instance().GStatus->RoleStatusList;
    EXPECT_EQ(std::count(roles.begin(), roles.end(), real), 1);
    EXPECT_EQ(std::count_if(roles.begin(), roles.end(), [](const auto& r) { return r && r->IsTeachCopy; }), 0);
    EXPECT_EQ(Heroine().Owner().GetComponent<CharHPLock>(), nullptr);
    EXPECT_FALSE(Card().Owner().ActiveInHierarchy());
    EXPECT_FALSE(LTeachGate::Instance().InTeach());
    EXPECT_GT(Model::DAL::StatusManager::Instance().GStatus->TeachGateIndex, 0);
    // Back at the born point, the arch in sight.
    EXPECT_LT(std::abs(Heroine().Owner().Position().x), 1.f);
    Shot("yard-4-back");
}

// The yard is walked by keys alone: one jump clears the fence, two reach the high step, and the far arch takes her
// back to the creek.
TEST_F(TutorialPlay, SheWalksTheYardByKeysOverTheFenceAndTheStepToTheFarArch) {
    ASSERT_TRUE(Enter(kCreek));
    ASSERT_TRUE(TakeTheArch());
    zn::Runtime::Frames(20);
    auto jump = [] {
        zn::Input::InjectKey(zn::Key::Space, true);
        zn::Runtime::Frame();
        zn::Input::InjectKey(zn::Key::Space, false);
    };
    bool jumpedFence = false, climbedStep = false;
    float highest = 0;
    zn::Input::InjectKey(zn::Key::D, true);
    const bool back = zn::test::RunUntil(
        [&] {
            if (InGate(kCreek)) return true;
            if (zn::Scene::CurrentName() != kYard || !LPlayerStatus::GetCurrentPlayer()) return false;
            const zn::Vec3 at = Heroine().Owner().Position();
            if (at.x > 9.3f && !jumpedFence) {
                jumpedFence = true;
                jump();
            }
            if (at.x > 13 && !climbedStep) {
                climbedStep = true;
                jump();
                zn::Runtime::Frames(12);
                jump();
            }
            if (at.x > 14.5f && at.x < 16.5f) highest = std::max(highest, at.y);
            return false;
        },
        1500);
    zn::Input::InjectKey(zn::Key::D, false);
    ASSERT_TRUE(back) << "she did not get through the yard";
    EXPECT_GT(highest, 2.7f) << "she never stood on the high step";
}

// Travelling out of the yard before its far arch (as the rest-point travel does, by a warp) still gives her own
// record back, and it is saved again.
TEST_F(TutorialPlay, LeavingTheYardAnotherWayGivesHerOwnRecordBack) {
    ASSERT_TRUE(Enter(kCreek));
    const std::shared_ptr<IMRole> real = Record();
    ASSERT_TRUE(TakeTheArch());
    StepTo(1.5f);
    ASSERT_TRUE(Record()->IsTeachCopy);
    auto warp = std::make_shared<Model::Logic::OneEvent>();
    warp->Name = Model::Entity::GameEventType::WarpGate;
    warp->Params = {std::to_string(RowID("StarRiver town")), "0*0*0", "false", "false"};
    Model::Logic::EventManager::ExcuteEvent(warp);
    ASSERT_TRUE(zn::test::RunUntil([] { return InGate("StarRiver town"); }, 900));
    EXPECT_EQ(Record(), real);
    EXPECT_FALSE(LTeachGate::Instance().InTeach());
    EXPECT_EQ(LTeachGate::Instance().BeforeEnterTeach, nullptr);
    EXPECT_EQ(Heroine().Owner().GetComponent<CharHPLock>(), nullptr);
    const auto& roles = Model::DAL::StatusManager::Instance().GStatus->RoleStatusList;
    EXPECT_EQ(std::count_if(roles.begin(), roles.end(), [](const auto& r) { return r && r->IsTeachCopy; }), 0);
}

}  // namespace

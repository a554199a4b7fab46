// The tutorial's rows in the first gate: the boosted stand-in record holds her life full and casts the skill the
// tutorial binds; the closing row gives her real record back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "support/PlayFixture.h"

namespace {

using Model::Entity::GameEventType;
using Model::Logic::LPlayerStatus;

constexpr int kBladeFocus = 300;

class TutorialRecordPlay : public zn::test::PlayFixture {
protected:
    static std::string State(const CharCtr& c) {
        const zn::Animator* ani = c.ani.Get();
        if (!ani || !ani->Controller) return {};
        const int index = ani->Controller->FindState(ani->GetCurrentStateInfo().nameHash);
        return index >= 0 ? ani->Controller->States()[static_cast<size_t>(index)].name : std::string();
    }
    // Taps the keys one after the other and watches her states for a while: whether she enters `clip`.
    static bool Casts(std::initializer_list<zn::Key> keys, const std::string& clip) {
        for (const zn::Key key : keys) zn::test::Tap(key, 1);
        for (int i = 0; i < 40; ++i) {
            if (State(Heroine()) == clip) return true;
            zn::Runtime::Frame();
        }
        return false;
    }
};

TEST_F(TutorialRecordPlay, TheStandInHoldsHerLifeFullCastsTheBoundSkillAndHerRecordComesBack) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(30);
    const std::shared_ptr<Model::InstanceModel::IMRole> real = LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(real);
    const int level = real->Level;
    const double gold = real->Gold;
    const size_t casts = real->SkillCastList->size();
    const zn::Ref<zn::SceneObject> her(&Heroine().Owner());
    // The first tier's mastery carries the blade focus, a passive status of her object.
    ASSERT_FALSE(Model::Logic::Status::GetStatus(her, kBladeFocus));

    ASSERT_TRUE(Casts({zn::Key::J}, "CS_Slash_1001"));
    zn::Runtime::Frames(60);
    // The upper cut, bound to up, down and the second attack.
    RunEvent(GameEventType::PlayerTeachData, {"1", "3*204", ""});
    const auto copy = LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_NE(copy, real);
    EXPECT_TRUE(copy->IsTeachCopy);
    EXPECT_TRUE(Model::Logic::Status::GetStatus(her, kBladeFocus));
    EXPECT_TRUE(Casts({zn::Key::J}, "CS_Slash_1001")) << "she keeps her own attacks";
    zn::Runtime::Frames(60);
    // Up, down and the second attack reach the bound skill among her casts.
    const auto* bound = copy->GetGroupCastSkill().find("Ground:3");
    ASSERT_TRUE(bound);
    ASSERT_EQ(bound->size(), 1u);
    EXPECT_EQ(bound->front()->CommandID, 204);
    zn::Runtime::Frames(60);

    // A blow takes life, and the lock gives it back by the next frame.
    copy->CurHP = 1;
    zn::Runtime::Frames(2);
    EXPECT_EQ(copy->CurHP, copy->FightAttribute->LifeLimit);
    Shot("tutorial-stand-in");

    RunEvent(GameEventType::PlayerBeforeTeachData, {});
    zn::Runtime::Frames(2);
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayerStatus(), real);
    EXPECT_EQ(real->Level, level);
    EXPECT_DOUBLE_EQ(real->Gold, gold);
    EXPECT_EQ(real->SkillCastList->size(), casts);
    // What the copy's masteries gave her object goes with it, though she stays in the gate.
    EXPECT_FALSE(Model::Logic::Status::GetStatus(her, kBladeFocus));
    real->CurHP = 1;
    zn::Runtime::Frames(2);
    EXPECT_EQ(real->CurHP, 1) << "the lock goes with the tutorial";
}

}  // namespace

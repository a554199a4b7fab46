// The commands that scripted events, skills and the fight itself give an NPC's model: each reaches the first
// action of its kind in the list, and without one it changes nothing.
#include <gtest/gtest.h>

#include "npc/FightFixture.h"
#include "npc/NPCTownActions.h"

using namespace fighttest;
using Model::Entity::NPCActionType;

namespace {

class NpcCommands : public FightFixture {
protected:
    // The biter's model with two actions of each kind: walk-to, talk and fight.
    void SetUp() override {
        FightFixture::SetUp();
        Floor(-30, 30);
        hero = &Heroine({1, 0, 0});
        rival = &MakeChar(kFighter, {-1, 0, 0}, CampType::ZYZX, "Rival");
        fight = &Monster(kFighter, {0, 0, 0}, "7*0*0*2*0*0*True*False*0");
        zn::SceneObject& o = CharOf(*fight).Owner();
        model = CharOf(*fight).Owner().GetComponent<AIContorller>()->imNPC.get();
        otherFight = std::make_shared<NPCFightAction>(o);
        for (int i = 0; i < 2; ++i) {
            walks.push_back(std::make_shared<NPCWalkToAction>(o));
            talks.push_back(std::make_shared<NPCTalkAction>(o));
        }
        model->ActionList = {walks[0], talks[0], model->ActionList[0], walks[1], talks[1], otherFight};
        AddCast(CharOf(*fight), 7, 2001);
        Ready();
    }

    CharCtr* hero = nullptr;
    CharCtr* rival = nullptr;
    NPCFightAction* fight = nullptr;
    std::shared_ptr<NPCFightAction> otherFight;
    std::vector<std::shared_ptr<NPCWalkToAction>> walks;
    std::vector<std::shared_ptr<NPCTalkAction>> talks;
    IMNPC* model = nullptr;
};

TEST_F(NpcCommands, TheTownCommandsReachTheFirstWalkAndTalk) {
    EXPECT_EQ(model->FindByType(NPCActionType::Talk), talks[0]);
    EXPECT_FALSE(model->FindByType(NPCActionType::Work));

    model->SetWalkTo({3, 1, 0}, Model::Entity::MoveType::Walk, true);
    EXPECT_EQ(walks[0]->TargetPoint, std::optional<zn::Vec3>(zn::Vec3(3, 1, 0)));
    EXPECT_EQ(walks[0]->MoveType, Model::Entity::MoveType::Walk);
    EXPECT_TRUE(model->IsBackToBorn);
    EXPECT_FALSE(walks[1]->TargetPoint.has_value());

    talks[0]->State = NPCActionState::Run;
    model->SetTalk(true);
    EXPECT_TRUE(talks[0]->IsTalk);
    EXPECT_FALSE(talks[1]->IsTalk);
    model->SetTalk(false);
    EXPECT_FALSE(talks[0]->IsTalk);
    EXPECT_EQ(talks[0]->State, NPCActionState::End) << "a talk told to stop ends at once";

    model->LookAtPlayer();
    EXPECT_EQ(model->CurrentLookAt, std::optional<zn::Vec3>(hero->Owner().Position()));
}

TEST_F(NpcCommands, TheFightCommandsReachTheFirstFight) {
    // A hit calls the NPC back from its way home and lists the attacker once.
    model->IsBackToBorn = true;
    model->AddToFightHostilityList(hero->OwnerRef());
    model->AddToFightHostilityList(hero->OwnerRef());
    EXPECT_FALSE(model->IsBackToBorn);
    ASSERT_EQ(fight->HostilityList.size(), 1u);
    EXPECT_TRUE(model->InFightHostility(hero->OwnerRef()));
    EXPECT_FALSE(model->InFightHostility(rival->OwnerRef()));
    EXPECT_FALSE(model->InFightHostility(zn::Ref<zn::SceneObject>{}));

    // A called ally takes the caller's entry itself, without a check for duplicates.
    const auto entry = Entry(*rival, 1);
    model->AddFightHostility(entry);
    model->AddFightHostility(entry);
    ASSERT_EQ(fight->HostilityList.size(), 3u);
    EXPECT_EQ(fight->HostilityList[1], entry);
    EXPECT_TRUE(model->InFightHostility(rival->OwnerRef()));

    model->SetFightFindTime(2.5f);
    EXPECT_FLOAT_EQ(fight->FindTargetTime, 2.5f);
    model->SetFightForceToThink();
    EXPECT_EQ(fight->ChaseType, 2);
    EXPECT_TRUE(otherFight->HostilityList.empty());
    EXPECT_FLOAT_EQ(otherFight->FindTargetTime, 0);
    EXPECT_EQ(otherFight->ChaseType, 0);

    // Casting on demand takes the first fight's skill of that command.
    model->NPCSkillAttack(7, CharOf(*fight));
    EXPECT_EQ(fight->CurrentSkill, fight->SkillList[0]);
    EXPECT_TRUE(CharOf(*fight).skillCtr->GetIsInSkill());
}

TEST_F(NpcCommands, WithoutTheirActionTheCommandsChangeNothing) {
    model->ActionList.clear();
    model->SetWalkTo({3, 1, 0}, Model::Entity::MoveType::Walk, true);
    EXPECT_FALSE(model->IsBackToBorn) << "not even the flag";
    model->SetTalk(true);
    model->IsBackToBorn = true;
    model->AddToFightHostilityList(hero->OwnerRef());
    EXPECT_FALSE(model->IsBackToBorn) << "only the flag";
    model->AddFightHostility(Entry(*hero, 1));
    model->SetFightFindTime(2);
    model->SetFightForceToThink();
    model->DoAiNextCommand();
    model->NPCSkillAttack(7, CharOf(*fight));
    EXPECT_FALSE(model->InFightHostility(hero->OwnerRef()));
    EXPECT_TRUE(fight->HostilityList.empty());
    EXPECT_FLOAT_EQ(fight->FindTargetTime, 0);
    EXPECT_FALSE(CharOf(*fight).skillCtr->GetIsInSkill());
}

}  // namespace

// Skill commands and combos: which cast the keys select, the command queue, the combo window and its expiry,
// the cool-downs and the area pre-check.
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/TouchManager.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/ui/Visual.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillStage.h"
#include "ui/AppUI.h"
#include "ui/pages/TipsBoxWindow.h"

using namespace skilltest;
using Model::Entity::CampType;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;

namespace {

std::vector<CharSkillCommand> Keys(std::initializer_list<int> numbers) {
    std::vector<CharSkillCommand> keys;
    for (int n : numbers) keys.emplace_back(n, false);
    return keys;
}

class SkillCommands : public SkillStage {
protected:
    // The heroine with the chain 101, 102, 103 on commands 1, 1, 2.
    CharCtr& Heroine() {
        CharCtr& c = MakeChar("Zirireve_Player", "Player");
        first = Cast(c, 101, "Ground:1", 1, 1);
        second = Cast(c, 102, "Ground:1", 2, 1);
        third = Cast(c, 103, "Ground:1", 3, 2);
        return c;
    }
    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> first, second, third;
};

}  // namespace

TEST_F(SkillCommands, TheNewestKeysMustRepeatTheChainsFirstCommands) {
    CharCtr& c = Heroine();
    Cast(c, 201, "Ground:1", 4, 2);  // the chain reads 1, 1, 2, 2
    const auto chain = *c.model->RoleStatus->GetGroupCastSkill().find("Ground:1");
    const struct {
        std::vector<int> keys;
        int reached;  // skill id, 0 for none
    } cases[] = {{{1}, 101}, {{1, 1, 2}, 103}, {{1, 1, 2, 2}, 201}, {{2, 1, 1, 1, 2}, 0}, {{1, 2}, 0}, {{}, 0}};
    for (const auto& k : cases) {
        std::vector<CharSkillCommand> keys;
        for (int n : k.keys) keys.emplace_back(n, false);
        const auto cast = Skill(c).GetComboSkill(keys, chain);
        EXPECT_EQ(cast ? cast->SkillID : 0, k.reached) << testing::PrintToString(k.keys);
    }
}

TEST_F(SkillCommands, ACoolingCastStopsTheChainThereButNotBeforeIt) {
    CharCtr& c = Heroine();
    second->CurrentCoolingTime = 1;
    bool isLast = true;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), first);
    EXPECT_FALSE(isLast);
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1, 1}), isLast), nullptr);
    EXPECT_FALSE(Skill(c).IsComboCommnad(Keys({1, 1})));
    second->CurrentCoolingTime = 0;
    EXPECT_TRUE(Skill(c).IsComboCommnad(Keys({1, 1})));
    EXPECT_FALSE(Skill(c).IsComboCommnad(Keys({1}))) << "a key that only starts a chain is no combo";
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1, 1, 2}), isLast), third);
    EXPECT_TRUE(isLast);
}

// The first group in map order that the keys reach wins, unless its cast wants another jump count; air casts
// answer only in the air.
TEST_F(SkillCommands, GroupsAreTriedInOrderByJumpCountAndAir) {
    Skills("301,CS_Air_301,Zirireve,0,Air,True,,,Fencing,False,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    auto jump2 = Cast(c, 102, "Ground:2", 1, 1);
    jump2->IsCheckJumpState = Model::Entity::CheckJumpState::Jump2;
    auto ground = Cast(c, 101, "Ground:1", 1, 1);
    auto air = Cast(c, 301, "Air:3", 1, 1);
    bool isLast = false;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), ground);
    S(c).m_JumpTimes = 2;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), air) << "in the air the ground casts pass";
    S(c).m_JumpTimes = 0;
    Show(c, "Float");
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), air);
    Show(c, "StandBy");
    ground->IsEnable = false;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), nullptr) << "a disabled cast is passed over";
}

// A tap plays the first cut; while it plays one more command may wait, and it runs when the end state opens the
// combo window; the chain's last cut empties the combo list.
TEST_F(SkillCommands, TapsWalkTheChainThroughTheComboWindow) {
    CharCtr& c = Heroine();
    CharSkillCtr& skill = Skill(c);
    Frames(1);
    skill.AddSkillCommand(1);
    Frames(2);
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_101"));
    EXPECT_TRUE(skill.InSkill);
    EXPECT_DOUBLE_EQ(c.model->RoleStatus->CurMP, 90) << "the state charges its own cost";
    skill.AddSkillCommand(1);
    skill.AddSkillCommand(2);
    EXPECT_EQ(skill.SkillCommandCache.size(), 1u) << "during a skill at most one command waits";
    Frames(30);
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_101")) << "the continuation waits for the combo window";
    EXPECT_EQ(skill.SkillCommandCache.size(), 1u);
    Frames(40);
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_102"));
    EXPECT_TRUE(skill.SkillCommandCache.empty());
    ASSERT_EQ(skill.ComboCommandList.size(), 2u);
    skill.AddSkillCommand(2);
    Frames(70);
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_103"));
    EXPECT_TRUE(skill.CurrentCastIsLastCombo);
    EXPECT_TRUE(skill.ComboCommandList.empty());
}

// Outside skills the keys of a ground combo wait 40 rendered frames for the next, of an air combo 20.
TEST_F(SkillCommands, TheComboListExpiresAfterItsWindowOutsideSkills) {
    CharCtr& c = Heroine();
    CharSkillCtr& skill = Skill(c);
    for (const auto& [air, window] : {std::pair{false, 40}, std::pair{true, 20}}) {
        Frames(1);
        skill.ComboCommandList = {CharSkillCommand(1, air)};
        skill.LastExcuteCommandFrame = static_cast<int>(zn::Time::FrameCount());
        Frames(window);
        EXPECT_EQ(skill.ComboCommandList.size(), 1u) << window;
        Frames(1);
        EXPECT_TRUE(skill.ComboCommandList.empty()) << window;
    }
}

TEST_F(SkillCommands, CastCoolDownsCountDownOnceAFrameToZero) {
    Heroine();
    first->CurrentCoolingTime = 0.5f;
    second->CurrentCoolingTime = 0.01f;
    Frames(3);
    EXPECT_FLOAT_EQ(first->CurrentCoolingTime, 0.5f - 3 * zn::Time::kFrame);
    EXPECT_EQ(second->CurrentCoolingTime, 0);
}

// Too little energy uses the command up: the tip shows the short-energy text for 2 s of game time, nothing plays
// and the combo starts again. With enough energy no tip shows.
TEST_F(SkillCommands, TooLittleEnergyShowsTheTipPlaysNothingAndDropsTheCombo) {
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1170,Not enough energy\n");
    zn::SceneObject& ui = zn::SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    zn::SceneObject& box = zn::SceneObject::Create("TipsBox", &ui);
    box.SetActive(false);
    auto& tips = box.AddComponent<TipsBoxWindow>();
    tips.TipsContent = &zn::SceneObject::Create("Content", &box).AddComponent<zn::Text>();
    CharCtr& c = Heroine();
    Frames(1);  // the root takes in its windows
    ASSERT_EQ(AppUI::Instance.Checked().GetWindow<TipsBoxWindow>(""), &tips);
    bool isLast = false;
    ASSERT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), first);
    EXPECT_FALSE(box.ActiveSelf());
    c.model->RoleStatus->CurMP = 9;
    Skill(c).BreakComboSkillCommand = 3;
    Skill(c).ComboCommandList = {CharSkillCommand(1, false)};
    Skill(c).ExcuteCommand(1);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(tips.TipsContent->text, "Not enough energy");
    Frames(1);
    EXPECT_EQ(StateOf(c), Hash("StandBy"));
    EXPECT_TRUE(Skill(c).ComboCommandList.empty());
    EXPECT_EQ(Skill(c).BreakComboSkillCommand, 0);
    EXPECT_DOUBLE_EQ(c.model->RoleStatus->CurMP, 9) << "nothing is paid";
    Frames(117);
    EXPECT_TRUE(box.ActiveSelf());
    Frames(3);
    EXPECT_FALSE(box.ActiveSelf()) << "gone after 2 s";
}

// A skill whose clip begins with "SC" pays at once, plays nothing and ends the combo.
TEST_F(SkillCommands, ASkillWithoutMotionPaysAtOnceAndPlaysNothing) {
    Skills("301,SC_Quick_301,Zirireve,30,Ground,True,,,Fencing,False,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Cast(c, 301, "Ground:3", 1, 5);
    bool isLast = false;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({5}), isLast), nullptr);
    EXPECT_DOUBLE_EQ(c.model->RoleStatus->CurMP, 70);
    EXPECT_FLOAT_EQ(c.model->skillInfoList.at(301), 30);
    Frames(1);
    EXPECT_EQ(StateOf(c), Hash("StandBy"));
}

// The attack break only asks which cast the keys reach: the same press waits in the command queue, and the
// queued command's run is what pays for a skill without motion, once. A cast with a motion is broken into.
TEST_F(SkillCommands, AnAttackBreakLeavesWhatTheCommandDoesToTheQueue) {
    Skills("301,SC_Quick_301,Zirireve,30,Ground,True,,,Fencing,False,False,False,0,0,0,\n");
    CharCtr& c = Heroine();
    Cast(c, 301, "Ground:3", 1, 2);
    const auto role = c.model->RoleStatus;
    // Her record in the game, holding a weapon, so that the attack inputs count.
    auto game = std::make_shared<Model::InstanceModel::IMGame>();
    game->RoleStatusList.push_back(role);
    auto sword = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    sword->Slot = Model::Entity::EquipmentSlot::Weapon;
    role->EquipmentList->push_back(sword);
    Model::DAL::StatusManager::Instance().GStatus = game;
    auto& pc = c.Owner().AddComponent<PlayerController>();
    pc.SetEnabled(false);
    pc.TheCharCtr = &c;
    pc.TheSkillCtr = &Skill(c);
    pc.animator = c.ani;
    pc.m_CharStatesParams = c.m_CharStatesParams;
    Frames(3);

    // Just landed: both attack keys may break in.
    c.InLanding2 = true;
    Model::Logic::TouchManager::SetTouch(InputCode::Attack2, KeyPressType::Down);
    pc.AttackBreak(nullptr);
    EXPECT_DOUBLE_EQ(role->CurMP, 100) << "the break pays nothing";
    EXPECT_FALSE(pc.attackBreakExcuted);
    Skill(c).AddSkillCommand(2);
    Frames(1);
    EXPECT_DOUBLE_EQ(role->CurMP, 70) << "the queued command pays once";
    EXPECT_EQ(StateOf(c), Hash("StandBy"));

    Model::Logic::TouchManager::SetTouch(InputCode::Attack2, KeyPressType::None);
    Model::Logic::TouchManager::SetTouch(InputCode::Attack1, KeyPressType::Down);
    c.InLanding2 = true;
    pc.AttackBreak(nullptr);
    c.ani->Evaluate();
    EXPECT_TRUE(pc.attackBreakExcuted);
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_101"));
}

// The pre-check counts characters of the wanted side within reach across (8.5 when 0) and, when asked, up.
TEST_F(SkillCommands, TheAreaPreCheckFindsCharactersInReach) {
    CharCtr& c = Heroine();
    CharCtr& enemy = MakeChar("Dummy", "NPC", 6, 541);
    const struct {
        float enemyX, disX, disY;
        bool friendly, found;
    } cases[] = {{6, 0, 0, false, true},   {9, 0, 0, false, false}, {9, 10, 0, false, true},
                 {6, 0, -1, false, false}, {6, 0, 1, false, true},  {20, 0, 0, true, true}};
    for (const auto& k : cases) {
        enemy.Owner().SetPosition({k.enemyX, 0, 0});
        EXPECT_EQ(Skill(c).IsCheckAreaEnemy(k.friendly, false, k.disX, k.disY), k.found)
            << k.enemyX << " " << k.disX << " " << k.disY << " " << k.friendly;
    }
    enemy.Owner().SetPosition({6, 0, 0});
    EXPECT_FALSE(Skill(c).IsCheckAreaEnemy(false, true, 0, 0)) << "a standing target is no knocked-down one";
    Show(enemy, "Knockdown");
    EXPECT_TRUE(Skill(c).IsCheckAreaEnemy(false, true, 0, 0));
    enemy.model->RoleStatus->SideNum = CampType::NonStandPoint;
    EXPECT_FALSE(Skill(c).IsCheckAreaEnemy(false, false, 0, 0));
}

TEST_F(SkillCommands, SettingTheInSkillStateCopiesItAndResetsTheTime) {
    CharCtr& c = Heroine();
    Skill(c).SetInSkill(true);
    Frames(6);
    EXPECT_TRUE(S(c).m_InSkill);
    EXPECT_NEAR(Skill(c).InSkillLastTime, 6 * zn::Time::kFrame, 1e-5);
    Skill(c).SetInSkill(false);
    EXPECT_FALSE(S(c).m_InSkill);
    EXPECT_EQ(Skill(c).InSkillLastTime, 0);
}

TEST_F(SkillCommands, ANewCastRecordTakesItsComboTypeFromTheRow) {
    CharCtr& c = Heroine();
    const auto cast = Skill(c).AddSkillCasteInfo(*c.model, 201, 7);
    EXPECT_EQ(cast->ComboType, "Ground:201");
    EXPECT_EQ(cast->CommandID, 7);
    EXPECT_EQ(cast->SkillCode, 201);
    EXPECT_TRUE(cast->IsEnable);
    EXPECT_EQ(c.model->RoleStatus->SkillCastList->back(), cast);
    EXPECT_EQ(c.model->RoleStatus->GetGroupCastSkill().find("Ground:201"), nullptr) << "the groups are not rebuilt";
}

// During the recovery roll a skill that may break it starts at once and selects no cast.
TEST_F(SkillCommands, ASkillThatBreaksTheRecoveryRollStartsAtOnce) {
    Skills("301,CS_Cut_102,Zirireve,50,Ground,True,,,Fencing,True,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Cast(c, 301, "Ground:3", 1, 4);
    c.model->RoleStatus->CurMP = 0;
    Show(c, "Ukemi");
    Frames(1);
    bool isLast = true;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({4}), isLast), nullptr);
    EXPECT_TRUE(Skill(c).InSkill) << "neither energy nor the pre-check is asked";
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_102"));
}

// A silenced heroine keeps her two attack commands and command 20; a silenced monster is not held back here.
TEST_F(SkillCommands, ASilencedHeroineKeepsOnlyHerAttackCommands) {
    const auto silence = [] {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = 77;
        res->m_AddBufferCount = 1;
        res->m_CurLastTime = 10;
        res->SuccessScale = 100;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = 77;
        row->EventName = Model::Entity::StatusFuncType::Silence;
        res->statusFuncEventList[row->EventName].push_back(row);
        return res;
    };
    CharCtr& c = Heroine();
    auto special = Cast(c, 201, "Ground:2", 1, 5);
    auto free = Cast(c, 103, "Ground:3", 1, 20);
    c.model->m_CharStatusResList.push_back(silence());
    bool isLast = false;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), first);
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({20}), isLast), free);
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({5}), isLast), nullptr);
    CharCtr& monster = MakeChar("Monster", "NPC", 30, 541);
    auto bite = Cast(monster, 201, "Ground:2", 1, 5);
    monster.model->m_CharStatusResList.push_back(silence());
    EXPECT_EQ(Skill(monster).GetValidCommand(Keys({5}), isLast), bite);
}

// A status may swap the heroine's selected skill: the answer is the new skill's cast, made once when she has none,
// and no energy or area check holds it back.
TEST_F(SkillCommands, AReplacementSkillAnswersAtOnce) {
    CharCtr& c = Heroine();
    auto window = Give(c, 50, Model::Entity::StatusFuncType::ReplaceSkill, {"", "101", "201"});
    window->m_isTrigger = true;
    window->TriggerValidTime = 2;
    c.model->RoleStatus->CurMP = 0;
    auto& casts = *c.model->RoleStatus->SkillCastList;
    const size_t before = casts.size();
    bool isLast = true;
    const auto cast = Skill(c).GetValidCommand(Keys({1}), isLast);
    ASSERT_NE(cast, nullptr) << "too little energy does not hold a replacement back";
    EXPECT_EQ(cast->SkillID, 201);
    EXPECT_EQ(cast->CommandID, 1);
    EXPECT_FALSE(isLast);
    ASSERT_EQ(casts.size(), before + 1);
    EXPECT_EQ(casts.back(), cast);
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), cast) << "the record made is found the next time";
    EXPECT_EQ(casts.size(), before + 1);
    window->TriggerValidTime = 0;
    EXPECT_EQ(Skill(c).GetValidCommand(Keys({1}), isLast), nullptr) << "the window closed: 101 needs its energy";
}

// A boss whose body cannot be hit counts through a shown part in reach; a hidden part and its body do not, and
// another character whose body cannot be hit never counts.
TEST_F(SkillCommands, TheAreaPreCheckCountsABossThroughItsShownParts) {
    CharCtr& c = Heroine();
    const struct {
        int role;
        float partX, partScale;
        bool found;
    } cases[] = {{542, 30, 1, false}, {542, 5, 0, false}, {542, 5, 1, true}, {543, 5, 1, false}};
    for (const auto& k : cases) {
        CharCtr& boss = MakeChar("Colossus", "NPC", 3, k.role);
        zn::SceneObject& part = zn::SceneObject::Create("Claw", &boss.Owner());
        part.SetPosition({k.partX, 0, 0});
        auto& p = part.AddComponent<CharPartCtr>();
        p.CharObj = boss.OwnerRef();
        p.CurrentScale = k.partScale;
        EXPECT_EQ(Skill(c).IsCheckAreaEnemy(false, false, 0, 0), k.found)
            << k.role << " " << k.partX << " " << k.partScale;
        zn::SceneObject::DestroyNow(boss.Owner());
    }
}

// Without a character controller the skill controller switches itself off at its first frame.
TEST_F(SkillCommands, WithoutACharacterControllerTheSkillControllerSwitchesOff) {
    Model::Logic::LGame::ShowLogInfo = true;
    zn::SceneObject& o = zn::SceneObject::Create("Lonely");
    auto& skill = o.AddComponent<CharSkillCtr>();
    Frames(1);
    EXPECT_FALSE(skill.Enabled());
    EXPECT_EQ(InfoLinesWith("Lonely"), 1);
}

// The jump's one skill counts while she is in the air after an air cast ended, and the mark clears on landing.
TEST_F(SkillCommands, TheJumpsOneSkillHoldsInTheAirAndClearsOnLanding) {
    CharCtr& c = Heroine();
    const struct {
        int floatPara;
        bool landing, jumpOneSkill, markLeft;
    } cases[] = {{1, false, true, true}, {0, false, false, true}, {1, true, true, false}, {0, true, false, false}};
    for (const auto& k : cases) {
        S(c).JumpOneSkillChr = true;
        S(c).JumpOneSkill = !k.jumpOneSkill;
        S(c).m_FloatPara = k.floatPara;
        S(c).m_LandingTriggerState = k.landing;
        Frames(1);
        EXPECT_EQ(S(c).JumpOneSkill, k.jumpOneSkill) << k.floatPara << " " << k.landing;
        EXPECT_EQ(S(c).JumpOneSkillChr, k.markLeft) << k.floatPara << " " << k.landing;
    }
}

// While she is in a skill the combo list waits for its next key, however long the skill lasts.
TEST_F(SkillCommands, TheComboListDoesNotExpireDuringASkill) {
    CharCtr& c = Heroine();
    CharSkillCtr& skill = Skill(c);
    Frames(1);
    skill.ComboCommandList = {CharSkillCommand(1, false)};
    skill.LastExcuteCommandFrame = static_cast<int>(zn::Time::FrameCount());
    skill.SetInSkill(true);
    Frames(60);
    EXPECT_EQ(skill.ComboCommandList.size(), 1u);
    skill.SetInSkill(false);
    Frames(1);
    EXPECT_TRUE(skill.ComboCommandList.empty());
}

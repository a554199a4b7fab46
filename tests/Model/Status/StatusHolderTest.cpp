// The status holder on a character: its frame tick, its energy-transform bonuses, fighting clones and no-motion
// cooldowns.
#include <gtest/gtest.h>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Status/StatusFixture.h"
#include "combat/ReplisomeObj.h"
#include "skills/SkillCoolTimeInfo.h"

namespace zn::test {
namespace {

// Drives the status holder, CharInstanceModel, through engine frames and direct calls and checks
// what changed on it. The tick tests put cooldowns, a record from Give or a life value on a
// monster, step Frames and read the same shared objects back. The other tests call the holder's
// lists of energy-transform bonuses, clones and no-motion cooldowns directly, and only the delayed
// clone clear among them needs frames. Each test calls Statuses before it makes a character, even
// when it has no rows to write.
class StatusHolder : public StatusFixture {};

// The same setup runs twice, first without a gate camera and then with one. Six frames make about
// 0.1 s, so with the camera Cooling goes from 1 to 0.9 and the status from 10 to 9.9.
TEST_F(StatusHolder, TicksCooldownsStatusesAndDeathOnlyWithAGateCamera) {
    Statuses("1,Slow,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
             "1,1,1,Decelerate,0.5\n");
    for (const bool camera : {false, true}) {
        auto& m = Monster(camera ? "WithCamera" : "WithoutCamera");
        const Obj o = &m;
        // SetUp has already made a camera, so the first round must take it away again.
        if (!camera)
            Model::Logic::LWeather::GateCameraObj = nullptr;
        else
            Model::Logic::LWeather::GateCameraObj = &SceneObject::Create("GateCamera");
        auto cooling = std::make_shared<Model::InstanceModel::InteractionCooling>();
        cooling->Cooling = 1;
        Role(o).InteractionCoolingList.push_back(cooling);
        auto skill = std::make_shared<SkillCoolTimeInfo>();
        skill->currentCoolingTime = 0.01;  // runs out within the frame and may go below 0
        Holder(o).allNoMotionSkillCoolingTimeList.push_back(skill);
        const auto res = Give(o, 1);
        Frames(6);
        if (camera) {
            EXPECT_NEAR(cooling->Cooling, 0.9, 1e-3);
            EXPECT_LT(skill->currentCoolingTime, 0);
            EXPECT_NEAR(res->m_CurLastTime, 9.9f, 1e-3);
        } else {
            EXPECT_EQ(cooling->Cooling, 1);
            EXPECT_EQ(res->m_CurLastTime, 10);
        }
        // The weapon name is there in both rounds, so it does not depend on the gate camera.
        EXPECT_EQ(Holder(o).Weapon, "weapon_knife_01");
    }
}

// Life is compared with 0 exactly: -1 starts nothing in two frames, while 0 starts the death
// sequence within one.
TEST_F(StatusHolder, StartsDeathAtExactlyNoLifeEveryFrame) {
    Statuses("");
    const Obj alive = &Monster("Alive");
    Role(alive).CurHP = -1;  // below 0 is not the holder's business
    Frames(2);
    EXPECT_FALSE(alive->GetComponent<CharCtr>()->IsInDeading);
    const Obj dead = &Monster("Dead");
    Role(dead).CurHP = 0;
    Frames(1);
    EXPECT_TRUE(dead->GetComponent<CharCtr>()->IsInDeading);
    EXPECT_FALSE(alive->GetComponent<CharCtr>()->IsInDeading);
}

TEST_F(StatusHolder, SkipsACharacterWithoutRoleRowAndSaysSo) {
    Statuses("1,Slow,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    o->GetComponent<CharCtr>()->roleEntity = nullptr;
    o->GetComponent<CharCtr>()->m_RoleName.clear();  // nothing to find on its first frame
    const auto res = Give(o, 1);
    Frames(3);
    EXPECT_EQ(res->m_CurLastTime, 10);
    EXPECT_GE(InfoLinesWith("没找到角色Slime_1的实体数据!"), 1);
    Model::Logic::LGame::ShowLogInfo = false;
    // The lines of the first three frames must go, or they would be counted as if they were
    // written with the flag off.
    info.clear();
    Frames(1);
    EXPECT_EQ(InfoLinesWith("没找到角色"), 0);
}

TEST_F(StatusHolder, FindsEnergyTransformBonusesBySkillAndBySubstring) {
    Statuses("");
    const Obj o = &Monster();
    auto& h = Holder(o);
    auto bonus = std::make_shared<Model::Logic::CharStatusEventTransformRes>();
    bonus->ID = "b1";
    bonus->m_SkillID = 7;
    bonus->m_AddBufferSkill = "112|300";
    bonus->m_AttackTransformAdd = 2.9f;
    bonus->m_DefendTransformAdd = -1.5f;
    bonus->m_CriticalTransformAdd = 0.25f;
    h.m_CharEnergyTransformList.push_back(bonus);

    EXPECT_EQ(h.GetEnergyTransformInfo(7), bonus);
    // 112 stands only in m_AddBufferSkill, which this lookup does not match; it goes by m_SkillID.
    EXPECT_EQ(h.GetEnergyTransformInfo(112), nullptr);
    EXPECT_EQ(h.GetEnergyTransformAddInfo(12), bonus);  // a substring test: 12 is inside 112
    EXPECT_EQ(h.GetEnergyTransformAddInfo(4), nullptr);

    auto attr = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
    attr->Attack = 10;
    attr->Defend = 10;
    // A null bonus is allowed and changes nothing; the caller gets its own object back.
    EXPECT_EQ(h.SetRoleTransformAttribute(attr, nullptr), attr);
    EXPECT_EQ(attr->Attack, 10);
    EXPECT_EQ(h.SetRoleTransformAttribute(attr, bonus), attr);
    // The bonus loses its fraction before it is added: 2.9 counts as 2 and gives 12, -1.5 counts
    // as -1 and gives 9. Cutting the sum instead would turn 8.5 into 8.
    EXPECT_EQ(attr->Attack, 12);
    EXPECT_EQ(attr->Defend, 9);
    EXPECT_DOUBLE_EQ(attr->Critical, 0.25);

    h.RemoveTransformInfo("none");
    EXPECT_EQ(h.m_CharEnergyTransformList.size(), 1u);
    h.RemoveTransformInfo("b1");
    EXPECT_TRUE(h.m_CharEnergyTransformList.empty());
}

TEST_F(StatusHolder, KeepsOnlyLiveClonesAndEndsThemLater) {
    Statuses("");
    const Obj o = &Monster();
    auto& h = Holder(o);
    auto clone = [](const std::string& name, int type) -> SceneObject& {
        auto& c = SceneObject::Create(name);
        c.AddComponent<ReplisomeObj>().ReplisomeType = type;
        c.GetComponent<ReplisomeObj>()->LifeTime = 5;
        return c;
    };
    auto& special = clone("Special", 2);
    auto& plain = clone("Plain", 1);
    auto& hidden = clone("Hidden", 4);
    auto& notAClone = SceneObject::Create("NotAClone");
    h.AddReplisome(&special);
    h.AddReplisome(&plain);
    h.AddReplisome(&hidden);
    h.AddReplisome(&notAClone);
    hidden.SetActive(false);
    // Types 2 and 4 count as special, type 1 does not. The inactive clone is still listed here,
    // unlike in GetReplisomeList below.
    EXPECT_EQ(h.GetSpecialReplisomeList(), (std::vector<Obj>{&special, &hidden}));

    // The inactive clone and the object without a clone component sit next to each other; both go.
    auto& fourth = clone("Fourth", 4);
    h.AddReplisome(&fourth);
    // Two dead entries in a row matter because a loop that erases one and then steps on would skip
    // its neighbour.
    EXPECT_EQ(h.GetReplisomeList(), (std::vector<Obj>{&special, &plain, &fourth}));
    h.RemoveReplisome(&plain);
    EXPECT_EQ(h.GetReplisomeList(), (std::vector<Obj>{&special, &fourth}));

    // 20 frames are about 0.33 s, short of the 0.5 s wait; 40 are about 0.67 s, past it. The plain
    // clone left the list earlier, so it keeps its 5.
    h.DelayClearReplisome(0.5f);
    Frames(20);
    EXPECT_EQ(special.GetComponent<ReplisomeObj>()->LifeTime, 5);
    Frames(20);
    EXPECT_EQ(special.GetComponent<ReplisomeObj>()->LifeTime, 0);
    EXPECT_EQ(fourth.GetComponent<ReplisomeObj>()->LifeTime, 0);
    EXPECT_EQ(plain.GetComponent<ReplisomeObj>()->LifeTime, 5);
}

TEST_F(StatusHolder, NoMotionCooldownsUseTheFirstEntryOfAName) {
    Statuses("");
    const Obj o = &Monster();
    auto& h = Holder(o);
    auto entry = [](const std::string& name, double time) {
        auto e = std::make_shared<SkillCoolTimeInfo>();
        e->skillName = name;
        e->currentCoolingTime = time;
        return e;
    };
    h.SetNoMotionSkillCoolingTimeInfoList({entry("Blink", 0)});
    h.SetNoMotionSkillCoolingTimeInfoList({entry("Blink", 3), entry("Roar", 2)});
    // The second call appends to the first: 1 entry plus 2 makes 3, with Blink in the list twice.
    EXPECT_EQ(h.GetNoMotionSkillCoolingTimeInfoList().size(), 3u);
    EXPECT_EQ(CharInstanceModel::GetOne(h.GetNoMotionSkillCoolingTimeInfoList(), "Blink")->currentCoolingTime, 0);
    EXPECT_EQ(CharInstanceModel::GetOne(h.GetNoMotionSkillCoolingTimeInfoList(), "Hop"), nullptr);
    // The first Blink entry has 0 left and decides, although the second still has 3. A name
    // without an entry counts as not cooling.
    EXPECT_FALSE(h.IsCoolingTimeOfNoMotionTime("Blink"));
    EXPECT_TRUE(h.IsCoolingTimeOfNoMotionTime("Roar"));
    EXPECT_FALSE(h.IsCoolingTimeOfNoMotionTime("Hop"));
}

}  // namespace
}  // namespace zn::test

// Status events: which status goes to whom, for how long, and what clearing takes away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharacterFixture.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using zn::Vec3;
using ObjRef = SkillEventsAct::ObjRef;

class StatusEvents : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n"
                   "1,Low,8,100,100,true\n2,High,8,100,100,true\n3,Mark,8,100,100,false\n");
        Floor(-20, 20);
    }

    ObjRef Heroine(float x, const char* name, int life = 100) {
        CharCtr& c = MakeChar(kHeroine, Vec3(x, 0, 0), 3000, name);
        c.model->RoleStatus->CurHP = life;
        return c.OwnerRef();
    }

    static void Run(const std::string& kind, std::vector<std::string> params, const ObjRef& actor,
                    std::optional<SkillEventsAct::ObjList> receivers = std::nullopt) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->SkillID = 1001;
        info->EventParams = std::move(params);
        info->BaseOnArea = receivers.has_value();
        SkillEventsAct::ExecuteEvent(info, receivers, actor, {}, {}, {});
    }

    // The status of that id on the object, while it lasts.
    static std::shared_ptr<Model::Logic::CharStatusRes> StatusOf(const ObjRef& obj, int id) {
        for (const auto& res : obj->GetComponent<CharInstanceModel>()->m_CharStatusResList)
            if (res && res->MoldeID == id && res->m_CurLastTime > 0) return res;
        return nullptr;
    }
};

TEST_F(StatusEvents, AddStatusKeepsTheTemplatesDurationUnlessOneIsGiven) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    const ObjRef other = Heroine(1, "Other");
    zn::Runtime::Frames(1);
    Run("AddStatus", {"1"}, kessra);
    Run("AddStatus", {"2", "5"}, kessra, SkillEventsAct::ObjList{other});
    ASSERT_TRUE(StatusOf(kessra, 1));
    EXPECT_FLOAT_EQ(StatusOf(kessra, 1)->m_CurLastTime, 8);
    ASSERT_TRUE(StatusOf(other, 2)) << "an area's event gives it to its receivers";
    EXPECT_FLOAT_EQ(StatusOf(other, 2)->m_CurLastTime, 5);
    EXPECT_FALSE(StatusOf(kessra, 2));

    Run("AddStatus", {}, kessra);
    EXPECT_EQ(InfoLinesWith("Invaild AddStatus Params"), 1);
}

TEST_F(StatusEvents, TheFirstLifeBandThatHoldsTheFractionGivesTheActorItsStatus) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player", 50);
    const ObjRef weak = Heroine(1, "Weak", 20);
    zn::Runtime::Frames(1);
    Run("AddStatusBaseOnHP", {"0-0.5#1|0.5-1#2"}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1)) << "exactly half: the first band wins";
    EXPECT_FALSE(StatusOf(kessra, 2));

    Run("AddStatusBaseOnHP", {"bad|0.5-1#2|0-0.3#3"}, kessra, SkillEventsAct::ObjList{weak});
    EXPECT_TRUE(StatusOf(kessra, 3)) << "the receiver's life decides, the actor gets the status";
    EXPECT_FALSE(StatusOf(weak, 3));
    EXPECT_EQ(InfoLinesWith("AddStatusBaseOnHP 格式书写错误！"), 1) << "a malformed band is passed over";
}

TEST_F(StatusEvents, RandomStatusWithOneIdAlwaysGivesIt) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    const ObjRef a = Heroine(1, "A");
    const ObjRef b = Heroine(2, "B");
    zn::Runtime::Frames(1);
    Run("RandomStatus", {"3"}, kessra, SkillEventsAct::ObjList{a, b});
    EXPECT_TRUE(StatusOf(a, 3) && StatusOf(b, 3));
    EXPECT_FALSE(StatusOf(kessra, 3));
    Run("RandomStatus", {"1|2"}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1) || StatusOf(kessra, 2));
}

TEST_F(StatusEvents, ClearStatusByKindNameOrIdAndNoneWithIdZeroClearsNothing) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    zn::Runtime::Frames(1);
    Run("AddStatus", {"1"}, kessra);
    Run("AddStatus", {"2"}, kessra);
    Run("ClearStatus", {"None", "0"}, kessra);
    Run("ClearStatus", {""}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1) && StatusOf(kessra, 2));
    Run("ClearStatus", {"None", "2"}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1));
    EXPECT_FALSE(StatusOf(kessra, 2));
    Run("ClearStatus", {}, kessra);
    EXPECT_EQ(InfoLinesWith("Invaild ClearStatus Params"), 1);
}

}  // namespace

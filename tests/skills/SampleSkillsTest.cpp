// The heroine's shipped skills as the frame-event tables read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Model/DAL/DStorage.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "support/LogWatch.h"

namespace {

using Model::Entity::ESkills;
using Model::Logic::LBase;
using Model::Logic::LCharSkillExecutor;

// Every event of a skill's basic list, by frame.
std::multimap<int, LCharSkillExecutor::EventPtr> EventsOf(const ESkills& skill) {
    // A multimap, because one frame may hold several events.
    std::multimap<int, LCharSkillExecutor::EventPtr> out;
    // The scan starts at -2 because the charge events are filed under that frame. An event beyond
    // frame 120 would not be seen by these tests.
    for (int frame = -2; frame <= 120; ++frame)
        if (const auto* list = LCharSkillExecutor::GetEvent(skill.CharName, skill.ClipName, 0, frame))
            for (const auto& e : *list) out.emplace(frame, e);
    return out;
}

// Reads the content in the source tree, not made-up records, so a change to the shipped tables can
// fail these tests. The content root is set before the indexes are built.
class SampleSkills : public ::testing::Test {
protected:
    void SetUp() override {
        Model::DAL::DStorage::SetContentRoot(std::filesystem::path(ZN_SOURCE_DIR) / "content");
        Model::Logic::LObjectIndex::InitAllIndex();
    }
    zn::test::LogWatch log;
};

TEST_F(SampleSkills, EveryEventKeepsItsParametersAndEveryAreaHitsSomeone) {
    auto skills = LBase::ListAll<ESkills>();
    for (size_t i = 0; i < skills.size(); ++i) {
        const ESkills& skill = skills[i];
        EXPECT_LT(skill.ID, 21475) << skill.ClipName;
        for (const auto& [frame, e] : EventsOf(skill)) {
            // Events without an area have no such parameters and skip these checks.
            if (e->AreaParams) {
                EXPECT_GT(e->AreaParams->m_TriggerCountLimit, 0) << e->EventModelID;
                EXPECT_FALSE(e->AreaParams->m_AreaName.empty()) << e->EventModelID;
                EXPECT_GT(e->AreaParams->m_LifeTime, 0) << e->EventModelID;
            }
            // Only hits have the fixed layout of 14 parameters. The size is asserted first, so the
            // indexes 3, 12 and 13 used below exist.
            if (e->EventName != "HPChange") continue;
            // The whole hit, its last switch included, survives the parameter model.
            ASSERT_EQ(e->EventParams.size(), 14u) << e->EventModelID;
            EXPECT_TRUE(e->BaseOnArea) << e->EventModelID;
            EXPECT_NE(e->EventParams[3].find('#'), std::string::npos) << e->EventModelID;
            EXPECT_NO_THROW((void)e->GetEventParams<bool>(12));
            EXPECT_NO_THROW((void)e->GetEventParams<bool>(13));
        }
    }
}

// Sets gather the kinds over all skills, so repeated events count once.
TEST_F(SampleSkills, TheHeroinesSkillsCarryTheirCoolDownsChargeAndHeavyHit) {
    std::set<std::string> heavyKinds, chargeKinds;
    auto skills = LBase::ListAll<ESkills>();
    for (size_t i = 0; i < skills.size(); ++i) {
        const ESkills& skill = skills[i];
        const auto events = EventsOf(skill);
        bool cools = false;
        for (const auto& [frame, e] : events) cools = cools || e->EventName == "TaggerCoolingTime";
        // The rule holds both ways: a skill with a cool-down must have the event that starts it,
        // and a skill without one must not.
        EXPECT_EQ(cools, skill.SkillCoolingTime > 0) << skill.ClipName;
        if (skill.ClipName == "CS_Slash_1007")
            for (const auto& [frame, e] : events)
                if (frame == 20) heavyKinds.insert(e->EventName);
        if (skill.IsPowerStorage)
            for (const auto& [frame, e] : events)
                if (frame == -2) chargeKinds.insert(e->EventName);
    }
    // Other kinds may also occur on frame 20; these are the ones that must.
    for (const char* kind : {"HPChange", "ScreenShake", "TimeScaleChange", "Knockback", "AddStatus"})
        EXPECT_TRUE(heavyKinds.contains(kind)) << kind;
    // Here the match is exact. An empty set fails too, so at least one charging skill must exist.
    EXPECT_EQ(chargeKinds, std::set<std::string>{"ExcutePowerStorageSkill"});
}

// The vectors keep the order of the list, so a chain with the right skills in another order fails.
// A missing combo type yields an empty vector and fails the comparison as well.
TEST_F(SampleSkills, TheHeroineChainsThreeGroundCastsAndTwoInTheAir) {
    std::map<std::string, std::vector<int>> chains;
    for (const auto& cast : Model::Logic::LObjectIndex::ListRoleSkillCastInitByCharName("Zirireve"))
        if (cast->CommandID == 1) chains[cast->ComboType].push_back(cast->SkillID);
    EXPECT_EQ(chains["Ground:1"], (std::vector<int>{1001, 1002, 1007}));
    EXPECT_EQ(chains["Air:4"], (std::vector<int>{1101, 1102}));
}

}  // namespace

// The shipped townsfolk: each has a template and a state machine holding every motion its action rows ask for,
// the parameters the NPC controller sets, and ways out of the loops it enters, so no townsman freezes in a pose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Model/Content/ContentCheck.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Text.h"

namespace {

using zn::test::content::Table;
using zn::test::content::Tables;

const std::filesystem::path kContent = std::filesystem::path(ZN_SOURCE_DIR) / "content";

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The states a row's action plays, by its kind and parameters.
std::vector<std::string> MotionsOf(const Table& rows, size_t r) {
    const std::string type = rows.Cell(r, "Type");
    const auto three = [](const std::string& name) {
        return std::vector<std::string>{name + "Begin", name, name + "End"};
    };
    const auto or_ = [](const std::string& cell, const char* fallback) { return cell.empty() ? fallback : cell; };
    if (type == "Stand") {
        std::vector<std::string> out;
        for (const auto& m : zn::text::Split(rows.Cell(r, "Paramet3"), '|'))
            if (!m.empty()) out.push_back(m);
        return out;
    }
    if (type == "Work") return three(or_(rows.Cell(r, "Paramet4"), "NPCWork"));
    if (type == "SitDown") return three(or_(rows.Cell(r, "Paramet4"), "NPCSitDown"));
    if (type == "LayDown") return three(or_(rows.Cell(r, "Paramet4"), "NPCLayDown"));
    // The model also gets a talk and a walk of the default motions appended.
    if (type == "Talk") return {or_(rows.Cell(r, "Paramet1"), "NPCTalk"), "NPCTalk"};
    if (type == "WalkTo") return {or_(rows.Cell(r, "Paramet1"), "NPCWalk"), "NPCWalk"};
    if (type.starts_with("Custom3Action")) return three(rows.Cell(r, "Paramet3"));
    if (type.starts_with("CustomAction")) return {rows.Cell(r, "Paramet3")};
    return {};
}

TEST(Townsfolk, EachHasATemplateAndAStateMachineForEveryMotionItsRowsAskFor) {
    Tables tables(kContent);
    const Table& roles = tables.Get("Role");
    const Table& models = tables.Get("CharActionModel");
    const Table& actions = tables.Get("CharActionList");
    int townsfolk = 0;
    for (size_t r = 0; r < roles.rows.size(); ++r) {
        if (roles.Cell(r, "Tag") != "Townsfolk") continue;
        ++townsfolk;
        const std::string name = roles.Cell(r, "RoleName");
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::exists(kContent / "Prefabs/Characters" / (name + ".object")));
        const auto file = kContent / "Animation/Characters" / (name + ".controller");
        ASSERT_TRUE(std::filesystem::exists(file));
        const auto machine = zn::AnimatorController::FromText(ReadFile(file), "Animation/Characters/" + name);
        const auto has = [&](const std::string& state) {
            return machine->FindState(zn::Animator::StringToHash(state)) >= 0;
        };
        for (const char* state : {"Born", "NPCStandBy", "NPCRun", "NPCWalk", "StandBy"})
            EXPECT_TRUE(has(state)) << state;
        for (const char* p : {"NPCState", "HandController", "SkillID", "StandbyState"})
            EXPECT_GE(machine->FindParameter(zn::Animator::StringToHash(p)), 0) << p;

        // The model named after the role (the day entry of its ActionMode).
        std::string model = name;
        for (const auto& entry : zn::text::Split(roles.Cell(r, "ActionMode"), '|')) {
            const auto fields = zn::text::Split(entry, '*');
            if (fields.size() == 3 && fields[0] != "Night" && !fields[2].empty()) {
                model = fields[2];
                break;
            }
        }
        std::string modelId;
        for (size_t m = 0; m < models.rows.size(); ++m)
            if (models.Cell(m, "ModelName") == model) modelId = models.Cell(m, "ID");
        ASSERT_FALSE(modelId.empty()) << "no action model " << model;
        int rows = 0;
        for (size_t a = 0; a < actions.rows.size(); ++a) {
            if (actions.Cell(a, "ConfigID") != modelId) continue;
            ++rows;
            for (const auto& motion : MotionsOf(actions, a))
                EXPECT_TRUE(has(motion)) << actions.Cell(a, "Type") << " row " << actions.Cell(a, "ID") << ": "
                                         << motion;
        }
        EXPECT_GT(rows, 0);

        // Every loop that a begin motion runs into is left for its end motion by the parameter, and every end
        // motion gives way by itself.
        for (const auto& s : machine->States()) {
            if (!s.name.ends_with("Begin")) continue;
            const std::string loop = s.name.substr(0, s.name.size() - 5);
            if (!has(loop) || !has(loop + "End")) continue;
            bool leaves = false, ends = false;
            for (const auto& t : machine->Transitions()) {
                if (t.from == machine->FindState(zn::Animator::StringToHash(loop)) &&
                    t.to == machine->FindState(zn::Animator::StringToHash(loop + "End")) && !t.conditions.empty())
                    leaves = true;
                if (t.from == machine->FindState(zn::Animator::StringToHash(loop + "End")) && t.hasExitTime &&
                    t.exitTime > 1)
                    ends = true;
            }
            EXPECT_TRUE(leaves) << loop << " never leaves for its end";
            EXPECT_TRUE(ends) << loop << "End never gives way, or before it is seen to complete";
        }
    }
    EXPECT_GE(townsfolk, 8);
}

}  // namespace

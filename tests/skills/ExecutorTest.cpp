// The frame-event tables built from the skill rows, the running of one frame and the function-kind handlers.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "skills/SkillsFixture.h"

namespace {

using Model::Logic::LCharSkillExecutor;
using Kind = Model::Entity::StatusFuncType;

// Eleven columns, so a row such as "101,0,SkillEvent,Knockback,,,,,,,3" gives Paramet1 Knockback,
// six empty parameters and frame 3. A row one comma short would move the frame into Paramet7.
constexpr const char* kEventColumns =
    "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,EventTimingLine\n";
// Area events fill every area column.
constexpr const char* kAreaEventColumns =
    "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,RangeParam1,RangeParam2,"
    "RangeParam3,RangeParam4,RangeParam5,RangeParam6,RangeParam7,RangeParam8,RangeParam9,RangeParam10,"
    "RangeParam11,RangeParam12,RangeParam13,EventTimingLine\n";

class Executor : public zn::test::SkillsFixture {
protected:
    // Both tables start with a header and no rows. A test that needs rows writes the table again
    // before the first lookup, as the first test does with SkillEmphasis.
    void SetUp() override {
        SkillsFixture::SetUp();
        WriteTable("ParametModel", "ID,Group,ModelName,Paramet1\n");
        WriteTable("SkillEmphasis", "ID,SkillID,Role,AddEventIDs,RemoveEventIDs\n");
    }

    // The model-event ids of one stored list, in list order; empty when there is none.
    static std::vector<int> Stored(const std::string& clip, int emphasis, int frame, const std::string& role = "Hero") {
        // GetEvent gives null when nothing is stored under the key, and this helper turns that
        // into an empty vector. The call is also a real read that shifts the events' indexes, so
        // an extra Stored call can change what a later check of Index sees.
        std::vector<int> ids;
        if (const auto* list = LCharSkillExecutor::GetEvent(role, clip, emphasis, frame))
            for (const auto& e : *list) ids.push_back(e->EventModelID);
        return ids;
    }

    // Replaces the handler of events run "at once" by one that records what runs, and may act on it.
    void RecordInstantEvents(std::function<void(const LCharSkillExecutor::EventPtr&)> also = {}) {
        // The loop below only replaces an entry that is already there, so this lookup has to come
        // first; its empty names match no list. Since it builds the tables, a test writes Skills
        // and ModelEvents before it calls this method.
        LCharSkillExecutor::GetEvent("", "", 0, 0);  // the tables are built on first use
        for (auto& [name, handler] : LCharSkillExecutor::EventTypeTabls)
            if (name == "SkillEvent")
                handler = [this, also](const zn::Ref<CharActionCallBacks>&, const LCharSkillExecutor::EventPtr& e) {
                    // Recorded before the extra action runs, so an event whose action throws still
                    // appears in the list.
                    ran.push_back(e->EventName);
                    weapons.push_back(e->OtherWeaponID);
                    if (also) also(e);
                };
    }
    // The path is relative to the fixture's root, and missing folders are made on the way. The
    // temporary stream closes at the end of the statement, so the file is complete when the method
    // returns.
    void WriteFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // Looks up the rows of the role "Hero" whatever the actor is called, so a boss or the heroine
    // can run them too. Frame comes before emphasis here, while Executor takes emphasis first.
    static void Run(zn::SceneObject& actor, const std::string& clip, int frame, int emphasis = 0, int weapon = 0) {
        LCharSkillExecutor::Executor(&Action(actor), "Hero", clip, emphasis, frame, weapon);
    }

    // Filled side by side with the weapon ids, one entry in each per event run. Clearing only this
    // one breaks the pairing, so compare the weapons before that.
    std::vector<std::string> ran;
    std::vector<int> weapons;
};

// The skill rows cover the odd inputs: an empty entry between commas, a repeated id, an id without
// an event row, no events at all, and one clip name shared by two roles.
TEST_F(Executor, BuildsOneListPerRoleClipFrameAndEmphasis) {
    WriteTable("Skills",
               "ID,CharName,ClipName,EventID\n"
               "1,Hero,CS_A_1,\"101,,102\"\n"
               "2,Hero,CS_B_2,\"101,101,999\"\n"
               "3,Hero,CS_C_3,\"101,102\"\n"
               "4,Hero,CS_D_4,\n"
               "5,Witch,CS_A_1,\"103\"\n");
    // Variant 31 turns skill 3's {101, 102} into {102, 105}: 105 is added and 101 removed. The
    // result is then split by frame, 102 under frame 3 and 105 under frame 7.
    WriteTable("SkillEmphasis",
               "ID,SkillID,Role,AddEventIDs,RemoveEventIDs\n"
               "31,3,Hero,105,101\n"
               "32,3,Hero,105,999\n"
               "41,4,Hero,101,\n");
    WriteTable("ModelEvents", std::string(kEventColumns) +
                                  "101,0,SkillEvent,Knockback,,,,,,,3\n"
                                  "102,0,SkillEvent,Interupt,,,,,,,3\n"
                                  "103,0,SkillEvent,Interupt,,,,,,,-1\n"
                                  "105,0,SkillEvent,HPChange,,,,,,,7\n");

    EXPECT_EQ(Stored("CS_A_1", 0, 3), (std::vector<int>{101, 102}));
    // The repeated 101 is kept twice, and 999, which has no row in ModelEvents, is dropped without
    // spoiling the rest of the list.
    EXPECT_EQ(Stored("CS_B_2", 0, 3), (std::vector<int>{101, 101}));
    EXPECT_EQ(Stored("CS_C_3", 0, 3), (std::vector<int>{101, 102}));
    // A variant holds its whole list under its own id; an id it removes that is not there changes nothing.
    EXPECT_EQ(Stored("CS_C_3", 31, 3), (std::vector<int>{102}));
    EXPECT_EQ(Stored("CS_C_3", 31, 7), (std::vector<int>{105}));
    EXPECT_EQ(Stored("CS_C_3", 32, 3), (std::vector<int>{101, 102}));
    EXPECT_EQ(Stored("CS_C_3", 32, 7), (std::vector<int>{105}));
    EXPECT_EQ(Stored("CS_C_3", 0, 7), std::vector<int>{});
    // A skill without events has no lists, not even for its variants.
    EXPECT_EQ(Stored("CS_D_4", 41, 3), std::vector<int>{});
    // A timing of -1 is stored under -1 like any other frame, and the role is part of the key:
    // Hero's clip of the same name has nothing there.
    EXPECT_EQ(Stored("CS_A_1", 0, -1, "Witch"), std::vector<int>{103});
    EXPECT_EQ(Stored("CS_A_1", 0, -1), std::vector<int>{});
    // Asked directly because Stored would hide the difference: a frame without events has no list
    // at all, not an empty one, so callers must test the result before using it.
    EXPECT_FALSE(LCharSkillExecutor::GetEvent("Hero", "CS_A_1", 0, 4));

    const auto& records = *LCharSkillExecutor::GetEvent("Hero", "CS_B_2", 0, 3);
    // The same id listed twice gives two separate records. That matters because Index and
    // OtherWeaponID are written on the record itself, and a shared one would change in both
    // places.
    EXPECT_NE(records[0], records[1]);
    EXPECT_EQ(records[0]->SkillID, 2);
    // The skill id is folded into the event id, here 200101, so two skills that use the same event
    // row still get different ids. This holds as long as row ids stay below 100000.
    EXPECT_EQ(records[0]->EventID, 101 + 2 * 100000);
}

TEST_F(Executor, RunsTheFramesFirstHitFirstThenTheOthersByIndex) {
    WriteTable("Skills",
               "ID,CharName,ClipName,EventID\n1,Hero,CS_A_1,\"101,102,103\"\n2,Hero,CS_B_2,\"201,202,203,204\"\n");
    // In the first clip the hit has the highest index, 2, and stands in the middle of the list, so
    // neither index order nor list order alone would put it first.
    WriteTable("ModelEvents", std::string(kEventColumns) +
                                  "101,1,SkillEvent,Knockback,,,,,,,3\n"
                                  "102,2,SkillEvent,HPChange,,,,,,,3\n"
                                  "103,0,SkillEvent,PlayEffectByPos,,,,,,,3\n"
                                  "201,0,SkillEvent,Interupt,,,,,,,5\n"
                                  "202,1,SkillEvent,HPChange,,,,,,,5\n"
                                  "203,2,SkillEvent,Knockback,,,,,,,5\n"
                                  "204,2,SkillEvent,HPChange,,,,,,,5\n");
    RecordInstantEvents();
    auto& hero = Actor();

    // The list a barrier reads keeps its order and only has its hit's index put first.
    const auto& listed = *LCharSkillExecutor::GetEvent("Hero", "CS_A_1", 0, 3);
    // The second read of this list. Each read sets the hit's index to 0 and adds one to
    // Knockback's, which goes from 1 to 2 to 3, so another lookup placed before the checks below
    // would change the expected number.
    EXPECT_EQ(Stored("CS_A_1", 0, 3), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(listed[1]->Index, 0);
    EXPECT_EQ(listed[0]->Index, 1 + 2);  // the hit was put first twice, by the two reads
    EXPECT_EQ(listed[0]->OtherWeaponID, 0);

    Run(hero, "CS_A_1", 3, 0, 118);
    Run(hero, "CS_A_1", 3);
    // The hit leads, then PlayEffectByPos with index 0 and Knockback with index 1. The second run
    // gives the same order although the stored indexes have moved on, since the shifts keep the
    // others in order among themselves.
    EXPECT_EQ(ran, (std::vector<std::string>{"HPChange", "PlayEffectByPos", "Knockback", "HPChange", "PlayEffectByPos",
                                             "Knockback"}));
    // The weapon id is given to every event of the run, and the run without one writes 0 again, so
    // nothing of 118 is left on the shared records.
    EXPECT_EQ(weapons, (std::vector<int>{118, 118, 118, 0, 0, 0}));

    // The second hit keeps its place among the others; an index tie keeps the list order.
    ran.clear();
    Run(hero, "CS_B_2", 5);
    // Event 202 is the first hit in the row and goes to the front, 201 follows with the lowest
    // index left, and 203 and 204 share index 2, so 203 runs first because it is listed first.
    EXPECT_EQ(ran, (std::vector<std::string>{"HPChange", "Interupt", "Knockback", "HPChange"}));

    // Frames and clips without events run nothing.
    ran.clear();
    Run(hero, "CS_B_2", 4);
    Run(hero, "CS_Z_9", 5);
    EXPECT_TRUE(ran.empty());
}

TEST_F(Executor, AnEventThatEndsTheSkillStopsTheRestOfTheFrame) {
    WriteTable("Skills", "ID,CharName,ClipName,EventID\n1,Hero,CS_A_1,\"101,102\"\n");
    WriteTable("ModelEvents", std::string(kEventColumns) +
                                  "101,0,SkillEvent,Knockback,,,,,,,3\n"
                                  "102,1,SkillEvent,Interupt,,,,,,,3\n");
    auto& hero = Actor();
    // The flag is raised from inside the first event's handler, so the executor has to look at it
    // between events and not just once at the start of the frame.
    RecordInstantEvents([&](const auto&) { States(hero).m_EndSkillStatus = true; });
    Run(hero, "CS_A_1", 3);
    EXPECT_EQ(ran, std::vector<std::string>{"Knockback"});
    // The flag is still set, so this run stops before its first event and the record stays at one
    // entry.
    Run(hero, "CS_A_1", 3);
    EXPECT_EQ(ran, std::vector<std::string>{"Knockback"});
}

TEST_F(Executor, AFailingEventIsLoggedAndTheNextOneRuns) {
    WriteTable("Skills", "ID,CharName,ClipName,EventID\n1,Hero,CS_A_1,\"101,102,103\"\n");
    // The middle row has "5" as its function name, for which no handler is registered. It sits
    // between two ordinary events to show that the frame goes on after it.
    WriteTable("ModelEvents", std::string(kEventColumns) +
                                  "101,0,SkillEvent,Knockback,,,,,,,3\n"
                                  "102,1,5,Interupt,,,,,,,3\n"
                                  "103,2,SkillEvent,Interupt,,,,,,,3\n");
    log.Expect("执行事件出错");
    RecordInstantEvents([](const auto& e) {
        if (e->EventName == "Knockback") throw std::runtime_error("boom");
    });
    auto& hero = Actor();
    Run(hero, "CS_A_1", 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"Knockback", "Interupt"}));
    // The line names the function kind, role, clip, frame and event and ends with the exception's
    // text, so one failing row can be found from the log alone.
    EXPECT_TRUE(log.Saw("执行事件出错SkillEvent  Hero CS_A_1 3 0 Knockback boom"));
    // A function kind without a handler is passed over with a line of its own.
    EXPECT_EQ(InfoLinesWith("没有找到事件类型5"), 1);

    // Without a controller every event of the frame fails and none runs.
    ran.clear();
    auto& stray = zn::SceneObject::Create("Stray");
    auto& action = stray.AddComponent<CharActionCallBacks>();
    // Called directly, so the executor's own order applies: emphasis 0, then frame 3, then weapon
    // 0.
    LCharSkillExecutor::Executor(&action, "Hero", "CS_A_1", 0, 3, 0);
    EXPECT_TRUE(ran.empty());
    int failures = 0;
    for (const auto& line : log.Lines()) failures += line.find("执行事件出错") != std::string::npos;
    EXPECT_EQ(failures, 3);
}

TEST_F(Executor, APushIsMirroredForTheFacingAndMayLast) {
    WriteTable("Skills", "ID,CharName,ClipName,EventID\n1,Hero,CS_A_1,\"101,102,103\"\n");
    // The first three parameters are the vector, the fourth its strength, the fifth the direction
    // word and the sixth how long the push lasts. The three rows differ in the last two only: no
    // duration, half a second, and no direction word.
    WriteTable("ModelEvents", std::string(kEventColumns) +
                                  "101,0,AddForce,3,5,0,100,Forword,,,2\n"
                                  "102,0,AddForce,3,5,0,100,Forword,0.5,,3\n"
                                  "103,0,AddForce,3,5,0,100,,,,4\n");
    auto& hero = Actor("Hero", "NPC", false);
    Run(hero, "CS_A_1", 2);
    // The push shows in the velocity only after a physics step. The expected x is -300 / 100 / 60
    // = -0.05, the row's 3 having been mirrored to -3, while y keeps its sign.
    zn::Runtime::Frame();
    // One step of 1/60 s of the force (-300, 500, 0) on a mass of 100.
    EXPECT_NEAR(Velocity(hero).x, -300.f / 6000.f, 1e-5f);
    EXPECT_NEAR(Velocity(hero).y, 500.f / 6000.f, 1e-5f);
    // Without a duration the push is applied once and not kept in the list of lasting ones.
    EXPECT_TRUE(Action(hero).m_UnceasingForceAdding.empty());

    Run(hero, "CS_A_1", 3);
    ASSERT_EQ(Action(hero).m_UnceasingForceAdding.size(), 1u);
    const auto& push = *Action(hero).m_UnceasingForceAdding[0];
    // A lasting push stores the mirrored direction and the strength apart, not multiplied into one
    // force as in the velocity checked above.
    EXPECT_EQ(push.Dir, zn::Vec3(-3, 5, 0));
    EXPECT_EQ(push.ForcePow, 100);
    EXPECT_FLOAT_EQ(push.lasttime, 0.5f);
    EXPECT_EQ(push.Powerobj, zn::Ref<zn::SceneObject>(&hero));

    // With four parameters the direction word is missing: the getter says so and the vector stays.
    Run(hero, "CS_A_1", 4);
    // Empty parameters at the end of a row do not count, so row 103 has parameters 0 to 3 and the
    // direction word would be number 4.
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:3 index:4"), 1);
}

TEST_F(Executor, APushInTheHeroinesTimeStopIsScaledUpUnlessTimeStandsStill) {
    WriteTable("Skills", "ID,CharName,ClipName,EventID\n1,Hero,CS_A_1,\"101\"\n");
    WriteTable("ModelEvents", std::string(kEventColumns) + "101,0,AddForce,0,1,0,100,World,,,2\n");
    const struct {
        float scale;
        // The strength is divided by the time scale and cut to a whole number: 100 / 0.5 = 200,
        // and 100 / 0.6 = 166.67 becomes 166. A scale of 0 cannot be divided by and leaves 100.
        // The tolerance below is fine enough to tell 166 from 166.67.
        float power;
    } cases[] = {{0.5f, 200}, {0.6f, 166}, {0, 100}, {1, 100}};
    for (const auto& [scale, power] : cases) {
        // A new heroine for each case, destroyed at the end of the pass, so that the velocity of
        // one push does not add to the next.
        auto& heroine = Actor("Zirireve_Player", "Player");
        GiveStatus(heroine, Kind::TimeStop);
        States(heroine).m_IsEnterTimeStop = true;
        zn::Time::SetScale(scale);
        Run(heroine, "CS_A_1", 2);
        // The push uses the flag up, even at scales 0 and 1 where the strength does not change.
        EXPECT_FALSE(States(heroine).m_IsEnterTimeStop) << scale;
        // The scale matters only while the event runs. It is set back before the frame so that the
        // physics step has its full length and the velocities can be compared.
        zn::Time::SetScale(1);
        zn::Runtime::Frame();
        EXPECT_NEAR(Velocity(heroine).y, power / 6000.f, 1e-5f) << scale;
        zn::SceneObject::DestroyNow(heroine);
        zn::Runtime::Frame();
    }
    EXPECT_EQ(InfoLinesWith("Invalid params in animator event!"), 0);
}

TEST_F(Executor, AreaEventsAreCreatedUnderTheNodesTheirParentNamesAndGhostsMakeNone) {
    // IsIgnoreMirror stands on the skill row, not on the event, and is expected on the areas its
    // events create.
    WriteTable("Skills",
               "ID,CharName,ClipName,EventID,IsIgnoreMirror\n1,Hero,CS_A_1,\"101,102,103,104,105,106,107\",True\n");
    // Follows the template name in RangeParam1 and fills 2 to 9: lifetime, effect count, interval,
    // scene break id, trigger count, then friendly, knock-down and ray judging. The parent's name
    // goes between this and the flags, as RangeParam10.
    const std::string settings = "0.5,3,0.25,2,4,True,True,False,";
    const std::string flags = ",True,True,True,";
    // One event per frame, so each way of naming the parent can be run alone: none, a path,
    // "root", a single name and an unknown path. Frame 6 repeats the plain case for the layer
    // check, and frame 7 names a template that does not exist.
    WriteTable("ModelEvents",
               std::string(kAreaEventColumns) + "101,0,SkillEventBaseOnArea,HPChange,1,,,,,,Blade," + settings + flags +
                   "1\n" + "102,0,SkillEventBaseOnArea,HPChange,2,,,,,,Blade," + settings + "weapon#Tip" + flags +
                   "2\n" + "103,0,SkillEventBaseOnArea,HPChange,3,,,,,,Blade," + settings + "root" + flags + "3\n" +
                   "104,0,SkillEventBaseOnArea,HPChange,4,,,,,,Blade," + settings + "Hand" + flags + "4\n" +
                   "105,0,SkillEventBaseOnArea,HPChange,5,,,,,,Blade," + settings + "Nowhere#Tip" + flags + "5\n" +
                   "106,0,SkillEventBaseOnArea,HPChange,6,,,,,,Blade," + settings + flags + "6\n" +
                   "107,0,SkillEventBaseOnArea,HPChange,7,,,,,,Missing," + settings + flags + "7\n");
    // An area template a little in front of the owner's feet, turned a quarter about the vertical.
    WriteFile("Prefabs/SkillArea/Blade.object",
              R"({"name": "Blade", "layer": 9, "position": [1, 0.5, 0], "rotation": [0, 90, 0],
                  "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
    auto& hero = Actor();
    hero.SetPosition({10, 2, 0});
    // The tree holds a Tip directly under the first Weapon, another deeper under its Blade and a
    // third under a second Weapon, so the checks can tell how far a path reaches.
    auto& weapon = zn::SceneObject::Create("Weapon", &hero);
    auto& tip = zn::SceneObject::Create("Tip", &weapon);
    auto& bladeTip = zn::SceneObject::Create("Tip", &zn::SceneObject::Create("Blade", &weapon));
    auto& second = zn::SceneObject::Create("Weapon", &hero);
    auto& secondTip = zn::SceneObject::Create("Tip", &second);
    auto& hiddenHand = zn::SceneObject::Create("Hand", &hero);
    hiddenHand.SetActive(false);
    auto& hand = zn::SceneObject::Create("Hand", &second);

    // The areas under the owner, inactive branches included, and those at the top of the scene.
    auto AllAreas = [](zn::SceneObject& owner) {
        auto found = owner.GetComponentsInChildren<AreaDetectionCtr>(true);
        // The scene-wide search also returns areas that hang under the owner. Taking only those
        // without a parent keeps them from being counted twice.
        for (auto* area : zn::Scene::FindComponents<AreaDetectionCtr>())
            if (!area->Owner().Parent()) found.push_back(area);
        return found;
    };
    // Looks at direct children only, so a match proves which node the area was attached to and not
    // merely that it is somewhere below.
    auto areasUnder = [](zn::SceneObject& parent) {
        std::vector<AreaDetectionCtr*> found;
        for (zn::SceneObject* child : parent.Children())
            if (auto* area = child->GetComponent<AreaDetectionCtr>()) found.push_back(area);
        return found;
    };
    Run(hero, "CS_A_1", 1);
    const auto own = areasUnder(hero);
    ASSERT_EQ(own.size(), 1u);
    const AreaDetectionCtr& a = *own[0];
    // The template's position is kept as an offset from the parent; the owner's own place at (10,
    // 2, 0) does not enter into it.
    EXPECT_TRUE(zn::NearlyEqual(a.Owner().LocalPosition(), {1, 0.5f, 0}));
    EXPECT_TRUE(zn::NearlyEqual(a.OldEuler, {0, 90, 0}));
    EXPECT_FLOAT_EQ(a.m_LifeTime, 0.5f);
    EXPECT_EQ(a.m_EffCountLimit, 3);
    EXPECT_FLOAT_EQ(a.m_EffInterval, 0.25f);
    EXPECT_EQ(a.m_SceneBreakID, 2);
    EXPECT_EQ(a.m_TriggerCountLimit, 4);
    EXPECT_TRUE(a.m_IsFriendlyEvent && a.m_IsKnockDownEvent && a.m_IsContainsSelfByFriendly &&
                a.m_IsOneObjTriggerOnce && a.m_UnscaledTime && a.m_IsIgnoreMirror && a.CreateFromPool);
    EXPECT_FALSE(a.m_NeedRayJudge || a.m_IsDestroyParent);
    ASSERT_EQ(a.m_FullEventInfoList.size(), 1u);
    EXPECT_EQ(a.m_FullEventInfoList[0]->EventModelID, 101);

    Run(hero, "CS_A_1", 2);
    // "weapon#Tip" finds "Weapon" in spite of the case, takes the first node of that name and puts
    // an area under every Tip below it, at any depth. The second Weapon is left out.
    EXPECT_EQ(areasUnder(tip).size(), 1u);
    EXPECT_EQ(areasUnder(bladeTip).size(), 1u);
    EXPECT_TRUE(areasUnder(secondTip).empty());

    // "root" places the area as the owner would and leaves it there.
    Run(hero, "CS_A_1", 3);
    // The expected place is worked out from the owner's transform, because an area without a
    // parent has to carry the template's offset in world coordinates.
    const zn::Vec3 placed = hero.TransformPoint({1, 0.5f, 0});
    int loose = 0;
    for (auto* area : zn::Scene::FindComponents<AreaDetectionCtr>())
        if (!area->Owner().Parent()) {
            ++loose;
            EXPECT_TRUE(zn::NearlyEqual(area->Owner().Position(), placed));
        }
    EXPECT_EQ(loose, 1);

    Run(hero, "CS_A_1", 4);
    // A single name without "#" is matched under the whole owner: both hands get an area, the
    // switched-off one as well as the one inside the second Weapon.
    EXPECT_EQ(areasUnder(hand).size(), 1u);
    EXPECT_EQ(areasUnder(hiddenHand).size(), 1u);

    // No frame is run in this test, so no lifetime elapses between the counts and a difference
    // could only come from the runs themselves.
    const size_t before = AllAreas(hero).size();
    Run(hero, "CS_A_1", 5);
    // A path whose first node is missing creates nothing; the area does not fall back to the
    // owner.
    EXPECT_EQ(AllAreas(hero).size(), before);
    log.Expect("Prefabs/SkillArea/Missing");
    Run(hero, "CS_A_1", 7);
    EXPECT_EQ(InfoLinesWith("Can not find SkillArea Object named: Missing"), 1);
    // Frame 6 has the same settings as frame 1, which did create an area, so the owner's layer is
    // the only thing that can stop this one.
    hero.SetLayer(10);
    Run(hero, "CS_A_1", 6);
    EXPECT_EQ(AllAreas(hero).size(), before);
}

TEST_F(Executor, AnAreaKeepsItsWorldAngleAndAWideningStatusStretchesIt) {
    // The template names this component by its string, so the type has to be registered before the
    // run that loads the template.
    zn::ComponentType::Register<KeepTheAngleUnchanged>("KeepTheAngleUnchanged");
    WriteTable("Skills", "ID,CharName,ClipName,EventID\n1,Hero,CS_A_1,\"101,102\"\n");
    const std::string settings = "0.5,3,0.25,2,4,True,True,False,";
    const std::string flags = ",True,True,True,";
    WriteTable("ModelEvents", std::string(kAreaEventColumns) + "101,0,SkillEventBaseOnArea,HPChange,1,,,,,,Wide," +
                                  settings + flags + "1\n" + "102,0,SkillEventBaseOnArea,HPChange,2,,,,,,Narrow," +
                                  settings + flags + "2\n");
    WriteFile("Prefabs/SkillArea/Wide.object",
              R"({"name": "Wide", "layer": 9, "position": [1, 0.5, 0], "rotation": [0, 0, 20], "scale": [1, 2, 1],
                  "components": [{"component": "BoxCollider", "IsTrigger": true},
                                 {"component": "KeepTheAngleUnchanged"}]})");
    WriteFile("Prefabs/SkillArea/Narrow.object",
              R"({"name": "Narrow", "layer": 9, "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
    auto& hero = Actor();
    hero.SetEuler({0, 0, 30});
    GiveStatus(hero, Kind::ExpandSkillRange);
    // Edits the row of the status just given, which is the last in the list; another status given
    // in between would be edited instead.
    auto& row =
        *hero.GetComponent<CharInstanceModel>()->m_CharStatusResList.back()->statusFuncEventList[Kind::ExpandSkillRange]
                                                                                                [0];
    row.Paramet1 = "Wide";
    row.Paramet2 = "2";

    Run(hero, "CS_A_1", 1);
    ASSERT_EQ(hero.ChildCount(), 1);
    zn::SceneObject& wide = hero.Child(0);
    // The keeper holds the angle the area has in the world (the owner's turn included), not its own.
    const auto* keeper = wide.GetComponent<KeepTheAngleUnchanged>();
    ASSERT_TRUE(keeper);
    // The owner's 30 degrees and the template's 20 add up to 50 about z. OldEuler, checked next,
    // keeps only the local 20.
    EXPECT_TRUE(zn::NearlyEqual(keeper->initAngle, {0, 0, 50}, 1e-3f));
    EXPECT_TRUE(zn::NearlyEqual(wide.GetComponent<AreaDetectionCtr>()->OldEuler, {0, 0, 20}, 1e-3f));
    // The status names the area and widens it along x by its second value.
    EXPECT_TRUE(zn::NearlyEqual(wide.LocalScale(), {3, 2, 1}));

    Run(hero, "CS_A_1", 2);
    ASSERT_EQ(hero.ChildCount(), 2);
    // The status is still active, but it names Wide, so this area keeps its size.
    EXPECT_TRUE(zn::NearlyEqual(hero.Child(1).LocalScale(), {1, 1, 1}));
}

TEST_F(Executor, HandlersRefuseEventsOfTheWrongShape) {
    auto& hero = Actor();
    // In the text form an area stands before "@" and the event after it. The number behind the
    // colon, 9, is what several of the messages below end with.
    const auto withArea = SkillEventsAct::EventParamsAnalysis("Slash!1!1!1!0@HPChange!1:9");
    const auto withoutArea = SkillEventsAct::EventParamsAnalysis("HPChange!1:9");
    LCharSkillExecutor::SkillEvent(&Action(hero), withArea);
    LCharSkillExecutor::SkillEventInGraspTheCast(&Action(hero), withArea);
    EXPECT_EQ(InfoLinesWith("This Event:HPChange need not have a AreaParams: Slash"), 2);
    // The opposite rule to the two handlers above: this one needs an area and refuses an event
    // without it.
    LCharSkillExecutor::SkillEventBaseOnArea(&Action(hero), withoutArea);
    EXPECT_EQ(InfoLinesWith("There's no AreaParams in EventParams: 9"), 1);
    LCharSkillExecutor::BossEventBaseOnPart(&Action(hero), withoutArea);
    EXPECT_EQ(InfoLinesWith("Invalid Params in BossEventBaseOnPart which with params of: 9"), 1);

    auto& stray = zn::SceneObject::Create("Stray");
    auto& action = stray.AddComponent<CharActionCallBacks>();
    // The event has the right shape for this handler, so the missing character controller is the
    // only reason left to refuse it.
    LCharSkillExecutor::SkillEventInGraspTheCast(&action, withoutArea);
    EXPECT_EQ(InfoLinesWith("GraspTheCast must is CharCtr9"), 1);
    LCharSkillExecutor::AddForce(&action, withoutArea);
    EXPECT_EQ(InfoLinesWith("There's no Rididbody component on item: Stray !!"), 1);
}

TEST_F(Executor, ABossTurnsItsNamedPartsIntoAreasUntilOneIsMissing) {
    WriteTable("Skills", "ID,CharName,ClipName,EventID,IsIgnoreMirror\n7,Hero,CS_A_7,\"301\",True\n");
    // Here "#" separates the names of several parts, unlike in an area's parent, where it
    // separates the steps of a path.
    WriteTable("ModelEvents", std::string(kAreaEventColumns) +
                                  "301,0,BossEventBaseOnPart,HPChange,1,,,,,,Arm#Leg#Tail,0.8,3,0.2,2,4,False,True,"
                                  "False,,True,True,True,1\n");
    auto& boss = Actor("Boss");
    auto& body = zn::SceneObject::Create("Body", &boss);
    body.SetPosition({2, 1, 0});
    auto& arm = zn::SceneObject::Create("ArmPart", &body);
    // A layer other than 9, so the copy's layer checked below must have been set by the handler
    // and not simply copied.
    arm.SetLayer(12);
    arm.SetLocalPosition({1, 0, 0});
    arm.SetLocalScale({2, 1, 1});
    auto& part = arm.AddComponent<CharPartCtr>();
    part.CharObj = &boss;
    part.CharPartEntity = std::make_shared<Model::Entity::ECharPart>();
    // The part is found by this name, not by that of its scene object, which is ArmPart.
    part.CharPartEntity->Name = "Arm";
    arm.SetLocalEuler({0, 0, 30});
    // A leg under a switched-off branch is not one of the boss's parts now.
    auto& hidden = zn::SceneObject::Create("Hidden", &boss);
    hidden.SetActive(false);
    auto& leg = zn::SceneObject::Create("LegPart", &hidden).AddComponent<CharPartCtr>();
    leg.CharObj = &boss;
    leg.CharPartEntity = std::make_shared<Model::Entity::ECharPart>();
    leg.CharPartEntity->Name = "Leg";

    Run(boss, "CS_A_7", 1);
    // Parts are taken from left to right and the first one missing ends the event: Arm has already
    // been turned into an area and stays, Leg is reported, and Tail is never looked for.
    EXPECT_EQ(InfoLinesWith("Can not find BossPart: Leg  eventName: 301_7"), 1);
    EXPECT_EQ(InfoLinesWith("Can not find BossPart: Tail"), 0);

    // The original arm and its copy, side by side under the same parent, which is why the copy is
    // child 1.
    ASSERT_EQ(body.ChildCount(), 2);
    zn::SceneObject& copy = body.Child(1);
    EXPECT_EQ(copy.Layer(), 9);
    // The copy must not keep the part component, or it would itself count as one of the boss's
    // parts.
    EXPECT_FALSE(copy.GetComponent<CharPartCtr>());
    EXPECT_EQ(copy.Position(), arm.Position());
    EXPECT_EQ(copy.LocalScale(), arm.LocalScale());
    const auto* area = copy.GetComponent<AreaDetectionCtr>();
    ASSERT_TRUE(area);
    EXPECT_FLOAT_EQ(area->m_LifeTime, 0.8f);
    EXPECT_EQ(area->m_EffCountLimit, 3);
    EXPECT_FLOAT_EQ(area->m_EffInterval, 0.2f);
    EXPECT_EQ(area->m_SceneBreakID, 2);
    EXPECT_EQ(area->m_TriggerCountLimit, 4);
    EXPECT_TRUE(area->m_IsKnockDownEvent && area->m_IsContainsSelfByFriendly && area->m_IsOneObjTriggerOnce &&
                area->m_UnscaledTime && area->m_IsIgnoreMirror);
    EXPECT_FALSE(area->m_IsFriendlyEvent || area->CreateFromPool);
    // Ray judging stays on whatever the row says; the angles to restore are the part's own.
    EXPECT_TRUE(area->m_NeedRayJudge);
    EXPECT_TRUE(zn::NearlyEqual(area->OldEuler, {0, 0, 30}, 1e-3f));
    EXPECT_EQ(hidden.ChildCount(), 1);
    ASSERT_EQ(area->m_FullEventInfoList.size(), 1u);
    EXPECT_EQ(area->m_FullEventInfoList[0]->EventModelID, 301);
}

// The scripted "SkillEventTrigger" runs one frame of a clip on the object that raised it: the first frame unless the
// event brings another; the heroine's Q/E exchange clips only while she breaks a skill off.
TEST_F(Executor, TheSkillEventRowRunsAFrameOfTheClipOnItsSenderAndHerExchangeSkillsOnlyWhileBreaking) {
    WriteTable("Skills",
               "ID,CharName,ClipName,EventID,IsQEReplisome\n1,Hero,CS_A_1,\"101,102\",False\n"
               "2,Hero,CS_Swap_2,\"201\",True\n");
    WriteTable("ModelEvents", std::string(kEventColumns) +
                                  "101,0,SkillEvent,HPChange,,,,,,,1\n"
                                  "102,0,SkillEvent,Interupt,,,,,,,4\n"
                                  "201,0,SkillEvent,Knockback,,,,,,,1\n");
    RecordInstantEvents();
    auto& hero = Actor(Model::Logic::LPlayerStatus::CurrentPlayer);
    // The event carries only a clip, so the role for the lookup has to come from the sender's
    // controller; the rows above belong to "Hero".
    hero.GetComponent<CharCtr>()->m_RoleName = "Hero";
    const auto raise = [&](const std::string& clip, std::vector<std::any> extra = {}) {
        auto e = std::make_shared<Model::Logic::OneEvent>(clip);
        e->Name = Model::Entity::GameEventType::SkillEventTrigger;
        e->Sender = hero;
        e->OtherPars = std::move(extra);
        Model::Logic::EventManager::ExcuteEvent(e);
    };
    raise("CS_A_1");
    // The extra value is the frame, and std::any keeps its exact type, so it is passed as a plain
    // int. The first call brings none and runs frame 1, and the empty clip name after this one
    // runs nothing.
    raise("CS_A_1", {std::any(4)});
    raise("");
    EXPECT_EQ(ran, (std::vector<std::string>{"HPChange", "Interupt"}));
    ran.clear();
    raise("CS_Swap_2");
    EXPECT_TRUE(ran.empty());
    // Any skill being broken off will do here: the name set is that of the other clip, and the
    // exchange clip runs now where it did nothing before.
    States(hero).BreakSkillName = "CS_A_1";
    raise("CS_Swap_2");
    EXPECT_EQ(ran, std::vector<std::string>{"Knockback"});
}

}  // namespace

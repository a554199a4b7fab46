// Boss body parts, character groups and action time lines: the frame scripts that run rows by frame, and the parts
// that take hits for their character.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharHPLock.h"
#include "characters/CharInstanceModel.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/ActionTimeLine.h"
#include "npc/CharGroupObj.h"
#include "npc/CharPartCtr.h"
#include "npc/FrameScript.h"

using Model::Logic::LGame;
using zn::SceneObject;

namespace {

// One script frame in seconds. A test passes a multiple of it to make several script frames fall
// due in a single engine frame.
constexpr double kFrame = 1.0 / 60.0;

// Rows of a kind without a handler log one failure line per run, naming their first parameter: the tests count
// the runs of each row by those lines.
std::string EventRow(int id, int owner, int frame, const std::string& mark) {
    // The fields follow the order of kTimedEventHeader, with the id used for both ID and IndexID.
    // EventRow(1, 7, 2, "markTwo") gives "1,1,7,ChoosableRewards,2,markTwo": owner 7, frame 2.
    return std::to_string(id) + "," + std::to_string(id) + "," + std::to_string(owner) + ",ChoosableRewards," +
           std::to_string(frame) + "," + mark + "\n";
}
constexpr const char* kTimedEventHeader = "ID,IndexID,OwnerID,EventName,Frame,Paramet1\n";

// Makes the runs of event rows visible through the log. Each test writes rows with marks of its
// own, lets frames pass and compares the marks with Ran or Runs.
class FrameScripts : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // These lines are the tests' way of counting, so they are announced here. TearDown fails a
        // test on any line that was not.
        log.Expect("ChoosableRewards");
    }
    void TearDown() override {
        // Checked before Quit and the base TearDown, while the log still holds just what the test
        // itself caused.
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        TableFixture::TearDown();
    }
    // The marks of the rows that ran, in order.
    std::vector<std::string> Ran() const {
        std::vector<std::string> marks;
        for (const std::string& line : log.Lines()) {
            const auto at = line.find("mark");
            // Cuts the mark out up to the next space, or to the end of the line if there is none.
            // A mark must therefore start with "mark" and hold no space, and a line without one is
            // skipped.
            if (at != std::string::npos) marks.push_back(line.substr(at, line.find(' ', at) - at));
        }
        return marks;
    }
    int Runs(const std::string& mark) const {
        int n = 0;
        // The comparison adds 1 for an equal mark and 0 otherwise. Whole marks are compared, so
        // one that merely begins the same does not count.
        for (const std::string& m : Ran()) n += m == mark;
        return n;
    }
};

TEST(FrameScript, RunsEveryWholeFramePassedOnceAndInOrder) {
    const struct {
        const char* what;
        float lifeTime;
        int last;
        std::vector<int> ran;
        int lastAfter;
    } cases[] = {
        {"a frame three frames long runs all three", 3.f / 60.f, 0, {1, 2, 3}, 3},
        {"a script goes on from the last frame it ran", 5.f / 60.f, 2, {3, 4, 5}, 5},
        {"less than a frame runs nothing, not even frame 0", 0.5f / 60.f, 0, {}, 0},
        {"time that adds up in small steps still counts whole frames",
         1.f / 60.f + 1.f / 60.f + 1.f / 60.f,
         0,
         {1, 2, 3},
         3},
    };
    for (const auto& c : cases) {
        std::vector<int> ran;
        // RunPassedFrames both reads and moves this value, and the cases are constant, so each
        // gets a copy. With a life of 5/60 and last at 2 it runs 3, 4 and 5 and leaves 5.
        int last = c.last;
        FrameScript::RunPassedFrames(c.lifeTime, last, [&](int frame) { ran.push_back(frame); });
        EXPECT_EQ(ran, c.ran) << c.what;
        EXPECT_EQ(last, c.lastAfter) << c.what;
    }
}

TEST_F(FrameScripts, ATimeLineRunsItsActionsRowsByFrameAndItsFrameZeroRowsWhenItGoes) {
    // The row for frame 2 stands before the one for frame 1, so the order seen below must come
    // from the frames and not from the table. The row of owner 8 belongs to another action and
    // must stay silent.
    WriteTable("ActionEvent", std::string(kTimedEventHeader) + EventRow(1, 7, 2, "markTwo") +
                                  EventRow(2, 7, 1, "markOne") + EventRow(3, 7, 0, "markExit") +
                                  EventRow(4, 8, 1, "markOther"));
    auto& camera = SceneObject::Create("GateCamera");
    // The exit rows run only while there is a gate camera. The next test leaves it out and expects
    // none.
    Model::Logic::LWeather::GateCameraObj = camera;
    auto& storyObj = SceneObject::Create("StoryObj");
    auto& line = storyObj.AddComponent<ActionTimeLine>();
    // With the largest float as its life the time line never ends by itself, so its end below
    // comes from Destroy alone.
    line.SetAction(7, std::numeric_limits<float>::max());
    EXPECT_EQ(line.m_ActionID, 7);

    // Three script frames fall due at once: 1 and 2 have a row each, 3 has none. The frame 0 row
    // must not run yet.
    zn::Runtime::Frame(3 * kFrame);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"markOne", "markTwo"}));
    // A stopped game holds the script.
    LGame::IsStop = true;
    zn::Runtime::Frame(kFrame);
    LGame::IsStop = false;
    // Still the three frames from before the stop: the stopped frame added no time.
    EXPECT_FLOAT_EQ(line.CurrentLifeTime, 3.f / 60.f);

    SceneObject::Destroy(storyObj);
    zn::Runtime::Frame(kFrame);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"markOne", "markTwo", "markExit"}));
}

TEST_F(FrameScripts, ATimeLineEndsItselfPastItsLifeAndWithoutTheGateCameraSkipsItsExitRows) {
    WriteTable("ActionEvent", std::string(kTimedEventHeader) + EventRow(1, 7, 0, "markExit"));
    auto& storyObj = SceneObject::Create("StoryObj");
    auto& line = storyObj.AddComponent<ActionTimeLine>();
    line.SetAction(7, 2.f / 60.f);
    // The object goes during the frames below, after which the plain reference must not be used.
    // The Ref can still be asked and is then false.
    const zn::Ref<SceneObject> kept(storyObj);
    zn::Runtime::Frame(kFrame);
    EXPECT_FALSE(storyObj.IsDestroyed());
    zn::Runtime::Frames(2);
    EXPECT_FALSE(kept) << "past its life the time line's object goes";
    EXPECT_EQ(Runs("markExit"), 0) << "no gate camera: the gate is going, its exit rows do not run";
}

// One group of three script frames with events at frames 1 and 3, and an event of group 4 that
// must never run. The player carries the name the player status looks for, since the group
// measures its distance to her.
class Groups : public FrameScripts {
protected:
    void SetUp() override {
        FrameScripts::SetUp();
        WriteTable("CharGroup", "ID,Name,MaxLiftFrame\n3,Guards,3\n");
        WriteTable("CharGroupEvent", std::string(kTimedEventHeader) + EventRow(1, 3, 1, "markOne") +
                                         EventRow(2, 3, 3, "markThree") + EventRow(3, 4, 1, "markOther"));
        player = &SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
        groupObj = &SceneObject::Create("Group");
        group = &groupObj->AddComponent<CharGroupObj>();
    }
    SceneObject* player = nullptr;
    SceneObject* groupObj = nullptr;
    CharGroupObj* group = nullptr;
};

TEST_F(Groups, TheGroupRowGivesTheScriptsLengthAndAMissingRowLeavesIt0) {
    // The first argument picks the CharGroup row, the second is the distance within which the
    // script runs. MaxLiftFrame 3 becomes 3/60 of a second.
    group->SetCharGroup(3, 6);
    EXPECT_FLOAT_EQ(group->MaxLiftTime, 3.f / 60.f);
    EXPECT_FLOAT_EQ(group->m_EnableDistance, 6);
    auto& other = SceneObject::Create("Other").AddComponent<CharGroupObj>();
    other.SetCharGroup(99, 0);
    EXPECT_EQ(other.MaxLiftTime, 0);
    // The id is kept even when no row has it.
    EXPECT_EQ(other.m_StoryID, 99);
}

TEST_F(Groups, TheScriptLoopsWhileThePlayerIsNearAndStartsAgainFromFrameOneWhenSheComesBack) {
    group->SetCharGroup(3, 5);
    player->SetPosition({5, 0, 0});  // at the distance counts as near
    // Frames of two standard frames: 1 and 2, then 3 and 4 and past its length the script starts over.
    for (int i = 0; i < 3; ++i) zn::Runtime::Frame(2 * kFrame);
    // The life goes 2/60, 4/60, then 2/60 again. The first pass runs frames 1 and 2 (markOne), the
    // second 3 and 4 (markThree), and as 4/60 is past the length of 3/60 the third starts over
    // with 1 and 2 (markOne).
    EXPECT_EQ(Ran(), (std::vector<std::string>{"markOne", "markThree", "markOne"}));
    EXPECT_EQ(group->LastFrameExcuted, 2);
    // Just beyond the distance of 5. Both the life and the last frame must go back to 0: with only
    // one of them reset, the script would skip or repeat frames on her return.
    player->SetPosition({5.01f, 0, 0});
    zn::Runtime::Frame(kFrame);
    EXPECT_EQ(group->LastFrameExcuted, 0);
    EXPECT_EQ(group->CurrentLifeTime, 0);
    player->SetPosition({0, 0, 0});
    zn::Runtime::Frame(kFrame);
    EXPECT_EQ(Runs("markOne"), 3) << "back near, the script begins at frame 1";
    EXPECT_EQ(Runs("markOther"), 0);
}

TEST_F(Groups, AStoppedGameOrNoPlayerRestartsTheScript) {
    group->SetCharGroup(3, 5);
    zn::Runtime::Frames(2);
    EXPECT_EQ(group->LastFrameExcuted, 2);
    LGame::IsStop = true;
    zn::Runtime::Frame(kFrame);
    LGame::IsStop = false;
    EXPECT_EQ(group->LastFrameExcuted, 0);
    // Moves the script off 0 again, so that the 0 checked at the end can only come from the player
    // being gone.
    zn::Runtime::Frame(kFrame);
    // Her object is destroyed at once and the status is told to forget her, so the next frame
    // finds no player at all.
    SceneObject::DestroyNow(*player);
    Model::Logic::LPlayerStatus::ClearCurrentPlayer();
    zn::Runtime::Frame(kFrame);
    EXPECT_EQ(group->LastFrameExcuted, 0);
}

// A queen with two kinds of part: a core that does not block and has no life time, and a shell
// that blocks and has 2 seconds. The events' OwnerID is the ID of the CharPart row, not of the
// role.
class Parts : public FrameScripts {
protected:
    void SetUp() override {
        FrameScripts::SetUp();
        WriteTable("Role", "ID,RoleName,SideNum\n602,Monster_Queen,Monster\n603,Monster_Other,Monster\n");
        // Row 1 has the same PartBox as row 2 but belongs to role 603 and stands first, so a
        // search by box name alone would give the queen the wrong core.
        WriteTable("CharPart",
                   "ID,CharID,Name,DamageScale,MaxLife,PartBox,LifeTime,BlockEnemy\n"
                   "1,603,OtherCore,0.9,10,Part_Core,0,False\n"
                   "2,602,Core,0.5,100,Part_Core,0,False\n"
                   "3,602,Shell,0,300,Part_Shell,2,True\n");
        WriteTable("CharPartEvent",
                   "ID,IndexID,OwnerID,EventName,Paramet1\n1,1,2,ChoosableRewards,markCoreDead\n"
                   "2,1,3,ChoosableRewards,markShellDead\n");
        // The character stays switched off: only its role name and record matter to its parts.
        character = &SceneObject::Create("Queen");
        character->SetActive(false);
        character->AddComponent<CharCtr>().m_RoleName = "Monster_Queen";
        auto& holder = character->AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->SideNum = Model::Entity::CampType::Monster;
    }
    // The object's name is what Init() compares with PartBox. CharObj is set here because Init()
    // takes the role from it, and each test calls Init itself.
    CharPartCtr& Part(const std::string& name) {
        auto& obj = SceneObject::Create(name);
        obj.AddComponent<zn::BoxCollider>();
        auto& part = obj.AddComponent<CharPartCtr>();
        part.CharObj = *character;
        return part;
    }
    SceneObject* character = nullptr;
};

TEST_F(Parts, ATemplatePartFindsItsRoleRowByNameAndLivesOnWithoutALifeTime) {
    CharPartCtr& part = Part("Part_Core");
    part.Init();
    ASSERT_TRUE(part.CharPartEntity);
    EXPECT_EQ(part.CharPartEntity->ID, 2) << "the row of the part's own role, not another role's of that name";
    EXPECT_FLOAT_EQ(part.CurrentLife, 100);
    EXPECT_FLOAT_EQ(part.CurrentScale, 0.5f);
    EXPECT_TRUE(part.GetComponent<zn::Collider>()->IsTrigger);
    // The row says 0, which Init() turns into the largest float. It writes that into the shared
    // record, so a fresh look-up of row 2 gives the changed value too.
    EXPECT_EQ(Model::Logic::LBase::Get<Model::Entity::ECharPart>(2)->LifeTime, std::numeric_limits<float>::max())
        << "the shared row is unlimited now";

    zn::Runtime::Frames(120);
    EXPECT_EQ(part.Owner().Layer(), 12);
    EXPECT_FALSE(part.Owner().IsDestroyed());
    // 120 frames make about 2 seconds. The lower limit leaves room for rounding in the sum.
    EXPECT_GT(part.CurrentLifeTime, 1.9f);
}

TEST_F(Parts, ABlockingPartOfAMonsterIsSolidAndItsRowsTimeIsKept) {
    CharPartCtr& part = Part("Part_Shell");
    part.Init();
    EXPECT_FALSE(part.GetComponent<zn::Collider>()->IsTrigger);
    EXPECT_FLOAT_EQ(part.CharPartEntity->LifeTime, 2);
}

// Whether a blocking part stands in the way goes by the side of the character's role row; a side taken at run
// time (a turned monster, a charmed ally) does not change it.
TEST_F(Parts, ABlockingPartTakesItsSideFromTheRoleRowNotTheRunTimeSide) {
    using Model::Entity::CampType;
    WriteTable("Role", "ID,RoleName,SideNum\n602,Monster_Queen,Monster\n604,Ally_Knight,Player\n");
    WriteTable("CharPart",
               "ID,CharID,Name,DamageScale,MaxLife,PartBox,LifeTime,BlockEnemy\n"
               "3,602,Shell,0,300,Part_Shell,2,True\n4,604,Shield,0,300,Part_Shell,2,True\n");
    // Each role is tried with both run-time sides. Solid changes with the role and never with the
    // side, which is the rule under test.
    const struct {
        const char* role;
        int row;
        CampType runTimeSide;
        bool solid;
    } cases[] = {
        {"Monster_Queen", 3, CampType::Monster, true},
        {"Monster_Queen", 3, CampType::Player, true},
        {"Ally_Knight", 4, CampType::Monster, false},
        {"Ally_Knight", 4, CampType::Player, false},
    };
    for (const auto& c : cases) {
        character->GetComponent<CharCtr>()->m_RoleName = c.role;
        character->GetComponent<CharInstanceModel>()->RoleStatus->SideNum = c.runTimeSide;
        CharPartCtr& byName = Part("Part_Shell");
        byName.Init();
        // No row has a box called "Spawned", so this part can only have got its data from the row
        // handed to Init. Both ways of starting a part must agree on the side.
        CharPartCtr& byRow = Part("Spawned");
        byRow.Init(Model::Logic::LBase::Get<Model::Entity::ECharPart>(c.row));
        for (CharPartCtr* part : {&byName, &byRow}) {
            ASSERT_TRUE(part->CharPartEntity);
            EXPECT_EQ(!part->GetComponent<zn::Collider>()->IsTrigger, c.solid)
                << part->Owner().Name() << " of " << c.role << ", side now " << zn::EnumName(c.runTimeSide);
        }
    }
}

TEST_F(Parts, APartThatMatchesNoRowIsReportedAndDoesNothing) {
    log.Expect("Part_Claw");
    CharPartCtr& part = Part("Part_Claw");
    part.Init();
    EXPECT_FALSE(part.CharPartEntity);
    EXPECT_TRUE(log.Saw("Part_Claw"));
    // Without a row there is no life to lose and no owner for death events, so even a large loss
    // must run nothing.
    part.ChangeLife(-500);
    zn::Runtime::Frames(3);
    EXPECT_TRUE(Ran().empty());
}

TEST_F(Parts, APartMadeFromARowWithNoLifeTimeGoesOnItsFirstFrame) {
    CharPartCtr& part = Part("Spawned");
    auto row = std::make_shared<Model::Entity::ECharPart>();
    row->MaxLife = 10;
    // A row handed in is taken as it is: unlike Init() by name, this does not turn a life time of
    // 0 into an unlimited one, so the part's time is over at once.
    part.Init(row);
    const zn::Ref<SceneObject> kept = part.OwnerRef();
    zn::Runtime::Frame(kFrame);
    EXPECT_FALSE(kept);
}

TEST_F(Parts, ThePartsDeathEventsRunOnceAndAnHpLockKeepsItsLife) {
    CharPartCtr& part = Part("Part_Core");
    part.Init();
    part.ChangeLife(-40);
    EXPECT_FLOAT_EQ(part.CurrentLife, 60);
    EXPECT_FALSE(part.IsDead);
    // 100 - 40 - 60 = 0, and reaching exactly 0 already counts as dead.
    part.ChangeLife(-60);
    EXPECT_TRUE(part.IsDead);
    part.ChangeLife(-40);
    // Neither a further loss nor a direct call may run the death events again, so the mark appears
    // once although there were three occasions for it.
    part.CharPartDead();
    EXPECT_FLOAT_EQ(part.CurrentLife, -40) << "the life may go below 0";
    EXPECT_EQ(Ran(), std::vector<std::string>{"markCoreDead"});

    CharPartCtr& shell = Part("Part_Shell");
    shell.Init();
    // The lock sits on the character, not on the part, and still shields the part: a loss of 1000
    // leaves all 300.
    character->AddComponent<CharHPLock>();
    shell.ChangeLife(-1000);
    EXPECT_FLOAT_EQ(shell.CurrentLife, 300);
    EXPECT_EQ(Runs("markShellDead"), 0);
}

TEST_F(Parts, TwoScaleChangesInARowGiveThePartItsOwnScaleBack) {
    CharPartCtr& part = Part("Part_Core");
    part.Init();
    part.ChangePartDamageScale(2.f / 60.f, 1.5f);
    // Comes while the first change is still running. If it took the current 1.5 for the part's own
    // scale, the part would end at 1.5 instead of the 0.5 of its row.
    part.ChangePartDamageScale(4.f / 60.f, 2.f);
    EXPECT_FLOAT_EQ(part.CurrentScale, 2.f);
    // Three frames are past the first change's two but within the second's four, so the first
    // one's end must not cut the second short.
    zn::Runtime::Frames(3);
    EXPECT_FLOAT_EQ(part.CurrentScale, 2.f) << "the second change runs its own time";
    zn::Runtime::Frames(2);
    EXPECT_FLOAT_EQ(part.CurrentScale, 0.5f);
    // Back at -1 once the scale is restored, so no old scale is left over for the next change.
    EXPECT_EQ(part.OldScale, -1);
}

}  // namespace

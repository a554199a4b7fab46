// Drops: the weighted draw of a drop model, the kill roll, and the pick-ups made from a roll and from the gate's
// saved drops. The draws are read ahead from the seeded random source, so each case knows what was drawn.
#include <set>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "ProgressFixture.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "npc/AIContorller.h"
#include "world/PropsTrigger.h"

using namespace zn;
using namespace zn::test;
using Model::InstanceModel::IMStageProps;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

// Checks item drops from the weighted draw up to the pick-up objects in the scene. A drop model
// gives a roll of item and count pairs, the roll is turned into scene objects, and each object is
// recorded in the drop list of the current gate, which the tests read back. Tests that depend on
// chance seed the shared random source first and work out the expected draw from the same seed, so
// the order and number of draws in the tested code matter.
class Drops : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        RegisterEngineComponents();
        // With 0,100 the world model is rolled only when a draw from 0 to 99 gives 0, since the
        // end of a weight window belongs to it. LoadAll has to follow the table, as the settings
        // come from it.
        WriteTable("Config", "ID,Key,Value\n1,DropConfiguration,\"0,100\"\n");
        Model::Logic::LConfig::LoadAll();
        // The drop model of a role is found in two steps: role 700 names the level mode Slime, and
        // the Slime row for level 1 names SlimeDrop.
        WriteTable("Role", "ID,RoleName,LevelMode\n700,Slime,Slime\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,DropModel\n1,Slime,1,SlimeDrop\n2,Big,1,BigDrop\n");
        // Weights form adjoining windows within one model. Pair has 0 to 10 and 10 to 20, and Must
        // has 0 to 10 and 10 to 15. Changing a weight here also changes the ranges passed to Peek
        // and Random::Range in the tests.
        WriteTable("DropModel",
                   "ID,ModelName,PropsID,Weight,MaxNum,MinNum,MaxQuality,IsMustDrop\n"
                   "1,Pair,1,10,1,1,0,false\n"
                   "2,Pair,2,10,1,1,0,false\n"
                   "3,Must,1,10,1,1,0,false\n"
                   "4,Must,2,5,1,1,0,true\n"
                   "5,Maybe,1,10,2,0,0,false\n"
                   "6,Maybe,2,10,1,1,0,false\n"
                   "7,Gated,1,1000,1,1,0,false\n"
                   "8,Gated,2,10,1,1,0,false\n"
                   "9,World,3,1,1,1,0,false\n"
                   "10,SlimeDrop,1,1,1,1,0,false\n"
                   "11,BigDrop,2,1,1,1,0,false\n"
                   "12,Blades,5,1,1,1,0,false\n");
        // OwnerID 7 ties this condition to drop row 7, the heavy first row of Gated.
        WriteTable("GameCondition",
                   "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue\n1,DropModel,7,PlayerLevel,Equal,1\n");
        // Equal minimum and maximum forces take chance out of the push, so the resulting speed can
        // be calculated.
        WriteTable("DropModelCfg", "ID,ModelName,MinXForce,MaxXForce,MinYForce,MaxYForce\n1,Pair,600,600,1200,1200\n");
        // Items 40 and 42 share the sign name Chip at levels 1 and 3, which makes them one family
        // for the upgrade test.
        WriteTable("Props",
                   "ID,Name,Model,Icon,Type,EquippedPart,SignName,Level,IsAutoPickup\n"
                   "1,Gem,Gem,gem,Props,Body,,0,false\n"
                   "2,Coin,Gem,coin,Gold,Body,,0,true\n"
                   "3,Relic,Gem,relic,Props,Body,,0,false\n"
                   "5,Blade,Gem,blade,Equipment,Weapon,Blade,1,false\n"
                   "40,Chip,Gem,chip,Equipment,MChip,Chip,1,false\n"
                   "42,Chip III,Gem,chip,Equipment,MChip,Chip,3,false\n");
        // Mass 2 enters the speed calculations, and with gravity off the push is the only force
        // the tests have to account for.
        WriteContent("Prefabs/Props/Gem.object", R"({"name": "Gem", "components": [
            {"component": "Rigidbody", "Mass": 2, "UseGravity": false}],
            "children": [{"name": "PropIcon"}]})");
    }

    // Restores the generator after drawing, so the next draw made by the tested code gives the
    // same number if it asks for the same range. Only the first draw after the call can be
    // foretold this way.
    static int Peek(int min, int maxExclusive) {
        const auto state = Random::GetState();
        const int r = Random::Range(min, maxExclusive);
        Random::SetState(state);
        return r;
    }
    // An item that is absent and one listed with a count of 0 both give 0, so callers need not
    // care which form a roll uses.
    static int CountOf(const LPlayerStatus::DropRoll& roll, int propsID) {
        for (const auto& [id, count] : roll)
            if (id == propsID) return count;
        return 0;
    }
    // Keeps the order in which the drops were made, which the tests of several models compare.
    static std::vector<int> SavedItems() {
        std::vector<int> out;
        for (const auto& d : LMapStatus::CurrentGateState->DropPropsList) out.push_back(d->PropsID);
        return out;
    }
};

}  // namespace

TEST_F(Drops, TouchingWindowsGiveTheirSharedValueToTheEarlierRow) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed < 400; ++seed) {
        Random::Seed(seed);
        // The upper bound is exclusive, so 21 covers 0 to 20, the sum of both weights included.
        const int r = Peek(0, 21);
        seen.insert(r);
        const auto roll = LPlayerStatus::OneModelDropProps("Pair");
        // Must hold before front() is called, as a roll can be empty.
        ASSERT_EQ(roll.size(), 1u);
        // A draw of 10 lies on the edge of both windows and goes to row 1. Item 1 therefore has 11
        // of the 21 values and item 2 has 10.
        EXPECT_EQ(roll.front().first, r <= 10 ? 1 : 2) << "r = " << r;
        EXPECT_EQ(roll.front().second, 1);
    }
    EXPECT_EQ(seen.size(), 21u);  // every value from 0 to 20 was drawn
}

TEST_F(Drops, AMustDropRowPaysOnlyWhenTheDrawGetsPastTheRowsBeforeIt) {
    for (uint32_t seed = 1; seed < 200; ++seed) {
        Random::Seed(seed);
        const int r = Peek(0, 16);
        const auto roll = LPlayerStatus::OneModelDropProps("Must");
        ASSERT_EQ(roll.size(), 1u);
        // The must-drop mark does not add item 2 to the roll. A draw of 7 pays only item 1, and
        // one of 11 to 15 pays item 2.
        EXPECT_EQ(roll.front().first, r <= 10 ? 1 : 2) << "r = " << r;
    }
}

TEST_F(Drops, ACountOfNothingStillEndsTheWalk) {
    int empty = 0;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        Random::Seed(seed);
        // Repeats the two draws of the tested code in their order: first the window out of 0 to
        // 20, then a count from 0 to MaxNum 2. Seeding again below lets the model make the same
        // draws.
        const int r = Random::Range(0, 21);
        const int count = Random::Range(0, 3);
        Random::Seed(seed);
        const auto roll = LPlayerStatus::OneModelDropProps("Maybe");
        // The count drawn above matches only when the first row wins. Past 10 the second row is
        // chosen, with its own fixed count of 1.
        if (r <= 10) {
            EXPECT_EQ(CountOf(roll, 1), count);
            // A chosen row with a count of 0 does not hand its turn to the next row.
            EXPECT_EQ(CountOf(roll, 2), 0);
            empty += count == 0;
        }
    }
    // Makes sure that the zero count really came up, or the loop would prove nothing about it.
    EXPECT_GT(empty, 0);
}

TEST_F(Drops, AConditionalRowTakesNoPartInTheDraw) {
    for (uint32_t seed = 1; seed < 50; ++seed) {
        Random::Seed(seed);
        // If row 7 took part, its weight of 1000 against 10 would win nearly every draw. Item 2
        // coming out for each seed shows that it is left out.
        EXPECT_EQ(CountOf(LPlayerStatus::OneModelDropProps("Gated"), 2), 1);
    }
    EXPECT_TRUE(LPlayerStatus::OneModelDropProps("NoSuchModel").empty());
}

TEST_F(Drops, AKillRollsTheWorldOnceInAHundredAndItsOwnModelAlways) {
    auto record = std::make_shared<Model::InstanceModel::IMRole>();
    record->RoleID = 700;
    record->Level = 1;
    int worlds = 0;
    for (uint32_t seed = 1; seed < 300; ++seed) {
        auto& slime = MakeCharacter("Slime");
        slime.SetPosition({1, 2, 3});
        // SavedItems has to show this kill alone, so the drops of the previous round are removed.
        LMapStatus::CurrentGateState->DropPropsList.clear();
        // Seeding comes after the character is made, so nothing done while making it can shift the
        // draw.
        Random::Seed(seed);
        const bool world = Peek(0, 100) == 0;
        worlds += world;
        LPlayerStatus::DropProps(slime, record);
        // The world model is rolled before the role's own, so item 3 stands ahead of item 1.
        EXPECT_EQ(SavedItems(), (world ? std::vector<int>{3, 1} : std::vector<int>{1})) << "seed " << seed;
    }
    EXPECT_GT(worlds, 0);
}

TEST_F(Drops, ANpcThatUsesOnlyItsOwnDropSkipsTheWorldRoll) {
    // With 100,0 each draw from 0 to 99 falls into the world window, so a missing item 3 can only
    // come from the NPC's own setting.
    WriteTable("Config", "ID,Key,Value\n1,DropConfiguration,\"100,0\"\n");
    Model::Logic::LConfig::LoadAll();
    auto record = std::make_shared<Model::InstanceModel::IMRole>();
    record->RoleID = 700;
    record->Level = 1;
    auto& slime = MakeCharacter("Slime");
    auto& npc = slime.AddComponent<AIContorller>();
    npc.IsOnlyUseSelfDrop = true;
    // The growth model takes the place of the role's level mode: Big leads to BigDrop and item 2,
    // where Slime would have led to item 1.
    npc.GrowthModel = "Big";
    LPlayerStatus::DropProps(slime, record);
    EXPECT_EQ(SavedItems(), std::vector<int>{2});
    // A drop model named on the NPC replaces the one found through its growth model. The list is
    // not cleared, so one item from Pair brings it to two.
    npc.SelfDropName = "Pair";
    Random::Seed(3);
    LPlayerStatus::DropProps(slime, record);
    EXPECT_EQ(SavedItems().size(), 2u);
}

TEST_F(Drops, PickUpsFlyOutOfTheSourceAndAreRememberedWhereTheyWereMade) {
    auto& box = SceneObject::Create("Box");
    box.SetPosition({3, 4, 5});
    // A count of 0 makes no object, and the returned reference is empty.
    EXPECT_FALSE(LPlayerStatus::CreateDropPropsModel(box, 1, 0, "Pair"));
    const Ref<SceneObject> last = LPlayerStatus::CreateDropPropsModel(box, 1, 3, "Pair");
    ASSERT_TRUE(last);
    const auto& saved = LMapStatus::CurrentGateState->DropPropsList;
    // A count of 3 becomes three separate pick-ups of one item each, and the returned reference is
    // the last of them.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.back()->Name, last->Name());
    std::set<std::string> names;
    for (const auto& drop : saved) {
        // The name is the link between a saved drop and its scene object, so it has to be unique.
        EXPECT_TRUE(Guid::IsValid(drop->Name));
        names.insert(drop->Name);
        EXPECT_EQ(drop->PropsID, 1);
        EXPECT_EQ(drop->Num, 1);
        EXPECT_FLOAT_EQ(drop->CheckRange, 0.5f);
        EXPECT_EQ(drop->Quality, Model::Entity::QualityType::Ordinary);
        EXPECT_FLOAT_EQ(drop->PositionX, 3);
        EXPECT_FLOAT_EQ(drop->PositionY, 4);
        SceneObject* obj = Scene::Find(drop->Name);
        ASSERT_NE(obj, nullptr);
        // The pick-up takes x and y from its source but lies at z 0, although the box is at z 5.
        EXPECT_EQ(obj->Position(), Vec3(3, 4, 0));
        const auto* trigger = obj->GetComponent<PropsTrigger>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->PropsID, 1);
        EXPECT_EQ(trigger->Num, 1);
        EXPECT_FLOAT_EQ(trigger->CheckRange, 0.5f);
    }
    EXPECT_EQ(names.size(), 3u);

    Runtime::Frame();  // one step of the push: dv = F × step / mass
    const Vec3 v = last->GetComponent<Rigidbody>()->Velocity();
    // The steps last 1/60 s, so 600 / 60 / 2 gives 5 sideways and 1200 / 60 / 2 gives 10 upwards.
    EXPECT_NEAR(v.x, 600.f / 60.f / 2.f, 1e-3);
    EXPECT_NEAR(v.y, 1200.f / 60.f / 2.f, 1e-3);
    // Without a force row the push is straight up.
    const Ref<SceneObject> plain = LPlayerStatus::CreateDropPropsModel(box, 2, 1, "Unknown");
    Runtime::Frame();
    // The default push is 7000 upwards, which gives 7000 / 60 / 2, about 58.3.
    EXPECT_NEAR(plain->GetComponent<Rigidbody>()->Velocity().y, 7000.f / 60.f / 2.f, 1e-2);
    EXPECT_NEAR(plain->GetComponent<Rigidbody>()->Velocity().x, 0, 1e-6);
}

TEST_F(Drops, AReloadedGateShowsItsPickUpsWhereTheyWereMadeWithoutFlying) {
    auto& box = SceneObject::Create("Box");
    box.SetPosition({-2, 6, 0});
    LPlayerStatus::CreateDropPropsModel(box, 3, 3, "Pair");
    // Lets the pick-ups fly away from the box, so that the position check below can tell the saved
    // place from the last one.
    Runtime::Frames(10);
    // This copies the list but shares its records, so the changes made below reach the same drops
    // the gate holds.
    const auto saved = LMapStatus::CurrentGateState->DropPropsList;
    for (const auto& drop : saved) SceneObject::Destroy(*Scene::Find(drop->Name));
    // A frame passes between removing the objects and making new ones under the same names.
    Runtime::Frame();
    saved[1]->IsItForSale = true;
    saved[1]->RandomPropsList = {1, 2};

    for (const auto& drop : saved) {
        const Ref<SceneObject> obj = LPlayerStatus::CreateDropPropsModelByStatus(drop);
        ASSERT_TRUE(obj);
        EXPECT_EQ(obj->Name(), drop->Name);
        EXPECT_EQ(obj->Position(), Vec3(-2, 6, 0));
    }
    // Rebuilding from a saved drop adds no new record, or each reload would double the list.
    EXPECT_EQ(LMapStatus::CurrentGateState->DropPropsList.size(), 3u);
    const auto* trigger = Scene::Find(saved[1]->Name)->GetComponent<PropsTrigger>();
    EXPECT_TRUE(trigger->IsItForSale);
    EXPECT_EQ(trigger->RandomPropsList, (std::vector<int>{1, 2}));
    EXPECT_FALSE(trigger->SaveStatus);
    Runtime::Frame();
    // A push would show after one frame, so a velocity of zero means that none was given.
    EXPECT_EQ(Scene::Find(saved[0]->Name)->GetComponent<Rigidbody>()->Velocity(), Vec3(0));
}

TEST_F(Drops, AChipDropsAtTheLevelThePlayerUpgradedItTo) {
    MakePlayer();
    auto upgrade = std::make_shared<Model::InstanceModel::IMRoleEquipmentUpgrade>();
    upgrade->Type = Model::Entity::EquipmentType::MChip;
    // The upgrade is matched by sign name and not by item. The roll asks for item 40, and level 3
    // of the Chip family turns it into item 42.
    upgrade->PropsSignal = "Chip";
    upgrade->Level = 3;
    player->EquipmentUpgradeList.push_back(upgrade);
    auto& box = SceneObject::Create("Box");
    LPlayerStatus::CreatDropProps(box, {{40, 1}, {99, 1}}, true, "");  // 99 has no item row and is skipped
    EXPECT_EQ(SavedItems(), std::vector<int>{42});
}

TEST_F(Drops, ARolledQualityIsCappedByTheItemsDropRowWhoseZeroReadsAsOne) {
    auto& box = SceneObject::Create("Box");
    LPlayerStatus::CreatDropProps(box, {{5, 2}}, true, "Blades");
    // Row 12 is written with a MaxQuality of 0 in the table and holds 1 here.
    EXPECT_EQ(Model::Logic::LBase::Get<Model::Entity::EDropModel>(12)->MaxQuality, 1);
    EXPECT_EQ(SavedItems(), (std::vector<int>{5, 5}));
}

// A treasure box rolls at most its number of models, in order, and a lone name whatever the number; the drop row
// spills its count at the heroine.
TEST_F(Drops, ATreasureBoxRollsItsFirstModelsAtTheBoxAndADropRowSpillsAtTheHeroine) {
    auto& box = SceneObject::Create("Chest");
    box.SetPosition({6, 1, 0});
    const auto run = [&](Model::Entity::GameEventType type, std::vector<std::string> params) {
        // The list is emptied for each event, so after a series of runs it holds only the drops of
        // the last one.
        LMapStatus::CurrentGateState->DropPropsList.clear();
        auto e = std::make_shared<Model::Logic::OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        e->Sender = Ref<SceneObject>(&box);
        Model::Logic::EventManager::ExcuteEvent(e);
        return SavedItems();
    };
    using T = Model::Entity::GameEventType;
    // The first text is the greatest number of models and the second holds the names split at the
    // bar. With 2, only the first two of five names are rolled, and 9 rolls both of two. With 0 or
    // -1 a list of names gives nothing, but a single name is rolled even with 0 or no number.
    const struct {
        const char* most;
        const char* models;
        std::vector<int> dropped;
    } cases[] = {
        {"2", "SlimeDrop|BigDrop|World|SlimeDrop|BigDrop", {1, 2}},
        {"9", "SlimeDrop|World", {1, 3}},
        {"0", "SlimeDrop|BigDrop", {}},
        {"-1", "SlimeDrop|BigDrop", {}},
        {"0", "World", {3}},
        {"", "BigDrop", {2}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(T::TreasureBox, {c.most, c.models}), c.dropped) << c.models;
    // Only the drops of the last case are left to check here, and they lie at the chest.
    for (const auto& drop : LMapStatus::CurrentGateState->DropPropsList) EXPECT_FLOAT_EQ(drop->PositionX, 6);

    // The heroine stands at x -2 while the sender is still the chest at x 6, so the position shows
    // which of them the drops came from.
    MakePlayer().SetPosition({-2, 0, 0});
    // Here the parameters are the item and its count, and an empty count drops nothing.
    EXPECT_EQ(run(T::DropProps, {"3", "2"}), (std::vector<int>{3, 3}));
    for (const auto& drop : LMapStatus::CurrentGateState->DropPropsList) EXPECT_FLOAT_EQ(drop->PositionX, -2);
    EXPECT_EQ(run(T::DropProps, {"3", ""}), std::vector<int>{});
}

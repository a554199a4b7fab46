// The gate map: the mask's cells over the gate's map area, the cells the heroine has walked, kept in the gate's
// saved state, and the marks' kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/GateMapBlockCtr.h"
#include "world/GateMapMarkCtr.h"
#include "world/MapBlockCtr.h"
#include "world/TransmissionPointObj.h"

using Model::InstanceModel::IMMapGrid;
using Model::InstanceModel::IMStage;
using Model::Logic::LMapStatus;

namespace {

class GateMap : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        const auto dir = TableFixture::root / "Prefabs" / "Other";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "MapMaskBlock.object") << R"({"name": "MapMaskBlock"})";
        WriteGateObjects("ID,GateID,Name,Type", "");
        // The gate's own saved state, found by its name in any letter case.
        Game().MapStatusList.clear();
        stage = std::make_shared<IMStage>();
        stage->Name = "silent_creek";
        Game().MapStatusList.push_back(stage);
        LMapStatus::CurrentGateName = "Silent_Creek";
        LMapStatus::InGateChange = false;
        gate->IsAllLoadComplated = true;
        gate->MapArea = zn::Rect{-10, -5, 95, 42};
    }
    GateMapBlockCtr& Mask() {
        GateMapBlockCtr* mask = GateMapBlockCtr::CreateInstance();
        Frames(1);
        return *mask;
    }
    const IMMapGrid* Grid(const std::string& name) const {
        for (const auto& g : stage->MapGridList)
            if (g->Name == name) return g.get();
        return nullptr;
    }

    std::shared_ptr<IMStage> stage;
};

TEST_F(GateMap, AnAreaOf95By42Gets36CellsRecordedOncePerArchive) {
    GateMapBlockCtr& mask = Mask();
    ASSERT_EQ(mask.Owner().ChildCount(), 36);
    EXPECT_EQ(mask.Owner().Child(0).Name(), "0*0");
    EXPECT_EQ(mask.Owner().Child(35).Name(), "8*3");
    EXPECT_EQ(mask.Owner().Child(35).LocalScale(), zn::Vec3(10, 10, 0.1f));
    ASSERT_EQ(stage->MapGridList.size(), 36u);
    const IMMapGrid& first = *stage->MapGridList[0];
    EXPECT_EQ(first.Name, "0*0");
    EXPECT_DOUBLE_EQ(first.StartX, -10);
    EXPECT_DOUBLE_EQ(first.StartY, -5);
    EXPECT_DOUBLE_EQ(first.Width, 10);

    // A second load makes the cells anew and keeps the saved grid with what she has walked.
    stage->MapGridList.resize(2);
    stage->MapGridList[1]->HaveBeenTo = true;
    GateMapBlockCtr& again = Mask();
    EXPECT_EQ(again.Owner().ChildCount(), 36);
    EXPECT_EQ(stage->MapGridList.size(), 2u);
    Frames(2);
    EXPECT_TRUE(again.Owner().FindChild("0*0")->ActiveSelf());
    EXPECT_FALSE(again.Owner().FindChild(stage->MapGridList[1]->Name)->ActiveSelf()) << "a walked cell is hidden";
}

// A cell holds its left and bottom edges; the right and top edges belong to the next cells.
TEST_F(GateMap, TheHeroineMarksTheCellSheStandsInAndItIsHidden) {
    GateMapBlockCtr& mask = Mask();
    zn::SceneObject& player = MakePlayer();
    const struct {
        zn::Vec3 at;
        const char* cell;
    } cases[] = {{{-10, -5, 0}, "0*0"}, {{0, 4.9f, 0}, "1*0"}, {{9.9f, 5, 0}, "1*1"}, {{79.9f, 26.9f, 0}, "8*3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        for (const auto& g : stage->MapGridList) g->HaveBeenTo = false;
        player.SetPosition(c.at);
        Frames(2);
        int walked = 0;
        for (const auto& g : stage->MapGridList) walked += g->HaveBeenTo;
        EXPECT_EQ(walked, 1);
        EXPECT_TRUE(Grid(c.cell)->HaveBeenTo);
        Frames(2);
        EXPECT_FALSE(mask.Owner().FindChild(c.cell)->ActiveSelf());
    }
}

TEST_F(GateMap, NoCellsWithoutAnAreaOrAGateState) {
    gate->MapArea = zn::Rect{0, 0, 9, 40};
    EXPECT_EQ(Mask().Owner().ChildCount(), 0);
    gate->MapArea = zn::Rect{0, 0, 20, 20};
    LMapStatus::CurrentGateName = "Elsewhere";
    EXPECT_EQ(Mask().Owner().ChildCount(), 4);
    EXPECT_TRUE(stage->MapGridList.empty());
}

TEST_F(GateMap, MarkKindsComeFromTheObjectNames) {
    const struct {
        const char* name;
        MarkType type;
    } cases[] = {{"TransmissionPoint_1", MarkType::TransmissionPoint},
                 {"gateexit_east", MarkType::GateExit},
                 {"chest_small_red", MarkType::Chest},
                 {"Porps_magicdoor_green_white", MarkType::GreenDoor},
                 {"Porps_magicdoor_white", MarkType::WhiteDoor},
                 {"Porps_magicdoor_yellow", MarkType::YellowDoor},
                 {"Porps_magicdoor_red", MarkType::Unknow},
                 {"Door_SporeSeal", MarkType::Unknow}};
    for (const auto& c : cases) EXPECT_EQ(GateMapMarkCtr::GetMarkType(c.name), c.type) << c.name;
    const GateObjMark chest(1, MarkType::Chest, &Obj("chest_small_red"));
    EXPECT_TRUE(chest.isred);
}

TEST_F(GateMap, APickUpIsListedOnceAndTheMarkRootIsMadeAgainOnceDestroyed) {
    GateMapMarkCtr* marks = GateMapMarkCtr::GetInstance();
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(GateMapMarkCtr::GetInstance(), marks);
    EXPECT_EQ(marks->Owner().Name(), "GateMapMark");
    zn::SceneObject& item = Obj("Herb");
    marks->AddCanPickUpProps(&item, "herb");
    marks->AddCanPickUpProps(&item, "other");
    ASSERT_EQ(marks->canPickUpProps.size(), 1u);
    EXPECT_EQ(marks->canPickUpProps[0].icon, "herb");
    zn::SceneObject::DestroyNow(marks->Owner());
    GateMapMarkCtr* fresh = GateMapMarkCtr::GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->canPickUpProps.empty());
}

}  // namespace

namespace {

// The marks while the map is open: the heroine, the entry point (the warp-in kind in gate 42) and the warp points,
// which glow while warping is allowed: always in the story, in a run only in the region she stands in.
class GateMapMarks : public GateMap {
protected:
    void SetUp() override {
        GateMap::SetUp();
        const auto dir = TableFixture::root / "MapLogo";
        std::filesystem::create_directories(dir);
        for (const char* kind : {"Maplogo_KESSRA", "Maplogo_in", "Maplogo_warp_in"})
            std::ofstream(dir / (std::string(kind) + ".object")) << R"({"name": "mark"})";
        std::ofstream(dir / "Maplogo_warp.object")
            << R"({"name": "warp", "children": [{"name": "UI_glow_blue", "active": false},
                                               {"name": "UI_Select", "active": false}]})";
        MakePlayer().SetPosition({5, 1, 0});
        gate->PlayerBorn = &Obj("PlayerBorn").AddComponent<PlayerBorn>();
        Obj("TransmissionPoint_Road", {8, 0, 0}).AddComponent<TransmissionPointObj>().BlockName = "Road";
        Obj("TransmissionPoint_Far", {60, 0, 0}).AddComponent<TransmissionPointObj>().BlockName = "Far";
        auto& region = Obj("Region").AddComponent<MapBlockCtr>();
        region.BlockName = "Road";
        region.LeftBottom = {0, -5};
        region.RightTop = {20, 10};
    }
    zn::SceneObject* Mark(const GateMapMarkCtr& marks, const std::string& tracked) const {
        const auto found = marks.markCache.find(gate->FindObj(tracked)->InstanceId());
        return found == marks.markCache.end() ? nullptr : found->second.obj.Get();
    }
};

TEST_F(GateMapMarks, TheEntryMarkOfGate42IsTheWarpInKind) {
    for (const int id : {1, 42}) {
        auto row = std::make_shared<Model::Entity::EGate>(*gate->MyGate);
        row->ID = id;
        LMapStatus::CurrentGate = row;
        GateMapMarkCtr& marks = *GateMapMarkCtr::GetInstance();
        Frames(2);
        zn::SceneObject* entry = Mark(marks, "PlayerBorn");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Name(), id == 42 ? "Maplogo_warp_in" : "Maplogo_in");
        zn::SceneObject::DestroyNow(marks.Owner());
    }
}

TEST_F(GateMapMarks, WarpPointsGlowByTheGameModelAndTheRegionSheStandsIn) {
    using Model::Entity::GameModelType;
    const struct {
        GameModelType model;
        bool allowed, road, far;
    } cases[] = {{GameModelType::Story, true, true, true},
                 {GameModelType::Roguelike, true, true, false},
                 {GameModelType::Roguelike, false, false, false}};
    GateMapMarkCtr& marks = *GateMapMarkCtr::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.model)) + (c.allowed ? " allowed" : " not allowed"));
        Game().GameModel = c.model;
        marks.SetWarpEffect(c.allowed);
        Frames(2);
        ASSERT_NE(Mark(marks, "TransmissionPoint_Road"), nullptr);
        EXPECT_EQ(Mark(marks, "TransmissionPoint_Road")->FindChild("UI_glow_blue")->ActiveSelf(), c.road);
        EXPECT_EQ(Mark(marks, "TransmissionPoint_Far")->FindChild("UI_glow_blue")->ActiveSelf(), c.far);
    }
    const int road = gate->FindObj("TransmissionPoint_Road")->InstanceId();
    marks.SetWarpSelected(road);
    EXPECT_TRUE(Mark(marks, "TransmissionPoint_Road")->FindChild("UI_Select")->ActiveSelf());
    EXPECT_FALSE(Mark(marks, "TransmissionPoint_Far")->FindChild("UI_Select")->ActiveSelf());
    marks.ClearAllWarpSelected();
    EXPECT_FALSE(Mark(marks, "TransmissionPoint_Road")->FindChild("UI_Select")->ActiveSelf());
}

// The scene names a region by its text key, and the region shows that key's text; a warp point naming the same key
// still belongs to it, in any language.
TEST_F(GateMapMarks, AWarpPointFindsItsRegionByTheKeyAfterTheRegionsNameTurnedIntoText) {
    Game().GameModel = Model::Entity::GameModelType::Roguelike;
    GateMapMarkCtr& marks = *GateMapMarkCtr::GetInstance();
    marks.SetWarpEffect(true);
    Frames(2);
    // Its first frame has kept the key; in another language its name reads otherwise.
    auto* region = gate->FindObj("Region")->GetComponent<MapBlockCtr>();
    ASSERT_EQ(region->BlockKey, "Road");
    region->BlockName = "The Road";
    Frames(2);
    EXPECT_TRUE(Mark(marks, "TransmissionPoint_Road")->FindChild("UI_glow_blue")->ActiveSelf());
    EXPECT_FALSE(Mark(marks, "TransmissionPoint_Far")->FindChild("UI_glow_blue")->ActiveSelf());
    // The door above the point stands open: it counts among the warp points in reach.
    zn::SceneObject& holder = Obj("Door_Road");
    holder.AddComponent<DoorObj>().CurrentStep = 1;
    gate->FindObj("TransmissionPoint_Road")->SetParent(&holder, true);
    EXPECT_EQ(Utility::GetAllTransmissionPointCount(), 1);
}

// The heroine's mark stands beside her on the side she faces, turned that way, in the plane of the mark root; a
// turn moves the same mark.
TEST_F(GateMapMarks, TheHeroineMarkFlipsWithTheWaySheFaces) {
    GateMapMarkCtr& marks = *GateMapMarkCtr::GetInstance();
    marks.Owner().SetPosition({0, 0, -4.9f});
    marks.playerOffset1.z = 0.25f;
    const zn::Ref<zn::SceneObject> heroine = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    ASSERT_TRUE(heroine);
    bool& forward = heroine->GetComponent<CharCtr>()->m_CharStatesParams->IsCharForword;
    zn::SceneObject* first = nullptr;
    for (const bool facing : {true, false}) {
        SCOPED_TRACE(facing ? "forward" : "back");
        forward = facing;
        Frames(2);
        const auto found = marks.markCache.find(heroine->InstanceId());
        ASSERT_NE(found, marks.markCache.end());
        zn::SceneObject* mark = found->second.obj.Get();
        ASSERT_NE(mark, nullptr);
        if (!first) first = mark;
        EXPECT_EQ(mark, first);
        EXPECT_EQ(mark->Name(), "Maplogo_KESSRA");
        EXPECT_EQ(mark->Position(), facing ? zn::Vec3(5 + 1.7f, 3, -4.9f + 0.25f) : zn::Vec3(5 - 1.7f, 3, -4.9f));
        const zn::Quat turned = zn::FromEuler(facing ? marks.playerAngles1 : marks.playerAngles2);
        EXPECT_NEAR(std::abs(glm::dot(mark->LocalRotation(), turned)), 1, 1e-5);
    }
}

// A tracked object's mark of another kind gives way to a mark of the new kind; the mark of an object that is gone
// goes too, while its entry stays.
TEST_F(GateMapMarks, AMarkOfAnotherKindIsReplacedAndTheMarkOfAGoneObjectGoes) {
    GateMapMarkCtr& marks = *GateMapMarkCtr::GetInstance();
    Frames(2);
    const int far = gate->FindObj("TransmissionPoint_Far")->InstanceId();
    const zn::Ref<zn::SceneObject> warp(Mark(marks, "TransmissionPoint_Far"));
    ASSERT_TRUE(warp);
    zn::SceneObject* other = marks.ShowOneMark(MarkType::Maplogo_in, far, {1, 2, 0}, {0, 1, 0});
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, warp.Get());
    EXPECT_EQ(other->Name(), "Maplogo_in");
    EXPECT_EQ(marks.markCache.at(far).marktype, MarkType::Maplogo_in);
    EXPECT_EQ(marks.markCache.at(far).obj.Get(), other);
    EXPECT_EQ(other->Position(), zn::Vec3(1, 3, marks.Owner().Position().z));
    Frames(1);
    EXPECT_FALSE(warp) << "the mark of the old kind is gone";

    const int road = gate->FindObj("TransmissionPoint_Road")->InstanceId();
    const zn::Ref<zn::SceneObject> roadMark(Mark(marks, "TransmissionPoint_Road"));
    ASSERT_TRUE(roadMark);
    zn::SceneObject::DestroyNow(*gate->FindObj("TransmissionPoint_Road"));
    Frames(2);
    EXPECT_FALSE(roadMark);
    EXPECT_EQ(marks.markCache.count(road), 1u) << "the entry stays";
}

}  // namespace

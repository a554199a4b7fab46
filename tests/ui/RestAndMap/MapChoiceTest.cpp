// How the world map chooses the next teleport point, when two fingers zoom in, and where it lets her get away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Entity/GateRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/scene/SceneObject.h"
#include "ui/pages/Page_MaxMap.h"

using Model::Entity::AttachmentType;

namespace {

// Holds a map page on an object of its own. The host is declared before the map because members
// are initialised in that order and the map is added to the host.
struct Stage {
    zn::SceneObject& host = zn::SceneObject::Create("Page_MaxMap");
    Page_MaxMap& map = host.AddComponent<Page_MaxMap>();

    // Points enter the map's list in the order of the calls, and that order decides how ties come
    // out. The source is made here too, so it is in the list and the search has to leave it out.
    zn::SceneObject& Point(const std::string& name, float x, float y) {
        zn::SceneObject& point = zn::SceneObject::Create(name);
        point.SetPosition({x, y, 0});
        map.allTransmissionPoint.emplace_back(&point);
        return point;
    }
    std::string Target(AttachmentType dir) {
        zn::SceneObject* found = map.FindTargetTransmissionPoint(dir);
        return found ? found->Name() : "none";
    }
};

}  // namespace

// From the origin the distances are 10 for east, 30 for far east, 8 for north and about 7.1 for
// south west. The last lies both to the left and below, so it answers two directions.
TEST(MapChoice, TheNearestPointOnTheAskedSideWinsAndTheSourceIsNeverOffered) {
    Stage s;
    s.map.sourcePoint = zn::Ref<zn::SceneObject>(&s.Point("source", 0, 0));
    s.Point("east", 10, 0);
    s.Point("far east", 30, 0);
    s.Point("north", 0, 8);
    s.Point("south west", -5, -5);
    const struct {
        AttachmentType dir;
        const char* expected;
    } cases[] = {{AttachmentType::Right, "east"},
                 {AttachmentType::Up, "north"},
                 {AttachmentType::Left, "south west"},
                 {AttachmentType::Down, "south west"}};
    for (const auto& c : cases) EXPECT_EQ(s.Target(c.dir), c.expected) << zn::EnumName(c.dir);

    // Once a target is chosen the search starts from it.
    s.map.targetPoint = zn::Ref<zn::SceneObject>(s.map.FindTargetTransmissionPoint(AttachmentType::Right));
    EXPECT_EQ(s.Target(AttachmentType::Right), "far east");
    // Seen from east, the source is 10 away, north about 12.8 and south west about 15.8. With the
    // source left out, north wins.
    EXPECT_EQ(s.Target(AttachmentType::Left), "north") << "nearer to east than the source is excluded";
}

TEST(MapChoice, AtATieTheBetterAlignedPointWinsAndTheFirstTieAlwaysReplaces) {
    Stage s;
    s.map.sourcePoint = zn::Ref<zn::SceneObject>(&s.Point("source", 0, 0));
    // Three points five away to the right: offsets across of 4, 3 and 4.
    s.Point("a", 3, 4);
    s.Point("b", 4, 3);
    s.Point("c", 3, -4);
    EXPECT_EQ(s.Target(AttachmentType::Right), "b") << "b replaces a at the first tie; c is less well aligned than b";

    // The same two offsets in the opposite order: b is 4 off the axis against 3 for a, and still
    // takes the place because it brings the first tie.
    Stage t;
    t.map.sourcePoint = zn::Ref<zn::SceneObject>(&t.Point("source", 0, 0));
    t.Point("a", 4, 3);
    t.Point("b", 3, 4);
    EXPECT_EQ(t.Target(AttachmentType::Right), "b") << "the first tie replaces even a better aligned winner";
}

// A point does lie to the right, but without a source or a target there is no place to measure
// from.
TEST(MapChoice, WithoutASourceNothingIsFound) {
    Stage s;
    s.Point("east", 10, 0);
    EXPECT_EQ(s.Target(AttachmentType::Right), "none");
}

// The first pair of positions is compared with the second. A gap growing from 10 to 11 zooms in;
// an equal gap, or one shrinking to 8, does not.
TEST(MapTouch, FingersMovingApartZoomIn) {
    EXPECT_TRUE(Control_MapTouch::isEnlarge({0, 0}, {10, 0}, {0, 0}, {11, 0}));
    EXPECT_FALSE(Control_MapTouch::isEnlarge({0, 0}, {10, 0}, {0, 0}, {10, 0}));
    EXPECT_FALSE(Control_MapTouch::isEnlarge({0, 0}, {10, 0}, {2, 0}, {10, 0}));
}

TEST(MapGetAway, IsRefusedInTheTownAndChallengeGatesDuringScenesAndWithoutAutosave) {
    using Model::Logic::LGame;
    const struct {
        int gate;
        // Gates 43, 45 and 54 are refused although every flag is favourable. Gate 41 appears with
        // one unfavourable flag at a time, so each condition is shown to refuse by itself.
        bool drama, story, autosave, offered;
    } cases[] = {{1, false, false, true, true},   {43, false, false, true, false}, {45, false, false, true, false},
                 {54, false, false, true, false}, {41, true, false, true, false},  {41, false, true, true, false},
                 {41, false, false, false, false}};
    for (const auto& c : cases) {
        auto gate = std::make_shared<Model::Entity::EGate>();
        gate->ID = c.gate;
        // The gate and the three flags are shared static state, so every case writes all four and
        // inherits nothing from the case before.
        Model::Logic::LMapStatus::CurrentGate = gate;
        LGame::InDrama = c.drama;
        LGame::InStory = c.story;
        LGame::EnableAutoSave = c.autosave;
        EXPECT_EQ(Page_MaxMap::CanGetAway(), c.offered) << c.gate << c.drama << c.story << c.autosave;
    }
}

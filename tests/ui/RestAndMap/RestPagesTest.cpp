// Which rest points the travel page offers, and when the rest menu offers to start the run over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "ui/pages/Page_Rest.h"

using Model::InstanceModel::IMGame;
using Model::InstanceModel::IMObjectBase;
using Model::InstanceModel::IMStage;
using Model::Logic::LMapStatus;

namespace {

// Checks the rest point list of Page_SelectRest and the restart offer of Page_Rest against
// hand-built gate states, without opening either page. Door and Stage build the saved records,
// NewGame puts an empty game into the shared StatusManager, and EnterGate replaces the current
// gate. The pages read both from global state that outlives a test, so each test sets the game and
// the gate again before it asks. Ids turns the answer into strings, so one comparison covers
// content and order.
std::shared_ptr<IMObjectBase> Door(const std::string& name, int step, const std::string& tag) {
    auto door = std::make_shared<IMObjectBase>();
    door->Name = name;
    door->Type = "Door";
    door->Tag = step;
    door->Value = tag;
    return door;
}

std::shared_ptr<IMStage> Stage(const std::string& name, std::vector<std::shared_ptr<IMObjectBase>> objects) {
    auto stage = std::make_shared<IMStage>();
    stage->Name = name;
    stage->ObjectStatusList = std::move(objects);
    return stage;
}

// The returned reference points into the game the store now holds. A second call replaces that
// game, so don't use a reference from an earlier call after it.
IMGame& NewGame() {
    auto& store = Model::DAL::StatusManager::Instance();
    store.GStatus = std::make_shared<IMGame>();
    return *store.GStatus;
}

void EnterGate(bool tutorial, bool zintel) {
    auto gate = std::make_shared<Model::Entity::EGate>();
    gate->IsTeachGate = tutorial;
    gate->IsMagicZintel = zintel;
    LMapStatus::CurrentGate = gate;
}

// An ID joins stage and door name with `*`, and Index is the number at the end of the door's
// Value: rest_a with "rest_2" in zintel_01 becomes "zintel_01*rest_a#2".
std::vector<std::string> Ids(const std::vector<RestPoint>& points) {
    std::vector<std::string> ids;
    for (const RestPoint& p : points) ids.push_back(p.ID + "#" + std::to_string(p.Index));
    return ids;
}

}  // namespace

TEST(TravelList, OffersTheTownThenTheOpenedRestPointsOfOtherGatesButNeverTheCreeks) {
    IMGame& game = NewGame();
    // Like an opened rest door the lever has step 1, but neither its type nor its value is that of
    // a rest point, so it must stay off the list.
    auto lever = Door("Lever_1", 1, "lever");
    lever->Type = "Swtich";
    game.MapStatusList = {
        Stage("silent_creek", {Door("rest__1000011", 1, "rest_1")}),
        Stage("zintel_01", {Door("rest_a", 1, "rest_2"), Door("rest_cold", 0, "rest_3"), Door("gate", 1, "seal"), lever,
                            Door("rest_b", 1, "rest_7")}),
        Stage("Silent_Creek", {Door("rest_upper", 1, "rest_4")}),
    };
    EnterGate(false, false);
    EXPECT_EQ(
        Ids(Page_SelectRest::ListRestPoints()),
        (std::vector<std::string>{"StarRiver town*rest__43000021#1", "zintel_01*rest_a#2", "zintel_01*rest_b#7"}));
    // Taken as a copy, so it doesn't depend on how long the returned list lives.
    const RestPoint town = Page_SelectRest::ListRestPoints().front();
    EXPECT_EQ(town.MapName, "StarRiver town");
    EXPECT_EQ(Page_SelectRest::ListRestPoints()[1].MapName, "zintel_01");
}

TEST(TravelList, TheTownsLitRestPointIsOfferedOnlyAsTheTownOnce) {
    // Once lit, the town's rest point is an opened rest door of the town's gate state too (its lower-case name).
    NewGame().MapStatusList = {Stage("starriver town", {Door("rest__43000021", 1, "rest_1")}),
                               Stage("zintel_01", {Door("rest_a", 1, "rest_2")})};
    EnterGate(false, false);
    EXPECT_EQ(Ids(Page_SelectRest::ListRestPoints()),
              (std::vector<std::string>{"StarRiver town*rest__43000021#1", "zintel_01*rest_a#2"}));
    // Leaving the tutorial gate's town out must also hold when the town's own door is lit; that
    // door may not bring the entry back.
    EnterGate(true, false);
    EXPECT_EQ(Ids(Page_SelectRest::ListRestPoints()), std::vector<std::string>{"zintel_01*rest_a#2"})
        << "not from the tutorial gate";
}

TEST(TravelList, TheTutorialGateLeavesOutOnlyTheTown) {
    NewGame().MapStatusList = {Stage("zintel_01", {Door("rest_a", 1, "rest_2")})};
    EnterGate(true, false);
    EXPECT_EQ(Ids(Page_SelectRest::ListRestPoints()), std::vector<std::string>{"zintel_01*rest_a#2"});
}

TEST(RestMenu, OffersToStartOverOnlyInAZintelRunFromTheSecondPlayThroughOn) {
    // The first case meets all three conditions. Each of the others breaks just one of them:
    // WeeklyNum 0, a tutorial gate, then a gate that is not zintel.
    const struct {
        bool tutorial, zintel;
        int weekly;
        bool offered;
    } cases[] = {{false, true, 1, true}, {false, true, 0, false}, {true, true, 1, false}, {false, false, 2, false}};
    for (const auto& c : cases) {
        NewGame().WeeklyNum = c.weekly;
        EnterGate(c.tutorial, c.zintel);
        EXPECT_EQ(Page_Rest::CanRestart(), c.offered) << c.tutorial << c.zintel << c.weekly;
    }
    // With no gate there are no flags to read, so the null pointer itself has to give the answer
    // no.
    LMapStatus::CurrentGate = nullptr;
    EXPECT_FALSE(Page_Rest::CanRestart()) << "outside any gate";
}
